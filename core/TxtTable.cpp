#include "core/TxtTable.h"

#include "core/Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtDebug>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

TLoadErrorReporter& Reporter()
{
    static TLoadErrorReporter reporter = [](const QString& text) { qWarning().noquote() << text; };
    return reporter;
}

} // namespace

void SetLoadErrorReporter(TLoadErrorReporter reporter)
{
    Reporter() = reporter ? std::move(reporter)
                          : TLoadErrorReporter([](const QString& text) { qWarning().noquote() << text; });
}

QStringView TrimControlView(QStringView text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text[b].unicode() <= 32)
        ++b;
    while (e > b && text[e - 1].unicode() <= 32)
        --e;
    return text.sliced(b, e - b);
}

QString TrimControl(QStringView text)
{
    return TrimControlView(text).toString();
}

namespace {

// Position of the first delimiter in text at or after from, or -1.
qsizetype FindDelimiter(QStringView text, QChar delimiter, qsizetype from = 0)
{
    const char16_t d = delimiter.unicode();
    const char16_t* data = text.utf16();
    for (qsizetype i = from; i < text.size(); ++i)
        if (data[i] == d)
            return i;
    return -1;
}

// Cuts the next field off the front of rest. With no delimiter left the
// whole rest is the field and rest stays as it is, so every further field is
// the same; last tells so.
QStringView TakeField(QStringView& rest, QChar delimiter, bool& last)
{
    const qsizetype p = FindDelimiter(rest, delimiter);
    last = p < 0;
    if (last)
        return rest;
    const QStringView field = rest.first(p);
    rest = rest.sliced(p + 1);
    return field;
}

} // namespace

QString FileErrorPath(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        throw EFileError(
            QCoreApplication::translate("Files", "Cannot open file %1").arg(FileErrorPath(path)));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EFileError(QCoreApplication::translate("Files", "Cannot read file %1: %2")
                             .arg(FileErrorPath(path), file.errorString()));
    return bytes;
}

#ifdef Q_OS_UNIX
namespace {

// Why a path that exists is no file to read.
QString NotAFileReason(mode_t mode)
{
    if (S_ISDIR(mode))
        return qt_error_string(EISDIR);
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("Files", "it is a named pipe (FIFO), not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("Files", "it is a device, not a file");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("Files", "it is a socket, not a file");
    return QCoreApplication::translate("Files", "it is not a regular file");
}

} // namespace
#endif

QByteArray ReadRegularFile(const QString& path, qint64 maxBytes)
{
    const auto cannotOpen = [&path](const QString& reason) {
        throw EFileError(QCoreApplication::translate("Files", "Cannot open file %1: %2")
                             .arg(FileErrorPath(path), reason));
    };
    QFile file;
#ifdef Q_OS_UNIX
    // Looked at before it is opened, so that a pipe nobody writes to does
    // not hold the program up and a device is not opened at all; opened
    // without blocking and looked at once more, in case the path changed in
    // between.
    const QByteArray native = QFile::encodeName(path);
    struct stat status = {};
    if (::stat(native.constData(), &status) != 0)
        cannotOpen(qt_error_string(errno));
    if (!S_ISREG(status.st_mode))
        cannotOpen(NotAFileReason(status.st_mode));
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        cannotOpen(qt_error_string(errno));
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const QString reason = S_ISREG(status.st_mode) ? qt_error_string(errno) : NotAFileReason(status.st_mode);
        ::close(fd);
        cannotOpen(reason);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        cannotOpen(file.errorString());
    }
#else
    // The system's own words for what cannot be opened (a folder included).
    file.setFileName(path);
    const QFileInfo info(path);
    if (info.exists() && !info.isDir() && !info.isFile())
        cannotOpen(QCoreApplication::translate("Files", "it is not a file"));
    if (!file.open(QIODevice::ReadOnly))
        cannotOpen(file.errorString());
#endif
    // Never more than asked for, whatever the file turns out to be.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw EFileError(QCoreApplication::translate("Files", "Cannot read file %1: %2")
                             .arg(FileErrorPath(path), file.errorString()));
    return bytes;
}

void WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    const auto fail = [&](const QString& reason) {
        file.cancelWriting();
        throw EFileError(QCoreApplication::translate("Files", "Cannot write file %1: %2")
                             .arg(FileErrorPath(path), reason));
    };
    if (!file.open(QIODevice::WriteOnly)) {
        // Qt blames the file when it is its folder that takes no new files.
        const QFileInfo folder(QFileInfo(path).absolutePath());
        fail(folder.isDir() && !folder.isWritable()
                 ? QCoreApplication::translate(
                       "Files", "the folder %1 is read-only or not writable by this user")
                       .arg(QDir::toNativeSeparators(folder.absoluteFilePath()))
                 : file.errorString());
    }
    // Flush before commit: a write that stops short (a full disk) must not
    // be taken for a complete file. Qt reports such a write as "Unknown
    // error", so the reason is then the system's own.
    errno = 0;
    const qint64 written = file.write(bytes);
    if (written != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        const int err = errno;
        QString reason = file.errorString();
        if (reason.isEmpty() || reason == u"Unknown error")
            reason = err != 0 ? QString::fromLocal8Bit(std::strerror(err))
                              : QCoreApplication::translate(
                                    "Files",
                                    "only %1 of %2 bytes could be written, the disk may be full")
                                    .arg(qMax<qint64>(written, 0))
                                    .arg(bytes.size());
        fail(reason);
    }
    if (!file.commit()) {
#ifdef Q_OS_WIN
        // Windows does not replace a file that another program holds open
        // (the quoting program reading kestro.rur, an editor with a table
        // open). The file there is left as it was and the new text is
        // dropped with the temporary file, so the same step can simply be
        // taken again once the other program lets go of it.
        if (QFileInfo::exists(path))
            fail(QCoreApplication::translate(
                     "Files",
                     "%1 Another program may have the file open: close it there and try again.")
                     .arg(file.errorString().trimmed()));
#endif
        fail(file.errorString());
    }
}

TTxtTable::TTxtTable() : FDelimiter(QLatin1Char('|')) {}

void ReportLoadError(const QString& text)
{
    Reporter()(text);
}

TTxtTable TTxtTable::CreateFromFile(const QString& path, bool* loaded)
{
    TTxtTable table;
    bool ok = true;
    try {
        table.LoadFromFile(path);
    } catch (const Exception& e) {
        ok = false;
        // The path as the user knows it: backslashes on Windows.
        ReportLoadError(
            QCoreApplication::translate("Files", "Error loading \"%1\" with error message, \"%2\".")
                .arg(QDir::toNativeSeparators(path), e.Message()));
    }
    if (loaded)
        *loaded = ok;
    return table;
}

void TTxtTable::DeleteHeader()
{
    if (!Rows.isEmpty())
        Rows.removeFirst();
}

void TTxtTable::CheckRow(qsizetype row) const
{
    if (row < 0 || row >= Rows.size())
        throw EListError(row);
}

QStringView TTxtTable::FieldView(qsizetype row, qsizetype field) const
{
    CheckRow(row);
    QStringView rest = Rows.at(row);
    QStringView result;
    bool last = false;
    for (qsizetype i = 0; i < field && !last; ++i)
        result = TakeField(rest, FDelimiter, last);
    return TrimControlView(result);
}

QString TTxtTable::GetField(qsizetype row, qsizetype field) const
{
    return FieldView(row, field).toString();
}

QStringList TTxtTable::GetFields(qsizetype row, qsizetype count) const
{
    CheckRow(row);
    QStringList fields;
    fields.reserve(count);
    QStringView rest = Rows.at(row);
    bool last = false;
    while (fields.size() < count)
        fields.append(last ? fields.back() : TrimControl(TakeField(rest, FDelimiter, last)));
    return fields;
}

void TTxtTable::SplitRow(qsizetype row, QStringList& fields) const
{
    CheckRow(row);
    fields = Rows.at(row).split(FDelimiter, Qt::KeepEmptyParts);
}

QString TTxtTable::JoinFields(const QStringList& fields) const
{
    return fields.join(FDelimiter);
}

void TTxtTable::SetField(qsizetype row, qsizetype field, const QString& value)
{
    // The same as splitting the row at every delimiter, replacing entry
    // field - 1 and joining again, without building the list.
    CheckRow(row);
    QString& text = Rows[row];
    if (field < 1)
        throw EListError(field - 1);
    qsizetype start = 0;
    for (qsizetype i = 1; i < field; ++i) {
        const qsizetype p = FindDelimiter(text, FDelimiter, start);
        if (p < 0)
            throw EListError(field - 1);
        start = p + 1;
    }
    qsizetype end = FindDelimiter(text, FDelimiter, start);
    if (end < 0)
        end = text.size();
    text.replace(start, end - start, value);
}

void TTxtTable::SetText(const QByteArray& text)
{
    QStringList rows;
    const char* p = text.constData();
    const char* end = p + text.size();
    const void* nul = std::memchr(p, 0, size_t(text.size()));
    if (nul)
        end = static_cast<const char*>(nul); // a NUL byte ends the text
    while (p < end) {
        const char* start = p;
        while (p < end && *p != '\r' && *p != '\n')
            ++p;
        rows.append(QString::fromLatin1(start, p - start));
        if (p < end && *p == '\r')
            ++p;
        if (p < end && *p == '\n')
            ++p;
    }
    Rows = std::move(rows);
    FEndedAtNul = nul != nullptr;
}

QByteArray TTxtTable::Text() const
{
    qsizetype size = 0;
    for (const QString& row : Rows)
        size += row.size() + 2;
    QByteArray bytes;
    bytes.reserve(size);
    for (const QString& row : Rows) {
        bytes += row.toLatin1();
        bytes += "\r\n";
    }
    return bytes;
}

void TTxtTable::LoadFromFile(const QString& path)
{
    SetText(ReadWholeFile(path));
}

void TTxtTable::SaveToFile(const QString& path) const
{
    WriteWholeFile(path, Text());
}
