#pragma once

#include <QList>
#include <QLocale>
#include <QString>

class TTxtTable;

// The antenna model: the one antenna definition that the wizard pages fill in,
// and what is computed from it (part number, description, price), with the
// shared values every page uses.

struct TPatternInfo
{
    QString Name;        // pattern name; also the name of its picture file
    QString Description;
    QString Directivity;
};

// One antenna model as named by a model code of the shared price list.
struct TDecodedPart
{
    QString Power;        // "Low" or "Medium"
    QString Polarization; // "Circular" or "Horizontal"
    QString Series;
    bool ReducedRear = false;
};

// The eight fields of one Antennas.tbl line, in field order.
struct TAntennaFields
{
    QString Power;
    QString Polarization;
    QString Series;
    QString ListPrice;
    QString ReducedRearPrice;
    QString StandardBeamTilt;
    QString PeakPowerRating;
    QString AveragePowerRating;
};

class TAntennaDefinition
{
public:
    QString Series;
    QString Power;
    double DefaultBeamTilt = 0;
    double BeamTilt = 0;
    QString Polarization;
    QString BeginChannel;
    QString EndChannel;
    QString ListPrice;
    QString ReducedRearPrice;
    TPatternInfo Pattern;
};

// Shared values, set once at start by KestroLibInitialize. The antenna
// definition the pages fill, the market and the selection type are the
// session's (session/WizardSession.h): one for the window, one for each
// configuration a batch caller replays.
extern QString ExePath;    // the executable's folder, with its trailing separator
extern QString DataPath;   // ExePath + "data/"
extern QString ImagesPath; // ExePath + "images/"

// Sets the three folders from the running executable (needs the application
// object).
void KestroLibInitialize();
// Sets the three folders from the given folder (a trailing separator is added
// when missing).
void SetExePath(const QString& folder);
// Program exit: empties the three folder texts.
void KestroLibFinalize();

// Part number, price and description.
QString BuildPartNumber(const TAntennaDefinition& def, quint8 market);
QString PriceText(const TAntennaDefinition& def, const QString& price);
QString ListPriceText(const TAntennaDefinition& def);
QString ReducedRearPriceText(const TAntennaDefinition& def);
QString BuildDescription(const TAntennaDefinition& def, quint8 market);

// Pieces of the part number and description.
QString PowerLetter(const QString& power);
QString BeamTiltCode(double tilt);
QString PolarizationLetter(const QString& polarization);
QString ChannelCode(const TAntennaDefinition& def, quint8 market);
QString BayText(const QString& series);
QString PolarizationWords(const QString& polarization);
QString BeamTiltText(double tilt);

// Reads DataPath + "Patterns.tbl" afresh; the last row named name wins. When
// nothing matches, info is returned as passed in.
TPatternInfo LookupPattern(const QString& name, TPatternInfo info = {});
// The same on the pattern table already read (header removed).
TPatternInfo LookupPattern(const TTxtTable& patterns, const QString& name, TPatternInfo info = {});

// Decodes a model code of the price list. An empty text gives an empty record.
TDecodedPart DecodePart(const QString& text);

// "", "E" or "A"; any other market leaves text as it was.
QString MarketSuffix(quint8 market, const QString& text = QString());

// Number conversions with the host's decimal conventions (the default QLocale),
// for what the user types. Blanks around the number are allowed; group
// separators, "nan" and "inf" are not numbers.
bool TryStrToFloat(QStringView text, double& value);
double StrToFloat(QStringView text); // EConvertError "'%s' is not a valid floating point value"
qint32 StrToInt(const QString& text);   // EConvertError "'%s' is not a valid integer value"
bool IsNumeric(const QString& text);
// Numbers in the data files (the tables and the shared price list) are
// written with a decimal point whatever the host; the host's own decimal
// separator is accepted as well, for tables edited by hand. Otherwise as
// above: the same blanks, the same rejections, the same error.
bool TryDataStrToFloat(QStringView text, double& value);
double DataStrToFloat(QStringView text);
// A number printed with the host's decimal separator and no group separator.
QString FloatToStrF(double value, int decimals);
// A dollar amount as the host writes money, always with the dollar sign and
// two decimals: $13,725.00 under US settings, 13.725,00 $ under German ones.
// The catalogue's prices are US dollars on every host.
QString CurrencyText(double amount);
// The regional settings' locale as Linux names it in the environment:
// LC_ALL, else LC_NUMERIC, else LANG ("de_DE.UTF-8" gives "de_DE"); empty for
// the C locale or none. The display language (LANGUAGE) has no say in it.
QString RegionalLocaleName(const QString& lcAll, const QString& lcNumeric, const QString& lang);
// The locale money is written in. Qt on Linux takes the place of the
// currency sign from the display language when the host's own locale is in
// use (host equal to system) and LANGUAGE is set; money then follows the
// regional settings' locale (regionalName) instead. Otherwise the host.
QLocale MoneyLocaleFor(const QLocale& host, const QLocale& system, const QString& regionalName);
// The amount of a money text in the host's format (CurrencyText's output, a
// negative amount in either of the host's forms included): one dollar sign
// and a number. False for any other text, "ERROR" and "" among them.
bool TryMoneyAmount(const QString& text, double& amount);

// Index of the first and of the last checked item, -1 when none is checked.
struct TFirstLast
{
    int First = -1;
    int Last = -1;
};
TFirstLast FirstLastChecked(const QList<bool>& checked);

// One row of the page-2 power grid, as the texts of its cells.
struct TChannelPowerRow
{
    QString Channel;
    QString Format;              // "Analog" or "Digital"
    QString PeakVisualPower;     // watts
    QString AuralPercent;        // percent
    QString DigitalAveragePower; // watts
    bool operator==(const TChannelPowerRow&) const = default;
};

// Power arithmetic of the combined peak power; intermediate results are held
// in extended precision (long double) as the rating tables assume. GCC and
// MinGW-w64 on x86 give long double 80 bits (64-bit mantissa), so the Linux
// and the Windows builds compute the same figures. An MSVC build would lose
// that: there long double is the 64-bit double, and sums of many channels
// could then differ in the last bits (the rounding of RoundedPeakPower keeps
// the comparison with a rating unaffected).
double AnalogToPeakPower(qint32 peakVisualPower, qint32 auralPercent); // W at 10 % aural
double DigitalToPeakPower(double averagePower);                         // W
double PeakVoltage(double peakPower); // sqrt(P * 50); EInvalidOp for P < 0
// Total peak power of all rows in kW: voltages add, not powers.
double CombinedPeakPower(const QList<TChannelPowerRow>& rows);
// The combined peak power as it is compared with a rating: rounded to a
// millionth of a kW, far below any rating's precision and far above the
// arithmetic's noise, so that five equal channels that make 250 kW give 250
// and not 250.00000000000006.
double RoundedPeakPower(double kw);
// A cell text as a 32-bit whole number, a fraction rounded to the nearest
// (halves to even); EVariantTypeCastError when it is not one.
qint32 VariantToInt32(const QString& text);
