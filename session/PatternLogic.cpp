/*
 * Finds the azimuth patterns allowed for a power class and polarization, maps a pattern name to
 * its picture file in the images folder, reads that file whole, and judges whether the first GIF
 * picture in it is complete. PatternNames joins AntennaPatternMatches.tbl (field 1 power, field 2
 * polarization, field 3 name) against field 1 of Patterns.tbl. ReadPatternPicture first tries the
 * path PatternImageFile builds, then the table's raw bytes. Both tries go through ReadPictureFile,
 * which caps the size and raises EFileError on read errors. GifIncompleteReason walks the GIF
 * blocks with TGifScanner, and GifPixelCount follows the LZW codes to count pixels without
 * decoding any colours.
 */
#include "session/PatternLogic.h"

#include "core/Errors.h"
#include "core/TxtTable.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <optional>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

QStringList PatternNames(const QString& power, const QString& polarization)
{
    // Both tables are read from DataPath on every call, so a change on disk shows at the next
    // call.
    TTxtTable patterns = TTxtTable::CreateFromFile(DataPath + QStringLiteral("Patterns.tbl"));
    TTxtTable matches = TTxtTable::CreateFromFile(DataPath + QStringLiteral("AntennaPatternMatches.tbl"));
    // The header lines go before the join, so a header can never match a power or polarization.
    patterns.DeleteHeader();
    matches.DeleteHeader();
    return PatternNames(patterns, matches, power, polarization);
}

QStringList PatternNames(const TTxtTable& patterns, const TTxtTable& matches, const QString& power,
                         const QString& polarization)
{
    QStringList names;
    // The outer loop keeps the order of the matches table. The inner loop appends the name once
    // for each Patterns.tbl row whose field 1 equals it, so a name with no row is dropped and a
    // name with two rows is listed twice.
    for (qsizetype m = 0; m < matches.RowCount(); ++m) {
        if (matches.GetField(m, 1) != power || matches.GetField(m, 2) != polarization)
            continue;
        const QString name = matches.GetField(m, 3);
        for (qsizetype p = 0; p < patterns.RowCount(); ++p)
            if (patterns.GetField(p, 1) == name)
                names << name;
    }
    return names;
}

QString PatternImageFile(const QString& name)
{
    // Refuses any name that would not stay a plain file name directly inside the images folder.
    // "../x" fails on '/', "C:x" fails on ':', and an empty name fails on its own.
    const bool unsafe = name.isEmpty() || name == u"." || name == u".." || name.contains(u'/')
                        || name.contains(u'\\') || name.contains(u':') || name.contains(QChar(0));
    if (unsafe)
        throw EFileError(QCoreApplication::translate(
                             "Patterns", "The pattern name \"%1\" does not name a picture in the "
                                         "images folder %2")
                             .arg(name, FileErrorPath(ImagesPath)));
    // The name is appended straight to ImagesPath, so the result only lies inside that folder when
    // ImagesPath ends in a separator.
    return ImagesPath + name + QStringLiteral(".gif");
}

QString PatternCountText(qsizetype count)
{
    // The count goes in as a number, so 2 gives "No. of Patterns Available: 2".
    return QCoreApplication::translate("Patterns", "No. of Patterns Available: %1").arg(count);
}

namespace {

// A pattern picture is a few kilobytes; anything past this is not one.
constexpr qint64 MaxPictureBytes = 64 * 1024 * 1024;

std::optional<TPatternPictureFile> ReadPictureFile(QFile& file, const QString& shownPath)
{
    // The size is checked before readAll, so an oversized file is never loaded. The limit is 64 ×
    // 1024 × 1024 = 67108864 bytes.
    const qint64 size = file.size();
    if (size > MaxPictureBytes)
        throw EFileError(QCoreApplication::translate(
                             "Patterns", "Cannot read the picture %1: it is %2 bytes long, "
                                         "more than a picture of a pattern can be")
                             .arg(FileErrorPath(shownPath))
                             .arg(size));
    TPatternPictureFile picture{shownPath, file.readAll()};
    // The error is checked after readAll because readAll returns whatever it got. A failed read
    // would otherwise pass as a short, complete-looking picture.
    if (file.error() != QFileDevice::NoError)
        throw EFileError(QCoreApplication::translate("Files", "Cannot read file %1: %2")
                             .arg(FileErrorPath(shownPath), file.errorString()));
    return picture;
}

std::optional<TPatternPictureFile> ReadPictureAt(const QString& path)
{
    // Every "not here" case returns nullopt rather than throwing: a missing path, a directory, or
    // a file that cannot be opened. This lets ReadPatternPicture try its next candidate. Only a
    // failure after opening raises.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ReadPictureFile(file, path);
}

// The file named by the table's bytes themselves.
std::optional<TPatternPictureFile> ReadPictureByBytes(const QByteArray& nameBytes)
{
#ifdef Q_OS_WIN
    // Narrow names are taken in the ANSI code page, as the tables are; a
    // table written in UTF-8 names its file in UTF-8.
    for (const QString& name : {QString::fromLocal8Bit(nameBytes), QString::fromUtf8(nameBytes)}) {
        // A decoding that hits bytes invalid in its encoding yields U+FFFD, and such a name cannot
        // be the file's name, so that candidate is skipped.
        if (name.contains(QChar::ReplacementCharacter))
            continue;
        if (auto picture = ReadPictureAt(ImagesPath + name + QStringLiteral(".gif")))
            return picture;
    }
    return std::nullopt;
#else
    // The path is built as bytes, so the table's bytes reach open() unchanged, with no QString
    // decoding in between. O_CLOEXEC keeps the descriptor out of child processes.
    const QByteArray path = QFile::encodeName(ImagesPath) + nameBytes + QByteArrayLiteral(".gif");
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info;
    // fstat runs on the descriptor already opened, so the file that is checked is the file that is
    // read. A directory or device is refused. The descriptor is closed by hand because no QFile
    // owns it yet.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    QFile file;
    // AutoCloseHandle makes the QFile close the descriptor once it has opened it. When that open
    // fails, the descriptor is closed here instead.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    // Messages show the path decoded back from the bytes that were actually opened.
    return ReadPictureFile(file, QFile::decodeName(path));
#endif
}

} // namespace

