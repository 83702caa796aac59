/*
 * Turns a wizard configuration into an indented JSON document and back. ConfigurationJson writes
 * the market, the selection and the channel powers. Depending on the saved page, it also writes
 * the antenna, pattern, beam tilt and result, and SaveConfiguration stores the document
 * atomically. LoadConfiguration rejects files that are too long, reads at most
 * MaxConfigurationBytes + 1 bytes of a regular file and hands them to ParseConfiguration.
 * ParseConfiguration checks each field through TFields and throws EFileError naming the file and
 * the dotted field path. Format version 1 keeps powers as typed text, read back with the saving
 * host's regional settings; the current version keeps them as JSON numbers, null or text.
 */
#include "exchange/ConfigurationFile.h"

#include "core/Errors.h"
#include "core/KestroLib.h"
#include "core/TxtTable.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <array>
#include <cmath>

namespace {

// The index in this array is the stored market number: ConfigurationJson clamps larger numbers to
// the last name, and OneOf maps a name back to its index.
const std::array<QString, 3> MarketNames = {QStringLiteral("North America"), QStringLiteral("Europe"),
                                            QStringLiteral("Australia")};
// Index 1 means a frequency range and 0 a channel list; any SelectionType other than 1 is written
// as "channels".
const std::array<QString, 2> SelectionNames = {QStringLiteral("channels"),
                                               QStringLiteral("frequency")};

QString Key(const char* name)
{
    return QString::fromLatin1(name);
}

// Reads the fields of one JSON object, naming the field in every complaint.
class TFields
{
public:
    // where is the dotted path of this object inside the document (empty for the root), and path
    // is the file named in every error; nested readers get the parent's path extended.
    TFields(const QJsonObject& object, QString where, QString path)
        : FObject(object), FWhere(std::move(where)), FPath(std::move(path))
    {
    }

    // True even when the field is present with a null value; OptionalText is the reader that
    // treats null as absent.
    bool Has(const char* name) const { return FObject.contains(Key(name)); }
    // The value, undefined when absent.
    QJsonValue Optional(const char* name) const { return FObject.value(Key(name)); }

