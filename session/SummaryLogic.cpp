#include "session/SummaryLogic.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QLocale>
#include <QStringList>

bool IsReducedRearPattern(const QString& patternName)
{
    return patternName.endsWith(u'R');
}

// English on every host: configurations keep the label and compare it.
QString PriceLabelFor(const TAntennaDefinition& def)
{
    return IsReducedRearPattern(def.Pattern.Name) ? QStringLiteral(" Reduced Rear Price")
                                                  : QStringLiteral(" List Price");
}

QString ShownPriceLabel(const QString& priceLabel)
{
    // The label's own leading blank stays with the translation.
    if (priceLabel == u" List Price")
        //: The caption of the price on the summary and the sheet; keep the leading blank.
        return QCoreApplication::translate("Summary", " List Price");
    if (priceLabel == u" Reduced Rear Price")
        //: The caption of the price with a reduced-rear pattern; keep the leading blank.
        return QCoreApplication::translate("Summary", " Reduced Rear Price");
    return priceLabel;
}

QString PriceFor(const TAntennaDefinition& def)
{
    return IsReducedRearPattern(def.Pattern.Name) ? ReducedRearPriceText(def) : ListPriceText(def);
}

QString BeamTiltFieldText(double tilt)
{
    return FloatToStrF(tilt, 2);
}

QString DefaultBeamTiltText(double tilt)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(tilt, 'g', 15);
}

TSummaryTexts SummaryTexts(const TAntennaDefinition& def, quint8 market)
{
    TSummaryTexts texts;
    texts.BeamTilt = BeamTiltFieldText(def.BeamTilt);
    texts.Series = def.Series;
    texts.Polarization = def.Polarization;
    texts.PowerHandling = def.Power;
    texts.PartNumber = BuildPartNumber(def, market);
    texts.PriceLabel = PriceLabelFor(def);
    texts.ShownPriceLabel = ShownPriceLabel(texts.PriceLabel);
    texts.Price = PriceFor(def);
    texts.Description = BuildDescription(def, market);
    texts.PatternName = def.Pattern.Name;
    texts.Directivity = def.Pattern.Directivity;
    texts.PatternDescription = def.Pattern.Description;
    texts.Channels = ChannelsNamed(texts.Description);
    return texts;
}

QString ChannelsNamed(const QString& description)
{
    // The description ends ", for <market> channel(s) <list>".
    const QString lead = QStringLiteral(", for ");
    const qsizetype at = description.lastIndexOf(lead);
    if (at < 0)
        return QString();
    const QString named = description.mid(at + lead.size());
    return named.contains(QStringLiteral(" channel(s) ")) ? named : QString();
}

QString MarketName(quint8 market)
{
    switch (market) {
    case 0:
        return QCoreApplication::translate("Summary", "North America");
    case 1:
        return QCoreApplication::translate("Summary", "Europe");
    case 2:
        return QCoreApplication::translate("Summary", "Australia");
    default:
        return QString();
    }
}

QString PriceSourceText(const QString& importedFile, const QDate& fileDate)
{
    if (importedFile.isEmpty())
        return QCoreApplication::translate("Summary", "List prices as delivered");
    return QCoreApplication::translate("Summary", "Prices imported at start-up from %1 (%2)")
        .arg(QDir::toNativeSeparators(importedFile),
             QLocale().toString(fileDate, QLocale::LongFormat));
}

QString SummaryClipboardText(const TSummaryTexts& texts)
{
    return QStringList{texts.PartNumber, texts.Description,
                       //: The copied summary's price line: the price label, then the price.
                       QCoreApplication::translate("Summary", "%1: %2")
                           .arg(texts.ShownPriceLabel.trimmed(), texts.Price),
                       texts.Channels}
        .join(u'\n');
}

bool BeamTiltIsFixed(const QString& beamTiltField)
{
    return StrToFloat(beamTiltField) == 0;
}

QString BeamTiltSurchargeText()
{
    return CurrencyText(1600);
}

namespace {

// Text as RTF: ASCII as it is, the three special characters escaped, every
// other character as a Unicode escape with "?" for readers without them.
QByteArray RtfEscaped(const QString& text)
{
    QByteArray rtf;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}')
            rtf += '\\';
        if (u < 128)
            rtf += char(u);
        else
            rtf += "\\u" + QByteArray::number(qint16(u)) + '?';
    }
    return rtf;
}

} // namespace

QByteArray BeamTiltNoteRtf(const QByteArray& rtf)
{
    QByteArray note = rtf;
    return note.replace(QByteArrayLiteral("$1600.00"), RtfEscaped(BeamTiltSurchargeText()));
}

QString BeamTiltFixedText()
{
    return QCoreApplication::translate("Summary",
                                       "A Beam Tilt default value of 0 cannot be modified.");
}
