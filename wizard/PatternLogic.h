#pragma once

// Page 4, azimuth pattern selection, on plain data.

#include "core/KestroLib.h"

#include <QList>
#include <QString>

// The patterns allowed for a power class and polarization, in the order of
// AntennaPatternMatches.tbl; a name found on several Patterns.tbl lines is
// listed as often, a name it lacks not at all.
QStringList PatternNames(const QString& power, const QString& polarization);

// ImagesPath + name + ".gif". A name that would lead outside the images
// folder (a path separator, "." or "..", a drive) raises EFileError.
QString PatternImageFile(const QString& name);

QString PatternCountText(qsizetype count); // "No. of Patterns Available: 2"