    // Every typed reader below starts here, so a missing field is reported as "is missing" before
    // any complaint about its type.
    QJsonValue Value(const char* name) const
    {
        const QJsonValue value = FObject.value(Key(name));
        if (value.isUndefined())
            Fail(name, QCoreApplication::translate("ConfigurationFile", "is missing"));
        return value;
    }
    QString Text(const char* name) const
    {
        const QJsonValue value = Value(name);
        if (!value.isString())
            Fail(name, QCoreApplication::translate("ConfigurationFile", "must be a text"));
        return value.toString();
    }
    // Absent or null gives nullopt; any other value that is not a text still fails with "must be a
    // text".
    std::optional<QString> OptionalText(const char* name) const
    {
        if (!Has(name) || FObject.value(Key(name)).isNull())
            return std::nullopt;
        return Text(name);
    }
    double Number(const char* name) const
    {
        const QJsonValue value = Value(name);
        if (!value.isDouble())
            Fail(name, QCoreApplication::translate("ConfigurationFile", "must be a number"));
        return value.toDouble();
    }
    int Whole(const char* name, int low, int high) const
    {
        const double value = Number(name);
        // Rejects fractions and out-of-range values before the cast, so the int conversion never
        // truncates: for page with range 2 to 5, 4.5 and 6 fail, while 5.0 gives 5.
        if (value != std::floor(value) || value < low || value > high)
            Fail(name, QCoreApplication::translate("ConfigurationFile",
                                                   "must be a whole number from %1 to %2")
                           .arg(low)
                           .arg(high));
        return int(value);
    }
    // Returns the index of the first name equal to the text, compared exactly, case and blanks
    // included; on no match the complaint lists every allowed name in quotes, joined by commas.
    template<size_t N>
    int OneOf(const char* name, const std::array<QString, N>& names) const
    {
        const QString text = Text(name);
        for (size_t i = 0; i < N; ++i)
            if (names[i] == text)
                return int(i);
        QStringList quoted;
        for (const QString& n : names)
            quoted << u'"' + n + u'"';
        Fail(name, QCoreApplication::translate("ConfigurationFile", "must be one of %1")
                       .arg(quoted.join(QStringLiteral(", "))));
    }
    QJsonArray Array(const char* name) const
    {
        const QJsonValue value = Value(name);
        if (!value.isArray())
            Fail(name, QCoreApplication::translate("ConfigurationFile", "must be a list"));
        return value.toArray();
    }
    TFields Object(const char* name) const
    {
        const QJsonValue value = Value(name);
        if (!value.isObject())
            Fail(name, QCoreApplication::translate("ConfigurationFile", "must be an object"));
        // The nested reader keeps the file path and prefixes its field names with this field's
        // name, so an error reads like "result.price".
        return TFields(value.toObject(), Name(name), FPath);
    }
    TFields Element(const QJsonArray& array, const char* name, qsizetype i) const
    {
        // Elements are numbered from 1 in messages: index 0 of channelPowers is named
        // channelPowers[1]. Callers pass only indexes below the array's size.
        const QString where = Name(name) + QStringLiteral("[%1]").arg(i + 1);
        if (!array.at(i).isObject())
            Problem(FPath, QCoreApplication::translate("ConfigurationFile",
                                                       "the field \"%1\" must be an object")
                               .arg(where));
        return TFields(array.at(i).toObject(), where, FPath);
    }
    QString ElementText(const QJsonArray& array, const char* name, qsizetype i) const
    {
        // Names the element as name[n] with n counted from 1, the same way as Element.
        if (!array.at(i).isString())
            Problem(FPath, QCoreApplication::translate("ConfigurationFile",
                                                       "the field \"%1[%2]\" must be a text")
                               .arg(Name(name))
                               .arg(i + 1));
        return array.at(i).toString();
    }

    // Static, so that ParseConfiguration and LoadConfiguration can report problems with the whole
    // file before any TFields exists; the message names the absolute path with native separators.
    [[noreturn]] static void Problem(const QString& path, const QString& problem)
    {
        throw EFileError(
            QCoreApplication::translate("ConfigurationFile", "Cannot open the configuration %1: %2")
                .arg(FileErrorPath(path), problem));
    }

private:
    QString Name(const char* name) const
    {
        // Joins the field to this object's path with a dot; at the root the bare name is used.
        return FWhere.isEmpty() ? Key(name) : FWhere + u'.' + Key(name);
    }
    [[noreturn]] void Fail(const char* name, const QString& what) const
    {
        Problem(FPath, QCoreApplication::translate("ConfigurationFile", "the field \"%1\" %2")
                           .arg(Name(name), what));
    }

