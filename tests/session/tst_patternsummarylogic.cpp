/*
 * Tests the logic that reads the pattern tables and pictures and builds the page-5 summary texts.
 * Several tests make a throwaway program folder with TProgramFolder and write tables or picture
 * files into it before each call, so the functions run against real files on disk. Failures are
 * checked through EFileError and EConvertError messages or through TLoadErrorCapture. The one test
 * that changes the default locale pins the test locale again before it compares anything.
 */
#include "core/Errors.h"
#include "session/PatternLogic.h"
#include "session/SummaryLogic.h"
#include "TestSupport.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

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
    void pictureByTheTablesBytes_data();
    void pictureByTheTablesBytes();
    void gifCompleteness_data();
    void gifCompleteness();
    void shippedPicturesAreWhole();
    void surchargeNote_data();
    void surchargeNote();
};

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
    // NOPE has no row in Patterns.tbl, so it drops out. The lower-case "low" row does not match
    // "Low". OM comes back twice because Patterns.tbl has two OM rows: names are neither merged
    // nor deduplicated, and they keep the order of the matches table.
    QCOMPARE(PatternNames("Low", "Horizontal"), QStringList({"SK", "OM", "OM", "SK"}));
    QCOMPARE(PatternNames("Low", "Circular"), QStringList({"C10R"}));
    QCOMPARE(PatternNames("High", "Circular"), QStringList());
    QCOMPARE(PatternCountText(2), QStringLiteral("No. of Patterns Available: 2"));
}

void TestPatternSummaryLogic::missingTablesListNothing()
{
    TProgramFolder program;
    TLoadErrorCapture errors;
    QCOMPARE(PatternNames("Low", "Horizontal"), QStringList());
    // With neither table present, the lookup gives an empty list instead of throwing, and two load
    // errors are recorded.
    QCOMPARE(errors.Texts.size(), 2);
}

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

void TestPatternSummaryLogic::imageFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    SetExePath("/opt/qvx");
    if (safe) {
        // An accepted name, blanks included, becomes images/NAME.gif under the executable path set
        // above. For example, "C10R" gives /opt/qvx/images/C10R.gif.
        QCOMPARE(PatternImageFile(name), QStringLiteral("/opt/qvx/images/") + name + QStringLiteral(".gif"));
    } else {
        try {
            PatternImageFile(name);
            QFAIL("no error raised");
        } catch (const EFileError& e) {
            // A rejected name must appear in the error message inside double quotes; the empty
            // name shows as "".
            QVERIFY(e.Message().contains(u'"' + name + u'"'));
        }
    }
}

void TestPatternSummaryLogic::summary_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("tilt");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("partNumber");
    // The label starts with a blank. A pattern ending in a capital R takes the reduced rear price,
    // while a lower-case r does not. A tilt other than the 0.5 default adds 1600 to the price
    // (10900 + 1600 = 12500) and turns M2 into M4 in the part number. An empty pattern leaves
    // nothing between "-HS" and "-73".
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
    const TSummaryTexts texts = SummaryTexts(def, 0);
    QTEST(texts.PriceLabel, "label");
    QTEST(texts.Price, "price");
    QTEST(texts.PartNumber, "partNumber");
    // The tilt is shown with two decimals, so 1.0 becomes "1.00".
    QCOMPARE(texts.BeamTilt, QString::number(tilt, 'f', 2));
    QCOMPARE(texts.Series, QStringLiteral("QVX8"));
    QCOMPARE(texts.PowerHandling, QStringLiteral("Medium"));
    QCOMPARE(texts.Description, BuildDescription(def, 0));
}

void TestPatternSummaryLogic::beamTilt()
{
    // The default tilt text drops trailing zeros. BeamTiltIsFixed reads a text and holds only for
    // zero; a text that is not a number throws EConvertError.
    QCOMPARE(DefaultBeamTiltText(1), QStringLiteral("1"));
    QCOMPARE(DefaultBeamTiltText(0.5), QStringLiteral("0.5"));
    QCOMPARE(DefaultBeamTiltText(0.75), QStringLiteral("0.75"));
    QVERIFY(BeamTiltIsFixed("0.00"));
    QVERIFY(!BeamTiltIsFixed("0.50"));
    QVERIFY_THROWS_EXCEPTION(EConvertError, BeamTiltIsFixed("x"));
    QCOMPARE(BeamTiltFixedText(), QStringLiteral("A Beam Tilt default value of 0 cannot be modified."));
}

