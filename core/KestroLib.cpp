/*
 * Holds the program's folder paths, reads numbers and money texts under the host's or the data
 * files' conventions, and turns a TAntennaDefinition into its part number, description and price
 * texts. Numbers the user types go through a per-thread cached copy of the default QLocale, with a
 * fast path for plain decimals; data-file numbers try a decimal point first and the host's
 * separator last. Part number and description are concatenations of small lookups that give
 * "ERROR" for unknown values, while channel texts go through StrToInt and throw on bad input.
 * LookupPattern by name reads Patterns.tbl under DataPath, which SetExePath or KestroLibInitialize
 * sets. The power functions add per-channel peak voltages and square the total back into
 * kilowatts.
 */
#include "core/KestroLib.h"

#include "core/Errors.h"
#include "core/TxtTable.h"

#include <QCoreApplication>
#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>

QString ExePath;
QString DataPath;
QString ImagesPath;

void SetExePath(const QString& folder)
{
    // "/opt/qvx" becomes "/opt/qvx/", so DataPath is "/opt/qvx/data/"; a folder already ending in
    // "/" gets no second one.
    ExePath = folder;
    if (!ExePath.endsWith(QLatin1Char('/')))
        ExePath += QLatin1Char('/');
    DataPath = ExePath + QStringLiteral("data/");
    ImagesPath = ExePath + QStringLiteral("images/");
}

void KestroLibInitialize()
{
    SetExePath(QCoreApplication::applicationDirPath());
}

void KestroLibFinalize()
{
    ExePath.clear();
    DataPath.clear();
    ImagesPath.clear();
}

// --- numbers ----------------------------------------------------------------

namespace {

// The default locale with one more number option. A page converts thousands
// of numbers: the tuned copy is kept and made again only when the default
// locale has changed since, so every conversion still follows the current
// default.
struct TLocaleCache
{
    // The default locale the tuned copy was made from, compared on every call to notice a change.
    QLocale Base;
    QLocale Tuned;
    QChar Point;              // the decimal point, when it is one character
    bool PlainDigits = false; // digits 0 to 9 and "." or "," as the point
    // False until the first call builds the cache, so the first call always builds it.
    bool Made = false;
};

const TLocaleCache& DefaultLocaleCache(QLocale::NumberOption option)
{
    // Slot 0 serves RejectGroupSeparator (reading), slot 1 every other option (FloatToStrF's
    // OmitGroupSeparator); thread_local gives each thread its own pair, so no locking is needed.
    static thread_local TLocaleCache caches[2];
    TLocaleCache& cache = caches[option == QLocale::RejectGroupSeparator ? 0 : 1];
    const QLocale current;
    // The number options are compared as well, so a default locale whose options change is also
    // noticed.
    if (!cache.Made || current != cache.Base || current.numberOptions() != cache.Base.numberOptions()) {
        cache.Base = current;
        cache.Tuned = current;
        cache.Tuned.setNumberOptions(current.numberOptions() | option);
        const QString point = current.decimalPoint();
        cache.Point = point.size() == 1 ? point[0] : QChar();
        cache.PlainDigits = current.zeroDigit() == u"0" && (cache.Point == u'.' || cache.Point == u',');
        cache.Made = true;
    }
    return cache;
}

const QLocale& DefaultLocaleWith(QLocale::NumberOption option)
{
    return DefaultLocaleCache(option).Tuned;
}

// The common case of the data files, digits with at most one decimal point
// between digits ("12750", "0.75"), converted without the locale machinery:
// the same correctly rounded value that the locale gives. False for anything
// else, which goes the general way.
bool PlainDecimal(QStringView text, QChar point, double& value)
{
    char buffer[64];
    const qsizetype n = text.size();
    // The text is copied into the 64-byte buffer, so 64 characters or more go the general way.
    if (n == 0 || n >= qsizetype(sizeof buffer))
        return false;
    bool seenPoint = false;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            buffer[i] = char(c.unicode());
        } else if (c == point && !seenPoint && i > 0 && i + 1 < n) {
            seenPoint = true;
            buffer[i] = '.';
        } else {
            return false;
        }
    }
    // from_chars always reads "." as the point, which is why the host's point was rewritten to "."
    // above; the whole buffer must be consumed.
    const auto [end, error] = std::from_chars(buffer, buffer + n, value);
    return error == std::errc() && end == buffer + n && std::isfinite(value);
}

} // namespace

