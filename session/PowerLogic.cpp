/*
 * Holds page 2's power grid as rows of five TPowerCell and builds it from the chosen channel rows.
 * It applies the rule that "Analog" and "Digital" lock opposite cells, decides whether every row
 * is complete, and turns the rows into texts or typed values for later pages. Cells are addressed
 * (column, row) from 1, like the visible grid. At itself checks no bounds, so callers keep col
 * within 1 to 5 and row within 1 to Rows().
 */
#include "session/PowerLogic.h"

#include <QLocale>

void TChannelPowerGrid::SetRows(int count)
{
    // A negative count gives an empty grid.
    FRows.resize(qMax(count, 0));
}

TPowerCell& TChannelPowerGrid::At(int col, int row)
{
    // Converts the grid's 1-based address to list indices, with no range check.
    return FRows[row - 1][size_t(col - 1)];
}

const TPowerCell& TChannelPowerGrid::At(int col, int row) const
{
    return FRows[row - 1][size_t(col - 1)];
}

void BuildChannelPowerRows(const TTxtTable& channels, const QList<qsizetype>& chosen, quint8 market,
                           TTxtTable& selected, TChannelPowerGrid& grid)
{
    // selected is rebuilt in the order of chosen. Every index in chosen must be valid for
    // channels.Rows, because at() is used.
    selected.Rows.clear();
    for (qsizetype r : chosen)
        selected.Rows.append(channels.Rows.at(r));
    const QString suffix = MarketSuffix(market);
    // A resize keeps the cells of rows that survive it, so the reset below is needed to empty
    // them. The Channel column is overwritten in the loop that follows.
    grid.SetRows(int(selected.RowCount()));
    ResetPowerCells(grid);
    for (qsizetype i = 0; i < selected.RowCount(); ++i) {
        TPowerCell& cell = grid.At(TChannelPowerGrid::colChannel, int(i) + 1);
        // Field 1 of the channel row gets the market's suffix appended.
        cell.Value = selected.GetField(i, 1) + suffix;
        cell.Locked = false;
    }
}

void ResetPowerCells(TChannelPowerGrid& grid)
{
    // Column 1, the channel, is left as it is.
    for (int r = 1; r <= grid.Rows(); ++r)
        for (int c = 2; c <= TChannelPowerGrid::Cols; ++c)
            grid.At(c, r) = TPowerCell();
}

void ApplyChannelFormat(TChannelPowerGrid& grid, int col, int row)
{
    // The rule reads the text of the cell that changed, not the Format cell. Out-of-range
    // addresses do nothing.
    if (row < 1 || row > grid.Rows() || col < 1 || col > TChannelPowerGrid::Cols)
        return;
    const QString v = grid.At(col, row).Text();
    TPowerCell& peak = grid.At(TChannelPowerGrid::colPeakVisual, row);
    TPowerCell& aural = grid.At(TChannelPowerGrid::colAural, row);
    TPowerCell& digital = grid.At(TChannelPowerGrid::colDigitalAverage, row);
    if (v == u"Analog") {
        digital.Locked = true;
        peak.Locked = false;
        aural.Locked = false;
        // The value 10 is stored as a number, not a text. PowerValue and PowerCellText handle both
        // kinds.
        aural.Value = 10;
        digital.Value = QString();
    } else if (v == u"Digital") {
        digital.Locked = false;
        peak.Locked = true;
        aural.Locked = true;
        peak.Value = QString();
        aural.Value = QString();
    }
}

bool AllChannelRowsComplete(const TChannelPowerGrid& grid)
{
    // Starting from false makes an empty grid incomplete. The first incomplete row returns at
    // once, and a format other than "Analog" or "Digital" counts as incomplete.
    bool result = false;
    for (int r = 1; r <= grid.Rows(); ++r) {
        const QString format = grid.At(TChannelPowerGrid::colFormat, r).Text();
        bool complete = false;
        if (format == u"Analog")
            complete = IsNumeric(grid.At(TChannelPowerGrid::colPeakVisual, r).Text())
                       && IsNumeric(grid.At(TChannelPowerGrid::colAural, r).Text());
        else if (format == u"Digital")
            complete = IsNumeric(grid.At(TChannelPowerGrid::colDigitalAverage, r).Text());
        if (!complete)
            return false;
        result = true;
    }
    return result;
}

QList<TChannelPowerRow> ChannelPowerRows(const TChannelPowerGrid& grid)
{
    QList<TChannelPowerRow> rows;
    rows.reserve(grid.Rows());
    // Columns 1 to 5 go in grid order as plain texts.
    for (int r = 1; r <= grid.Rows(); ++r)
        rows.append({grid.At(1, r).Text(), grid.At(2, r).Text(), grid.At(3, r).Text(),
                     grid.At(4, r).Text(), grid.At(5, r).Text()});
    return rows;
}

namespace {

QVariant PowerValue(const TPowerCell& cell)
{
    const QString text = cell.Text();
    // Blank or whitespace-only text becomes a null QVariant. Text that TryStrToFloat accepts
    // becomes a double, and any other text is kept as text: "abc" stays "abc".
    if (text.trimmed().isEmpty())
        return QVariant();
    double value = 0;
    if (TryStrToFloat(text, value))
        return value;
    return text;
}

} // namespace

QList<TChannelPowers> ChannelPowers(const TChannelPowerGrid& grid)
{
    QList<TChannelPowers> rows;
    rows.reserve(grid.Rows());
    for (int r = 1; r <= grid.Rows(); ++r)
        rows.append({grid.At(TChannelPowerGrid::colChannel, r).Text(), grid.At(TChannelPowerGrid::colFormat, r).Text(),
                     PowerValue(grid.At(TChannelPowerGrid::colPeakVisual, r)),
                     PowerValue(grid.At(TChannelPowerGrid::colAural, r)),
                     PowerValue(grid.At(TChannelPowerGrid::colDigitalAverage, r))});
    return rows;
}

QString PowerCellText(const QVariant& value)
{
    // Only doubles get the host's number format, with the shortest decimals and no grouping, so
    // 1234.5 gives "1234.5" in an English locale. The integer 10 falls through to toString as
    // "10", and a null value gives an empty text.
    if (value.typeId() == QMetaType::Double) {
        QLocale host;
        host.setNumberOptions(host.numberOptions() | QLocale::OmitGroupSeparator);
        return host.toString(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    }
    return value.isNull() ? QString() : value.toString();
}
