#pragma once

// The one-page specification sheet of a finished part number: drawn from a
// plain record on any paint device, so that the PDF file, the printer and the
// tests all go through the same drawing. QtGui only: the window prints it
// (ui/SpecificationSheet.h), the command line writes it without a window.

#include "core/KestroLib.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

class QLocale;
class QPaintDevice;
class QPainter;

// What the sheet shows, as the summary page and the power page show it. The
// sheet's own headings are in the interface's language; the data (part
// number, description, series, pattern) are as the tables and files have them.
struct TSheetRecord
{
    QDate Date; // printed in the host's long date format

    QString PartNumber;
    QString ModelCode;
    QString Description;

    QString Series;
    QString PowerHandling;
    QString Polarization;
    QString BeamTilt;
    QString PatternName;
    QString PatternDescription;
    QString Directivity;
    QString PriceLabel; // " List Price" or " Reduced Rear Price", as the interface reads it
    QString Price;

    QString Market;   // "North America"
    QString Channels; // as the description names them
    QList<TChannelPowerRow> PowerRows;
    QString CombinedPower; // "Combined peak power: 130.151 kW"

    QImage Picture; // the azimuth pattern
    QString PriceSource;
};

// Letter where the locale measures the US way, A4 elsewhere.
QPageSize SheetPageSize(const QLocale& locale);
QPageSize SheetPageSize(); // for the default locale

// Draws the sheet on the whole of device, which stands for one sheet of
// paper (its size and resolution give the scale).
void DrawSpecificationSheet(QPaintDevice* device, const TSheetRecord& record);
// Draws the sheet with painter on page, a sheet of paper in device pixels at
// dotsPerMm.
void DrawSpecificationSheet(QPainter& painter, const QRectF& page, qreal dotsPerMm,
                            const TSheetRecord& record);

// The sheet as a one-page PDF document.
QByteArray SpecificationPdf(const TSheetRecord& record);
// The same on paper of the given size and orientation, at resolution dots
// per inch (the PDF export uses SheetPageSize(), portrait, 600).
QByteArray SpecificationPdfOnPaper(const TSheetRecord& record, const QPageSize& paper,
                                   QPageLayout::Orientation orientation, int resolution);
// Writes the PDF to path, replacing any earlier file only when the whole new
// one is written. Throws EFileError naming the file and the system's reason;
// nothing of the new file is left then.
void WriteSpecificationPdf(const QString& path, const TSheetRecord& record);
