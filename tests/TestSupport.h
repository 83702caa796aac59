#pragma once

// Shared helpers of the test programs.

#include "core/KestroLib.h"
#include "core/TxtTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// Money reads $12,500.00 in every test, whatever the host says.
inline void PinTestLocale()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

#define QVX_TEST_MAIN(TestClass)                                                                   \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        QCoreApplication app(argc, argv);                                                          \
        PinTestLocale();                                                                           \
        TestClass tc;                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

inline QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Replaces the first occurrence of from in the file, which must hold it.
inline bool Edit(const QString& path, const QByteArray& from, const QByteArray& to)
{
    QByteArray bytes = ReadBytes(path);
    const qsizetype at = bytes.indexOf(from);
    if (at < 0)
        return false;
    bytes.replace(at, from.size(), to);
    return WriteBytes(path, bytes);
}

// Catches what TTxtTable would show in an error box, for the life of the object.
class TLoadErrorCapture
{
public:
    TLoadErrorCapture()
    {
        SetLoadErrorReporter([this](const QString& text) { Texts.append(text); });
    }
    ~TLoadErrorCapture() { SetLoadErrorReporter(nullptr); }
    TLoadErrorCapture(const TLoadErrorCapture&) = delete;
    TLoadErrorCapture& operator=(const TLoadErrorCapture&) = delete;

    QStringList Texts;
};

// The words of the system for a failed file operation, as Qt reports them:
// the POSIX ones, or Windows' (as Wine gives them; the suite for Windows runs
// under Wine).
inline QString SystemReason(const char* posix, const char* windows)
{
#ifdef Q_OS_WIN
    Q_UNUSED(posix);
    return QString::fromLatin1(windows);
#else
    Q_UNUSED(windows);
    return QString::fromLatin1(posix);
#endif
}

// A program folder in a temporary directory: ExePath points at it and its
// data/ subfolder exists.
class TProgramFolder
{
public:
    TProgramFolder()
    {
        QDir(Dir.path()).mkpath(QStringLiteral("data"));
        QDir(Dir.path()).mkpath(QStringLiteral("images"));
        SetExePath(Dir.path());
    }
    QString Data(const QString& name) const { return DataPath + name; }
    QString Path(const QString& name) const { return Dir.filePath(name); }

    QTemporaryDir Dir;
};

// A program folder with the shipped data/ and images/ copied into it.
class TShippedProgram : public TProgramFolder
{
public:
    TShippedProgram()
    {
        const QString source = QStringLiteral(QVX_SOURCE_DIR);
        for (const char* folder : {"data", "images"}) {
            const QDir from(source + u'/' + QLatin1String(folder));
            for (const QString& name : from.entryList(QDir::Files))
                QFile::copy(from.filePath(name), Path(QLatin1String(folder)) + u'/' + name);
        }
    }
};

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>

// Windows has no per-process limit on file sizes: the full-disk cases are
// left out there.
#define QVX_HAS_FILE_SIZE_LIMIT 1

// Simulates a full disk: while the object lives, no file of this process may
// grow beyond the given size (a write past it fails with EFBIG).
class TFileSizeLimit
{
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &FSaved);
        rlimit limit = FSaved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit() { setrlimit(RLIMIT_FSIZE, &FSaved); }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit FSaved{};
};
#endif

#ifdef QT_WIDGETS_LIB
#include <QApplication>
#include <QScreen>
#include <QWidget>
#include "ui/MessageBox.h"

// Records the message boxes the program shows and answers them at once.
class TBoxRecorder
{
public:
    explicit TBoxRecorder(QMessageBox::StandardButton answer = QMessageBox::Ok) : Answer(answer)
    {
        TMessageBox::SetAnswerer([this](const TMessageBox::TShown& box) {
            Boxes.append(box);
            return Answer;
        });
        SetLoadErrorReporter([](const QString& text) { TMessageBox::Error(text); });
    }
    ~TBoxRecorder()
    {
        TMessageBox::SetAnswerer(nullptr);
        SetLoadErrorReporter(nullptr);
    }
    TBoxRecorder(const TBoxRecorder&) = delete;
    TBoxRecorder& operator=(const TBoxRecorder&) = delete;

    QStringList Texts() const
    {
        QStringList texts;
        for (const auto& box : Boxes)
            texts << box.Text;
        return texts;
    }

    QMessageBox::StandardButton Answer;
    QList<TMessageBox::TShown> Boxes;
};

// After every test function: no window may be left open.
inline QString LeftOpenWindows()
{
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            names << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                : w->objectName());
    return names.join(QStringLiteral(", "));
}

// With QVX_SCREENSHOTS set to a folder (under a real X server), saves a
// screenshot of the whole screen there as name.png.
inline void Shot(const QString& name)
{
    const QString folder = qEnvironmentVariable("QVX_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QTest::qWait(150);
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + u'/' + name + QStringLiteral(".png"));
}

// The same, of one window as it stands on the screen (without a window
// manager's frame).
inline void ShotOf(const QWidget* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("QVX_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QTest::qWait(150);
    const QRect area = window->geometry();
    QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(folder + u'/' + name + QStringLiteral(".png"));
}

#define QVX_GUI_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        PinTestLocale();                                                                           \
        TestClass tc;                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
#endif
