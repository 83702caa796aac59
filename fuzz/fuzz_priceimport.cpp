// The price import on an arbitrary price list and antenna table.
//
// The input is the antenna table and the price list, cut apart at the first
// "\n=====\n" (the whole input is both when there is none). On failure
// Antennas.tbl is byte for byte unchanged; on success it holds the same rows
// with CR LF line ends, and only fields 4 and 5 of lines that a price line
// names have changed.

#include "FuzzSupport.h"

#include "core/Errors.h"
#include "core/KestroLib.h"
#include "core/TxtTable.h"
#include "exchange/PriceImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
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

QString Key(const QString& power, const QString& polarization, const QString& series)
{
    return power + u'|' + polarization + u'|' + series;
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

    TImportResult result;
    bool failed = false;
    try {
        result = ImportPrices(PriceFile);
    } catch (const EListError&) {
        failed = true;
    }
    const QByteArray after = Read(AntennaFile);
    if (failed || !result.Written) {
        FUZZ_CHECK(after == antennaBytes, "Antennas.tbl unchanged after a failed import");
        FUZZ_CHECK(!failed || !result.Written, "not written when failed");
        return 0;
    }
    FUZZ_CHECK(!antennaBytes.contains('\0'), "a table with a NUL byte is never rewritten");

    TTxtTable before, now, prices;
    before.SetText(antennaBytes);
    now.SetText(after);
    prices.SetText(priceBytes);
    FUZZ_CHECK(after == now.Text(), "the file is exactly its rows, CR LF ended");
    FUZZ_CHECK(now.RowCount() == before.RowCount(), "same number of lines");

    // The antennas a price line of the list can name, and the prices given.
    QSet<QString> named;
    QSet<QString> givenPrices;
    for (qsizetype i = 0; i < prices.RowCount(); ++i) {
        const QString code = prices.GetField(i, 3);
        if (code.isEmpty())
            continue;
        const TDecodedPart part = DecodePart(code);
        named.insert(Key(part.Power, part.Polarization, part.Series));
        givenPrices.insert(prices.GetField(i, 6));
    }

    for (qsizetype r = 0; r < now.RowCount(); ++r) {
        if (now.Rows.at(r) == before.Rows.at(r))
            continue;
        QStringList was, is;
        before.SplitRow(r, was);
        now.SplitRow(r, is);
        FUZZ_CHECK(was.size() == is.size(), "same number of fields");
        FUZZ_CHECK(named.contains(Key(before.GetField(r, 1), before.GetField(r, 2), before.GetField(r, 3))),
                   "only lines a price line names change");
        for (qsizetype k = 0; k < is.size(); ++k) {
            if (is.at(k) == was.at(k))
                continue;
            FUZZ_CHECK(k == 3 || k == 4, "only fields 4 and 5 change");
            FUZZ_CHECK(givenPrices.contains(is.at(k)), "a price from the list");
        }
    }
    return 0;
}
