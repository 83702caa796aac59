/*
 * Checks the core library's pricing and naming functions: part numbers and beam-tilt codes, price
 * texts with the 1600 charge for a changed tilt, number and money parsing under several host
 * locales, descriptions, pattern lookup in Patterns.tbl, part-code decoding, program paths and
 * combined peak power. Most tests start from Example(), a fixed antenna definition, change one
 * field and compare the text the function returns. Tests that call QLocale::setDefault restore the
 * pinned locale with PinTestLocale before their first check. A failing check returns from the slot
 * and would otherwise leave the changed locale for later tests.
 */
#include "core/Errors.h"
#include "core/KestroLib.h"
#include "TestSupport.h"

#include <QDir>

namespace {

// The made-up antenna used in the worked examples: QVX8, medium power,
// horizontal, pattern N45R, channels 21 to 23.
TAntennaDefinition Example()
{
    // A definition whose beam tilt equals its default, so no tilt charge applies. From it, the
    // European part number is QVX8M4-HSN45R-21E3, where 4 is the code for a 1.00 tilt.
    TAntennaDefinition def;
    def.Series = QStringLiteral("QVX8");
    def.Power = QStringLiteral("Medium");
    def.DefaultBeamTilt = 1.0;
    def.BeamTilt = 1.0;
    def.Polarization = QStringLiteral("Horizontal");
    def.BeginChannel = QStringLiteral("21");
    def.EndChannel = QStringLiteral("23");
    def.ListPrice = QStringLiteral("13725");
    def.ReducedRearPrice = QStringLiteral("12500");
    def.Pattern = {QStringLiteral("N45R"), QStringLiteral("Skull, reduced rear"), QStringLiteral("1.2")};
    return def;
}

// Rows with an empty channel. Fields follow the order channel, format, then three power fields:
// Analog fills the first two of these and Digital only the last.
TChannelPowerRow Analog(const QString& peak, const QString& aural)
{
    return {QString(), QStringLiteral("Analog"), peak, aural, QString()};
}

TChannelPowerRow Digital(const QString& average)
{
    return {QString(), QStringLiteral("Digital"), QString(), QString(), average};
}

} // namespace

// Each private slot is a test, and a slot ending in _data supplies its rows.
class TestKestroLib : public QObject
{
    Q_OBJECT

private slots:
    void partNumber_data();
    void partNumber();
    void beamTiltCode_data();
    void beamTiltCode();
    void channelThatIsNotANumberRaises();
    void price_data();
    void price();
    void hostConventions_data();
    void hostConventions();
    void dataNumbers_data();
    void dataNumbers();
    void moneyReadsBack();
    void description_data();
    void description();
    void regionalLocaleName_data();
    void regionalLocaleName();
    void moneyLocale_data();
    void moneyLocale();
    void lookupPattern();
    void lookupPatternMissingTable();
    void decodePart_data();
    void decodePart();
    void numbers_data();
    void numbers();
    void strToIntAndFloatErrors();
    void firstLastChecked_data();
    void firstLastChecked();
    void paths();
    void combinedPeakPower_data();
    void combinedPeakPower();
    void powerErrors_data();
    void powerErrors();
};

// Rows change one field of Example() and give the market number. After the dash come the begin
// channel, the market's suffix (E, A or none) and a final digit, which disappears when the end
// channel is not above the begin. A value the code does not know puts ERROR into that place of the
// number instead of raising.
void TestKestroLib::partNumber_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("market");
    QTest::addColumn<QString>("partNumber");
    QTest::newRow("worked example, Europe") << "" << "" << 1 << "QVX8M4-HSN45R-21E3";
    QTest::newRow("North America has no suffix") << "" << "" << 0 << "QVX8M4-HSN45R-213";
    QTest::newRow("Australia") << "" << "" << 2 << "QVX8M4-HSN45R-21A3";
    // A market number with no suffix of its own gives the same number as North America.
    QTest::newRow("unknown market") << "" << "" << 7 << "QVX8M4-HSN45R-213";
    QTest::newRow("single channel, Europe") << "EndChannel" << "21" << 1 << "QVX8M4-HSN45R-21";
    QTest::newRow("end below begin") << "EndChannel" << "20" << 1 << "QVX8M4-HSN45R-21";
    QTest::newRow("low power") << "Power" << "Low" << 1 << "QVX8L4-HSN45R-21E3";
    QTest::newRow("high power") << "Power" << "High" << 1 << "QVX8H4-HSN45R-21E3";
    // Only "Medium" with its capital is recognised; "medium" yields ERROR in the power place.
    QTest::newRow("power is case-sensitive") << "Power" << "medium" << 1 << "QVX8ERROR4-HSN45R-21E3";
    QTest::newRow("circular") << "Polarization" << "Circular" << 1 << "QVX8M4-CSN45R-21E3";
    QTest::newRow("unknown polarization") << "Polarization" << "Vertical" << 1
                                          << "QVX8M4-ERRORSN45R-21E3";
    // 0.30 is not a quarter step, so the tilt code becomes ERROR.
    QTest::newRow("tilt 0.30") << "BeamTilt" << "0.30" << 1 << "QVX8MERROR-HSN45R-21E3";
}

