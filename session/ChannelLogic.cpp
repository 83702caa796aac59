/*
 * Turns a market's channel table into the page's list texts and frequency lists, judges a chosen
 * range against MaxRangeMHz and turns the choice into channels. Each row is read as field 1 the
 * channel, field 2 its lower edge and field 3 its upper edge, in MHz. Range checks return a
 * validity flag, the text and colour for the range box, and an optional information text.
 * RecordChannelRange and SelectedChannelRows read the same choice back as the edge channels and as
 * the selected rows.
 */
#include "session/ChannelLogic.h"

#include <QCoreApplication>

QString ChannelFileName(quint8 market)
{
    // Market 1 is Europe and 2 Australia; every other value, 0 included, gives the US table.
    switch (market) {
    case 1:
        return QStringLiteral("eurochannels.tbl");
    case 2:
        return QStringLiteral("australianchannels.tbl");
    default:
        return QStringLiteral("uschannels.tbl");
    }
}

void LoadChannelTable(TTxtTable& table, quint8 market)
{
    // The file goes into a separate table and only its rows are moved across once loading and
    // header removal have succeeded, so a raised error leaves table untouched.
    TTxtTable loaded;
    loaded.LoadFromFile(DataPath + ChannelFileName(market));
    loaded.DeleteHeader();
    table.Rows = std::move(loaded.Rows);
}

QStringList ChannelListItems(const TTxtTable& channels)
{
    QStringList items;
    items.reserve(channels.RowCount());
    for (qsizetype r = 0; r < channels.RowCount(); ++r)
        items << channels.GetField(r, 1) + QStringLiteral(" (") + channels.GetField(r, 2) + u'-'
                     + channels.GetField(r, 3) + QStringLiteral(" MHz)");
    return items;
}

TFrequencyLists LoadFrequencyLists(quint8 market)
{
    TTxtTable table;
    LoadChannelTable(table, market);
    return FrequencyListsOf(table);
}

TFrequencyLists FrequencyListsOf(const TTxtTable& channels)
{
    TFrequencyLists lists;
    // Both lists stay aligned with the rows: index i of either is row i.
    lists.Beginning.reserve(channels.RowCount());
    lists.Ending.reserve(channels.RowCount());
    for (qsizetype r = 0; r < channels.RowCount(); ++r) {
        lists.Beginning << channels.GetField(r, 2);
        lists.Ending << channels.GetField(r, 3);
    }
    return lists;
}

// The range box's texts keep their line breaks: "\n" ends a line of the box.
TRangeMessage StartRangeMessage()
{
    return {QCoreApplication::translate("ChannelSelection", "No range has been \nselected."),
            TRangeColour::Navy};
}

TRangeMessage MarketChangedRangeMessage()
{
    //: Shown after the market changed; no full stop, as ever.
    return {QCoreApplication::translate("ChannelSelection", "No range has been selected"),
            TRangeColour::Navy};
}

TRangeMessage NothingChosenRangeMessage()
{
    return {QCoreApplication::translate("ChannelSelection", "No range has been selected."),
            TRangeColour::Navy};
}

TRangeMessage ValidRangeMessage()
{
    return {QCoreApplication::translate(
                "ChannelSelection",
                "Your current selections are within the valid range.\n\nYou may continue."),
            TRangeColour::Blue};
}

TRangeMessage ChannelsTooWideRangeMessage()
{
    return {QCoreApplication::translate(
                "ChannelSelection",
                "You have exceeded the valid range.\n\nPlease select a valid range to continue."),
            TRangeColour::Red};
}

TRangeMessage FrequencyTooWideRangeMessage()
{
    //: "range" is missing after "valid", as it always was; a translation may say it in full.
    return {QCoreApplication::translate(
                "ChannelSelection",
                "You have exceeded the valid.\n\nPlease select a valid range to continue."),
            TRangeColour::Red};
}