namespace {

// A 2 x 2 GIF, drawn by hand: black, white / white, black.
const QByteArray TinyGif("GIF89a\x02\x00\x02\x00\x80\x00\x00"  // screen, 2-colour table
                         "\x00\x00\x00\xff\xff\xff"              // the colours
                         "\x2c\x00\x00\x00\x00\x02\x00\x02\x00\x00" // picture, 2 x 2
                         "\x02\x03\x44\x02\x05\x00"              // LZW: clear 0 1 1 0 end
                         "\x3b",
                         36);

// Used to make a picture whose headers declare more lines than its pixel data holds. For example,
// WithHeight(TinyGif, 3) declares 3 lines over data for 2.
QByteArray WithHeight(QByteArray gif, char height)
{
    gif[8] = height;  // screen
    gif[26] = height; // picture
    return gif;
}

} // namespace

void TestPatternSummaryLogic::pictureByTheTablesBytes_data()
{
    // The tables are 8-bit text; a pattern name with an accent is found
    // whether its picture's file name has the table's bytes or the UTF-8 of
    // the table's characters.
    QTest::addColumn<QByteArray>("tableName");
    QTest::addColumn<QByteArray>("fileName");
    QTest::addColumn<bool>("found");
    QTest::newRow("Latin-1 in both") << QByteArray("Caf\xe9R") << QByteArray("Caf\xe9R") << true;
    QTest::newRow("UTF-8 in both") << QByteArray("Caf\xc3\xa9R") << QByteArray("Caf\xc3\xa9R") << true;
    QTest::newRow("Latin-1 table, UTF-8 file") << QByteArray("Caf\xe9R") << QByteArray("Caf\xc3\xa9R")
                                               << true;
    QTest::newRow("ASCII") << QByteArray("C10R") << QByteArray("C10R") << true;
    QTest::newRow("no such picture") << QByteArray("Caf\xe9R") << QByteArray("Cafe") << false;
}

void TestPatternSummaryLogic::pictureByTheTablesBytes()
{
#ifndef Q_OS_UNIX
    QSKIP("file names of raw bytes are made with the POSIX calls");
#else
    QFETCH(QByteArray, tableName);
    QFETCH(QByteArray, fileName);
    QFETCH(bool, found);
    TProgramFolder program;
    QVERIFY(WriteBytes(program.Data("Patterns.tbl"), "Name|Description|x|Directivity\r\n" + tableName
                                                         + "|Accented|x|2\r\n"));
    QVERIFY(WriteBytes(program.Data("AntennaPatternMatches.tbl"),
                       "Power|Pol|Pattern\r\nLow|Horizontal|" + tableName + "\r\n"));
    // The path is joined as bytes through QFile::encodeName, and the file is made with ::open.
    // This lets the name keep the row's raw bytes, which a QString path would re-encode.
    const QByteArray path = QFile::encodeName(ImagesPath) + fileName + ".gif";
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, TinyGif.constData(), TinyGif.size()), TinyGif.size());
    ::close(fd);

    // Whatever the encoding, exactly one name comes out of the tables. The row's outcome then
    // rests only on ReadPatternPicture finding the file.
    const QStringList names = PatternNames(QStringLiteral("Low"), QStringLiteral("Horizontal"));
    QCOMPARE(names.size(), 1);
    if (found) {
        try {
            QCOMPARE(ReadPatternPicture(names[0]).Bytes, TinyGif);
        } catch (const EFileError& e) {
            QFAIL(qPrintable(e.Message()));
        }
    } else {
        try {
            ReadPatternPicture(names[0]);
            QFAIL("no error raised");
        } catch (const EFileError& e) {
            // The message names the path built from the decoded name, written with native
            // separators.
            QCOMPARE(e.Message(), QStringLiteral("Cannot open file ")
                                      + QDir::toNativeSeparators(ImagesPath + names[0] + ".gif"));
        }
    }
#endif
}