void TestKestroLib::partNumber()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(int, market);
    QFETCH(QString, partNumber);
    TAntennaDefinition def = Example();
    // Only the named field changes; rows with an empty field test the example as it is.
    if (field == u"EndChannel")
        def.EndChannel = value;
    else if (field == u"Power")
        def.Power = value;
    else if (field == u"Polarization")
        def.Polarization = value;
    else if (field == u"BeamTilt")
        def.BeamTilt = value.toDouble();
    QCOMPARE(BuildPartNumber(def, quint8(market)), partNumber);
}

// Each valid tilt is a multiple of 0.25 from 0 to 3. Its code is four times the tilt, except 0,
// which gives 1: 2.25 gives 9 and 3.00 gives 12. Off-step, larger or negative tilts give ERROR.
void TestKestroLib::beamTiltCode_data()
{
    QTest::addColumn<double>("tilt");
    QTest::addColumn<QString>("code");
    QTest::newRow("0") << 0.0 << "1";
    QTest::newRow("0.25") << 0.25 << "1";
    QTest::newRow("0.50") << 0.5 << "2";
    QTest::newRow("1.00") << 1.0 << "4";
    QTest::newRow("2.25") << 2.25 << "9";
    QTest::newRow("2.50") << 2.5 << "10";
    QTest::newRow("3.00") << 3.0 << "12";
    QTest::newRow("0.30") << 0.3 << "ERROR";
    QTest::newRow("3.25") << 3.25 << "ERROR";
    QTest::newRow("-0.25") << -0.25 << "ERROR";
}

void TestKestroLib::beamTiltCode()
{
    QFETCH(double, tilt);
    QFETCH(QString, code);
    QCOMPARE(BeamTiltCode(tilt), code);
}

// A channel that is not a whole number raises EConvertError rather than writing ERROR, and the
// description raises the same way.
void TestKestroLib::channelThatIsNotANumberRaises()
{
    TAntennaDefinition def = Example();
    def.BeginChannel = QStringLiteral("9A");
    try {
        BuildPartNumber(def, 2);
        QFAIL("no error raised");
    } catch (const EConvertError& e) {
        QCOMPARE(e.Message(), QStringLiteral("'9A' is not a valid integer value"));
    }
    QVERIFY_THROWS_EXCEPTION(EConvertError, BuildDescription(def, 2));
}

// Any tilt other than the default adds 1600, whether raised or lowered: 13725 + 1600 = 15325. The
// price text is trimmed and read with a decimal point only. Letters, blanks, grouping commas and
// "nan" give ERROR, even with a tilt change.
void TestKestroLib::price_data()
{
    QTest::addColumn<QString>("price");
    QTest::addColumn<double>("defaultTilt");
    QTest::addColumn<double>("tilt");
    QTest::addColumn<QString>("text");
    QTest::newRow("standard tilt") << "13725" << 0.5 << 0.5 << "$13,725.00";
    QTest::newRow("raised tilt costs 1600") << "13725" << 0.5 << 0.75 << "$15,325.00";
    QTest::newRow("any change costs 1600") << "13725" << 0.5 << 3.0 << "$15,325.00";
    QTest::newRow("lowered tilt too") << "13725" << 0.5 << 0.0 << "$15,325.00";
    // 999.999 is kept as read; only the two-decimal format rounds it to $1,000.00.
    QTest::newRow("fraction rounds in the format") << "999.999" << 0.0 << 0.0 << "$1,000.00";
    QTest::newRow("blanks around") << " 12500 " << 0.0 << 0.0 << "$12,500.00";
    QTest::newRow("letters") << "TBD" << 0.0 << 0.0 << "ERROR";
    QTest::newRow("letters with a tilt change") << "TBD" << 0.0 << 1.0 << "ERROR";
    QTest::newRow("empty") << "" << 0.0 << 0.0 << "ERROR";
    QTest::newRow("blank") << "   " << 0.0 << 0.0 << "ERROR";
    QTest::newRow("thousands separator") << "12,500" << 0.0 << 0.0 << "ERROR";
    QTest::newRow("nan") << "nan" << 0.0 << 0.0 << "ERROR";
}

