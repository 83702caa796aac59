#pragma once

// Page 2, channel power entry, on plain data: the rows of the power grid with
// each cell's value and whether it is locked (read-only and grey).

#include "core/Choices.h"
#include "core/KestroLib.h"
#include "core/TxtTable.h"

#include <QList>
#include <QVariant>

#include <array>
#include <optional>

struct TPowerCell
{
    QVariant Value = QString(); // a text, or the whole number 10 put in for %Aural
    bool Locked = false;        // read-only and grey; otherwise editable, window colour
    QString Text() const { return Value.toString(); }
};

// The power grid's data cells, addressed (column, row) from 1 like the grid:
// 1 "Channel", 2 "Format", 3 "Peak Visual Power(w)", 4 "%Aural",
// 5 "Digital Average Power(w)".
class TChannelPowerGrid
{
public:
    static constexpr int Cols = 5;
    enum Column { colChannel = 1, colFormat, colPeakVisual, colAural, colDigitalAverage };

    int Rows() const { return int(FRows.size()); }
    void SetRows(int count);
    TPowerCell& At(int col, int row);
    const TPowerCell& At(int col, int row) const;

private:
    QList<std::array<TPowerCell, Cols>> FRows;
};

// Rebuilds selected from the chosen rows of channels and the grid from them:
// every cell empty and editable, the Channel cells field 1 of each row with
// the market suffix.
void BuildChannelPowerRows(const TTxtTable& channels, const QList<qsizetype>& chosen, quint8 market,
                           TTxtTable& selected, TChannelPowerGrid& grid);
// Empties and unlocks cells 2 to 5 of every row.
void ResetPowerCells(TChannelPowerGrid& grid);
// The format rule for row, after cell (col, row) changed: "Analog" locks and
// empties the digital cell and puts 10 into %Aural; "Digital" locks and
// empties the two analog cells.
void ApplyChannelFormat(TChannelPowerGrid& grid, int col, int row);
// True when there is a row and every row is complete for its format.
bool AllChannelRowsComplete(const TChannelPowerGrid& grid);
// The rows as texts, for the combined peak power.
QList<TChannelPowerRow> ChannelPowerRows(const TChannelPowerGrid& grid);
// The rows as values, the powers read in the host's way (see TChannelPowers).
QList<TChannelPowers> ChannelPowers(const TChannelPowerGrid& grid);
// A power value as a cell shows it: a number in the host's way (no group
// separator, as few decimals as it needs), a text as it is, nothing empty.
QString PowerCellText(const QVariant& value);
