#include "exchange/PriceImport.h"

#include "core/Errors.h"
#include "core/KestroLib.h"
#include "core/TxtTable.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSettings>

#include <algorithm>
#include <array>

namespace {

constexpr int BlockLength = 6; // price lines after each heading

struct TAntennaKey
{
    QString Power;
    QString Polarization;
    QString Series;
    bool operator==(const TAntennaKey&) const = default;
};

size_t qHash(const TAntennaKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.Power, key.Polarization, key.Series);
}

} // namespace

bool IsPriceHeading(const QString& text)
{
    static const std::array<QString, 6> headings = {
        QStringLiteral("^Low Power, Circularly Polarized^"),
        QStringLiteral("^Low Power, Horizontally Polarized^"),
        QStringLiteral("^Low Power, Horizontally Polarized, Reduced Rear^"),
        QStringLiteral("^Medium Power, Circularly Polarized^"),
        QStringLiteral("^Medium Power, Horizontally Polarized^"),
        QStringLiteral("^Medium Power, Horizontally Polarized, Reduced Rear^"),
    };
    return std::find(headings.begin(), headings.end(), text) != headings.end();
}

TImportResult ImportPrices(const QString& priceListFile)
{
    TImportResult result;
    const QString antennaFile = DataPath + QStringLiteral("Antennas.tbl");

    // The header line stays, so that the file is written back whole. A table
    // that cannot be loaded, or one holding a NUL byte (the rest of the file
    // would be cut off), is never written over.
    bool loaded = false;
    TTxtTable antennas = TTxtTable::CreateFromFile(antennaFile, &loaded);
    if (!loaded)
        return result;
    if (antennas.EndedAtNul()) {
        ReportLoadError(QCoreApplication::translate(
                            "PriceImport", "Prices were not imported: \"%1\" holds a NUL byte, and "
                                           "rewriting it would lose everything after it.")
                            .arg(FileErrorPath(antennaFile)));
        return result;
    }

    const TTxtTable priceList = TTxtTable::CreateFromFile(priceListFile);

    // Collect the six lines after every heading; a heading among them starts
    // a block of its own as well.
    TTxtTable priceLines;
    for (qsizetype i = 0; i < priceList.RowCount(); ++i) {
        if (!IsPriceHeading(priceList.GetField(i, 1)))
            continue;
        for (qsizetype j = i + 1; j <= i + BlockLength; ++j) {
            if (j >= priceList.RowCount())
                throw EListError(j);
            priceLines.Rows.append(priceList.Rows.at(j));
        }
    }
    result.PriceLines = int(priceLines.RowCount());

    // Index the antenna lines (the header line included) by power class,
    // polarization and series. Writing a price field never changes fields 1
    // to 3 of a line, so the index stays valid while prices are applied.
    QHash<TAntennaKey, QList<qsizetype>> index;
    index.reserve(antennas.RowCount());
    for (qsizetype r = 0; r < antennas.RowCount(); ++r)
        index[TAntennaKey{antennas.GetField(r, 1), antennas.GetField(r, 2), antennas.GetField(r, 3)}]
            .append(r);

    for (qsizetype i = 0; i < priceLines.RowCount(); ++i) {
        const QString code = priceLines.GetField(i, 3);
        if (code.isEmpty())
            continue; // a blank line among the six names no antenna
        const TDecodedPart part = DecodePart(code);
        const auto rows = index.constFind(TAntennaKey{part.Power, part.Polarization, part.Series});
        if (rows == index.constEnd())
            continue;
        const QString price = priceLines.GetField(i, 6);
        const qsizetype field = part.ReducedRear ? 5 : 4;
        for (qsizetype r : *rows) {
            antennas.SetField(r, field, price);
            ++result.FieldsWritten;
        }
    }

    antennas.SaveToFile(antennaFile);
    result.Written = true;
    return result;
}

QString ReadCommonFilesPath()
{
    // The current user's own value alone: a Path in an organisation-wide or
    // machine-wide place (HKCU\Software\Telvar\OrganizationDefaults,
    // HKLM\Software\Telvar\Common Files; ~/.config/Telvar.conf, the
    // system's xdg folders) must not start an import that rewrites
    // Antennas.tbl.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Telvar"),
                       QStringLiteral("Common Files"));
    settings.setFallbacksEnabled(false);
    return settings.value(QStringLiteral("Path")).toString();
}

QString SharedPriceListFile()
{
    const QString folder = ReadCommonFilesPath();
    if (folder.isEmpty())
        return QString();
    QString file = folder;
    if (!file.endsWith(QLatin1Char('/')) && !file.endsWith(QLatin1Char('\\')))
        file += QLatin1Char('/');
    file += QStringLiteral("M_RUR.dat");
    return QFileInfo(file).isFile() ? file : QString();
}