TRangeCheck CheckChannelRange(const QList<bool>& checked, const TTxtTable& channels)
{
    const TFirstLast range = FirstLastChecked(checked);
    // A negative First is taken as nothing checked.
    if (range.First < 0)
        return {false, NothingChosenRangeMessage(), QString()};
    const qint64 low = StrToInt(channels.GetField(range.First, 2));
    const qint64 high = StrToInt(channels.GetField(range.Last, 3));
    // Unchecked rows between the first and last still count towards the width. With edges 174 and
    // 204 the width is 30, valid; 174 to 210 gives 36, too wide.
    const bool valid = high - low <= MaxRangeMHz;
    return {valid, valid ? ValidRangeMessage() : ChannelsTooWideRangeMessage(), QString()};
}

TRangeCheck CheckFrequencyRange(const std::optional<QString>& beginning,
                                const std::optional<QString>& ending)
{
    // Nothing chosen in either list makes the check fail without an information text.
    if (!beginning || !ending)
        return {false, NothingChosenRangeMessage(), QString()};
    const qint64 b = StrToInt(*beginning);
    const qint64 e = StrToInt(*ending);
    // Equal frequencies are rejected too, before the width is looked at, and only this case
    // carries an information text.
    if (e <= b)
        return {false, FrequencyTooWideRangeMessage(),
                QCoreApplication::translate("ChannelSelection",
                                            "\"Beginning Frequency\" cannot be greater or equal "
                                            "to \"Ending Frequency\".")};
    const bool valid = e - b <= MaxRangeMHz;
    return {valid, valid ? ValidRangeMessage() : FrequencyTooWideRangeMessage(), QString()};
}

void RecordChannelRange(TAntennaDefinition& def, quint8 selectionType, const QList<bool>& checked,
                        const std::optional<QString>& beginning,
                        const std::optional<QString>& ending, const TTxtTable& channels)
{
    // Type 0 reads the check flags; any other type is read as by frequency here.
    if (selectionType == 0) {
        const TFirstLast range = FirstLastChecked(checked);
        // Expects at least one checked row, since First and Last serve directly as row indexes.
        def.BeginChannel = channels.GetField(range.First, 1);
        def.EndChannel = channels.GetField(range.Last, 1);
        return;
    }
    const qint32 b = StrToInt(beginning.value_or(QString()));
    const qint32 e = StrToInt(ending.value_or(QString()));
    // The whole table is scanned and later matches overwrite earlier ones, so the last row with
    // that edge wins; with no match the field of def keeps its old value.
    for (qsizetype r = 0; r < channels.RowCount(); ++r) {
        if (StrToInt(channels.GetField(r, 2)) == b)
            def.BeginChannel = channels.GetField(r, 1);
        if (StrToInt(channels.GetField(r, 3)) == e)
            def.EndChannel = channels.GetField(r, 1);
    }
}

QList<qsizetype> SelectedChannelRows(quint8 selectionType, const QList<bool>& checked,
                                     const std::optional<QString>& beginning,
                                     const std::optional<QString>& ending,
                                     const TTxtTable& channels)
{
    QList<qsizetype> rows;
    // Type 1 selects by frequency; any other type selects by check flags. A row counts only when
    // it lies entirely within the two edges, equal edges included.
    if (selectionType == 1) {
        const qint32 b = StrToInt(beginning.value_or(QString()));
        const qint32 e = StrToInt(ending.value_or(QString()));
        for (qsizetype r = 0; r < channels.RowCount(); ++r)
            if (StrToInt(channels.GetField(r, 2)) >= b && StrToInt(channels.GetField(r, 3)) <= e)
                rows << r;
        return rows;
    }
    // Bounded by both sizes, so a flag list shorter than the table never indexes past its end.
    for (qsizetype r = 0; r < channels.RowCount() && r < checked.size(); ++r)
        if (checked[r])
            rows << r;
    return rows;
}
