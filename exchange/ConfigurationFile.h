#pragma once

// Configuration files (.qvx): the user's choices kept as readable JSON, to be
// opened again later. The result at the time of saving is kept for
// information: reopening computes it afresh from the current tables.

#include "core/Choices.h"

#include <QDateTime>
#include <QString>

#include <optional>

struct TSavedResult
{
    QString PartNumber;
    QString Description;
    QString PriceLabel; // "List Price" or "Reduced Rear Price", as page 5 shows it
    QString Price;      // as page 5 showed it, in the saving host's money format
    std::optional<double> Amount; // the price's amount in dollars; none for "ERROR"
    QString Locale;     // the saving host's regional settings ("en_US"), for information
    bool operator==(const TSavedResult&) const = default;
};

struct TConfiguration
{
    // The page the user was on, 2 to 5. The choices of the pages before it
    // are complete; those of this page are as far as the user got (rows as
    // typed, the highlighted antenna, the chosen pattern).
    int Page = 2;
    TWizardChoices Choices;
    TSavedResult Result; // page 5 only
    QDateTime Saved;
};

// Version 2 keeps every number as a JSON number (powers in watts, the aural
// percentage, the beam tilt, the price's amount), so that a file opens alike
// on every host. Version 1 kept the powers as typed, in the saving host's
// way; such files are still read.
constexpr int ConfigurationFormatVersion = 2;
constexpr qint64 MaxConfigurationBytes = 1024 * 1024;
QString ConfigurationExtension(); // "qvx"

// The file's JSON text.
QByteArray ConfigurationJson(const TConfiguration& configuration);
// Parses a file's bytes (version 1 or 2); EFileError naming path and the
// problem: not JSON, another format version, a field missing or of the wrong
// type. The powers of a version-1 file are read as numbers in the saving
// host's way (its "locale"), with a decimal point, or with a decimal comma;
// a text that is none of these is kept as typed.
TConfiguration ParseConfiguration(const QByteArray& json, const QString& path);

// Writes atomically (the old file stays whole on any failure); EFileError
// naming the file and the system's reason.
void SaveConfiguration(const QString& path, const TConfiguration& configuration);
// Reads and parses; EFileError naming the file and the problem (missing,
// unreadable, a folder, pipe or device rather than a file, each in the
// system's words; larger than MaxConfigurationBytes; or as
// ParseConfiguration).
TConfiguration LoadConfiguration(const QString& path);