void TestKestroLib::price()
{
    QFETCH(QString, price);
    QFETCH(double, defaultTilt);
    QFETCH(double, tilt);
    QFETCH(QString, text);
    TAntennaDefinition def = Example();
    def.DefaultBeamTilt = defaultTilt;
    def.BeamTilt = tilt;
    def.ListPrice = price;
    // The same text goes into both prices and into PriceText, so all three routes must agree.
    def.ReducedRearPrice = price;
    QCOMPARE(ListPriceText(def), text);
    QCOMPARE(ReducedRearPriceText(def), text);
    QCOMPARE(PriceText(def, price), text);
}

void TestKestroLib::hostConventions_data()
{
    // Prices in the data files are written with a decimal point; a table
    // edited by hand on a comma host may carry the host's comma instead.
    // Money is dollars everywhere, in the host's way of writing money.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("listPrice");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("raisedPrice");
    QTest::addColumn<QString>("tiltText"); // in the description: the same on every host
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale fr(QLocale::French, QLocale::France);
    QTest::newRow("en_US") << us << "12500.5" << "$12,500.50" << "$14,100.50" << "0.75";
    // A US host does not read the comma as a decimal, so the price is ERROR.
    QTest::newRow("en_US, comma is no decimal") << us << "12500,5" << "ERROR" << "ERROR" << "0.75";
    QTest::newRow("de_DE, point from the data")
        << de << "12500.5" << "12.500,50\u00a0$" << "14.100,50\u00a0$" << "0.75";
    QTest::newRow("de_DE, the host's comma") << de << "12500,5" << "12.500,50\u00a0$"
                                             << "14.100,50\u00a0$" << "0.75";
    // Under German conventions "12.500" is 12.5, not twelve thousand five hundred: 12,50 $, and
    // with the tilt raised 12.5 + 1600 = 1.612,50 $.
    QTest::newRow("de_DE, a point is never grouping")
        << de << "12.500" << "12,50\u00a0$" << "1.612,50\u00a0$" << "0.75";
    QTest::newRow("fr_FR") << fr << "12500.5" << "12\u202f500,50\u00a0$"
                           << "14\u202f100,50\u00a0$" << "0.75";
    // The C locale writes no grouping and puts the sign after the amount with no space.
    QTest::newRow("no locale (C)") << QLocale::c() << "12500.5" << "12500.50$" << "14100.50$"
                                   << "0.75";
}

void TestKestroLib::hostConventions()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, listPrice);
    QFETCH(QString, price);
    QFETCH(QString, raisedPrice);
    QFETCH(QString, tiltText);
    QLocale::setDefault(locale);
    TAntennaDefinition def = Example();
    def.ListPrice = listPrice;
    // Equal tilts give the plain price; moving to 1.0 below adds the 1600.
    def.DefaultBeamTilt = def.BeamTilt = 0.75;
    const QString standard = ListPriceText(def);
    const QString tilt = BeamTiltText(def.BeamTilt);
    def.BeamTilt = 1.0;
    const QString raised = ListPriceText(def);
    PinTestLocale();
    QCOMPARE(standard, price);
    QCOMPARE(raised, raisedPrice);
    QCOMPARE(tilt, tiltText);
}

