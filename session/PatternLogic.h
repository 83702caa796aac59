#pragma once

// Page 4, azimuth pattern selection, on plain data.

#include "core/KestroLib.h"
#include "core/TxtTable.h"

#include <QList>
#include <QString>

// The patterns allowed for a power class and polarization, in the order of
// AntennaPatternMatches.tbl; a name found on several Patterns.tbl lines is
// listed as often, a name it lacks not at all.
QStringList PatternNames(const QString& power, const QString& polarization);
// The same on the two tables already read (headers removed).
QStringList PatternNames(const TTxtTable& patterns, const TTxtTable& matches, const QString& power,
                         const QString& polarization);

// ImagesPath + name + ".gif". A name that would lead outside the images
// folder (a path separator, "." or "..", a drive) raises EFileError.
QString PatternImageFile(const QString& name);

QString PatternCountText(qsizetype count); // "No. of Patterns Available: 2"

// A pattern's picture file, read whole.
struct TPatternPictureFile
{
    QString File;     // the path it was read from, for messages
    QByteArray Bytes;
};

// Reads the picture of the pattern name, as the tables give it (one
// character per byte of the table). The file is looked up by the name's
// characters in the file system's own encoding, then by the table's bytes
// as they stand, so that a name works whether the table and the file name
// share the 8-bit code page, or UTF-8, or the file name is the UTF-8 of the
// table's characters. Never outside the images folder (PatternImageFile's
// rule). EFileError "Cannot open file <path>" when no candidate is a
// readable file; "Cannot read file <path>: <reason>" on a read error.
TPatternPictureFile ReadPatternPicture(const QString& name);

// Why the first picture of a GIF file is not whole: its data ends before its
// picture blocks do, or its pixel data decodes to fewer lines than its
// header gives. Empty when the picture is whole, and for data that is not a
// GIF at all (which the picture reader reports itself).
QString GifIncompleteReason(const QByteArray& gif);
