/*
 * Tests the saving and loading of wizard configurations as JSON files. Each test either builds a
 * configuration with Typical or writes bytes by hand, then drives SaveConfiguration,
 * LoadConfiguration, ConfigurationJson, ParseConfiguration or ReadRegularFile. The round trips
 * check that a saved configuration reads back equal, and readableJson checks the written field
 * names and their JSON types. Version-1 files are parsed from hand-built text to check how typed
 * powers and price amounts are read. The remaining tests pin the exact EFileError messages for
 * malformed or mistyped content, oversized files, folders, links, pipes and devices, and check
 * that a read never blocks.
 */
#include "core/Errors.h"
#include "exchange/ConfigurationFile.h"
#include "TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>
#include <future>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Builds the configuration as saved on a wizard page from 2 to 5, each later page filling more
// fields. Page 2 has market, selection and powers, page 3 adds the antenna, page 4 the pattern,
// and page 5 the tilt and the result. A selectionType of 0 selects by channels and any other value
// selects by frequency range.
TConfiguration Typical(int page, quint8 selectionType)
{
    TConfiguration configuration;
    configuration.Page = page;
    configuration.Saved = QDateTime(QDate(2026, 12, 12), QTime(9, 30), Qt::UTC);
    TWizardChoices& c = configuration.Choices;
    c.Pages = page - 1;
    // Market 1 is written as "Europe", the second of the three markets named in the badFiles
    // message.
    c.Market = 1;
    c.SelectionType = selectionType;
    if (selectionType == 0)
        c.Channels = {"21", "22", "23"};
    else
        c.BeginFrequency = "470", c.EndFrequency = "494";
    // One analog row with peak power and aural percent, one digital row with a numeric average
    // power, and one whose average power is typed text that must survive as text. An empty
    // QVariant marks a field left blank.
    c.PowerRows = {{"21E", "Analog", 10000.0, 10.0, QVariant()},
                   {"22E", "Digital", QVariant(), QVariant(), 1500.5},
                   {"23E", "", QVariant(), QVariant(), QString("1000 W")}}; // as typed: not a number
    if (page >= 3)
        c.Antenna = {"Medium", "Horizontal", "QVX8"};
    if (page >= 4)
        c.Pattern = QString::fromLatin1("Caf\xe9R");
    if (page >= 5) {
        c.BeamTilt = 1.25;
        // readableJson shows that the price text is kept as displayed while the number 15325 is
        // written separately as "amount".
        configuration.Result = {"QVX8M5-HSCaf\u00e9R-21E3", "QVX-Series, Medium Power", "Reduced Rear Price",
                                "$15,325.00", 15325.0, "en_US"};
    }
    return configuration;
}

} // namespace

class TestConfigurationFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void readableJson();
    void version1_data();
    void version1();
    void badFiles_data();
    void badFiles();
    void fileErrors();
    void notAFile_data();
    void notAFile();
    void readIsCapped();
};

void TestConfigurationFile::roundTrip_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("selectionType");
    // Four pages times two selection types give eight rows.
    for (int page = 2; page <= 5; ++page)
        for (int type = 0; type <= 1; ++type)
            QTest::addRow("page %d, %s", page, type ? "by frequency" : "by channels") << page << type;
}

void TestConfigurationFile::roundTrip()
{
    QFETCH(int, page);
    QFETCH(int, selectionType);
    const TConfiguration saved = Typical(page, quint8(selectionType));
    // The folder and the file in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString path = dir.filePath("typical.qvx");
    SaveConfiguration(path, saved);
    const TConfiguration read = LoadConfiguration(path);
    QCOMPARE(read.Page, saved.Page);
    QCOMPARE(read.Saved, saved.Saved);
    QCOMPARE(read.Result, saved.Result);
    QCOMPARE(read.Choices.Channels, saved.Choices.Channels);
    QCOMPARE(read.Choices.BeginFrequency, saved.Choices.BeginFrequency);
    // Checked before the whole comparison, so a lost row shows up as a count rather than only as
    // unequal Choices.
    QCOMPARE(read.Choices.PowerRows.size(), 3);
    QVERIFY(read.Choices == saved.Choices);
}