void TestKestroLib::dataNumbers_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<double>("value");
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale fr(QLocale::French, QLocale::France);
    // Rows that hold under every host: a point is always the decimal and blanks around are
    // allowed, while letters, empty text, infinity and two points fail.
    for (const QLocale& l : {us, de, fr}) {
        const QByteArray n = l.name().toLatin1();
        QTest::newRow(n + " point") << l << " 22.5 " << true << 22.5;
        QTest::newRow(n + " whole") << l << "40" << true << 40.0;
        QTest::newRow(n + " signed, exponent") << l << "-1.5e3" << true << -1500.0;
        QTest::newRow(n + " letters") << l << "n/a" << false << 0.0;
        QTest::newRow(n + " empty") << l << "" << false << 0.0;
        QTest::newRow(n + " inf") << l << "inf" << false << 0.0;
        QTest::newRow(n + " two points") << l << "1.2.3" << false << 0.0;
    }
    // A comma counts as the decimal only where the host writes it so. Where the comma groups, or
    // where grouping is mixed in, the text is rejected.
    QTest::newRow("en_US comma groups, rejected") << us << "22,5" << false << 0.0;
    QTest::newRow("de_DE host comma") << de << "22,5" << true << 22.5;
    QTest::newRow("fr_FR host comma") << fr << "0,75" << true << 0.75;
    QTest::newRow("de_DE grouped, rejected") << de << "1.234,5" << false << 0.0;
}

void TestKestroLib::dataNumbers()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QFETCH(double, value);
    QLocale::setDefault(locale);
    // -1 marks the value untouched; it is checked only when the text is numeric.
    double got = -1;
    const bool ok = TryDataStrToFloat(text, got);
    QString error;
    // The throwing form must agree with the Try form: no error for numbers, and for other texts a
    // message quoting the text.
    try {
        DataStrToFloat(text);
    } catch (const EConvertError& e) {
        error = e.Message();
    }
    PinTestLocale();
    QCOMPARE(ok, numeric);
    if (numeric) {
        QCOMPARE(got, value);
        QCOMPARE(error, QString());
    } else {
        QCOMPARE(error, QStringLiteral("'%1' is not a valid floating point value").arg(text));
    }
}

void TestKestroLib::moneyReadsBack()
{
    // Every locale Qt knows: the amount of a shown price is found again, so
    // that the order file gets it whatever the host's way of writing money.
    const QList<double> amounts = {0, 0.5, 1600, 12500.5, 37500, 1234567.89, -5, -12500.25};
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // Guards against a short locale list, with which the loop would prove little.
    QVERIFY(locales.size() > 100);
    QStringList failures;
    for (const QLocale& locale : locales) {
        QLocale::setDefault(locale);
        for (double amount : amounts) {
            const QString text = CurrencyText(amount);
            // 1e99 is none of the amounts, so a value left unchanged counts as a failure.
            double back = 1e99;
            if (!TryMoneyAmount(text, back) || back != amount)
                failures << QStringLiteral("%1: %2 shown as \"%3\" read back as %4")
                                .arg(locale.name()).arg(amount).arg(text).arg(back);
        }
    }
    PinTestLocale();
    // Shows only the first ten failures.
    QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 10).join(u'\n')));
    double amount = 0;
    // Texts that are not money: ERROR, nothing, a bare sign, a bare number without the sign, a
    // doubled sign and unbalanced brackets.
    for (const char* text : {"ERROR", "", "$", "12500", "$$5", "($5", "5)$"})
        QVERIFY2(!TryMoneyAmount(QString::fromLatin1(text), amount), text);
}

void TestKestroLib::description_data()
{
    QTest::addColumn<int>("market");
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("ending");
    // Europe and Australia append their letter to each channel in the range, while North America
    // lists plain numbers.
    QTest::newRow("Europe, three channels") << 1 << "21" << "23"
                                            << "for European channel(s) 21E, 22E, 23E";
    QTest::newRow("North America") << 0 << "21" << "22" << "for North American channel(s) 21, 22";
    QTest::newRow("one Australian channel") << 2 << "7" << "7" << "for Australian channel(s) 7A";
    // With the end below the begin, no channel is listed.
    QTest::newRow("end below begin") << 0 << "8" << "7" << "for North American channel(s) ";
    // With market 9, no market words are written and the channel list follows "beam tilt"
    // directly.
    QTest::newRow("unknown market") << 9 << "7" << "8" << "beam tilt7, 8";
}

