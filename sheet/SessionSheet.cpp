/*
 * Builds the specification sheet's record from a wizard session. DecodePatternPicture reads the
 * pattern's stored GIF and turns it into a picture that fits in 125 pixels square.
 * SessionSheetRecord copies the summary's texts, the market and the typed power rows into a
 * TSheetRecord, then adds the combined power, that picture and the price source.
 */
#include "sheet/SessionSheet.h"

#include "core/Errors.h"
#include "core/TxtTable.h"
#include "exchange/OrderFile.h"
#include "session/AntennaLogic.h"
#include "session/PatternLogic.h"
#include "session/PowerLogic.h"
#include "session/SummaryLogic.h"
#include "session/WizardSession.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

namespace {

// The side in pixels of the square that every picture in a record fits inside.
constexpr int PictureSize = 125;

} // namespace

QImage DecodePatternPicture(const QString& name)
{
    const TPatternPictureFile picture = ReadPatternPicture(name);
    QBuffer buffer;
    buffer.setData(picture.Bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    QImage image = reader.read();
    // The reader draws a cut-off picture as if whole, the missing lines
    // black; such a picture is as unreadable as any other.
    const QString reason = image.isNull() ? reader.errorString() : GifIncompleteReason(picture.Bytes);
    if (!reason.isEmpty())
        throw EFileError(QCoreApplication::translate("Patterns", "Cannot read the picture %1: %2")
                             .arg(FileErrorPath(picture.File), reason));
    // Only the shape is kept, not the size: a 250 x 100 picture becomes 125 x 50, and a 100 x 100
    // one is enlarged to 125 x 125.
    if (image.size() != QSize(PictureSize, PictureSize))
        image = image.scaled(PictureSize, PictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

TSheetRecord SessionSheetRecord(const TWizardSession& session, const QString& importedFile,
                                const QDate& importedFileDate)
{
    const TSummaryTexts& texts = session.Summary();
    const TWizardChoices choices = session.Choices();
    TSheetRecord record;
    // The sheet carries the day the record is made, not a date kept by the session.
    record.Date = QDate::currentDate();
    record.PartNumber = texts.PartNumber;
    record.ModelCode = ModelCode(texts.PartNumber);
    record.Description = texts.Description;
    record.Series = texts.Series;
    record.PowerHandling = texts.PowerHandling;
    record.Polarization = texts.Polarization;
    record.BeamTilt = texts.BeamTilt;
    record.PatternName = texts.PatternName;
    record.PatternDescription = texts.PatternDescription;
    record.Directivity = texts.Directivity;
    record.PriceLabel = texts.ShownPriceLabel;
    record.Price = texts.Price;
    record.Market = MarketName(choices.Market);
    record.Channels = texts.Channels;
    // Each power goes through PowerCellText, so the record holds only text; the drawing later
    // shows a dash for a cell left blank.
    for (const TChannelPowers& row : choices.PowerRows)
        record.PowerRows.append({row.Channel, row.Format, PowerCellText(row.PeakVisualPower),
                                 PowerCellText(row.AuralPercent), PowerCellText(row.DigitalAveragePower)});
    record.CombinedPower = CombinedPeakPowerText(session.CombinedPower());
    // An unreadable picture throws EFileError here, so no record is returned for such a session.
    record.Picture = DecodePatternPicture(texts.PatternName);
    record.PriceSource = PriceSourceText(importedFile, importedFileDate);
    return record;
}