// Checks the JSON of a page-5 configuration selected by channels at format version 2. Fields carry
// readable values such as the market name, the selection kind and a UTC time ending in Z, rather
// than indexes.
void TestConfigurationFile::readableJson()
{
    // What a person opening the file reads; the price as page 5 showed it.
    const QJsonObject json = QJsonDocument::fromJson(ConfigurationJson(Typical(5, 0))).object();
    QCOMPARE(json.value("formatVersion").toInt(), 2);
    QCOMPARE(json.value("market").toString(), QStringLiteral("Europe"));
    QCOMPARE(json.value("selection").toString(), QStringLiteral("channels"));
    QCOMPARE(json.value("channels").toVariant().toStringList(), QStringList({"21", "22", "23"}));
    QCOMPARE(json.value("antenna").toObject().value("series").toString(), QStringLiteral("QVX8"));
    QCOMPARE(json.value("beamTilt").toDouble(), 1.25);
    QCOMPARE(json.value("saved").toString(), QStringLiteral("2026-12-12T09:30:00Z"));
    QCOMPARE(json.value("result").toObject().value("price").toString(), QStringLiteral("$15,325.00"));
    // Frequency fields are left out entirely when the selection is by channels.
    QVERIFY(!json.contains("beginFrequency"));
    // Numbers are JSON numbers, the same on every host.
    const QJsonArray rows = json.value("channelPowers").toArray();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0].toObject().value("peakVisualPower"), QJsonValue(10000));
    QCOMPARE(rows[0].toObject().value("auralPercent"), QJsonValue(10));
    // A blank power becomes JSON null, a number a JSON number and typed text a JSON string, one
    // for each of the three rows of Typical.
    QCOMPARE(rows[0].toObject().value("digitalAveragePower"), QJsonValue(QJsonValue::Null));
    QCOMPARE(rows[1].toObject().value("digitalAveragePower"), QJsonValue(1500.5));
    QCOMPARE(rows[2].toObject().value("digitalAveragePower"), QJsonValue("1000 W"));
    QCOMPARE(json.value("result").toObject().value("amount"), QJsonValue(15325));
    // The version-1 text field priceAmount is replaced by the number amount.
    QVERIFY(!json.value("result").toObject().contains("priceAmount"));
}

// Version 1 kept the powers as typed on the saving host: they are read in
// that host's way, with a decimal point, or with a decimal comma.
void TestConfigurationFile::version1_data()
{
    QTest::addColumn<QString>("locale"); // of the saving host, "" when the file has none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("value");
    // A non-empty price amount makes the row a page-5 file with a result block, which holds the
    // amount and the locale.
    QTest::addColumn<QString>("priceAmount");
    QTest::addColumn<QVariant>("amount");
    // In every locale the amount text is read with a decimal point, so "28400.00" gives 28400 even
    // in a de_DE file.
    QTest::newRow("de_DE, decimal comma") << "de_DE" << "10000,5" << QVariant(10000.5) << "28400.00" << QVariant(28400.0);
    QTest::newRow("fr_FR, decimal comma") << "fr_FR" << " 1500,25 " << QVariant(1500.25) << "28400.00" << QVariant(28400.0);
    QTest::newRow("en_US, decimal point") << "en_US" << "1500.25" << QVariant(1500.25) << "28400.00" << QVariant(28400.0);
    // A point is still accepted in a file from a decimal-comma host, so 1500.25 stays 1500.25, but
    // the amount "ERROR" gives no amount at all.
    QTest::newRow("de_DE file, point typed") << "de_DE" << "1500.25" << QVariant(1500.25) << "ERROR" << QVariant();
    QTest::newRow("no locale, comma") << "" << "2000,75" << QVariant(2000.75) << "" << QVariant();
    QTest::newRow("no locale, whole") << "" << "2000" << QVariant(2000.0) << "" << QVariant();
    // A group separator is not accepted, so "1,500.5" is kept as the typed text instead of
    // becoming a number.
    QTest::newRow("en_US group separator kept as typed") << "en_US" << "1,500.5" << QVariant(QString("1,500.5")) << "" << QVariant();
    QTest::newRow("not a number kept as typed") << "de_DE" << "viel" << QVariant(QString("viel")) << "" << QVariant();
    // An empty power reads as an empty QVariant, the same as a blank field in version 2.
    QTest::newRow("empty") << "de_DE" << "" << QVariant() << "" << QVariant();
}

