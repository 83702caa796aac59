// What leaves the program for a file or the quoting program is English in
// every interface language: a run with every text translated writes the
// order file and the configuration byte for byte as the run in English does,
// and the configurations replay alike, while what the user reads is
// translated.

#include "core/Errors.h"
#include "exchange/ConfigurationFile.h"
#include "exchange/OrderFile.h"
#include "session/WizardSession.h"
#include "TestSupport.h"

#include <QTranslator>

namespace {

// A language in which every text reads differently: "«text»".
class TMarkedLanguage : public QTranslator
{
public:
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return sourceText ? Marked(QString::fromUtf8(sourceText)) : QString();
    }
    bool isEmpty() const override { return false; }

    static QString Marked(const QString& text) { return u'\u00AB' + text + u'\u00BB'; }
};

// The marked language for the life of the object, when asked for.
class TInterfaceLanguage
{
public:
    explicit TInterfaceLanguage(bool marked) : FInstalled(marked)
    {
        if (FInstalled)
            QVERIFY(QCoreApplication::installTranslator(&FTranslator));
    }
    ~TInterfaceLanguage()
    {
        if (FInstalled)
            QCoreApplication::removeTranslator(&FTranslator);
    }
    TInterfaceLanguage(const TInterfaceLanguage&) = delete;
    TInterfaceLanguage& operator=(const TInterfaceLanguage&) = delete;

private:
    TMarkedLanguage FTranslator;
    bool FInstalled;
};

// The typical run, step by step as the pages take it: channels 7, 8 and 9;
// channel 7 analog at 20000 W with 15 % aural, 8 and 9 digital at 5000 W;
// the medium power, horizontally polarized QVX10; the cardioid C10R; the
// beam tilt raised to 1.
void TypicalRun(TWizardSession& session)
{
    session.Start();
    for (int row : {5, 6, 7})
        session.lbxChannelsClickCheck(row, true);
    QVERIFY(!session.btnNextToSecondPageClick());
    session.grdChannelsCellEdit(TChannelPowerGrid::colFormat, 1, QStringLiteral("Analog"));
    session.grdChannelsCellEdit(TChannelPowerGrid::colPeakVisual, 1, QStringLiteral("20000"));
    session.grdChannelsCellEdit(TChannelPowerGrid::colAural, 1, QStringLiteral("15"));
    for (int row : {2, 3}) {
        session.grdChannelsCellEdit(TChannelPowerGrid::colFormat, row, QStringLiteral("Digital"));
        session.grdChannelsCellEdit(TChannelPowerGrid::colDigitalAverage, row, QStringLiteral("5000"));
    }
    QVERIFY(!session.btnNextToThirdPageClick());
    session.HighlightAntenna(int(FindAntenna(session.AntennaTable(), {"Medium", "Horizontal", "QVX10"})));
    QVERIFY(!session.btnNextToFourthPageClick());
    session.lvPatternsSelectItem(QStringLiteral("C10R"));
    QVERIFY(!session.btnNextToFifthPageClick());
    session.ApplyBeamTilt(1);
}

// The typical run saved on page 5 by an English interface.
QString TypicalConfigurationFile()
{
    return QStringLiteral(QVX_SOURCE_DIR "/tests/data/typical.qvx");
}

const QDateTime Saved(QDate(2026, 12, 13), QTime(8, 0), Qt::UTC);

const QString Description = QStringLiteral(
    "QVX-Series, Medium Power, Horizontally Polarized, 10-bay, Cardioid, reduced rear, with 1.00 "
    "beam tilt, for North American channel(s) 7, 8, 9");

