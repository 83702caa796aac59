/*
 * Tests the antenna catalogue logic. LoadMatchingAntennas keeps the Antennas.tbl lines whose Peak
 * rating meets a required kW, and treats arithmetic noise just above a rating as equal to it.
 * LoadUncarriedAntennas returns the other lines, each with a reason. ReadAntennaFields and
 * AntennaGridRow turn a kept line into grid text, and StoreSelectedAntenna copies one line into a
 * TAntennaDefinition. Each test writes the table into the folder made by init. Tests that change
 * the default locale call PinTestLocale before comparing anything.
 */
#include "core/Errors.h"
#include "session/AntennaLogic.h"
#include "TestSupport.h"

namespace {

// Peak ratings of 40, 39.999, 120 and 480 kW sit around the 40 kW cases below. The last line has
// only seven fields, a padded polarization and an RR of x, and the second line has a List of TBD,
// so text that is not a price is also covered.
const QByteArray Catalogue = "Power|Polarization|Series|List|RR|Tilt|Peak|Average\r\n"
                             "Low|Horizontal|QVX4|12500|13500|0.75|40|big\r\n"
                             "Low|Circular|QVX6|TBD|14000|0.50|39.999|1\r\n"
                             "Medium|Horizontal|QVX8|99000|101000|1.00|120|60\r\n"
                             "High| Circular |QVX12|1234567.5|x|0|480\r\n";

} // namespace

class TestAntennaLogic : public QObject
{
    Q_OBJECT

private slots:
    // Each test function gets a new TProgramFolder, so a table written by one test never reaches
    // the next; FProgram->Data names a file inside that folder.
    void init() { FProgram = std::make_unique<TProgramFolder>(); }
    void cleanup() { FProgram.reset(); }
    void matching_data();
    void matching();
    void equalChannelsMeetTheirRating_data();
    void equalChannelsMeetTheirRating();
    void dataNumbersOnEveryHost_data();
    void dataNumbersOnEveryHost();
    void uncarriedAntennas_data();
    void uncarriedAntennas();
    void ratingThatIsNotANumber();
    void missingTableMatchesNothing();
    void gridRows();
    void storeSelected();

private:
    std::unique_ptr<TProgramFolder> FProgram;
};

void TestAntennaLogic::matching_data()
{
    QTest::addColumn<double>("minKw");
    QTest::addColumn<QStringList>("series");
    QTest::newRow("everything at 0") << 0.0 << QStringList{"QVX4", "QVX6", "QVX8", "QVX12"};
    QTest::newRow("equal counts") << 40.0 << QStringList{"QVX4", "QVX8", "QVX12"};
    // A millionth of a kW above 40 already drops QVX4, while 0.0000004 above still keeps it, so
    // the tolerance lies between those two.
    QTest::newRow("a millionth of a kW above") << 40.000001 << QStringList{"QVX8", "QVX12"};
    QTest::newRow("arithmetic noise above is equal") << 40.0000004 << QStringList{"QVX4", "QVX8", "QVX12"};
    QTest::newRow("file order kept") << 100.0 << QStringList{"QVX8", "QVX12"};
    QTest::newRow("nothing") << 1000.0 << QStringList{};
}

void TestAntennaLogic::matching()
{
    QFETCH(double, minKw);
    QFETCH(QStringList, series);
    QVERIFY(WriteBytes(FProgram->Data("Antennas.tbl"), Catalogue));
    TTxtTable matching;
    // A row left from before must be replaced rather than kept, or got would start with an extra
    // entry.
    matching.Rows = {"stale"};
    LoadMatchingAntennas(minKw, matching);
    QStringList got;
    for (qsizetype k = 0; k < matching.RowCount(); ++k)
        got << ReadAntennaFields(matching, k).Series;
    QCOMPARE(got, series);
    // Rows hold the catalogue lines as read, without their CR LF, so the last row plus CR LF
    // appears in the raw bytes.
    if (!series.isEmpty())
        QVERIFY(Catalogue.contains(matching.Rows.last().toLatin1() + "\r\n")); // raw lines
}

