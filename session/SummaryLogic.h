#pragma once

// Page 5, the summary, on plain data: the texts the page shows for the
// antenna definition, and the beam tilt change.

#include "core/KestroLib.h"

class QDate;

struct TSummaryTexts
{
    QString BeamTilt;      // two decimals
    QString Series;
    QString PowerHandling;
    QString Polarization;
    QString PartNumber;
    QString PriceLabel; // " List Price" or " Reduced Rear Price", in every language: files keep it
    QString ShownPriceLabel; // PriceLabel as the interface reads it
    QString Price;
    QString Description;
    QString PatternName;   // the pattern as page 4 chose it
    QString Directivity;
    QString PatternDescription;
    QString Channels;      // as the description names them
};

// A final capital "R" in the pattern name selects the reduced-rear price.
bool IsReducedRearPattern(const QString& patternName);
QString PriceLabelFor(const TAntennaDefinition& def);
// A price label (" List Price", " Reduced Rear Price") as the interface
// reads it; any other text as it is.
QString ShownPriceLabel(const QString& priceLabel);
QString PriceFor(const TAntennaDefinition& def);
// Everything the page shows, computed from def: page 5, the data
// sheet and the copy commands all take their texts from here.
TSummaryTexts SummaryTexts(const TAntennaDefinition& def, quint8 market);

// The channels as a description names them: "North American channel(s) 7,
// 8, 9"; empty when it names none.
QString ChannelsNamed(const QString& description);
// "North America", "Europe", "Australia"; empty for any other market.
QString MarketName(quint8 market);

// Where this run's prices come from: "List prices as delivered", or, when
// the start-up imported the quoting program's price list, "Prices imported
// at start-up from <file> (<the file's date, host's long format>)".
QString PriceSourceText(const QString& importedFile, const QDate& fileDate);

// The summary as text for the clipboard, one item a line: part number,
// description, price label (as shown) and price, channels.
QString SummaryClipboardText(const TSummaryTexts& texts);

QString BeamTiltFieldText(double tilt); // 1 gives "1.00"
// The default tilt in the beam tilt dialog: 1 gives "1", 0.5 "0.5".
QString DefaultBeamTiltText(double tilt);

// The message when the beam tilt field reads 0: such an antenna keeps its
// tilt. The field must be a number (EConvertError otherwise).
bool BeamTiltIsFixed(const QString& beamTiltField);
QString BeamTiltFixedText();

// The surcharge as the prices show money: 1600 through CurrencyText.
QString BeamTiltSurchargeText();
// The page's RTF note with its "$1600.00" written as BeamTiltSurchargeText(),
// so that the note and the prices agree on every host.
QByteArray BeamTiltNoteRtf(const QByteArray& rtf);
