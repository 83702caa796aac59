#pragma once

// Page 1, channel selection, on plain data: the channel table of the market,
// the check flags of the channel list and the chosen frequency texts.

#include "core/KestroLib.h"
#include "core/TxtTable.h"

#include <QStringList>

#include <optional>

// "uschannels.tbl", "eurochannels.tbl" or "australianchannels.tbl".
QString ChannelFileName(quint8 market);

// Loads the market's channel table from DataPath into table, header removed.
// A failed load raises (EFileError) and leaves table as it was.
void LoadChannelTable(TTxtTable& table, quint8 market);

// The channel list items: "7 (174-180 MHz)".
QStringList ChannelListItems(const TTxtTable& channels);

struct TFrequencyLists
{
    QStringList Beginning; // field 2 of every row
    QStringList Ending;    // field 3 of every row
};
// Reads the market's table afresh; a failed load raises.
TFrequencyLists LoadFrequencyLists(quint8 market);
// The lists of a channel table (header removed).
TFrequencyLists FrequencyListsOf(const TTxtTable& channels);

enum class TRangeColour { Navy, Blue, Red };

struct TRangeMessage
{
    QString Text; // "\n" stands for the line breaks of the range box
    TRangeColour Colour = TRangeColour::Navy;
};

// The range box texts.
TRangeMessage StartRangeMessage();       // "No range has been " / "selected."
TRangeMessage MarketChangedRangeMessage(); // no full stop
TRangeMessage NothingChosenRangeMessage();
TRangeMessage ValidRangeMessage();
TRangeMessage ChannelsTooWideRangeMessage();
TRangeMessage FrequencyTooWideRangeMessage();

constexpr int MaxRangeMHz = 30;

struct TRangeCheck
{
    bool Valid = false;
    TRangeMessage Message;
    // Shown in an information box before the range box changes, when set.
    QString Information;
};

// The range by check marks: the lower edge of the first checked row to the
// upper edge of the last. Raises EConvertError for an edge that is not a
// whole number.
TRangeCheck CheckChannelRange(const QList<bool>& checked, const TTxtTable& channels);
// The range by the chosen frequencies (no value: nothing chosen in that list).
TRangeCheck CheckFrequencyRange(const std::optional<QString>& beginning,
                                const std::optional<QString>& ending);

// The first and last channel of the range into def.BeginChannel and
// def.EndChannel.
void RecordChannelRange(TAntennaDefinition& def, quint8 selectionType, const QList<bool>& checked,
                        const std::optional<QString>& beginning,
                        const std::optional<QString>& ending, const TTxtTable& channels);

// The rows of channels that the page-1 choice selects, in table order: by
// channels every checked row; by frequency every row within the two
// frequencies.
QList<qsizetype> SelectedChannelRows(quint8 selectionType, const QList<bool>& checked,
                                     const std::optional<QString>& beginning,
                                     const std::optional<QString>& ending,
                                     const TTxtTable& channels);