void TestAntennaLogic::equalChannelsMeetTheirRating_data()
{
    // n analog channels of 10000 W at 10 % aural make n * n * 10 kW; the
    // arithmetic lands a hair above that for some n (five give
    // 250.00000000000006), which must not cost the antenna rated exactly so.
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("rating");
    QTest::newRow("two, 40 kW") << 2 << "40";
    QTest::newRow("three, 90 kW") << 3 << "90";
    QTest::newRow("five, 250 kW") << 5 << "250";
    QTest::newRow("six, 360 kW") << 6 << "360";
}

void TestAntennaLogic::equalChannelsMeetTheirRating()
{
    QFETCH(int, channels);
    QFETCH(QString, rating);
    // Rated exactly so, a millionth of a kW more, and ten times as much.
    const QByteArray r = rating.toLatin1();
    // Appending .000001 or 0 to r gives r plus a millionth and ten times r; for two channels that
    // is 40, 40.000001 and 400.
    QVERIFY(WriteBytes(FProgram->Data("Antennas.tbl"),
                       "Power|Polarization|Series|List|RR|Tilt|Peak|Average\r\n"
                       "High|Horizontal|QVXA|1|1|0|" + r + "|1\r\n"
                       "High|Horizontal|QVXB|1|1|0|" + r + ".000001|1\r\n"
                       "High|Horizontal|QVXC|1|1|0|" + r + "0|1\r\n"));
    const QList<TChannelPowerRow> rows(
        channels, {QString(), QStringLiteral("Analog"), QStringLiteral("10000"), QStringLiteral("10"), QString()});
    TTxtTable matching;
    LoadMatchingAntennas(CombinedPeakPower(rows), matching);
    QStringList got;
    for (qsizetype k = 0; k < matching.RowCount(); ++k)
        got << ReadAntennaFields(matching, k).Series;
    QCOMPARE(got, QStringList({"QVXA", "QVXB", "QVXC"}));
    // One channel more is more than every rating but the largest.
    LoadMatchingAntennas(CombinedPeakPower(rows + rows.mid(0, 1)), matching);
    // Two channels become three, and 3 * 3 * 10 = 90 kW exceeds 40 and 40.000001 but not 400, so
    // only QVXC stays.
    QCOMPARE(matching.RowCount(), 1);
}

void TestAntennaLogic::dataNumbersOnEveryHost_data()
{
    // The shipped tables write decimals with a point; a table edited by hand
    // on a comma host may use the host's comma.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("tilt");
    QTest::addColumn<QString>("listPrice");
    QTest::addColumn<bool>("readable");
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale fr(QLocale::French, QLocale::France);
    QTest::newRow("en_US") << us << "0.75" << "$12,500.50" << true;
    QTest::newRow("de_DE") << de << "0.75" << "12.500,50\u00a0$" << true;
    QTest::newRow("fr_FR") << fr << "0.75" << "12\u202f500,50\u00a0$" << true;
    QTest::newRow("de_DE, the host's comma") << de << "0,75" << "12.500,50\u00a0$" << true;
    QTest::newRow("en_US, a comma is no decimal") << us << "0,75" << "$12,500.50" << false;
}

void TestAntennaLogic::dataNumbersOnEveryHost()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, tilt);
    QFETCH(QString, listPrice);
    QFETCH(bool, readable);
    // The rating uses the same decimal mark as the tilt, so the comma rows put a comma in the Peak
    // field; LoadMatchingAntennas reads that first and rejects it on en_US with the error checked
    // below.
    const QByteArray rating = tilt == u"0,75" ? "22,5" : "22.5";
    QVERIFY(WriteBytes(FProgram->Data("Antennas.tbl"),
                       "Power|Polarization|Series|List|RR|Tilt|Peak|Average\r\n"
                       "Low|Horizontal|QVX4|12500.5|TBD|"
                           + tilt.toLatin1() + "|" + rating + "|9.9\r\n"));
    // The default locale decides how numbers are read and how money is shown; PinTestLocale
    // restores the test locale before any QCOMPARE, so a failed check cannot leave it changed.
    QLocale::setDefault(locale);
    TTxtTable matching;
    QString error;
    QStringList row;
    TAntennaDefinition def;
    try {
        LoadMatchingAntennas(22.5, matching);
        row = AntennaGridRow(ReadAntennaFields(matching, 0));
        // The row index counts from 1, so here 1 is the only matching row; storeSelected shows 2
        // picking the second row.
        StoreSelectedAntenna(def, matching, 1);
    } catch (const EConvertError& e) {
        error = e.Message();
    }
    PinTestLocale();
    if (!readable) {
        QCOMPARE(error, QStringLiteral("'22,5' is not a valid floating point value"));
        return;
    }
    QCOMPARE(error, QString());
    QCOMPARE(matching.RowCount(), 1); // 22.5 kW rating, 22.5 kW needed
    // List becomes the locale's currency text, while the RR value TBD passes through unchanged.
    QCOMPARE(row[4], listPrice);
    QCOMPARE(row[5], QStringLiteral("TBD"));
    QCOMPARE(def.DefaultBeamTilt, 0.75);
    QCOMPARE(def.ListPrice, QStringLiteral("12500.5")); // stored as read
}

