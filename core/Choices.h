#pragma once

// The user's choices as plain data: what each page's Next takes from its
// page, read by the pages that follow. Configuration files keep it.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// An antenna of Antennas.tbl by power class, polarization and series.
struct TAntennaKey
{
    QString Power;
    QString Polarization;
    QString Series;
    bool operator==(const TAntennaKey&) const = default;
};

// One page-2 row as a value: the format and the powers. A power is a number
// (a double), nothing (a null QVariant), or, only where the user left a text
// that is not a number, that text as typed.
struct TChannelPowers
{
    QString Channel;
    QString Format;              // "Analog" or "Digital", or as given
    QVariant PeakVisualPower;    // watts
    QVariant AuralPercent;       // percent
    QVariant DigitalAveragePower; // watts
    bool operator==(const TChannelPowers&) const = default;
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

    // Page 2: every row, in grid order.
    QList<TChannelPowers> PowerRows;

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
