// qvx-cli: the console program for the quoting office (cli/Commands.h).

#include "cli/Commands.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <memory>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace {

void Write(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

int main(int argc, char* argv[])
{
#ifdef Q_OS_WIN
    // The text is UTF-8 and its line ends are the ones written (CSV's CR LF
    // stays CR LF): the console is told so, and the streams are not
    // translated.
    SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    // The sheet draws with the platform's fonts but shows nothing: the
    // offscreen platform unless the caller chose one. On Windows the native
    // platform needs no display and gives the fonts the window's sheet has,
    // so it stays. The other commands need no more than QtCore. An argument
    // "sheet" anywhere (a file of that name too) is enough to choose; the
    // parser decides the rest.
    bool sheet = false;
    for (int i = 1; i < argc; ++i)
        sheet = sheet || std::strcmp(argv[i], "sheet") == 0;
    std::unique_ptr<QCoreApplication> app;
    if (sheet) {
#ifndef Q_OS_WIN
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const TCliOutput output = RunCli(arguments, QCoreApplication::applicationDirPath());
    Write(stdout, output.Out);
    Write(stderr, output.Err);
    return output.Status;
}