    QJsonObject FObject;
    QString FWhere;
    QString FPath;
};

QJsonValue OptionalText(const std::optional<QString>& text)
{
    // Writes an unset optional as JSON null, which TFields::OptionalText reads back as nullopt.
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

// A power as JSON: a number, null, or the text as typed.
QJsonValue PowerJson(const QVariant& value)
{
    // A double is written as a number and a string keeps the text as typed; any other variant,
    // including an invalid one for an empty cell, becomes null.
    if (value.typeId() == QMetaType::Double)
        return value.toDouble();
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    return QJsonValue(QJsonValue::Null);
}

// A number as a host with the given regional settings wrote it, by the
// program's rules for typed numbers: blanks around it allowed, no group
// separators, no "nan" or "inf".
std::optional<double> NumberIn(const QString& text, QLocale locale)
{
    // Rejecting group separators makes "1,000" fail in the C locale instead of reading as 1000, so
    // the decimal-comma attempt reads it as 1.
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    // Values that are not finite are refused as well, so such text moves on to the next locale or
    // stays text.
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// A version-1 power, kept as typed on the saving host.
QVariant PowerOfTypedText(const QString& text, const QString& locale)
{
    // Blank text becomes an invalid QVariant, the same as an empty cell.
    if (text.trimmed().isEmpty())
        return QVariant();
    std::optional<double> value;
    // Tries the saved locale first, then the C locale, then a decimal comma: "12,5" with no saved
    // locale fails in C and gives 12.5 on the last try. Text that no locale accepts is kept as a
    // string.
    if (!locale.isEmpty())
        value = NumberIn(text, QLocale(locale));
    if (!value)
        value = NumberIn(text, QLocale::c());
    if (!value)
        value = NumberIn(text, QLocale(QLocale::German, QLocale::Germany)); // a decimal comma
    return value ? QVariant(*value) : QVariant(text);
}

// A version-2 power: a number, null (or absent), or a text as typed.
QVariant PowerOfJson(const QJsonValue& value, const QString& where, const QString& path)
{
    if (value.isDouble())
        return value.toDouble();
    // Absent and null both mean an empty cell; booleans, arrays and objects are errors naming the
    // field as channelPowers[n].name.
    if (value.isNull() || value.isUndefined())
        return QVariant();
    if (value.isString())
        return value.toString();
    throw EFileError(QCoreApplication::translate(
                         "ConfigurationFile",
                         "Cannot open the configuration %1: the field \"%2\" must be a number")
                         .arg(FileErrorPath(path), where));
}

} // namespace

QString ConfigurationExtension()
{
    return QStringLiteral("qvx");
}

QByteArray ConfigurationJson(const TConfiguration& configuration)
{
    const TWizardChoices& c = configuration.Choices;
    QJsonObject root;
    root[Key("program")] = QStringLiteral("QVX-Series PNB");
    // ParseConfiguration reads this back to choose between typed-text and JSON-number powers.
    root[Key("formatVersion")] = ConfigurationFormatVersion;
    // ParseConfiguration treats this field as optional.
    root[Key("saved")] = configuration.Saved.toString(Qt::ISODate);
    root[Key("page")] = configuration.Page;
    root[Key("market")] = MarketNames.at(qMin<size_t>(c.Market, MarketNames.size() - 1));
    root[Key("selection")] = SelectionNames.at(c.SelectionType == 1 ? 1 : 0);
    // Only the fields of the chosen selection are written; the values of the other selection are
    // dropped.
    if (c.SelectionType == 1) {
        root[Key("beginFrequency")] = OptionalText(c.BeginFrequency);
        root[Key("endFrequency")] = OptionalText(c.EndFrequency);
    } else {
        root[Key("channels")] = QJsonArray::fromStringList(c.Channels);
    }
    QJsonArray rows;
    for (const TChannelPowers& row : c.PowerRows) {
        rows.append(QJsonObject{{Key("channel"), row.Channel},
                                {Key("format"), row.Format},
                                {Key("peakVisualPower"), PowerJson(row.PeakVisualPower)},
                                {Key("auralPercent"), PowerJson(row.AuralPercent)},
                                {Key("digitalAveragePower"), PowerJson(row.DigitalAveragePower)}});
    }
    root[Key("channelPowers")] = rows;
    // The antenna is written from page 3 on, and only when a series was chosen.
    if (configuration.Page >= 3 && !c.Antenna.Series.isEmpty()) {
        root[Key("antenna")] = QJsonObject{{Key("power"), c.Antenna.Power},
                                           {Key("polarization"), c.Antenna.Polarization},
                                           {Key("series"), c.Antenna.Series}};
    }
    if (configuration.Page >= 4 && !c.Pattern.isEmpty())
        root[Key("pattern")] = c.Pattern;
    // Beam tilt and result are written only from page 5 on; a missing amount is written as null.
    if (configuration.Page >= 5) {
        root[Key("beamTilt")] = c.BeamTilt;
        const TSavedResult& r = configuration.Result;
        root[Key("result")] = QJsonObject{{Key("partNumber"), r.PartNumber},
                                          {Key("description"), r.Description},
                                          {Key("priceLabel"), r.PriceLabel},
                                          {Key("price"), r.Price},
                                          {Key("amount"), r.Amount ? QJsonValue(*r.Amount)
                                                                   : QJsonValue(QJsonValue::Null)},
                                          {Key("locale"), r.Locale}};
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

TConfiguration ParseConfiguration(const QByteArray& json, const QString& path)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Checks run in order: JSON syntax, then a root object, then a known format version. Only
    // after that are fields read, so an unrelated JSON file fails with "not a configuration file"
    // rather than with a missing field.
    if (error.error != QJsonParseError::NoError)
        TFields::Problem(
            path, QCoreApplication::translate("ConfigurationFile",
                                              "it is not a configuration file (%1 at character %2)")
                      .arg(error.errorString())
                      .arg(error.offset));
    if (!document.isObject())
        TFields::Problem(
            path, QCoreApplication::translate("ConfigurationFile",
                                              "it is not a configuration file (no JSON object)"));
    const TFields root(document.object(), QString(), path);
    if (!root.Has("formatVersion"))
        TFields::Problem(
            path, QCoreApplication::translate(
                      "ConfigurationFile", "it is not a configuration file (no format version)"));
    const QJsonValue version = root.Value("formatVersion");
    // Accepts exactly 1 or ConfigurationFormatVersion; a version that is not a number is shown in
    // quotes in the message.
    if (!version.isDouble() || (version.toDouble() != 1 && version.toDouble() != ConfigurationFormatVersion))
        TFields::Problem(path, QCoreApplication::translate(
                                   "ConfigurationFile",
                                   "it has format version %1; this program reads versions 1 to %2")
                                   .arg(version.isDouble() ? QString::number(version.toDouble())
                                                           : QStringLiteral("\"%1\"").arg(
                                                                 version.toVariant().toString()))
                                   .arg(ConfigurationFormatVersion));
    // Version 1 stores powers and the price amount as typed text; the current version stores JSON
    // numbers.
    const bool typedNumbers = version.toDouble() == 1;

    TConfiguration configuration;
    // A page out of range rejects the file; below, the page decides which optional sections are
    // required.
    configuration.Page = root.Whole("page", 2, 5);
    // Without this field Saved keeps its default; a text that is not an ISO date gives an invalid
    // QDateTime rather than an error.
    if (root.Has("saved"))
        configuration.Saved = QDateTime::fromString(root.Text("saved"), Qt::ISODate);
    TWizardChoices& c = configuration.Choices;
    c.Market = quint8(root.OneOf("market", MarketNames));
    c.SelectionType = quint8(root.OneOf("selection", SelectionNames));
    if (c.SelectionType == 1) {
        c.BeginFrequency = root.OptionalText("beginFrequency");
        c.EndFrequency = root.OptionalText("endFrequency");
    } else {
        const QJsonArray channels = root.Array("channels");
        for (qsizetype i = 0; i < channels.size(); ++i)
            c.Channels << root.ElementText(channels, "channels", i);
    }
    // Version 1: the saving host's regional settings, kept with the result.
    QString savedLocale;
    // The locale must be known before the power rows, since version-1 powers are parsed with it.
    // Below page 5, or without a result, the powers fall back to the C locale and then a decimal
    // comma.
    if (typedNumbers && configuration.Page >= 5 && root.Has("result")) {
        const TFields result = root.Object("result");
        savedLocale = result.OptionalText("locale").value_or(QString());
    }
    const QJsonArray rows = root.Array("channelPowers");
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const TFields row = root.Element(rows, "channelPowers", i);
        TChannelPowers powers{row.Text("channel"), row.Text("format"), {}, {}, {}};
        // Pointers into powers let one loop fill all three cells, each by the rule of the file's
        // version.
        const std::array<std::pair<const char*, QVariant*>, 3> cells = {
            std::pair{"peakVisualPower", &powers.PeakVisualPower},
            std::pair{"auralPercent", &powers.AuralPercent},
            std::pair{"digitalAveragePower", &powers.DigitalAveragePower}};
        for (const auto& [name, value] : cells) {
            // In version 1 each power must be present as a text, even an empty one; in the current
            // version an absent power counts as empty.
            if (typedNumbers)
                *value = PowerOfTypedText(row.Text(name), savedLocale);
            else
                *value = PowerOfJson(row.Optional(name),
                                     QStringLiteral("channelPowers[%1].%2").arg(i + 1).arg(Key(name)), path);
        }
        c.PowerRows << powers;
    }
    // The antenna is required from page 4 on and optional on page 3.
    if (configuration.Page >= 4 || (configuration.Page == 3 && root.Has("antenna"))) {
        const TFields antenna = root.Object("antenna");
        c.Antenna = {antenna.Text("power"), antenna.Text("polarization"), antenna.Text("series")};
    }
    // The pattern is required from page 5 on and optional on page 4.
    if (configuration.Page >= 5 || (configuration.Page == 4 && root.Has("pattern")))
        c.Pattern = root.Text("pattern");
    if (configuration.Page >= 5) {
        c.BeamTilt = root.Number("beamTilt");
        // The result object is optional even from page 5 on; a null or absent locale becomes an
        // empty string.
        if (root.Has("result")) {
            const TFields result = root.Object("result");
            TSavedResult& r = configuration.Result;
            r.PartNumber = result.Text("partNumber");
            r.Description = result.Text("description");
            r.PriceLabel = result.Text("priceLabel");
            r.Price = result.Text("price");
            r.Locale = result.OptionalText("locale").value_or(QString());
            if (typedNumbers) {
                double amount = 0; // "15325.00", or "ERROR"
                // A price text that TryDataStrToFloat does not accept leaves Amount unset instead
                // of failing the load.
                if (TryDataStrToFloat(result.Text("priceAmount"), amount))
                    r.Amount = amount;
            } else if (!result.Optional("amount").isNull() && !result.Optional("amount").isUndefined()) {
                // In the current version a null or absent amount leaves Amount unset; any other
                // value must be a number.
                r.Amount = result.Number("amount");
            }
        }
    }
    // Pages is one less than the page: page 5 gives 4.
    c.Pages = configuration.Page - 1;
    return configuration;
}

void SaveConfiguration(const QString& path, const TConfiguration& configuration)
{
    WriteWholeFile(path, ConfigurationJson(configuration));
}

TConfiguration LoadConfiguration(const QString& path)
{
    const QFileInfo info(path);
    // Gives a precise message with the size for an oversized regular file; other kinds of file
    // skip this check and are handled by ReadRegularFile.
    if (info.isFile() && info.size() > MaxConfigurationBytes)
        TFields::Problem(path, QCoreApplication::translate(
                                   "ConfigurationFile",
                                   "it is %1 bytes long, more than a configuration can be "
                                   "(%2 bytes at the most)")
                                   .arg(info.size())
                                   .arg(MaxConfigurationBytes));
    // Only a regular file is read, and never more than a configuration can
    // be: a pipe or a device named as the file neither blocks the window nor
    // fills the memory.
    const QByteArray bytes = ReadRegularFile(path, MaxConfigurationBytes);
    // ReadRegularFile returns up to one byte more than the limit, so a file that grew after the
    // size check is still caught here.
    if (bytes.size() > MaxConfigurationBytes)
        TFields::Problem(path,
                         QCoreApplication::translate(
                             "ConfigurationFile",
                             "it is longer than a configuration can be (%1 bytes at the most)")
                             .arg(MaxConfigurationBytes));
    return ParseConfiguration(bytes, path);
}