void TestConfigurationFile::version1()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QVariant, value);
    QFETCH(QString, priceAmount);
    QFETCH(QVariant, amount);
    // Rows without a price amount leave out the result block, and with it the locale, which is how
    // the "" locale rows reach the reader.
    const bool page5 = !priceAmount.isEmpty();
    // In version 1 powers are strings, and %2 puts the typed value into digitalAveragePower
    // unchanged, blanks included.
    QString json = QStringLiteral(R"({"program": "QVX-Series PNB", "formatVersion": 1, "page": %1,
        "market": "North America", "selection": "channels", "channels": ["8"],
        "channelPowers": [{"channel": "8", "format": "Digital", "peakVisualPower": "",
                           "auralPercent": "", "digitalAveragePower": "%2"}])")
                       .arg(page5 ? 5 : 2)
                       .arg(typed);
    if (page5)
        json += QStringLiteral(R"(, "antenna": {"power": "Low", "polarization": "Horizontal", "series": "QVX4"},
            "pattern": "OM", "beamTilt": 0.5,
            "result": {"partNumber": "QVX4L-HOM-8", "description": "d", "priceLabel": "List Price",
                       "price": "x", "priceAmount": "%1", "locale": "%2"})")
                    .arg(priceAmount, locale);
    // Closes the object after the optional page-5 fields, which begin with a comma so that they
    // follow channelPowers.
    json += u'}';
    const TConfiguration read = ParseConfiguration(json.toUtf8(), "v1.qvx");
    QCOMPARE(read.Choices.PowerRows.size(), 1);
    const TChannelPowers& row = read.Choices.PowerRows[0];
    QCOMPARE(row.DigitalAveragePower, value);
    // An empty peak power string reads as an empty QVariant, not as zero and not as empty text.
    QCOMPARE(row.PeakVisualPower, QVariant());
    // The amount is present exactly when the row expects one.
    QCOMPARE(read.Result.Amount.has_value(), amount.isValid());
    if (amount.isValid())
        QCOMPARE(*read.Result.Amount, amount.toDouble());
}