void TestPatternSummaryLogic::gifCompleteness_data()
{
    QTest::addColumn<QByteArray>("gif");
    QTest::addColumn<QString>("reason");
    const QString cut = QStringLiteral("the file ends before its picture is complete");
    // An empty reason means complete. Only the final trailer byte may be missing. Any cut before
    // it is reported, and so is a header that declares more lines than the data holds.
    QTest::newRow("whole") << TinyGif << QString();
    QTest::newRow("trailer missing, picture whole") << TinyGif.left(35) << QString();
    QTest::newRow("last block end missing") << TinyGif.left(34) << cut;
    QTest::newRow("inside the pixel data") << TinyGif.left(32) << cut;
    QTest::newRow("inside the picture header") << TinyGif.left(24) << cut;
    QTest::newRow("inside the colour table") << TinyGif.left(15) << cut;
    QTest::newRow("signature only") << TinyGif.left(6) << cut;
    QTest::newRow("more lines in the header than in the data")
        << WithHeight(TinyGif, 3) << QStringLiteral("its picture data ends after 2 of 3 lines");
    QTest::newRow("end code after one line")
        << QByteArray(TinyGif).replace(QByteArray("\x44\x02\x05", 3), QByteArray("\x44\x0a\x00", 3))
        << QStringLiteral("its picture data ends after 1 of 2 lines");
    // Bytes that are not a GIF also give an empty reason, leaving the complaint to the picture
    // reader.
    QTest::newRow("not a GIF: the reader's own message") << QByteArray("\x89PNG\r\n") << QString();
}

void TestPatternSummaryLogic::gifCompleteness()
{
    QFETCH(QByteArray, gif);
    QFETCH(QString, reason);
    QCOMPARE(GifIncompleteReason(gif), reason);
}

void TestPatternSummaryLogic::shippedPicturesAreWhole()
{
    // Real pictures, with real LZW data: whole as shipped, incomplete when
    // cut anywhere inside their pixel data.
    const QDir images(QStringLiteral(QVX_SOURCE_DIR "/images"));
    const QStringList files = images.entryList({QStringLiteral("*.gif")}, QDir::Files);
    QVERIFY(files.size() >= 5);
    for (const QString& file : files) {
        const QByteArray gif = ReadBytes(images.filePath(file));
        QVERIFY2(GifIncompleteReason(gif).isEmpty(), qPrintable(file));
        // Each shipped picture is cut at half, at three quarters and at three bytes short of its
        // end, and every cut must be reported incomplete.
        for (const qsizetype size : {gif.size() / 2, gif.size() * 3 / 4, gif.size() - 3})
            QVERIFY2(!GifIncompleteReason(gif.left(size)).isEmpty(),
                     qPrintable(QStringLiteral("%1 cut to %2 bytes").arg(file).arg(size)));
    }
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
    // The C locale uses no grouping and no space before the symbol.
    QTest::newRow("no locale") << QLocale::c() << QByteArray("1600.00$");
}

void TestPatternSummaryLogic::surchargeNote()
{
    QFETCH(QLocale, locale);
    QFETCH(QByteArray, charge);
    const QByteArray rtf = "{\\rtf1 charge of \\b $1600.00\\b0 .\\par}";
    // BeamTiltNoteRtf formats the surcharge by the default locale, so the row's locale is set only
    // around the call. PinTestLocale comes before QCOMPARE because a failing QCOMPARE returns at
    // once and would leave the row's locale set for later tests.
    QLocale::setDefault(locale);
    const QByteArray note = BeamTiltNoteRtf(rtf);
    PinTestLocale();
    QCOMPARE(note, "{\\rtf1 charge of \\b " + charge + "\\b0 .\\par}");

    // The note the program ships carries the amount where it is replaced.
    const QByteArray shipped = ReadBytes(QStringLiteral(QVX_SOURCE_DIR "/ui/texts/page5_note.rtf"));
    // The shipped note must contain this exact text, since only that text is replaced.
    QVERIFY(shipped.contains("\\b $1600.00\\b0"));
    QLocale::setDefault(locale);
    const QByteArray shippedNote = BeamTiltNoteRtf(shipped);
    PinTestLocale();
    QVERIFY(shippedNote.contains("\\b " + charge + "\\b0"));
}

QVX_TEST_MAIN(TestPatternSummaryLogic)
#include "tst_patternsummarylogic.moc"