void TestAntennaLogic::uncarriedAntennas_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("combined");
    QTest::addColumn<QStringList>("reasons");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates)
                           << "Combined peak power: 40.000 kW"
                           << QStringList{"Rated 39.999 kW peak; 40.000 kW needed"};
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany)
                           << "Combined peak power: 40,000 kW"
                           << QStringList{"Rated 39,999 kW peak; 40,000 kW needed"};
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France)
                           << "Combined peak power: 40,000 kW"
                           << QStringList{"Rated 39,999 kW peak; 40,000 kW needed"};
}

void TestAntennaLogic::uncarriedAntennas()
{
    // The rest of the catalogue, beside the listing for the same power:
    // together they are every line, each once.
    QFETCH(QLocale, locale);
    QFETCH(QString, combined);
    QFETCH(QStringList, reasons);
    QVERIFY(WriteBytes(FProgram->Data("Antennas.tbl"), Catalogue));
    // Just above 40, only QVX6 at 39.999 falls short; CombinedPeakPowerText shows the total with
    // three decimals in the locale's decimal mark.
    const double total = 40.0000000000001; // arithmetic noise above 40
    QLocale::setDefault(locale);
    const QString text = CombinedPeakPowerText(total);
    const QList<TUncarriedAntenna> rest = LoadUncarriedAntennas(total);
    PinTestLocale();
    QCOMPARE(text, combined);
    QStringList got;
    for (const TUncarriedAntenna& antenna : rest)
        got << antenna.Reason;
    QCOMPARE(got, reasons);
    QCOMPARE(rest[0].Line, QStringLiteral("Low|Circular|QVX6|TBD|14000|0.50|39.999|1"));
    TTxtTable matching;
    LoadMatchingAntennas(total, matching);
    // The matching and uncarried lists split the four catalogue lines between them, here 3 + 1.
    QCOMPARE(matching.RowCount() + rest.size(), 4);
    // At 1000 kW no line is rated high enough, and at 0 every line is.
    QCOMPARE(LoadUncarriedAntennas(1000).size(), 4);
    QCOMPARE(LoadUncarriedAntennas(0).size(), 0);
}

void TestAntennaLogic::ratingThatIsNotANumber()
{
    // Appends a fifth line whose Peak is n/a; even a low threshold of 10 needs every rating read.
    QVERIFY(WriteBytes(FProgram->Data("Antennas.tbl"), Catalogue + "Low|Circular|QVX9|1|1|0|n/a|1\r\n"));
    TTxtTable matching;
    matching.Rows = {"before"};
    try {
        LoadMatchingAntennas(10, matching);
        QFAIL("no error raised");
    } catch (const EConvertError& e) {
        QCOMPARE(e.Message(), QStringLiteral("'n/a' is not a valid floating point value"));
    }
    // The failed load leaves the target table exactly as it was.
    QCOMPARE(matching.Rows, QStringList{"before"});
}

