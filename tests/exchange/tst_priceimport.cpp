/*
 * Tests importing a price list into the antenna table. ImportPrices reads the price file and finds
 * blocks under headings that IsPriceHeading accepts. It takes a model code and a price from the
 * lines of each block and writes the prices into matching rows of Antennas.tbl, rewriting the
 * table with CR LF line ends. Each test starts from a fresh program folder that init fills with
 * the LF table. The tests pin which rows change, that a failed import or a bad table leaves the
 * file as it was, and how the shared price list is found from the user's settings.
 */
#include "core/Errors.h"
#include "exchange/PriceImport.h"
#include "TestSupport.h"

#include <QScopeGuard>
#include <QSettings>

namespace {

// Header line, blanks inside fields and LF line ends, so that a rewrite that
// touches more than the price fields shows.
const QByteArray Antennas = "Power|Polarization|Series|List|Reduced Rear|Tilt|Peak|Average\n"
                            "Low|Circular| S1 |100|110|0.50|20|10\n"
                            "Low|Circular|S2|200|210|0.50|30|15\n"
                            "Low|Horizontal|S1|300|310|0.75|20|10\n"
                            "Medium|Circular|S1|400|410|1.00|80|40\n"
                            "Low|Circular|S1| 101 |111|0|25|12\n"
                            "High|Circular|S1|900|910|0|250|120\n"
                            "Low|Horizontal||1|2|0|1|1\n";

// Expected tables are written with LF and turned into CR LF here, matching how the import writes
// them.
QByteArray Crlf(QByteArray text)
{
    return text.replace("\n", "\r\n");
}

// A heading line padded to six fields, then exactly six lines. Missing lines are filled with one
// whose model code field is empty, which the import skips.
QByteArray Block(const char* heading, const QList<QByteArray>& lines)
{
    QByteArray text = QByteArray(heading) + "|||||\r\n";
    for (int i = 0; i < 6; ++i)
        text += (i < lines.size() ? lines[i] : QByteArray("1|each||filler|x|0")) + "\r\n";
    return text;
}

// A line of six fields with the model code third and the price sixth, with blanks around the price
// so that trimming is checked.
QByteArray PriceLine(const char* code, const char* price)
{
    return QByteArray("1|each|") + code + "|text|x| " + price + " ";
}

} // namespace

class TestPriceImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void headings_data();
    void headings();
    void import_data();
    void import();
    void failuresLeaveTheTableAlone_data();
    void failuresLeaveTheTableAlone();
    void missingAntennaTableIsNotCreated();
    void unreadablePriceListRewritesUnchanged();
    void fullDiskKeepsTheOldTable();
    void sharedFolderFromSettings();

private:
    // Both helpers dereference FFolder, so they are valid only between init and cleanup.
    QString AntennaFile() const { return FFolder->Data(QStringLiteral("Antennas.tbl")); }
    QString PriceFile() const { return FFolder->Path(QStringLiteral("M_RUR.dat")); }

    std::unique_ptr<TProgramFolder> FFolder;
};

// Runs before each test function and each data row, so every case starts from the LF table in a
// new folder.
void TestPriceImport::init()
{
    FFolder = std::make_unique<TProgramFolder>();
    QVERIFY(WriteBytes(AntennaFile(), Antennas));
}

void TestPriceImport::cleanup()
{
    FFolder.reset();
}

void TestPriceImport::headings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("heading");
    QTest::newRow("low circular") << "^Low Power, Circularly Polarized^" << true;
    QTest::newRow("low horizontal") << "^Low Power, Horizontally Polarized^" << true;
    QTest::newRow("low reduced rear") << "^Low Power, Horizontally Polarized, Reduced Rear^" << true;
    QTest::newRow("medium circular") << "^Medium Power, Circularly Polarized^" << true;
    QTest::newRow("medium horizontal") << "^Medium Power, Horizontally Polarized^" << true;
    QTest::newRow("medium reduced rear") << "^Medium Power, Horizontally Polarized, Reduced Rear^"
                                         << true;
    // Headings must match exactly, capitals and carets included, and there is no heading for high
    // power.
    QTest::newRow("other capitals") << "^low Power, Circularly Polarized^" << false;
    QTest::newRow("no carets") << "Low Power, Circularly Polarized" << false;
    QTest::newRow("no high power heading") << "^High Power, Circularly Polarized^" << false;
}