TPatternPictureFile ReadPatternPicture(const QString& name)
{
    // PatternImageFile raises before any lookup. Its checks also cover the byte try: the refused
    // characters are ASCII, so toLatin1 maps them to the same bytes.
    const QString file = PatternImageFile(name); // refuses names leading elsewhere
    if (auto picture = ReadPictureAt(file))
        return *picture;
    // The table's bytes, when they are not plain ASCII (which the first try
    // covered already).
    const bool eightBit = std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() > 127; });
    // Only when every character is at most 255 is toLatin1 lossless. For example, "Ö1" gives the
    // bytes 0xD6 0x31, while a name holding U+4E00 skips this try.
    const bool oneBytePerCharacter =
        std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() <= 255; });
    if (eightBit && oneBytePerCharacter)
        if (auto picture = ReadPictureByBytes(name.toLatin1()))
            return *picture;
    // The message names the first candidate, the path built from the name's characters.
    throw EFileError(
        QCoreApplication::translate("Files", "Cannot open file %1").arg(FileErrorPath(file)));
}

namespace {

// Reads a GIF's blocks in order; every read past the end marks the data as
// cut short.
class TGifScanner
{
public:
    // Only a reference to the bytes is kept, so the array must outlive the scanner.
    explicit TGifScanner(const QByteArray& bytes) : FBytes(bytes) {}

    bool AtEnd() const { return FPos >= FBytes.size(); }
    bool Short() const { return FShort; }