void TestKestroLib::description()
{
    QFETCH(int, market);
    QFETCH(QString, begin);
    QFETCH(QString, end);
    QFETCH(QString, ending);
    TAntennaDefinition def = Example();
    def.BeginChannel = begin;
    def.EndChannel = end;
    const QString text = BuildDescription(def, quint8(market));
    // The bay count comes from the series: QVX8 gives 8-bay here and QVX12 gives 12-bay below.
    QVERIFY2(text.startsWith(QStringLiteral("QVX-Series, Medium Power, Horizontally Polarized, 8-bay, "
                                            "Skull, reduced rear, with 1.00 beam tilt")),
             qPrintable(text));
    QVERIFY2(text.endsWith(ending), qPrintable(text));

    def.Polarization = QStringLiteral("Circular");
    def.Series = QStringLiteral("QVX12");
    def.BeamTilt = 0.75;
    const QString other = BuildDescription(def, quint8(market));
    QVERIFY2(other.startsWith(QStringLiteral("QVX-Series, Medium Power, Circulary Polarized, 12-bay, "
                                             "Skull, reduced rear, with 0.75 beam tilt")),
             qPrintable(other));
    // Polarization is matched case-sensitively; "circular" puts ERROR in its place.
    def.Polarization = QStringLiteral("circular");
    QVERIFY(BuildDescription(def, 0).contains(QStringLiteral(", ERROR, 12-bay")));

    // The description is the same on every host: the tilt with a point
    // under German conventions too.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // 1.5 is written with two decimals and a point, although the German default would write a
    // comma.
    def.BeamTilt = 1.5;
    const QString german = BuildDescription(def, quint8(market));
    PinTestLocale();
    QVERIFY2(german.contains(QStringLiteral(", with 1.50 beam tilt")), qPrintable(german));
}

// The regional settings as the environment names them on Linux, apart from
// the display language.
void TestKestroLib::regionalLocaleName_data()
{
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcNumeric");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("name");
    // LC_ALL wins over LC_NUMERIC, which wins over LANG, and the encoding and any modifier are cut
    // off. C, POSIX and nothing set give an empty name.
    QTest::newRow("LANG") << QString() << QString() << QStringLiteral("de_DE.UTF-8") << QStringLiteral("de_DE");
    QTest::newRow("LC_NUMERIC over LANG")
        << QString() << QStringLiteral("fr_FR.UTF-8") << QStringLiteral("en_US.UTF-8") << QStringLiteral("fr_FR");
    QTest::newRow("LC_ALL over both") << QStringLiteral("es_ES.UTF-8") << QStringLiteral("fr_FR.UTF-8")
                                      << QStringLiteral("en_US.UTF-8") << QStringLiteral("es_ES");
    QTest::newRow("a modifier") << QString() << QString() << QStringLiteral("de_DE@euro") << QStringLiteral("de_DE");
    QTest::newRow("the C locale") << QString() << QString() << QStringLiteral("C.UTF-8") << QString();
    QTest::newRow("POSIX") << QStringLiteral("POSIX") << QString() << QStringLiteral("de_DE.UTF-8") << QString();
    QTest::newRow("nothing set") << QString() << QString() << QString() << QString();
}

void TestKestroLib::regionalLocaleName()
{
    QFETCH(QString, lcAll);
    QFETCH(QString, lcNumeric);
    QFETCH(QString, lang);
    QFETCH(QString, name);
    QCOMPARE(RegionalLocaleName(lcAll, lcNumeric, lang), name);
}

// Money in the host's own locale follows the regional settings' locale: Qt
// on Linux would take the place of the sign from the display language. A
// locale the program was given stays as it is.
void TestKestroLib::moneyLocale_data()
{
    QTest::addColumn<QLocale>("host");
    QTest::addColumn<bool>("hostIsSystem");
    QTest::addColumn<QString>("regional");
    QTest::addColumn<QString>("money");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Where the host locale is the system's own, money follows the regional name: an English host
    // with German regional settings writes 28.400,00 $.
    QTest::newRow("host's own, German regional settings") << english << true << QStringLiteral("de_DE")
                                                          << QStringLiteral("28.400,00\u00A0$");
    QTest::newRow("host's own, US regional settings") << QLocale(QLocale::German, QLocale::Germany) << true
                                                      << QStringLiteral("en_US") << QStringLiteral("$28,400.00");
    // A locale given to the program keeps its own money format whatever the regional settings.
    QTest::newRow("a locale given, not the host's") << english << false << QStringLiteral("de_DE")
                                                    << QStringLiteral("$28,400.00");
    QTest::newRow("no regional settings named") << english << true << QString() << QStringLiteral("$28,400.00");
}