const QByteArray OrderFile = "[HEADER]\r\n"
                             "Company Name=\r\n"
                             "Author=\r\n"
                             "Date=\r\n"
                             "Job Number=\r\n"
                             "File Name=\r\n"
                             "File Path=\r\n"
                             "\r\n"
                             "[SITE 001 RUR]\r\n"
                             "Site Name=\r\n"
                             "Site Number=\r\n"
                             "Ship to City=\r\n"
                             "Ship to State/Province=\r\n"
                             "Ship to Country=\r\n"
                             "1=1|each|QVX10M-H()R|QVX10M4-HSC10R-73|QVX-Series, Medium Power, Horizontally "
                             "Polarized, 10-bay, Cardioid, reduced rear, with 1.00 beam tilt, for North "
                             "American channel(s) 7, 8, 9|28400.00\r\n";

// The file the typical run saves on page 5: the keys in the order JSON
// keeps them, every number a JSON number, the price label without its
// leading blank.
const QByteArray ConfigurationFile =
    "{\n"
    "    \"antenna\": {\n"
    "        \"polarization\": \"Horizontal\",\n"
    "        \"power\": \"Medium\",\n"
    "        \"series\": \"QVX10\"\n"
    "    },\n"
    "    \"beamTilt\": 1,\n"
    "    \"channelPowers\": [\n"
    "        {\n"
    "            \"auralPercent\": 15,\n"
    "            \"channel\": \"7\",\n"
    "            \"digitalAveragePower\": null,\n"
    "            \"format\": \"Analog\",\n"
    "            \"peakVisualPower\": 20000\n"
    "        },\n"
    "        {\n"
    "            \"auralPercent\": null,\n"
    "            \"channel\": \"8\",\n"
    "            \"digitalAveragePower\": 5000,\n"
    "            \"format\": \"Digital\",\n"
    "            \"peakVisualPower\": null\n"
    "        },\n"
    "        {\n"
    "            \"auralPercent\": null,\n"
    "            \"channel\": \"9\",\n"
    "            \"digitalAveragePower\": 5000,\n"
    "            \"format\": \"Digital\",\n"
    "            \"peakVisualPower\": null\n"
    "        }\n"
    "    ],\n"
    "    \"channels\": [\n"
    "        \"7\",\n"
    "        \"8\",\n"
    "        \"9\"\n"
    "    ],\n"
    "    \"formatVersion\": 2,\n"
    "    \"market\": \"North America\",\n"
    "    \"page\": 5,\n"
    "    \"pattern\": \"C10R\",\n"
    "    \"program\": \"QVX-Series PNB\",\n"
    "    \"result\": {\n"
    "        \"amount\": 28400,\n"
    "        \"description\": \"QVX-Series, Medium Power, Horizontally Polarized, 10-bay, Cardioid, "
    "reduced rear, with 1.00 beam tilt, for North American channel(s) 7, 8, 9\",\n"
    "        \"locale\": \"en_US\",\n"
    "        \"partNumber\": \"QVX10M4-HSC10R-73\",\n"
    "        \"price\": \"$28,400.00\",\n"
    "        \"priceLabel\": \"Reduced Rear Price\"\n"
    "    },\n"
    "    \"saved\": \"2026-12-13T08:00:00Z\",\n"
    "    \"selection\": \"channels\"\n"
    "}\n";

} // namespace

class TestFilesEnglish : public QObject
{
    Q_OBJECT

private slots:
    void storedTextsStayEnglish_data();
    void storedTextsStayEnglish();
    void shownTextsAreTranslated();
};

void TestFilesEnglish::storedTextsStayEnglish_data()
{
    QTest::addColumn<bool>("marked");
    QTest::newRow("English") << false;
    QTest::newRow("every text translated") << true;
}