    int Byte()
    {
        if (FPos >= FBytes.size()) {
            FShort = true;
            return 0;
        }
        // Past the end, Byte returns 0 and sets FShort. Callers can read on freely and check
        // Short() once afterwards.
        return uchar(FBytes[FPos++]);
    }
    int Word()
    {
        const int low = Byte();
        // The word is little-endian: the bytes 0x40 then 0x01 give 0x140 = 320.
        return low | (Byte() << 8);
    }
    void Skip(qsizetype count)
    {
        // The count is compared against the bytes left instead of adding it to FPos, so a huge
        // count cannot overflow. A skip past the end clamps FPos to the end and marks the data
        // short.
        if (count > FBytes.size() - FPos) {
            FShort = true;
            FPos = FBytes.size();
        } else {
            FPos += count;
        }
    }
    // Sub-blocks up to the empty one that ends them, their contents appended
    // to data (when given).
    void SubBlocks(QByteArray* data)
    {
        // Each sub-block is a size byte followed by that many bytes, and a size of 0 ends the run.
        while (!FShort) {
            const int size = Byte();
            if (size == 0 || FShort)
                return;
            // Only a sub-block that is wholly present is appended. A cut-off last block adds
            // nothing, and the Skip below marks the data short.
            if (data && size <= FBytes.size() - FPos)
                data->append(FBytes.constData() + FPos, size);
            Skip(size);
        }
    }

private:
    const QByteArray& FBytes;
    qsizetype FPos = 0;
    bool FShort = false;
};

// The number of pixels that GIF picture data decodes to, counting up to
// limit at the most: the LZW codes are followed, string lengths only.
qint64 GifPixelCount(const QByteArray& data, int minCodeSize, qint64 limit)
{
    // Outside 1 to 11, the picture counts as 0 pixels, so the caller reports 0 lines. At 11, clear
    // is 2048 and the first free code, 2050, still fits in the 4096-entry table.
    if (minCodeSize < 1 || minCodeSize > 11)
        return 0;
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    // length[code] is the number of pixels a code's string expands to. The root codes below clear
    // each stand for 1 pixel.
    std::array<qint64, 4096> length{};
    for (int i = 0; i < clear; ++i)
        length[i] = 1;
    int codeSize = minCodeSize + 1;
    int next = clear + 2;
    int previous = -1;
    qint64 pixels = 0;
    quint32 bits = 0;
    int bitCount = 0;
    qsizetype pos = 0;
    // The walk stops once the limit is reached, so a long stream is followed only as far as it
    // needs to be.
    while (pixels < limit) {
        // Codes are packed starting from the low bits. Each new byte goes above the bits already
        // held, and at most 12 + 7 bits are held, which fits in 32 bits.
        while (bitCount < codeSize && pos < data.size()) {
            bits |= quint32(uchar(data[pos++])) << bitCount;
            bitCount += 8;
        }
        if (bitCount < codeSize)
            break; // the data ends
        // The low codeSize bits form the code. With codeSize 3 the mask is 7.
        const int code = int(bits & ((1u << codeSize) - 1));
        bits >>= codeSize;
        bitCount -= codeSize;
        // A clear code resets the code size and the free-code counter. It also forgets the
        // previous code, so the next code starts a fresh string.
        if (code == clear) {
            codeSize = minCodeSize + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (code == end)
            break;
        qint64 count;
        if (previous < 0) {
            // A first code may only be a root. Codes at or above clear + 2 name table entries that
            // do not exist yet.
            if (code > clear)
                break; // a code that names nothing yet: broken data
            count = 1;
        } else if (code < next) {
            count = length[code];
        } else if (code == next) {
            count = length[previous] + 1;
        } else {
            break;
        }
        pixels += count;
        // Each code after the first adds an entry one pixel longer than the previous string. The
        // code size grows when next reaches 2^codeSize, up to 12, and the table stops growing at
        // 4096 entries.
        if (previous >= 0 && next < 4096) {
            length[next++] = length[previous] + 1;
            // Example with minCodeSize 2: clear 4, end 5, first free code 6, code size 3. The
            // codes 4, 1, 6, 6 count 1, then 2, then 2 pixels, 5 in all. Entries 6 and 7 get
            // lengths 2 and 3, and when next reaches 8 the code size becomes 4.
            if (next == (1 << codeSize) && codeSize < 12)
                ++codeSize;
        }
        previous = code;
    }
    // The last code can overshoot the limit, so the count is clamped to it.
    return std::min(pixels, limit);
}

} // namespace

QString GifIncompleteReason(const QByteArray& gif)
{
    // Data that is not a GIF is left to the picture reader to report.
    if (!gif.startsWith("GIF87a") && !gif.startsWith("GIF89a"))
        return QString();
    TGifScanner scan(gif);
    // The 6-byte signature comes first, then the 7-byte screen descriptor: width, height, flags,
    // background and aspect.
    scan.Skip(6);
    scan.Word(); // screen width
    scan.Word(); // screen height
    const int screenFlags = scan.Byte();
    scan.Skip(2); // background, aspect
    if (screenFlags & 0x80)
        scan.Skip(3 * (2 << (screenFlags & 7)));
    while (!scan.Short()) {
        const int block = scan.Byte();
        if (scan.Short())
            break;
        if (block == 0x21) { // extension: label and sub-blocks
            // An extension's label byte and its sub-blocks are read only to be skipped.
            scan.Byte();
            scan.SubBlocks(nullptr);
        } else if (block == 0x2C) { // the first picture
            // After the picture's position come its width, height, flags, an optional local colour
            // table, the LZW minimum code size and the data sub-blocks.
            scan.Skip(4); // left, top
            const int width = scan.Word();
            const int height = scan.Word();
            const int flags = scan.Byte();
            if (flags & 0x80)
                scan.Skip(3 * (2 << (flags & 7)));
            const int minCodeSize = scan.Byte();
            QByteArray data;
            scan.SubBlocks(&data);
            // Data cut off inside the picture's blocks falls through to the "file ends" message.
            if (scan.Short())
                break;
            // A width of 0 is not judged, which also avoids the division below.
            if (width == 0)
                return QString();
            const qint64 pixels = GifPixelCount(data, minCodeSize, qint64(width) * height);
            // Only whole lines count. With width 100, height 50 and 4950 pixels decoded, lines is
            // 49, so the text reads "ends after 49 of 50 lines".
            const qint64 lines = pixels / width;
            if (lines < height)
                return QCoreApplication::translate("Patterns",
                                                   "its picture data ends after %1 of %2 lines")
                    .arg(lines)
                    .arg(height);
            return QString();
        } else {
            // Any other block ends the scan with no reason given, including the trailer before any
            // picture.
            return QString(); // the trailer, or a block the reader will judge
        }
    }
    // This is reached when a read ran past the end before the first picture's data was complete.
    return QCoreApplication::translate("Patterns", "the file ends before its picture is complete");
}
