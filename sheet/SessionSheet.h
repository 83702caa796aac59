#pragma once

// The specification sheet of a session on page 5: what the window exports and
// prints and what the command line writes come from here, so that the two
// sheets are the same.

#include "sheet/SpecificationSheet.h"

#include <QDate>
#include <QImage>
#include <QString>

class TWizardSession;

// The pattern's picture as the pages show it: its GIF decoded, at most 125 x
// 125 pixels (a larger or smaller picture is scaled to fit, keeping its
// shape). EFileError naming the file for a picture that cannot be read,
// cannot be decoded or is cut short.
QImage DecodePatternPicture(const QString& name);

// The sheet of the session's page 5: the summary's texts, the channels and
// their powers as typed, the combined peak power, the pattern's picture
// (DecodePatternPicture; raises as it does), and where the prices come from:
// importedFile and its date when this run imported a price list, else the
// prices as delivered. Dated today.
TSheetRecord SessionSheetRecord(const TWizardSession& session, const QString& importedFile,
                                const QDate& importedFileDate);