void TestKestroLib::moneyLocale()
{
    QFETCH(QLocale, host);
    QFETCH(bool, hostIsSystem);
    QFETCH(QString, regional);
    QFETCH(QString, money);
    // A French system makes the host differ from it, so the host counts as a given locale.
    const QLocale system = hostIsSystem ? host : QLocale(QLocale::French, QLocale::France);
    QCOMPARE(MoneyLocaleFor(host, system, regional).toCurrencyString(28400.0, QStringLiteral("$"), 2), money);
}

void TestKestroLib::lookupPattern()
{
    TProgramFolder folder;
    // A header row, a name that appears twice, padded fields and a row with only two fields.
    QVERIFY(WriteBytes(folder.Data(QStringLiteral("Patterns.tbl")),
                       "Name|Description|Note|Directivity\r\n"
                       "N45|Peanut| x |1.5\r\n"
                       "N45R|Skull|x|1.2\r\n"
                       "N45R|Skull, second| y | 1.3 \r\n"
                       "S3|Short\r\n"));
    const TPatternInfo twice = LookupPattern(QStringLiteral("N45R"));
    QCOMPARE(twice.Name, QStringLiteral("N45R"));
    QCOMPARE(twice.Description, QStringLiteral("Skull, second")); // the last row wins
    // Fields are trimmed: " 1.3 " becomes "1.3".
    QCOMPARE(twice.Directivity, QStringLiteral("1.3"));
    // A row with fewer than four fields gives its last field as directivity.
    QCOMPARE(LookupPattern(QStringLiteral("S3")).Directivity, QStringLiteral("Short"));
    // Names match exactly; the header line is not a pattern.
    const TPatternInfo given{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    // Matching is case-sensitive; with no match, the second argument comes back unchanged.
    const TPatternInfo none = LookupPattern(QStringLiteral("n45r"), given);
    QCOMPARE(none.Name, given.Name);
    QCOMPARE(none.Description, given.Description);
    // The header row's first field is not taken as a pattern name.
    QCOMPARE(LookupPattern(QStringLiteral("Name")).Name, QString());
}

void TestKestroLib::lookupPatternMissingTable()
{
    // Collects the load errors reported while the capture lives.
    TLoadErrorCapture errors;
    TProgramFolder folder;
    // The fresh folder has no Patterns.tbl, so the lookup returns an empty name and reports
    // exactly one error naming the table.
    QCOMPARE(LookupPattern(QStringLiteral("N45")).Name, QString());
    QCOMPARE(errors.Texts.size(), 1);
    QVERIFY(errors.Texts[0].contains(QStringLiteral("Patterns.tbl")));
}

void TestKestroLib::decodePart_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("power");
    QTest::addColumn<QString>("polarization");
    QTest::addColumn<QString>("series");
    QTest::addColumn<bool>("reducedRear");
    // Series is the text before the dash. An L gives Low power and other letters Medium, so H also
    // means Medium. C gives Circular and any other letter Horizontal. A final upper-case R marks
    // reduced rear, while a lower-case r does not.
    QTest::newRow("low circular") << "QVX8L-C()" << "Low" << "Circular" << "QVX8" << false;
    QTest::newRow("medium horizontal reduced rear") << "X12M-H()R" << "Medium" << "Horizontal"
                                                    << "X12" << true;
    QTest::newRow("H power letter means medium") << "QVX8H-C()" << "Medium" << "Circular" << "QVX8"
                                                 << false;
    QTest::newRow("any other polarization letter") << "QVX8L-V()" << "Low" << "Horizontal"
                                                   << "QVX8" << false;
    // Codes without a dash, or with it among the first two characters, still decode without error
    // and with an empty series.
    QTest::newRow("no dash") << "LC" << "Low" << "Horizontal" << "" << false;
    QTest::newRow("no dash, C first") << "CR" << "Medium" << "Circular" << "" << true;
    QTest::newRow("dash first") << "-C" << "Medium" << "Circular" << "" << false;
    QTest::newRow("dash second") << "L-C" << "Low" << "Circular" << "" << false;
    QTest::newRow("ends in dash") << "QVX8L-" << "Low" << "Horizontal" << "QVX8" << false;
    QTest::newRow("lower-case r") << "QVX8L-C()r" << "Low" << "Circular" << "QVX8" << false;
    // Empty input gives empty texts rather than defaults.
    QTest::newRow("empty") << "" << "" << "" << "" << false;
}