void TestPriceImport::headings()
{
    QFETCH(QString, text);
    QFETCH(bool, heading);
    QCOMPARE(IsPriceHeading(text), heading);
}

void TestPriceImport::import_data()
{
    QTest::addColumn<QByteArray>("priceList");
    QTest::addColumn<QByteArray>("expected"); // Antennas.tbl afterwards, LF for CR LF

    // Prices for series S1 to S6, of which only S1 and S2 have Low Circular rows.
    QByteArray six = Block("^Low Power, Circularly Polarized^",
                           {PriceLine("S1L-C()", "1000"), PriceLine("S2L-C()", "2000"),
                            PriceLine("S3L-C()", "3000"), PriceLine("S4L-C()", "4000"),
                            PriceLine("S5L-C()", "5000"), PriceLine("S6L-C()", "6000")});
    QByteArray sixResult = Antennas;
    // Both Low Circular S1 rows get 1000: the one with " S1 " keeps its blanks, and the one with "
    // 101 " loses them. The blanks that PriceLine puts around the price are trimmed.
    sixResult.replace("Low|Circular| S1 |100|", "Low|Circular| S1 |1000|")
        .replace("Low|Circular|S2|200|", "Low|Circular|S2|2000|")
        .replace("Low|Circular|S1| 101 |", "Low|Circular|S1|1000|");
    QTest::newRow("a block of six prices every matching line") << six << sixResult;

    QByteArray rr = Antennas;
    // The R at the end of the code writes the Reduced Rear column, the fifth field, instead of the
    // list price.
    rr.replace("|S1|300|310|", "|S1|300|777|");
    QTest::newRow("R code sets the reduced rear price")
        << Block("^Low Power, Horizontally Polarized, Reduced Rear^", {PriceLine("S1L-H()R", "777")})
        << rr;

    // S1L-H() names low power and horizontal, so the Low Horizontal row changes even though the
    // heading says medium.
    QTest::newRow("the model code decides, not the heading")
        << Block("^Medium Power, Horizontally Polarized^", {PriceLine("S1L-H()", "555")})
        << QByteArray(Antennas).replace("|S1|300|", "|S1|555|");

    QTest::newRow("the last price line wins")
        << Block("^Medium Power, Circularly Polarized^",
                 {PriceLine("S1M-C()", "1"), PriceLine("S1M-C()", "2")})
        << QByteArray(Antennas).replace("|S1|400|", "|S1|2|");

    QTest::newRow("other capitals are no heading")
        << Block("^Medium power, Circularly Polarized^", {PriceLine("S1M-C()", "1")}) << Antennas;

    // Without a heading, no line is read as a price line.
    QTest::newRow("no heading at all") << QByteArray("S1M-C()|x|S1M-C()|x|x|5\r\n") << Antennas;

    // S1H-C() under a medium heading changes the Medium Circular S1 row, while the High row keeps
    // its 900.
    QTest::newRow("a high power antenna never gets a price")
        << Block("^Medium Power, Circularly Polarized^", {PriceLine("S1H-C()", "1")})
        << QByteArray(Antennas).replace("|S1|400|", "|S1|1|");

    // "LC" has no dash, so its series is empty, and the one row with an empty series, Low
    // Horizontal, takes the price.
    QTest::newRow("a code without dash has an empty series")
        << Block("^Low Power, Circularly Polarized^", {PriceLine("LC", "9")})
        << QByteArray(Antennas).replace("Low|Horizontal||1|", "Low|Horizontal||9|");

    QTest::newRow("an empty model code is skipped")
        << Block("^Low Power, Circularly Polarized^", {QByteArray(""), QByteArray("  ")}) << Antennas;

    // The second line is a price line of the first block and also a heading whose block is the six
    // S2 lines after it. S1 Low Horizontal gets 42 and S2 Low Circular gets 43.
    QTest::newRow("a heading among the six starts its own block")
        << QByteArray("^Low Power, Circularly Polarized^\r\n"
                      "^Low Power, Horizontally Polarized^|x|S1L-H()|x|x|42\r\n")
               + QByteArray("a|b|S2L-C()|d|e|43\r\n").repeated(6)
        << QByteArray(Antennas).replace("|S1|300|", "|S1|42|").replace("|S2|200|", "|S2|43|");

    // Prices are copied as text, so "TBD" lands in the table unchanged.
    QTest::newRow("a price that is not a number is copied")
        << Block("^Low Power, Circularly Polarized^", {PriceLine("S2L-C()", "TBD")})
        << QByteArray(Antennas).replace("|S2|200|", "|S2|TBD|");
}

