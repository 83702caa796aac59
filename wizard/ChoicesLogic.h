#pragma once

// The user's choices as plain data: what each page's Next takes from its
// page, read by the pages that follow. Configuration files save it and
// replay it through the pages.

#include "core/KestroLib.h"
#include "core/TxtTable.h"

#include <QStringList>

#include <optional>

// An antenna of Antennas.tbl by power class, polarization and series.
struct TAntennaKey
{
    QString Power;
    QString Polarization;
    QString Series;
    bool operator==(const TAntennaKey&) const = default;
};

struct TWizardChoices
{
    // The pages whose Next has filled the record, 0 to 4; the beam tilt is
    // set together with the antenna and changed on page 5.
    int Pages = 0;

    // Page 1.
    quint8 Market = 0;        // 0 North America, 1 Europe, 2 Australia
    quint8 SelectionType = 0; // 0 by channel(s), 1 by frequency
    QStringList Channels;     // by channel(s): field 1 of every checked row, table order
    std::optional<QString> BeginFrequency; // by frequency: the texts chosen in the lists
    std::optional<QString> EndFrequency;

    // Page 2: every row as typed, in grid order.
    QList<TChannelPowerRow> PowerRows;

    // Page 3: the highlighted antenna, and its line as it was listed.
    TAntennaKey Antenna;
    QString AntennaLine;

    // Page 4.
    QString Pattern;

    // The beam tilt, degrees: the antenna's standard tilt until page 5's
    // dialog changes it.
    double BeamTilt = 0;

    bool operator==(const TWizardChoices&) const = default;
};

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
