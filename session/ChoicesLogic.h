#pragma once

// The user's choices (core/Choices.h) against the data tables: which rows
// of a channel table they tick, which antenna of a listing they name.

#include "core/Choices.h"
#include "core/KestroLib.h"
#include "core/TxtTable.h"

#include <QStringList>

#include <optional>

// Page 1: field 1 of every checked row of channels, in table order.
QStringList CheckedChannels(const QList<bool>& checked, const TTxtTable& channels);
// The check flags of channels' rows for the channel texts.
QList<bool> ChannelChecks(const QStringList& chosen, const TTxtTable& channels);
// The first channel text of chosen that channels lacks; none when all are there.
std::optional<QString> MissingChannel(const QStringList& chosen, const TTxtTable& channels);

// The first and last channel of the page-1 choice into def (as
// RecordChannelRange does for the page's own controls).
void RecordChannelRange(TAntennaDefinition& def, const TWizardChoices& choices,
                        const TTxtTable& channels);
// The rows of channels that the page-1 choice selects, in table order.
QList<qsizetype> SelectedChannelRows(const TWizardChoices& choices, const TTxtTable& channels);

// The key of entry k of the matching-antenna list.
TAntennaKey AntennaKeyOf(const TTxtTable& matching, qsizetype k);
// The first entry of matching with key; -1 when there is none.
qsizetype FindAntenna(const TTxtTable& matching, const TAntennaKey& key);