void TestPriceImport::import()
{
    QFETCH(QByteArray, priceList);
    QFETCH(QByteArray, expected);
    // Two lines come before the price list, so no block starts at the first line.
    QVERIFY(WriteBytes(PriceFile(), QByteArray("Price list\r\n\r\n") + priceList));
    TLoadErrorCapture errors;
    const TImportResult result = ImportPrices(PriceFile());
    QVERIFY(result.Written);
    QCOMPARE(errors.Texts, QStringList());
    QCOMPARE(ReadBytes(AntennaFile()), Crlf(expected));
}

void TestPriceImport::failuresLeaveTheTableAlone_data()
{
    QTest::addColumn<QByteArray>("priceList");
    QTest::addColumn<QByteArray>("antennas");
    QTest::addColumn<QString>("message");
    const QByteArray lc = Block("^Low Power, Circularly Polarized^", {PriceLine("S1L-C()", "5")});
    // The price list has nine lines, indexes 0 to 8. The second heading, at index 7, needs six
    // lines after it, and index 9 is the first one past the end.
    QTest::newRow("a block cut short by the end of the file")
        << lc + "^Low Power, Circularly Polarized^\r\nS1L-C()\r\n" << Antennas
        << "List index out of bounds (9)";
    // The heading is the second of two lines, so the first line of its block, index 2, does not
    // exist.
    QTest::newRow("a heading on the last line")
        << QByteArray("x\r\n^Low Power, Circularly Polarized^") << Antennas
        << "List index out of bounds (2)";
    // The added row "Low|Circular|S1" matches but has only three fields, so the price column,
    // index 3, is out of range.
    QTest::newRow("a matching line with too few fields")
        << lc << QByteArray(Antennas).append("Low|Circular|S1\n") << "List index out of bounds (3)";
    // Index 4 is the Reduced Rear column, one past the end of a row of four fields.
    QTest::newRow("a reduced rear price for a line of four fields")
        << Block("^Low Power, Horizontally Polarized, Reduced Rear^", {PriceLine("S1L-H()R", "5")})
        << QByteArray(Antennas).append("Low|Horizontal|S1|7\n") << "List index out of bounds (4)";
}

void TestPriceImport::failuresLeaveTheTableAlone()
{
    QFETCH(QByteArray, priceList);
    QFETCH(QByteArray, antennas);
    QFETCH(QString, message);
    QVERIFY(WriteBytes(AntennaFile(), antennas));
    QVERIFY(WriteBytes(PriceFile(), priceList));
    try {
        ImportPrices(PriceFile());
        QFAIL("no error raised");
    } catch (const EListError& e) {
        QCOMPARE(e.Message(), message);
    }
    // The table bytes are compared exactly as written, LF ends included, so any rewrite at all
    // would show.
    QCOMPARE(ReadBytes(AntennaFile()), antennas);
}

void TestPriceImport::missingAntennaTableIsNotCreated()
{
    QVERIFY(QFile::remove(AntennaFile()));
    QVERIFY(WriteBytes(PriceFile(), Block("^Low Power, Circularly Polarized^", {})));
    TLoadErrorCapture errors;
    // With the table missing nothing is written: one error names Antennas.tbl, and the file is not
    // created.
    QVERIFY(!ImportPrices(PriceFile()).Written);
    QCOMPARE(errors.Texts.size(), 1);
    QVERIFY(errors.Texts[0].contains(QStringLiteral("Antennas.tbl")));
    QVERIFY(!QFile::exists(AntennaFile()));

    // A NUL byte would cut the rest of the table off when it is written back.
    const QByteArray withNul = Antennas + QByteArray("\0tail\n", 6);
    QVERIFY(WriteBytes(AntennaFile(), withNul));
    QVERIFY(!ImportPrices(PriceFile()).Written);
    // The capture keeps earlier errors, so the NUL error is the second text.
    QCOMPARE(errors.Texts.size(), 2);
    QVERIFY(errors.Texts[1].contains(QStringLiteral("NUL")));
    QCOMPARE(ReadBytes(AntennaFile()), withNul);
}