void TestConfigurationFile::badFiles_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("problem");
    const QByteArray good = ConfigurationJson(Typical(5, 0));
    // Returns the good JSON with one key replaced, or removed when the value is
    // QJsonValue::Undefined, so each row differs from a valid file in a single field.
    const auto with = [&good](const char* key, const QJsonValue& value) {
        QJsonObject object = QJsonDocument::fromJson(good).object();
        if (value.isUndefined())
            object.remove(QString::fromLatin1(key));
        else
            object[QString::fromLatin1(key)] = value;
        return QJsonDocument(object).toJson();
    };
    QTest::newRow("not JSON") << QByteArray("Power|Polarization\r\n")
                              << "it is not a configuration file (illegal value at character 1)";
    // A leading "*" marks a message that is checked only by its start, because cutting the file in
    // half leaves the parser's reason and position open.
    QTest::newRow("cut short") << good.left(good.size() / 2) << "*it is not a configuration file (";
    QTest::newRow("a list") << QByteArray("[1, 2]") << "it is not a configuration file (no JSON object)";
    // JSON written by another program is recognized by its missing formatVersion key.
    QTest::newRow("another program's JSON") << QByteArray("{\"name\": \"x\"}")
                                            << "it is not a configuration file (no format version)";
    QTest::newRow("newer version") << with("formatVersion", 3)
                                   << "it has format version 3; this program reads versions 1 to 2";
    // The version must be a JSON number; the text "1" is refused and quoted exactly as it stands
    // in the file.
    QTest::newRow("version as text") << with("formatVersion", "1")
                                     << "it has format version \"1\"; this program reads versions 1 to 2";
    QTest::newRow("page out of range") << with("page", 6)
                                       << "the field \"page\" must be a whole number from 2 to 5";
    QTest::newRow("unknown market") << with("market", "Mars")
                                    << "the field \"market\" must be one of \"North America\", \"Europe\", \"Australia\"";
    QTest::newRow("market missing") << with("market", QJsonValue::Undefined) << "the field \"market\" is missing";
    QTest::newRow("channels not a list") << with("channels", "21") << "the field \"channels\" must be a list";
    // Positions in messages count from 1, so the second element, the number 22, is reported as
    // channels[2].
    QTest::newRow("channel as a number") << with("channels", QJsonArray{"21", 22})
                                         << "the field \"channels[2]\" must be a text";
    QTest::newRow("power row not an object") << with("channelPowers", QJsonArray{1})
                                             << "the field \"channelPowers[1]\" must be an object";
    QTest::newRow("power as a list")
        << with("channelPowers", QJsonArray{QJsonObject{{"channel", "21"}, {"format", "Analog"},
                                                        {"peakVisualPower", QJsonArray{10000}}, {"auralPercent", 10},
                                                        {"digitalAveragePower", QJsonValue::Null}}})
        << "the field \"channelPowers[1].peakVisualPower\" must be a number";
    QTest::newRow("antenna missing") << with("antenna", QJsonValue::Undefined) << "the field \"antenna\" is missing";
    // Nested fields are named with a dot path, here antenna.series.
    QTest::newRow("series missing") << with("antenna", QJsonObject{{"power", "Low"}, {"polarization", "Circular"}})
                                    << "the field \"antenna.series\" is missing";
    QTest::newRow("tilt as text") << with("beamTilt", "1.00") << "the field \"beamTilt\" must be a number";
}

void TestConfigurationFile::badFiles()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    const QString path = dir.filePath("bad.qvx");
    QVERIFY(WriteBytes(path, json));
    // Every message starts with this prefix and the native form of the path.
    const QString prefix = QStringLiteral("Cannot open the configuration %1: ").arg(QDir::toNativeSeparators(path));
    try {
        LoadConfiguration(path);
        QFAIL("no error raised");
    } catch (const EFileError& e) {
        if (problem.startsWith(u'*'))
            QVERIFY2(e.Message().startsWith(prefix + problem.mid(1)), qPrintable(e.Message()));
        else
            QCOMPARE(e.Message(), prefix + problem);
    }
}

void TestConfigurationFile::fileErrors()
{
    QTemporaryDir dir;
    // Missing.
    const QString missing = dir.filePath("missing.qvx");
    try {
        LoadConfiguration(missing);
        QFAIL("no error raised");
    } catch (const EFileError& e) {
        QVERIFY2(e.Message().contains(QDir::toNativeSeparators(missing)), qPrintable(e.Message()));
    }
    // Huge: refused before it is read.
    const QString huge = dir.filePath("huge.qvx");
    {
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is sized one byte over the limit without writing any content; the message gives
        // both sizes, 1048577 against 1048576.
        QVERIFY(file.resize(MaxConfigurationBytes + 1));
    }
    try {
        LoadConfiguration(huge);
        QFAIL("no error raised");
    } catch (const EFileError& e) {
        QCOMPARE(e.Message(), QStringLiteral("Cannot open the configuration %1: it is 1048577 bytes long, more "
                                             "than a configuration can be (1048576 bytes at the most)")
                                  .arg(QDir::toNativeSeparators(huge)));
    }
    // A failed save leaves the old file whole.
    const QString kept = dir.filePath("kept.qvx");
    QVERIFY(WriteBytes(kept, "old"));
    // A folder stands at the save target, so the save cannot create its file there.
    QVERIFY(QDir(dir.path()).mkdir("kept.qvx.folder"));
    try {
        SaveConfiguration(dir.filePath("kept.qvx.folder"), Typical(5, 0));
        QFAIL("no error raised");
    } catch (const EFileError& e) {
        QVERIFY2(e.Message().contains(QDir::toNativeSeparators(dir.filePath("kept.qvx.folder"))),
                 qPrintable(e.Message()));
    }
    // The file written earlier keeps its bytes after the failed save next to it.
    QCOMPARE(ReadBytes(kept), QByteArray("old"));
}