void TestFilesEnglish::storedTextsStayEnglish()
{
    QFETCH(bool, marked);
    TShippedProgram program;
    const TInterfaceLanguage language(marked);
    TLoadErrorCapture errors;

    TWizardSession session;
    TypicalRun(session);
    QCOMPARE(session.Page(), 5);
    const TOrderItem item = session.OrderItem();
    QCOMPARE(item.PartNumber, QStringLiteral("QVX10M4-HSC10R-73"));
    QCOMPARE(item.Description, Description);
    QCOMPARE(item.Price, QStringLiteral("$28,400.00"));

    const QString order = program.Path(QStringLiteral("kestro.rur"));
    WriteOrderFile(order, item.PartNumber, item.Description, item.Price);
    QCOMPARE(ReadBytes(order), OrderFile);

    const QString saved = program.Path(QStringLiteral("typical run.qvx"));
    SaveConfiguration(saved, session.Configuration(Saved));
    QCOMPARE(ReadBytes(saved), ConfigurationFile);

    // The file just saved, and one saved by an English interface long ago
    // (its price label compared with today's), replay to the same result
    // with nothing to report.
    for (const QString& path : {saved, TypicalConfigurationFile()}) {
        TWizardSession replayed;
        const TReplay replay = replayed.Replay(LoadConfiguration(path));
        QCOMPARE(replay.Stop ? replay.Stop->Text() : QString(), QString());
        QCOMPARE(replay.Page, 5);
        QCOMPARE(replay.Differences.size(), 0);
        QCOMPARE(replayed.OrderItem().PartNumber, item.PartNumber);
        QCOMPARE(replayed.OrderItem().Description, item.Description);
        QCOMPARE(replayed.OrderItem().Price, item.Price);
        QCOMPARE(ConfigurationJson(replayed.Configuration(Saved)), ConfigurationFile);
    }
    QCOMPARE(errors.Texts, QStringList());
}

// The same run reads translated where the user reads it: the range box, a
// Next that cannot go on, the summary's price label, what the replay reports.
void TestFilesEnglish::shownTextsAreTranslated()
{
    TShippedProgram program;
    const TInterfaceLanguage language(true);
    const auto m = [](const char* text) { return TMarkedLanguage::Marked(QString::fromUtf8(text)); };

    TWizardSession session;
    session.Start();
    QCOMPARE(session.RangeMessage().Text, m("No range has been \nselected."));
    QCOMPARE(session.btnNextToSecondPageClick()->Text(),
             m("%1: %2").arg(m("channels"), m("none are chosen")));
    QCOMPARE(session.Navigation().Caption(), m("Select Channels"));

    TypicalRun(session);
    QCOMPARE(session.Summary().PriceLabel, QStringLiteral(" Reduced Rear Price"));
    QCOMPARE(session.Summary().ShownPriceLabel, m(" Reduced Rear Price"));
    QCOMPARE(CombinedPeakPowerText(session.CombinedPower()), m("Combined peak power: %1 kW").arg(u"130.151"));

    // A price changed since the file was saved: the difference is named in
    // the interface's words, the amounts are plain numbers.
    QVERIFY(Edit(program.Data(QStringLiteral("Antennas.tbl")), "Medium|Horizontal|QVX10|24800|26800|",
                 "Medium|Horizontal|QVX10|24800|27800|"));
    TWizardSession replayed;
    const TReplay replay = replayed.Replay(LoadConfiguration(TypicalConfigurationFile()));
    QCOMPARE(replay.Differences.size(), 1);
    QCOMPARE(replay.Differences[0].What, m("Price"));
    QCOMPARE(replay.Differences[0].Saved, QStringLiteral("28400.00"));
    QCOMPARE(replay.Differences[0].Now, QStringLiteral("29400.00"));
    QCOMPARE(replayed.OrderItem().Price, QStringLiteral("$29,400.00"));

    // A file that cannot be opened says so in the interface's words; the
    // system's reason is Qt's to translate.
    const QString missing = program.Path(QStringLiteral("missing.qvx"));
    try {
        LoadConfiguration(missing);
        QFAIL("a missing configuration opened");
    } catch (const EFileError& e) {
        const QString text = m("Cannot open file %1: %2").arg(FileErrorPath(missing), QString());
        QVERIFY2(e.Message().startsWith(text.chopped(1)) && e.Message().endsWith(text.back()),
                 qPrintable(e.Message()));
    }
}

QVX_TEST_MAIN(TestFilesEnglish)
#include "tst_filesenglish.moc"
