/*
 * Tests the wizard's pattern and summary logic, against small tables written into a temporary
 * program folder or against definitions built in the test. It checks which patterns a power and
 * polarization pair offers, how a pattern name becomes an image path and which names are refused,
 * the texts the summary shows for a definition, the beam tilt texts, and how the surcharge in an
 * RTF note is restated in the default locale's money format. The locale tests set QLocale's
 * default only around the one conversion and call PinTestLocale straight after it.
 */
#include "core/Errors.h"
#include "wizard/PatternLogic.h"
#include "wizard/SummaryLogic.h"
#include "TestSupport.h"

class TestPatternSummaryLogic : public QObject
{
    Q_OBJECT

private slots:
    void patternNames();
    void missingTablesListNothing();
    void imageFiles_data();
    void imageFiles();
    void summary_data();
    void summary();
    void beamTilt();
    void surchargeNote_data();
    void surchargeNote();
};

// Expected for Low/Horizontal: match rows in file order, and the SK match listed twice keeps both
// entries. NOPE is dropped because Patterns.tbl has no such name. OM yields two entries because
// Patterns.tbl has two OM rows. The "low" row is excluded, so power is matched with case.
void TestPatternSummaryLogic::patternNames()
{
    TProgramFolder program;
    QVERIFY(WriteBytes(program.Data("Patterns.tbl"), "Name|Description|x|Directivity\r\n"
                                                     "OM|Omni|x|1.0\r\nC10R|Cardioid|x|2\r\n"
                                                     "SK|Skull|x|3\r\nOM|Omni again|x|1.1\r\n"));
    QVERIFY(WriteBytes(program.Data("AntennaPatternMatches.tbl"), "Power|Pol|Pattern\r\n"
                                                                  "Low|Horizontal|SK\r\n"
                                                                  "Low|Circular|C10R\r\n"
                                                                  "Low|Horizontal|NOPE\r\n"
                                                                  "Low|Horizontal|OM\r\n"
                                                                  "Low|Horizontal|SK\r\n"
                                                                  "low|Horizontal|C10R\r\n"));
    QCOMPARE(PatternNames("Low", "Horizontal"), QStringList({"SK", "OM", "OM", "SK"}));
    QCOMPARE(PatternNames("Low", "Circular"), QStringList({"C10R"}));
    QCOMPARE(PatternNames("High", "Circular"), QStringList());
    QCOMPARE(PatternCountText(2), QStringLiteral("No. of Patterns Available: 2"));
}

// A fresh folder has neither table. The expected result is an empty list and exactly two reported
// load errors, one per table, rather than an exception.
void TestPatternSummaryLogic::missingTablesListNothing()
{
    TProgramFolder program;
    TLoadErrorCapture errors;
    QCOMPARE(PatternNames("Low", "Horizontal"), QStringList());
    QCOMPARE(errors.Texts.size(), 2);
}

// Accepted names stay a single name inside images/, even with a blank in them. Names with a slash,
// backslash or drive colon are refused, as are "..", and the empty name.
void TestPatternSummaryLogic::imageFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "C10R" << true;
    QTest::newRow("blank inside") << "C 10" << true;
    QTest::newRow("up and out") << "../data/Antennas" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("backslash") << "..\\x" << false;
    QTest::newRow("drive") << "C:x" << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("empty") << "" << false;
}

// With the program in /opt/qvx, "C10R" must map to /opt/qvx/images/C10R.gif. A refused name must
// raise EFileError whose message quotes the name.
void TestPatternSummaryLogic::imageFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    SetExePath("/opt/qvx");
    if (safe) {
        QCOMPARE(PatternImageFile(name), QStringLiteral("/opt/qvx/images/") + name + QStringLiteral(".gif"));
    } else {
        try {
            PatternImageFile(name);
            QFAIL("no error raised");
        } catch (const EFileError& e) {
            QVERIFY(e.Message().contains(u'"' + name + u'"'));
        }
    }
}

// Only a pattern ending in upper-case R gets the reduced rear price. Raising the tilt from 0.5 to
// 1.0 gives $12,500.00, which is 10,900 plus 1,600 (the amount the beam tilt note names), and
// turns M2 into M4 in the part number. An empty pattern leaves nothing between "HS" and "-73".
void TestPatternSummaryLogic::summary_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("tilt");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("partNumber");
    QTest::newRow("list price") << "SK" << 0.5 << " List Price" << "$13,725.00" << "QVX8M2-HSSK-73";
    QTest::newRow("reduced rear") << "SKR" << 0.5 << " Reduced Rear Price" << "$10,900.00"
                                  << "QVX8M2-HSSKR-73";
    QTest::newRow("raised tilt") << "SKR" << 1.0 << " Reduced Rear Price" << "$12,500.00"
                                 << "QVX8M4-HSSKR-73";
    QTest::newRow("lower-case r") << "SKr" << 0.5 << " List Price" << "$13,725.00" << "QVX8M2-HSSKr-73";
    QTest::newRow("no pattern") << "" << 0.5 << " List Price" << "$13,725.00" << "QVX8M2-HS-73";
}

