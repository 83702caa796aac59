#include "exchange/ConfigurationFile.h"

#include "core/Errors.h"
#include "core/TxtTable.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>

namespace {

const std::array<QString, 3> MarketNames = {QStringLiteral("North America"), QStringLiteral("Europe"),
                                            QStringLiteral("Australia")};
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
    TFields(const QJsonObject& object, QString where, QString path)
        : FObject(object), FWhere(std::move(where)), FPath(std::move(path))
    {
    }

    bool Has(const char* name) const { return FObject.contains(Key(name)); }

    QJsonValue Value(const char* name) const
    {
        const QJsonValue value = FObject.value(Key(name));
        if (value.isUndefined())
            Fail(name, QStringLiteral("is missing"));
        return value;
    }
    QString Text(const char* name) const
    {
        const QJsonValue value = Value(name);
        if (!value.isString())
            Fail(name, QStringLiteral("must be a text"));
        return value.toString();
    }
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
            Fail(name, QStringLiteral("must be a number"));
        return value.toDouble();
    }
    int Whole(const char* name, int low, int high) const
    {
        const double value = Number(name);
        if (value != std::floor(value) || value < low || value > high)
            Fail(name, QStringLiteral("must be a whole number from %1 to %2").arg(low).arg(high));
        return int(value);
    }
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
        Fail(name, QStringLiteral("must be one of ") + quoted.join(QStringLiteral(", ")));
    }
    QJsonArray Array(const char* name) const
    {
        const QJsonValue value = Value(name);
        if (!value.isArray())
            Fail(name, QStringLiteral("must be a list"));
        return value.toArray();
    }
    TFields Object(const char* name) const
    {
        const QJsonValue value = Value(name);
        if (!value.isObject())
            Fail(name, QStringLiteral("must be an object"));
        return TFields(value.toObject(), Name(name), FPath);
    }
    TFields Element(const QJsonArray& array, const char* name, qsizetype i) const
    {
        const QString where = Name(name) + QStringLiteral("[%1]").arg(i + 1);
        if (!array.at(i).isObject())
            Problem(FPath, QStringLiteral("the field \"%1\" must be an object").arg(where));
        return TFields(array.at(i).toObject(), where, FPath);
    }
    QString ElementText(const QJsonArray& array, const char* name, qsizetype i) const
    {
        if (!array.at(i).isString())
            Problem(FPath, QStringLiteral("the field \"%1[%2]\" must be a text").arg(Name(name)).arg(i + 1));
        return array.at(i).toString();
    }

    [[noreturn]] static void Problem(const QString& path, const QString& problem)
    {
        throw EFileError(QStringLiteral("Cannot open the configuration %1: %2")
                             .arg(FileErrorPath(path), problem));
    }

private:
    QString Name(const char* name) const
    {
        return FWhere.isEmpty() ? Key(name) : FWhere + u'.' + Key(name);
    }
    [[noreturn]] void Fail(const char* name, const QString& what) const
    {
        Problem(FPath, QStringLiteral("the field \"%1\" %2").arg(Name(name), what));
    }

    QJsonObject FObject;
    QString FWhere;
    QString FPath;
};