void TestKestroLib::decodePart()
{
    QFETCH(QString, code);
    const TDecodedPart part = DecodePart(code);
    QTEST(part.Power, "power");
    QTEST(part.Polarization, "polarization");
    QTEST(part.Series, "series");
    QTEST(part.ReducedRear, "reducedRear");
}

void TestKestroLib::numbers_data()
{
    // Blanks and tabs around the text, signs and exponents are accepted. Grouping, nan, infinity,
    // overflow, two numbers and trailing units are refused.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::newRow("0") << "0" << true;
    QTest::newRow("-5") << "-5" << true;
    QTest::newRow("2.5 with blanks") << " 2.5 " << true;
    QTest::newRow("1E3") << "1E3" << true;
    QTest::newRow("tab around") << "\t7\t" << true;
    QTest::newRow("abc") << "abc" << false;
    QTest::newRow("thousands separator") << "1,000" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks") << "   " << false;
    QTest::newRow("nan") << "nan" << false;
    QTest::newRow("inf") << "inf" << false;
    QTest::newRow("overflow") << "1e999" << false;
    QTest::newRow("two numbers") << "1 2" << false;
    QTest::newRow("trailing letters") << "12kW" << false;
}

void TestKestroLib::numbers()
{
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QCOMPARE(IsNumeric(text), numeric);
    if (numeric)
        QCOMPARE(StrToFloat(text), TrimControl(text).toDouble());
    else
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToFloat(text));
}

void TestKestroLib::strToIntAndFloatErrors()
{
    QCOMPARE(StrToInt(QStringLiteral(" 21 ")), 21);
    QCOMPARE(StrToInt(QStringLiteral("-3")), -3);
    // 3000000000 exceeds a 32-bit int and is refused like fractions, exponents and grouping, each
    // with the same message form.
    for (const char* bad : {"", "2.5", "1e3", "x", "3000000000", "1,000"}) {
        try {
            StrToInt(QString::fromLatin1(bad));
            QFAIL(bad);
        } catch (const EConvertError& e) {
            QCOMPARE(e.Message(), QStringLiteral("'%1' is not a valid integer value").arg(QLatin1String(bad)));
        }
    }
    try {
        StrToFloat(QStringLiteral("abc"));
        QFAIL("no error raised");
    } catch (const EConvertError& e) {
        QCOMPARE(e.Message(), QStringLiteral("'abc' is not a valid floating point value"));
    }
}

void TestKestroLib::firstLastChecked_data()
{
    QTest::addColumn<QList<bool>>("checked");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // First and Last are -1 when nothing is checked, the empty list included.
    QTest::newRow("none") << QList<bool>{false, false} << -1 << -1;
    QTest::newRow("empty list") << QList<bool>{} << -1 << -1;
    QTest::newRow("one") << QList<bool>{false, true, false} << 1 << 1;
    QTest::newRow("gap") << QList<bool>{true, false, false, true, false} << 0 << 3;
}

void TestKestroLib::firstLastChecked()
{
    QFETCH(QList<bool>, checked);
    const TFirstLast fl = FirstLastChecked(checked);
    QTEST(fl.First, "first");
    QTEST(fl.Last, "last");
}

void TestKestroLib::paths()
{
    // A trailing separator is added, and data/ and images/ sit under the program folder.
    SetExePath(QStringLiteral("/opt/qvx"));
    QCOMPARE(ExePath, QStringLiteral("/opt/qvx/"));
    QCOMPARE(DataPath, QStringLiteral("/opt/qvx/data/"));
    QCOMPARE(ImagesPath, QStringLiteral("/opt/qvx/images/"));
    QCOMPARE(MarketSuffix(0), QString());
    QCOMPARE(MarketSuffix(1), QStringLiteral("E"));
    QCOMPARE(MarketSuffix(2), QStringLiteral("A"));
    // Markets other than 0, 1 and 2 give back the second argument.
    QCOMPARE(MarketSuffix(3, QStringLiteral("kept")), QStringLiteral("kept"));
    // The paths are global, so they are reset to the running program's folder before later tests
    // use them.
    KestroLibInitialize();
    QCOMPARE(ExePath, QCoreApplication::applicationDirPath() + u'/');
}