bool TryStrToFloat(QStringView text, double& value)
{
    const QStringView trimmed = TrimControlView(text);
    if (trimmed.isEmpty())
        return false;
    const TLocaleCache& numbers = DefaultLocaleCache(QLocale::RejectGroupSeparator);
    if (numbers.PlainDigits && PlainDecimal(trimmed, numbers.Point, value))
        return true;
    bool ok = false;
    const double v = numbers.Tuned.toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

bool TryDataStrToFloat(QStringView text, double& value)
{
    const QStringView trimmed = TrimControlView(text);
    if (trimmed.isEmpty())
        return false;
    // A decimal point is tried first whatever the host, so "0.75" reads as 0.75 even under a
    // German default.
    if (PlainDecimal(trimmed, u'.', value))
        return true;
    // Signs and exponents with a decimal point, then the host's way.
    static const QLocale point = [] {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        return c;
    }();
    bool ok = false;
    const double v = point.toDouble(trimmed, &ok);
    if (ok && std::isfinite(v)) {
        value = v;
        return true;
    }
    // The host's own separator last: "12,5" is 12.5 under a German default; under a US default it
    // fails everywhere and is no number.
    return TryStrToFloat(trimmed, value);
}

double DataStrToFloat(QStringView text)
{
    double value = 0;
    if (!TryDataStrToFloat(text, value))
        throw EConvertError(
            QCoreApplication::translate("Errors", "'%1' is not a valid floating point value")
                .arg(text));
    return value;
}

double StrToFloat(QStringView text)
{
    double value = 0;
    if (!TryStrToFloat(text, value))
        throw EConvertError(
            QCoreApplication::translate("Errors", "'%1' is not a valid floating point value")
                .arg(text));
    return value;
}

qint32 StrToInt(const QString& text)
{
    // The error message quotes the text as passed, blanks included, not the trimmed text.
    const QString trimmed = TrimControl(text);
    bool ok = false;
    qint64 v = 0;
    // Plain decimal digits with an optional sign; no group separators.
    const bool plain = !trimmed.isEmpty() && [&] {
        for (qsizetype i = 0; i < trimmed.size(); ++i) {
            const QChar c = trimmed[i];
            // Only ASCII digits, with a sign allowed in first place: "1e3", "12.0" and "1 000" are
            // rejected; a lone "+" passes this loop but fails toLongLong.
            if (!(c.isDigit() && c.unicode() < 128) && !(i == 0 && (c == u'+' || c == u'-')))
                return false;
        }
        return true;
    }();
    if (plain)
        v = trimmed.toLongLong(&ok);
    // The range is checked in 64 bits before narrowing: "2147483648" throws, "-2147483648" is
    // accepted.
    if (!ok || v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        throw EConvertError(
            QCoreApplication::translate("Errors", "'%1' is not a valid integer value").arg(text));
    return static_cast<qint32>(v);
}

bool IsNumeric(const QString& text)
{
    double value = 0;
    return TryStrToFloat(text, value);
}

QString FloatToStrF(double value, int decimals)
{
    // 1234.5 with 2 decimals gives "1234.50" under US settings and "1234,50" under German ones.
    return DefaultLocaleWith(QLocale::OmitGroupSeparator).toString(value, 'f', decimals);
}

QString RegionalLocaleName(const QString& lcAll, const QString& lcNumeric, const QString& lang)
{
    for (const QString& value : {lcAll, lcNumeric, lang}) {
        if (value.isEmpty())
            continue;
        // "de_DE.UTF-8", "de_DE@euro": the locale is what stands before.
        const QString name = value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        // The first non-empty variable decides even when it names the C locale: LC_ALL "C.UTF-8"
        // with LANG "de_DE.UTF-8" gives an empty name, not "de_DE".
        if (name == u"C" || name == u"POSIX" || QLocale(name).language() == QLocale::C)
            return QString();
        return name;
    }
    return QString();
}

QLocale MoneyLocaleFor(const QLocale& host, const QLocale& system, const QString& regionalName)
{
    return host == system && !regionalName.isEmpty() ? QLocale(regionalName) : host;
}

namespace {

// The host's locale for money, the environment read once.
QLocale MoneyLocale()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // These statics read the environment on the first call only; the default QLocale below is read
    // again on every call.
    static const QLocale system = QLocale::system();
    static const QString regional = RegionalLocaleName(
        qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_NUMERIC"), qEnvironmentVariable("LANG"));
    return MoneyLocaleFor(QLocale(), system, regional);
#else
    return QLocale();
#endif
}

} // namespace

QString CurrencyText(double amount)
{
    return MoneyLocale().toCurrencyString(amount, QStringLiteral("$"), 2);
}

bool TryMoneyAmount(const QString& text, double& amount)
{
    // Take the dollar sign, the brackets of a negative amount, blanks (some
    // hosts put one between sign and digits; others group digits with one)
    // and direction marks away; what is left is a number in the host's
    // format, other group separators included.
    if (text.count(u'$') != 1)
        return false;
    QString number;
    number.reserve(text.size());
    int brackets = 0;
    for (const QChar c : text) {
        // Other_Format covers the invisible direction marks some hosts place around the sign or
        // the digits.
        if (c == u'$' || c.isSpace() || c.category() == QChar::Other_Format)
            continue;
        if (c == u'(' || c == u')') {
            ++brackets;
            continue;
        }
        number += c;
    }
    // "($1,000.00)" strips to "1,000.00" with both brackets in order and gives -1000; "$5)(" or a
    // single bracket fails.
    const bool bracketed = brackets == 2 && text.indexOf(u'(') < text.indexOf(u')');
    if (number.isEmpty() || (brackets != 0 && !bracketed))
        return false;
    bool ok = false;
    // The money locale keeps its default options, so group separators such as the "," of
    // "1,000.00" are accepted here.
    double v = MoneyLocale().toDouble(number, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    amount = bracketed ? -v : v;
    return true;
}

qint32 VariantToInt32(const QString& text)
{
    double value = 0;
    if (!TryStrToFloat(text, value))
        throw EVariantTypeCastError();
    // nearbyint follows the default rounding mode, halves to even: "2.5" gives 2, "3.5" gives 4.
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<qint32>::min() || rounded > std::numeric_limits<qint32>::max())
        throw EVariantTypeCastError();
    return static_cast<qint32>(rounded);
}

// --- small helpers ----------------------------------------------------------

QString MarketSuffix(quint8 market, const QString& text)
{
    switch (market) {
    case 0:
        return QString();
    case 1:
        return QStringLiteral("E");
    case 2:
        return QStringLiteral("A");
    default:
        return text;
    }
}

TFirstLast FirstLastChecked(const QList<bool>& checked)
{
    TFirstLast result;
    for (int i = 0; i < checked.size(); ++i) {
        if (checked[i]) {
            // For checked flags false, true, false, true the result is First 1 and Last 3.
            if (result.First < 0)
                result.First = i;
            result.Last = i;
        }
    }
    return result;
}

// --- part number ------------------------------------------------------------

QString PowerLetter(const QString& power)
{
    if (power == u"Low")
        return QStringLiteral("L");
    if (power == u"Medium")
        return QStringLiteral("M");
    if (power == u"High")
        return QStringLiteral("H");
    return QStringLiteral("ERROR");
}

QString BeamTiltCode(double tilt)
{
    if (tilt == 0.0)
        return QStringLiteral("1");
    // From 0.25 upward the code is the tilt in quarter degrees.
    for (int quarters = 1; quarters <= 12; ++quarters) {
        // Every multiple of 0.25 is exact in binary, so exact equality holds: 0.75 gives "3", 3.0
        // gives "12", and 0.3 or anything above 3 gives "ERROR".
        if (tilt == quarters * 0.25)
            return QString::number(quarters);
    }
    return QStringLiteral("ERROR");
}

QString PolarizationLetter(const QString& polarization)
{
    if (polarization == u"Horizontal")
        return QStringLiteral("H");
    if (polarization == u"Circular")
        return QStringLiteral("C");
    return QStringLiteral("ERROR");
}

QString ChannelCode(const TAntennaDefinition& def, quint8 market)
{
    // Channels 14 to 16 give a count of 3 and, for market 1, "14E3"; a single channel gives "14"
    // with no suffix for any market. Non-integer channel texts throw EConvertError.
    const qint64 count = qint64(StrToInt(def.EndChannel)) - StrToInt(def.BeginChannel) + 1;
    if (count >= 2)
        return def.BeginChannel + MarketSuffix(market) + QString::number(count);
    return def.BeginChannel;
}

QString BuildPartNumber(const TAntennaDefinition& def, quint8 market)
{
    // Series "X", High power, tilt 0.75, Horizontal, pattern "P", channels 14 to 16, market 0 give
    // "XH3-HSP-143".
    return def.Series + PowerLetter(def.Power) + BeamTiltCode(def.BeamTilt) + u'-'
           + PolarizationLetter(def.Polarization) + u'S' + def.Pattern.Name + u'-'
           + ChannelCode(def, market);
}

// --- price ------------------------------------------------------------------

QString PriceText(const TAntennaDefinition& def, const QString& price)
{
    double amount = 0;
    // A price that is no number gives "ERROR" rather than an exception.
    if (!TryDataStrToFloat(price, amount))
        return QStringLiteral("ERROR");
    // Any change away from the antenna's standard tilt costs a flat 1600.
    if (def.DefaultBeamTilt != def.BeamTilt)
        amount += 1600.0;
    return CurrencyText(amount);
}

QString ListPriceText(const TAntennaDefinition& def)
{
    return PriceText(def, def.ListPrice);
}

QString ReducedRearPriceText(const TAntennaDefinition& def)
{
    return PriceText(def, def.ReducedRearPrice);
}

// --- description ------------------------------------------------------------

QString BayText(const QString& series)
{
    // The first three characters are dropped: "ABC12" gives "12-bay", a series of three characters
    // or fewer gives "-bay".
    return series.mid(3) + QStringLiteral("-bay");
}

QString PolarizationWords(const QString& polarization)
{
    if (polarization == u"Horizontal")
        return QStringLiteral("Horizontally Polarized");
    if (polarization == u"Circular")
        return QStringLiteral("Circulary Polarized");
    return QStringLiteral("ERROR");
}

// The tilt in the product description: with a decimal point on every host,
// as the order file and the catalogue read it.
QString BeamTiltText(double tilt)
{
    // The C locale always writes a point: 0.75 gives "0.75" under a German default too.
    return QLocale::c().toString(tilt, 'f', 2);
}

QString BuildDescription(const TAntennaDefinition& def, quint8 market)
{
    QString text = QStringLiteral("QVX-Series, ") + def.Power + QStringLiteral(" Power, ")
                   + PolarizationWords(def.Polarization) + QStringLiteral(", ") + BayText(def.Series)
                   + QStringLiteral(", ") + def.Pattern.Description + QStringLiteral(", with ")
                   + BeamTiltText(def.BeamTilt) + QStringLiteral(" beam tilt");
    switch (market) {
    case 0:
        text += QStringLiteral(", for North American channel(s) ");
        break;
    case 1:
        text += QStringLiteral(", for European channel(s) ");
        break;
    case 2:
        text += QStringLiteral(", for Australian channel(s) ");
        break;
    // Any other market adds no phrase, but the channel numbers are still appended below.
    default:
        break;
    }
    const qint32 first = StrToInt(def.BeginChannel);
    const qint32 last = StrToInt(def.EndChannel);
    const QString suffix = MarketSuffix(market);
    // c is 64-bit so that incrementing past a last channel of INT32_MAX cannot overflow; channels
    // 14 to 16 in market 1 append "14E, 15E, 16E", and a first above the last appends nothing.
    for (qint64 c = first; c <= last; ++c) {
        text += QString::number(c) + suffix;
        if (c < last)
            text += QStringLiteral(", ");
    }
    return text;
}

// --- patterns and model codes -----------------------------------------------

TPatternInfo LookupPattern(const QString& name, TPatternInfo info)
{
    // Read on every call; a file that fails to load is reported by CreateFromFile and leaves an
    // empty table, so info comes back unchanged.
    TTxtTable table = TTxtTable::CreateFromFile(DataPath + QStringLiteral("Patterns.tbl"));
    table.DeleteHeader();
    return LookupPattern(table, name, std::move(info));
}

TPatternInfo LookupPattern(const TTxtTable& table, const QString& name, TPatternInfo info)
{
    // No break: a later row with the same name overwrites an earlier one. Fields are 1-based;
    // field 3 is not used.
    for (qsizetype r = 0; r < table.RowCount(); ++r) {
        if (table.GetField(r, 1) == name) {
            info.Name = name;
            info.Description = table.GetField(r, 2);
            info.Directivity = table.GetField(r, 4);
        }
    }
    return info;
}

namespace {

// The character at 1-based position pos, clamped as a substring copy is:
// a position below 1 counts as 1, one past the end yields nothing.
QString CharAt(const QString& text, qsizetype pos)
{
    return text.mid(qMax<qsizetype>(pos, 1) - 1, 1);
}

} // namespace

TDecodedPart DecodePart(const QString& text)
{
    TDecodedPart part;
    if (text.isEmpty())
        return part;
    // p is the 1-based position of the first "-". For "ABL-CR": p is 4, the character before it,
    // "L", gives Low, the one after, "C", gives Circular, Series is "AB" and the final "R" sets
    // ReducedRear. Without "-" both letters are read from the first character and Series is empty.
    const qsizetype p = text.indexOf(u'-') + 1; // 0 when there is none
    part.Power = CharAt(text, p - 1) == u"L" ? QStringLiteral("Low") : QStringLiteral("Medium");
    part.Polarization =
        CharAt(text, p + 1) == u"C" ? QStringLiteral("Circular") : QStringLiteral("Horizontal");
    part.Series = text.left(qMax<qsizetype>(p - 2, 0));
    part.ReducedRear = text.back() == u'R';
    return part;
}

// --- power arithmetic -------------------------------------------------------

double AnalogToPeakPower(qint32 peakVisualPower, qint32 auralPercent)
{
    // At 10 % the formula would give the same value; the early return keeps it exact. 1000 W at 20
    // % gives 0.8 * 1000 / 0.7, about 1142.857 W.
    if (auralPercent == 10)
        return peakVisualPower;
    const double a = auralPercent / 100.0;
    return static_cast<double>((0.6L + a) * peakVisualPower / 0.7L);
}

double DigitalToPeakPower(double averagePower)
{
    return static_cast<double>(2.297935867L * averagePower);
}

double RoundedPeakPower(double kw)
{
    return std::round(kw * 1e6) / 1e6;
}

double PeakVoltage(double peakPower)
{
    const long double product = static_cast<long double>(peakPower) * 50;
    // Negative or NaN power throws; positive infinity passes and gives an infinite voltage.
    if (product < 0 || std::isnan(product))
        throw EInvalidOp();
    return static_cast<double>(std::sqrt(product));
}

double CombinedPeakPower(const QList<TChannelPowerRow>& rows)
{
    double v = 0;
    for (const TChannelPowerRow& row : rows) {
        double p;
        // Any format other than "Analog" is read as digital; a cell that is not a number throws
        // and abandons the whole sum.
        if (row.Format == u"Analog")
            p = AnalogToPeakPower(VariantToInt32(row.PeakVisualPower), VariantToInt32(row.AuralPercent));
        else
            p = DigitalToPeakPower(StrToFloat(row.DigitalAveragePower));
        v = v + PeakVoltage(p);
    }
    // The summed voltage is squared, divided by 50 for watts and by 1000 for kW: two channels of
    // 1000 W each have sqrt(50000) V apiece, which sum to about 447.21 V and give 4 kW, four times
    // one channel.
    return static_cast<double>(static_cast<long double>(v) * v / 50 / 1000);
}