QJsonValue OptionalText(const std::optional<QString>& text)
{
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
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
    root[Key("formatVersion")] = ConfigurationFormatVersion;
    root[Key("saved")] = configuration.Saved.toString(Qt::ISODate);
    root[Key("page")] = configuration.Page;
    root[Key("market")] = MarketNames.at(qMin<size_t>(c.Market, MarketNames.size() - 1));
    root[Key("selection")] = SelectionNames.at(c.SelectionType == 1 ? 1 : 0);
    if (c.SelectionType == 1) {
        root[Key("beginFrequency")] = OptionalText(c.BeginFrequency);
        root[Key("endFrequency")] = OptionalText(c.EndFrequency);
    } else {
        root[Key("channels")] = QJsonArray::fromStringList(c.Channels);
    }
    QJsonArray rows;
    for (const TChannelPowerRow& row : c.PowerRows) {
        rows.append(QJsonObject{{Key("channel"), row.Channel},
                                {Key("format"), row.Format},
                                {Key("peakVisualPower"), row.PeakVisualPower},
                                {Key("auralPercent"), row.AuralPercent},
                                {Key("digitalAveragePower"), row.DigitalAveragePower}});
    }
    root[Key("channelPowers")] = rows;
    if (configuration.Page >= 3 && !c.Antenna.Series.isEmpty()) {
        root[Key("antenna")] = QJsonObject{{Key("power"), c.Antenna.Power},
                                           {Key("polarization"), c.Antenna.Polarization},
                                           {Key("series"), c.Antenna.Series}};
    }
    if (configuration.Page >= 4 && !c.Pattern.isEmpty())
        root[Key("pattern")] = c.Pattern;
    if (configuration.Page >= 5) {
        root[Key("beamTilt")] = c.BeamTilt;
        const TSavedResult& r = configuration.Result;
        root[Key("result")] = QJsonObject{{Key("partNumber"), r.PartNumber},
                                          {Key("description"), r.Description},
                                          {Key("priceLabel"), r.PriceLabel},
                                          {Key("price"), r.Price},
                                          {Key("priceAmount"), r.PriceAmount},
                                          {Key("locale"), r.Locale}};
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

TConfiguration ParseConfiguration(const QByteArray& json, const QString& path)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        TFields::Problem(path, QStringLiteral("it is not a configuration file (%1 at character %2)")
                                   .arg(error.errorString())
                                   .arg(error.offset));
    if (!document.isObject())
        TFields::Problem(path, QStringLiteral("it is not a configuration file (no JSON object)"));
    const TFields root(document.object(), QString(), path);
    if (!root.Has("formatVersion"))
        TFields::Problem(path, QStringLiteral("it is not a configuration file (no format version)"));
    const QJsonValue version = root.Value("formatVersion");
    if (!version.isDouble() || version.toDouble() != ConfigurationFormatVersion)
        TFields::Problem(path, QStringLiteral("it has format version %1; this program reads version %2")
                                   .arg(version.isDouble() ? QString::number(version.toDouble())
                                                           : QStringLiteral("\"%1\"").arg(version.toVariant().toString()))
                                   .arg(ConfigurationFormatVersion));

    TConfiguration configuration;
    configuration.Page = root.Whole("page", 2, 5);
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
    const QJsonArray rows = root.Array("channelPowers");
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const TFields row = root.Element(rows, "channelPowers", i);
        c.PowerRows << TChannelPowerRow{row.Text("channel"), row.Text("format"), row.Text("peakVisualPower"),
                                        row.Text("auralPercent"), row.Text("digitalAveragePower")};
    }
    if (configuration.Page >= 4 || (configuration.Page == 3 && root.Has("antenna"))) {
        const TFields antenna = root.Object("antenna");
        c.Antenna = {antenna.Text("power"), antenna.Text("polarization"), antenna.Text("series")};
    }
    if (configuration.Page >= 5 || (configuration.Page == 4 && root.Has("pattern")))
        c.Pattern = root.Text("pattern");
    if (configuration.Page >= 5) {
        c.BeamTilt = root.Number("beamTilt");
        if (root.Has("result")) {
            const TFields result = root.Object("result");
            configuration.Result = {result.Text("partNumber"), result.Text("description"),
                                    result.Text("priceLabel"), result.Text("price"),
                                    result.Text("priceAmount"),
                                    result.OptionalText("locale").value_or(QString())};
        }
    }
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
    if (info.isFile() && info.size() > MaxConfigurationBytes)
        TFields::Problem(path, QStringLiteral("it is %1 bytes long, more than a configuration can be "
                                              "(%2 bytes at the most)")
                                   .arg(info.size())
                                   .arg(MaxConfigurationBytes));
    // Only a regular file is read, and never more than a configuration can
    // be: a pipe or a device named as the file neither blocks the window nor
    // fills the memory.
    const QByteArray bytes = ReadRegularFile(path, MaxConfigurationBytes);
    if (bytes.size() > MaxConfigurationBytes)
        TFields::Problem(path, QStringLiteral("it is longer than a configuration can be (%1 bytes at the most)")
                                   .arg(MaxConfigurationBytes));
    return ParseConfiguration(bytes, path);
}