// What the user named is not a file that can be read: the message says why,
// in the system's words, and nothing waits for a pipe or reads a device.
void TestConfigurationFile::notAFile_data()
{
    QTest::addColumn<QString>("kind");
    // The reason is the text that follows "Cannot open file <path>: ". The pipe and device rows
    // use the program's own words, because the system would open those paths without complaint.
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing"
                             << SystemReason("No such file or directory", "File not found.");
#ifdef Q_OS_UNIX
    QTest::newRow("a folder") << "folder" << "Is a directory";
    // A link that points to itself can never be resolved.
    QTest::newRow("a link to itself") << "loop" << "Too many levels of symbolic links";
    QTest::newRow("no read permission") << "unreadable" << "Permission denied";
    QTest::newRow("a named pipe nobody writes to") << "fifo" << "it is a named pipe (FIFO), not a file";
    QTest::newRow("an endless device") << "/dev/zero" << "it is a device, not a file";
    QTest::newRow("a link to an endless device") << "link to /dev/zero" << "it is a device, not a file";
#endif
}

void TestConfigurationFile::notAFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString path = dir.filePath("typical.qvx");
#ifdef Q_OS_UNIX
    if (kind == u"folder")
        QVERIFY(QDir(dir.path()).mkdir("typical.qvx"));
    else if (kind == u"loop")
        QVERIFY(QFile::link(path, path));
    else if (kind == u"unreadable") {
        // Permissions do not stop root, so for root this row would read the file and could not
        // show the error.
        if (geteuid() == 0)
            QSKIP("root reads any file");
        SaveConfiguration(path, Typical(5, 0));
        // Only write permission for the owner is left, so the file exists but opening it for
        // reading fails.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    } else if (kind == u"fifo")
        QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    else if (kind == u"/dev/zero")
        path = kind;
    else if (kind == u"link to /dev/zero")
        QVERIFY(QFile::link("/dev/zero", path));
#endif
    // Run aside, so that a read that waits fails the test instead of
    // holding it up: after five seconds a writer comes and goes, which ends
    // any wait for one.
    auto load = std::async(std::launch::async, [path]() -> QString {
        // The error is caught inside the thread and returned as text, so no exception crosses the
        // future and the check below compares plain strings.
        try {
            LoadConfiguration(path);
            return QStringLiteral("no error raised");
        } catch (const EFileError& e) {
            return e.Message();
        }
    });
    bool waited = false;
#ifdef Q_OS_UNIX
    if (load.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        waited = true;
        // Opening the FIFO for writing without blocking lets a reader stuck in open carry on; any
        // descriptor obtained is closed at once.
        const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
#endif
    // get comes before any check: a failing QVERIFY returns early, and the future from std::async
    // would then block in its destructor until the load ends.
    const QString message = load.get();
    QVERIFY2(!waited, "the read waited for a writer");
    // This prefix differs from the "Cannot open the configuration" prefix that badFiles checks.
    QCOMPARE(message, QStringLiteral("Cannot open file %1: %2").arg(QDir::toNativeSeparators(path), reason));
}

// The read stops one byte past what the caller takes, whatever the file.
void TestConfigurationFile::readIsCapped()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("twenty.txt");
    QVERIFY(WriteBytes(path, "01234567890123456789"));
    // With a limit of 10 the read returns 11 bytes, one past the limit, so the caller can tell the
    // file is longer. With a limit of 20 the 20-byte file has no 21st byte and comes back whole.
    QCOMPARE(ReadRegularFile(path, 10), QByteArray("01234567890"));
    QCOMPARE(ReadRegularFile(path, 20), QByteArray("01234567890123456789"));
}

QVX_TEST_MAIN(TestConfigurationFile)
#include "tst_configurationfile.moc"
