/*
 * Translates between stored choices and table rows: channels are matched by their field 1 text,
 * antennas by a key of fields 1 to 3. The choice overloads rebuild check flags from the stored
 * channel texts and pass them to the ChannelLogic functions, so both routes share one rule.
 */
#include "session/ChoicesLogic.h"

#include "session/ChannelLogic.h"

QStringList CheckedChannels(const QList<bool>& checked, const TTxtTable& channels)
{
    QStringList chosen;
    for (qsizetype r = 0; r < channels.RowCount() && r < checked.size(); ++r)
        if (checked[r])
            chosen << channels.GetField(r, 1);
    return chosen;
}

QList<bool> ChannelChecks(const QStringList& chosen, const TTxtTable& channels)
{
    // Flags are sized to the table, so a chosen text the table lacks is simply dropped, and every
    // row carrying a chosen text is checked.
    QList<bool> checked(channels.RowCount(), false);
    for (qsizetype r = 0; r < channels.RowCount(); ++r)
        checked[r] = chosen.contains(channels.GetField(r, 1));
    return checked;
}

std::optional<QString> MissingChannel(const QStringList& chosen, const TTxtTable& channels)
{
    QStringList present;
    present.reserve(channels.RowCount());
    for (qsizetype r = 0; r < channels.RowCount(); ++r)
        present << channels.GetField(r, 1);
    // Reports the first absent text in chosen's order, not the table's.
    for (const QString& channel : chosen)
        if (!present.contains(channel))
            return channel;
    return std::nullopt;
}

void RecordChannelRange(TAntennaDefinition& def, const TWizardChoices& choices,
                        const TTxtTable& channels)
{
    RecordChannelRange(def, choices.SelectionType, ChannelChecks(choices.Channels, channels),
                       choices.BeginFrequency, choices.EndFrequency, channels);
}

QList<qsizetype> SelectedChannelRows(const TWizardChoices& choices, const TTxtTable& channels)
{
    return SelectedChannelRows(choices.SelectionType, ChannelChecks(choices.Channels, channels),
                               choices.BeginFrequency, choices.EndFrequency, channels);
}

TAntennaKey AntennaKeyOf(const TTxtTable& matching, qsizetype k)
{
    return {matching.GetField(k, 1), matching.GetField(k, 2), matching.GetField(k, 3)};
}

qsizetype FindAntenna(const TTxtTable& matching, const TAntennaKey& key)
{
    // The scan stops at the first equal key, so with duplicate keys the earliest entry is found.
    for (qsizetype k = 0; k < matching.RowCount(); ++k)
        if (AntennaKeyOf(matching, k) == key)
            return k;
    return -1;
}