void TestPriceImport::unreadablePriceListRewritesUnchanged()
{
    TLoadErrorCapture errors;
    // The price list cannot be read. The error is reported, but the table is still rewritten, with
    // only its line ends changing to CR LF.
    const TImportResult result = ImportPrices(FFolder->Path(QStringLiteral("nowhere/M_RUR.dat")));
    QVERIFY(result.Written);
    QCOMPARE(errors.Texts.size(), 1);
    QVERIFY(errors.Texts[0].startsWith(QStringLiteral("Error loading \"")));
    QCOMPARE(ReadBytes(AntennaFile()), Crlf(Antennas));
}

void TestPriceImport::fullDiskKeepsTheOldTable()
{
#ifdef Q_OS_UNIX
    // A large table whose rewrite does not fit: the old file stays whole.
    QByteArray big = Antennas;
    // 2000 lines of 35 bytes add 70000 bytes, far above the 4096-byte limit.
    for (int i = 0; i < 2000; ++i)
        big += "Low|Circular|S2|200|210|0.50|30|15\n";
    QVERIFY(WriteBytes(AntennaFile(), big));
    QVERIFY(WriteBytes(PriceFile(), Block("^Low Power, Circularly Polarized^",
                                          {PriceLine("S2L-C()", "123456")})));
    try {
        // Declared inside the try block, so the limit's scope ends before the reads below.
        TFileSizeLimit limit(4096);
        ImportPrices(PriceFile());
        QFAIL("no error raised");
    } catch (const EFileError& e) {
        QVERIFY2(e.Message().contains(QDir::toNativeSeparators(AntennaFile())), qPrintable(e.Message()));
    }
    QCOMPARE(ReadBytes(AntennaFile()), big);
    // Only the table is left in the data folder; no partly written file stays beside it.
    QCOMPARE(QDir(DataPath).entryList(QDir::Files), QStringList{QStringLiteral("Antennas.tbl")});
#else
    QSKIP("needs a file size limit");
#endif
}

void TestPriceImport::sharedFolderFromSettings()
{
#ifdef Q_OS_WIN
    // The native settings are the registry itself, which QSettings::setPath
    // does not move: the value is written to the real key of the current
    // user, as the quoting program writes it (a folder with backslashes), and
    // whatever value was there before is put back.
    const QString key = QStringLiteral("HKEY_CURRENT_USER\\Software\\Telvar\\Common Files");
    // The earlier value, if any, is read first so that the guard can put it back or remove the
    // key.
    const QVariant saved = QSettings(key, QSettings::NativeFormat).value(QStringLiteral("Path"));
    const auto restore = qScopeGuard([&] {
        QSettings settings(key, QSettings::NativeFormat);
        if (saved.isValid())
            settings.setValue(QStringLiteral("Path"), saved);
        else
            settings.remove(QStringLiteral("Path"));
    });
    // Starts with no value, so the first checks see an empty path.
    QSettings(key, QSettings::NativeFormat).remove(QStringLiteral("Path"));
    const QString folder = QDir::toNativeSeparators(FFolder->Dir.path());
#else
    // On other systems the native user settings are redirected into the test folder, so the user's
    // real settings are never touched.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FFolder->Path(QStringLiteral("config")));
    const QString folder = FFolder->Dir.path();
#endif
    QCOMPARE(ReadCommonFilesPath(), QString());
    // With no folder set there is no shared price list.
    QCOMPARE(SharedPriceListFile(), QString());
    {
#ifdef Q_OS_WIN
        QSettings settings(key, QSettings::NativeFormat);
#else
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Telvar"),
                           QStringLiteral("Common Files"));
#endif
        settings.setValue(QStringLiteral("Path"), folder);
    }
#ifndef Q_OS_WIN
    // The value lands in a file named after the organization and application, under the redirected
    // path.
    QVERIFY(QFile::exists(FFolder->Path(QStringLiteral("config/Telvar/Common Files.conf"))));
#endif
    QCOMPARE(ReadCommonFilesPath(), folder);
    // The folder is set but holds no price list file yet, so the result is still empty.
    QCOMPARE(SharedPriceListFile(), QString()); // no M_RUR.dat there yet
    QVERIFY(WriteBytes(PriceFile(), "x\r\n"));
    // The result may use native separators, so it is converted back before the comparison.
    QCOMPARE(QDir::fromNativeSeparators(SharedPriceListFile()), PriceFile());
}

QVX_TEST_MAIN(TestPriceImport)
#include "tst_priceimport.moc"