void TestKestroLib::combinedPeakPower_data()
{
    QTest::addColumn<QList<TChannelPowerRow>>("rows");
    QTest::addColumn<double>("kw");
    // No rows give 0 without error.
    QTest::newRow("no rows") << QList<TChannelPowerRow>{} << 0.0;
    QTest::newRow("one digital 1000 W") << QList<TChannelPowerRow>{Digital("1000")} << 2.297935867;
    // An analog channel at 10 % aural comes out as exactly its peak: 10000 W gives 10 kW.
    QTest::newRow("analog at 10 % is its peak") << QList<TChannelPowerRow>{Analog("10000", "10")}
                                                << 10.0;
    QTest::newRow("analog at 20 %") << QList<TChannelPowerRow>{Analog("10000", "20")}
                                    << 11.428571428571429;
    // Two 10 kW analog channels combine to 40 kW, not to their plain sum of 20.
    QTest::newRow("two analog give exactly 40 kW")
        << QList<TChannelPowerRow>{Analog("10000", "10"), Analog("10000", "10")} << 40.0;
    QTest::newRow("analog plus digital")
        << QList<TChannelPowerRow>{Analog("10000", "10"), Digital("1000")} << 21.88529393270298;
    // The analog peak is rounded to whole watts first: 1500.4 gives 1.500 kW and 1500.6 gives
    // 1.501 kW.
    QTest::newRow("fraction of peak visual rounds down")
        << QList<TChannelPowerRow>{Analog("1500.4", "10")} << 1.5;
    QTest::newRow("fraction of peak visual rounds up")
        << QList<TChannelPowerRow>{Analog("1500.6", "10")} << 1.501;
    // A digital average is not rounded: 1500.5 W scales the 1000 W result by 1.5005.
    QTest::newRow("digital keeps its fraction") << QList<TChannelPowerRow>{Digital("1500.5")}
                                                << 2.297935867 * 1.5005;
    QTest::newRow("zero digital") << QList<TChannelPowerRow>{Digital("0"), Digital("0")} << 0.0;
    // Only the exact text "Analog" is analog. "analog" is read as digital, so its non-numeric peak
    // and aural do no harm.
    QTest::newRow("other format texts count as digital")
        << QList<TChannelPowerRow>{{QString(), QStringLiteral("analog"), QStringLiteral("x"),
                                    QStringLiteral("x"), QStringLiteral("1000")}}
        << 2.297935867;
}

void TestKestroLib::combinedPeakPower()
{
    QFETCH(QList<TChannelPowerRow>, rows);
    QFETCH(double, kw);
    const double total = CombinedPeakPower(rows);
    // QCOMPARE on doubles allows a tiny error, so this row uses == to require 40.0 exactly.
    if (QTest::currentDataTag() == QByteArrayLiteral("two analog give exactly 40 kW"))
        QVERIFY(total == 40.0); // exact, so that an antenna rated 40 is listed
    else
        QCOMPARE(total, kw);
}

void TestKestroLib::powerErrors_data()
{
    QTest::addColumn<QList<TChannelPowerRow>>("rows");
    QTest::addColumn<QString>("message");
    // Negative powers, and analog values beyond a 32-bit int or not numeric, fail with fixed
    // messages. A non-numeric digital average fails with the conversion message quoting it.
    QTest::newRow("negative power") << QList<TChannelPowerRow>{Digital("-5")}
                                    << "Invalid floating point operation";
    QTest::newRow("negative analog") << QList<TChannelPowerRow>{Analog("-100", "10")}
                                     << "Invalid floating point operation";
    QTest::newRow("beyond 32 bits") << QList<TChannelPowerRow>{Analog("3000000000", "10")}
                                    << "Invalid variant type conversion";
    QTest::newRow("aural not a number") << QList<TChannelPowerRow>{Analog("100", "x")}
                                        << "Invalid variant type conversion";
    QTest::newRow("digital not a number") << QList<TChannelPowerRow>{Digital("x")}
                                          << "'x' is not a valid floating point value";
}

void TestKestroLib::powerErrors()
{
    QFETCH(QList<TChannelPowerRow>, rows);
    QFETCH(QString, message);
    try {
        CombinedPeakPower(rows);
        QFAIL("no error raised");
    } catch (const Exception& e) {
        QCOMPARE(e.Message(), message);
    }
}

QVX_TEST_MAIN(TestKestroLib)
#include "tst_kestrolib.moc"