void TestAntennaLogic::missingTableMatchesNothing()
{
    // No Antennas.tbl is written into the fresh folder, so the load reports one error through the
    // capture, without throwing, and yields no rows.
    TLoadErrorCapture errors;
    TTxtTable matching;
    LoadMatchingAntennas(0, matching);
    QCOMPARE(matching.RowCount(), 0);
    QCOMPARE(errors.Texts.size(), 1);
}

void TestAntennaLogic::gridRows()
{
    QVERIFY(WriteBytes(FProgram->Data("Antennas.tbl"), Catalogue));
    TTxtTable matching;
    LoadMatchingAntennas(0, matching);
    // A grid row puts an empty column before the eight fields: List and RR become dollar amounts
    // and the tilt gets a degree sign, while Peak and Average stay as read.
    QCOMPARE(AntennaGridRow(ReadAntennaFields(matching, 0)),
             QStringList({"", "Low", "Horizontal", "QVX4", "$12,500.00", "$13,500.00",
                          QString::fromUtf8("0.75\u00b0"), "40", "big"}));
    QCOMPARE(AntennaGridRow(ReadAntennaFields(matching, 1))[4], QStringLiteral("TBD"));
    // Money texts remembered during one fill are the ones made afresh.
    TMoneyTexts money;
    // The second pass takes each money text from the cache filled by the first, and both passes
    // must equal output made without a cache.
    for (int pass = 0; pass < 2; ++pass)
        for (qsizetype k = 0; k < matching.RowCount(); ++k)
            QCOMPARE(AntennaGridRow(ReadAntennaFields(matching, k), &money),
                     AntennaGridRow(ReadAntennaFields(matching, k)));
    // Fewer than eight fields: the last one present stands for the rest.
    const QStringList short_ = AntennaGridRow(ReadAntennaFields(matching, 3));
    // The blanks around Circular are dropped, and 480, the seventh and last field, also fills the
    // Average column at index 8.
    QCOMPARE(short_[2], QStringLiteral("Circular"));
    QCOMPARE(short_[4], QStringLiteral("$1,234,567.50"));
    QCOMPARE(short_[5], QStringLiteral("x"));
    QCOMPARE(short_[8], QStringLiteral("480"));
    // The header and widths match the nine columns of a grid row.
    QCOMPARE(AntennaGridHeader().size(), 9);
    QCOMPARE(AntennaGridWidths().size(), 9);
    QCOMPARE(AntennaCountText(3), QStringLiteral("Total Antennas: 3"));
}

void TestAntennaLogic::storeSelected()
{
    // Adds a fifth line whose Tilt, steep, is not a number.
    QVERIFY(WriteBytes(FProgram->Data("Antennas.tbl"), Catalogue + "Low|Circular|QVX9|1|2|steep|500|1\r\n"));
    TTxtTable matching;
    LoadMatchingAntennas(0, matching);
    TAntennaDefinition def;
    def.BeamTilt = 2.5; // a tilt chosen for an earlier antenna
    // Index 2 is the second matching row, QVX6, and its default tilt of 0.5 also replaces the
    // earlier 2.5 in BeamTilt.
    StoreSelectedAntenna(def, matching, 2);
    QCOMPARE(def.Series, QStringLiteral("QVX6"));
    QCOMPARE(def.Power, QStringLiteral("Low"));
    QCOMPARE(def.Polarization, QStringLiteral("Circular"));
    QCOMPARE(def.DefaultBeamTilt, 0.5);
    QCOMPARE(def.BeamTilt, 0.5);
    QCOMPARE(def.ListPrice, QStringLiteral("TBD"));
    QCOMPARE(def.ReducedRearPrice, QStringLiteral("14000"));

    // A tilt that is not a number: the first three are already set.
    QVERIFY_THROWS_EXCEPTION(EConvertError, StoreSelectedAntenna(def, matching, 5));
    // Series already names QVX9 when the tilt fails, while DefaultBeamTilt and ListPrice keep
    // QVX6's values, so fields after the tilt are not written.
    QCOMPARE(def.Series, QStringLiteral("QVX9"));
    QCOMPARE(def.DefaultBeamTilt, 0.5);
    QCOMPARE(def.ListPrice, QStringLiteral("TBD"));
}

QVX_TEST_MAIN(TestAntennaLogic)
#include "tst_antennalogic.moc"