void TestPatternSummaryLogic::summary()
{
    QFETCH(QString, pattern);
    QFETCH(double, tilt);
    TAntennaDefinition def;
    def.Series = "QVX8";
    def.Power = "Medium";
    def.Polarization = "Horizontal";
    def.DefaultBeamTilt = 0.5;
    def.BeamTilt = tilt;
    def.ListPrice = "13725";
    def.ReducedRearPrice = "10900";
    def.BeginChannel = "7";
    def.EndChannel = "9";
    def.Pattern = {pattern, "Skull", "1.4"};
    // Description is only checked against BuildDescription with the same arguments, so the summary
    // is tested for reusing it, not for its wording. BeamTilt always shows two decimals, so 0.5
    // becomes "0.50".
    const TSummaryTexts texts = SummaryTexts(def, 0);
    QTEST(texts.PriceLabel, "label");
    QTEST(texts.Price, "price");
    QTEST(texts.PartNumber, "partNumber");
    QCOMPARE(texts.BeamTilt, QString::number(tilt, 'f', 2));
    QCOMPARE(texts.Series, QStringLiteral("QVX8"));
    QCOMPARE(texts.PowerHandling, QStringLiteral("Medium"));
    QCOMPARE(texts.Description, BuildDescription(def, 0));
}

// The default tilt text drops trailing zeros: 1 gives "1" and 0.5 gives "0.5". Only a zero tilt
// counts as fixed, and text that does not parse raises EConvertError.
void TestPatternSummaryLogic::beamTilt()
{
    QCOMPARE(DefaultBeamTiltText(1), QStringLiteral("1"));
    QCOMPARE(DefaultBeamTiltText(0.5), QStringLiteral("0.5"));
    QCOMPARE(DefaultBeamTiltText(0.75), QStringLiteral("0.75"));
    QVERIFY(BeamTiltIsFixed("0.00"));
    QVERIFY(!BeamTiltIsFixed("0.50"));
    QVERIFY_THROWS_EXCEPTION(EConvertError, BeamTiltIsFixed("x"));
    QCOMPARE(BeamTiltFixedText(), QStringLiteral("A Beam Tilt default value of 0 cannot be modified."));
}

void TestPatternSummaryLogic::surchargeNote_data()
{
    // The note states the surcharge in the same money format as the prices.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QByteArray>("charge");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates)
                           << QByteArray("$1,600.00");
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany)
                           << QByteArray("1.600,00\\u160?$");
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France)
                           << QByteArray("1\\u8239?600,00\\u160?$");
    QTest::newRow("no locale") << QLocale::c() << QByteArray("1600.00$");
}

void TestPatternSummaryLogic::surchargeNote()
{
    QFETCH(QLocale, locale);
    QFETCH(QByteArray, charge);
    const QByteArray rtf = "{\\rtf1 charge of \\b $1600.00\\b0 .\\par}";
    // The default locale is set only for the conversion. PinTestLocale runs before QCOMPARE
    // because a failing comparison returns at once and would otherwise leave the changed locale
    // for the tests after it.
    QLocale::setDefault(locale);
    const QByteArray note = BeamTiltNoteRtf(rtf);
    PinTestLocale();
    QCOMPARE(note, "{\\rtf1 charge of \\b " + charge + "\\b0 .\\par}");

    // The note the program ships carries the amount where it is replaced.
    const QByteArray shipped = ReadBytes(QStringLiteral(QVX_SOURCE_DIR "/ui/texts/page5_note.rtf"));
    // BeamTiltNoteRtf can only restate the amount if the shipped note holds this exact bold
    // "$1600.00". If the text were reworded, the second check would fail here first.
    QVERIFY(shipped.contains("\\b $1600.00\\b0"));
    QLocale::setDefault(locale);
    const QByteArray shippedNote = BeamTiltNoteRtf(shipped);
    PinTestLocale();
    QVERIFY(shippedNote.contains("\\b " + charge + "\\b0"));
}

QVX_TEST_MAIN(TestPatternSummaryLogic)
#include "tst_patternsummarylogic.moc"
