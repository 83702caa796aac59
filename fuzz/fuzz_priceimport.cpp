// The price import on an arbitrary price list and antenna table.
//
// The input is the antenna table and the price list, cut apart at the first
// "\n=====\n" (the whole input is both when there is none). The file written
// is compared byte for byte with the table priced here by the rules: the six
// lines after each heading, the last price for a field winning, a final "R"
// choosing field 5. When the import fails (a block cut short, a named line
// too short), or the table holds a NUL byte, the file's bytes must be the old
// ones.

#include "FuzzSupport.h"

#include "core/Errors.h"
#include "core/KestroLib.h"
#include "core/TxtTable.h"
#include "exchange/PriceImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> Folder;
QString AntennaFile;
QString PriceFile;

void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate), "write the input file");
    FUZZ_CHECK(f.write(bytes) == bytes.size(), "write the input file");
}

QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

const QStringList& Headings()
{
    static const QStringList headings = {
        QStringLiteral("^Low Power, Circularly Polarized^"),
        QStringLiteral("^Low Power, Horizontally Polarized^"),
        QStringLiteral("^Low Power, Horizontally Polarized, Reduced Rear^"),
        QStringLiteral("^Medium Power, Circularly Polarized^"),
        QStringLiteral("^Medium Power, Horizontally Polarized^"),
        QStringLiteral("^Medium Power, Horizontally Polarized, Reduced Rear^"),
    };
    return headings;
}

struct TExpectedPart
{
    QString Power, Polarization, Series;
    bool ReducedRear = false;
};

// A model code by the letters around its first "-" (positions below 1 count
// as 1, past the end give no letter); the series is what stands before the
// power letter.
TExpectedPart Decode(const QString& code)
{
    const qsizetype dash = code.indexOf(u'-');
    const QString before = dash < 0 ? QString() : code.left(dash);
    const QString after = dash < 0 ? code : code.mid(dash + 1);
    const QChar powerLetter = before.size() >= 1 ? before.back() : code.front();
    TExpectedPart part;
    part.Power = powerLetter == u'L' ? QStringLiteral("Low") : QStringLiteral("Medium");
    part.Polarization = after.startsWith(u'C') ? QStringLiteral("Circular") : QStringLiteral("Horizontal");
    part.Series = before.left(qMax<qsizetype>(before.size() - 1, 0));
    part.ReducedRear = code.endsWith(u'R');
    return part;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    // A folder in memory when there is one: every run writes two files.
    const QString shm = QStringLiteral("/dev/shm");
    Folder = QDir(shm).exists() ? std::make_unique<QTemporaryDir>(shm + QStringLiteral("/qvx-fuzz-XXXXXX"))
                                : std::make_unique<QTemporaryDir>();
    FUZZ_CHECK(Folder->isValid(), "temporary folder");
    QDir(Folder->path()).mkpath(QStringLiteral("data"));
    SetExePath(Folder->path());
    SetLoadErrorReporter([](const QString&) {});
    AntennaFile = DataPath + QStringLiteral("Antennas.tbl");
    PriceFile = Folder->filePath(QStringLiteral("M_RUR.dat"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = Bytes(data, size);
    const qsizetype cut = bytes.indexOf("\n=====\n");
    const QByteArray antennaBytes = cut < 0 ? bytes : bytes.left(cut);
    const QByteArray priceBytes = cut < 0 ? bytes : bytes.mid(cut + 7);
    Write(AntennaFile, antennaBytes);
    Write(PriceFile, priceBytes);

    // What the import must do, worked out here from the rules of the price
    // list: the six lines after each of the six headings are price lines; in
    // list order, each one's model code names antennas by power class,
    // polarization and series, and its price goes into field 5 when the code
    // ends in "R", else into field 4, so the last price line for a field wins.
    // A heading among the last six lines, or a named antenna line without the
    // field, stops the import before anything is written.
    TTxtTable expected, prices;
    expected.SetText(antennaBytes);
    prices.SetText(priceBytes);
    bool expectFailure = false;
    QStringList priceLines;
    for (qsizetype i = 0; i < prices.RowCount() && !expectFailure; ++i) {
        if (!Headings().contains(prices.GetField(i, 1)))
            continue;
        if (i + 6 >= prices.RowCount())
            expectFailure = true;
        else
            priceLines << prices.Rows.mid(i + 1, 6);
    }
    TTxtTable collected;
    collected.Rows = priceLines;
    for (qsizetype i = 0; i < collected.RowCount() && !expectFailure; ++i) {
        const QString code = collected.GetField(i, 3);
        if (code.isEmpty())
            continue;
        const TExpectedPart part = Decode(code);
        const QString price = collected.GetField(i, 6);
        for (qsizetype r = 0; r < expected.RowCount() && !expectFailure; ++r) {
            if (expected.GetField(r, 1) != part.Power || expected.GetField(r, 2) != part.Polarization
                || expected.GetField(r, 3) != part.Series)
                continue;
            QStringList fields = expected.Rows.at(r).split(u'|');
            const qsizetype k = part.ReducedRear ? 5 : 4;
            if (fields.size() < k) {
                expectFailure = true;
                break;
            }
            fields[k - 1] = price;
            expected.Rows[r] = fields.join(u'|');
        }
    }
    // A table with a NUL byte would lose everything after it: it is never
    // rewritten, and the price list is not even read.
    const bool nulInTable = antennaBytes.contains('\0');
    expectFailure = expectFailure && !nulInTable;
    const bool expectUnchanged = expectFailure || nulInTable;
    QByteArray expectedBytes;
    for (const QString& row : expected.Rows)
        expectedBytes += row.toLatin1() + "\r\n";

    bool failed = false;
    try {
        (void)ImportPrices(PriceFile);
    } catch (const EListError&) {
        failed = true;
    }
    const QByteArray after = Read(AntennaFile);
    FUZZ_CHECK(failed == expectFailure, "fails exactly when a block is cut short or a field is missing");
    if (expectUnchanged)
        FUZZ_CHECK(after == antennaBytes, "Antennas.tbl byte for byte unchanged");
    else
        FUZZ_CHECK(after == expectedBytes, "Antennas.tbl holds the priced rows, CR LF ended");
    return 0;
}
