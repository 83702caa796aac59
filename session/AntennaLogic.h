#pragma once

// Page 3, antenna matching, on plain data: the antennas whose analog peak
// power rating covers the combined peak power, as grid rows, and storing the
// highlighted one in the antenna definition.

#include "core/KestroLib.h"
#include "core/TxtTable.h"

#include <QStringList>

#include <string_view>
#include <unordered_map>

// Rebuilds matching from DataPath + "Antennas.tbl": every line, raw and in
// file order, whose field 7 is at least minKw (rounded by RoundedPeakPower;
// equality counts). A field 7 that is not a number
// raises EConvertError; matching is then left as it was.
void LoadMatchingAntennas(double minKw, TTxtTable& matching);
// The same on an antenna table already read (header removed).
TTxtTable MatchingAntennas(const TTxtTable& antennas, double minKw);

// The eight fields of entry k.
TAntennaFields ReadAntennaFields(const TTxtTable& matching, qsizetype k);

// The header captions of the nine grid columns.
QStringList AntennaGridHeader();
// The column widths of the grid, in pixels.
QList<int> AntennaGridWidths();
// Money texts already made during one fill of the grid, by price text: a
// catalogue repeats its prices over many lines, and the same text always
// gives the same money text. Keyed by the standard library's hash of the
// UTF-16 text: for texts of a few characters it costs a fraction of Qt's
// string hash, which shows at a hundred thousand lines.
struct TShortTextHash
{
    size_t operator()(const QString& text) const noexcept
    {
        return std::hash<std::u16string_view>()(
            std::u16string_view(reinterpret_cast<const char16_t*>(text.constData()), size_t(text.size())));
    }
};
using TMoneyTexts = std::unordered_map<QString, QString, TShortTextHash>;

// The nine texts of one grid row: column 0 empty, prices as money when they
// are numbers, the tilt followed by the degree sign.
QStringList AntennaGridRow(const TAntennaFields& fields, TMoneyTexts* money = nullptr);
// A price as money when it is a number, else unchanged.
QString MoneyOrText(const QString& price);

QString AntennaCountText(qsizetype count); // "Total Antennas: 3"

// "Combined peak power: 38.366 kW", three decimals in the host's way.
QString CombinedPeakPowerText(double kw);

// An antenna line that cannot carry the combined peak power, and why.
struct TUncarriedAntenna
{
    QString Line;   // raw, as in the file
    QString Reason; // "Rated 25 kW peak; 38.366 kW needed"
};
// The lines of DataPath + "Antennas.tbl" that LoadMatchingAntennas(minKw)
// leaves out, in file order. A field 7 that is not a number raises
// EConvertError, as it does there.
QList<TUncarriedAntenna> LoadUncarriedAntennas(double minKw);
// The same on an antenna table already read (header removed).
QList<TUncarriedAntenna> UncarriedAntennas(const TTxtTable& antennas, double minKw);
QString NoMatchingAntennasText();

// Copies the antenna of grid row (1-based) into def. The standard beam tilt
// must be a number (EConvertError otherwise, with series, power and
// polarization already set).
void StoreSelectedAntenna(TAntennaDefinition& def, const TTxtTable& matching, int gridRow);
