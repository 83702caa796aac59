// The tables, pictures and sample price list delivered with the program,
// read through the core as the program reads them.

#include "core/KestroLib.h"
#include "exchange/PriceImport.h"
#include "TestSupport.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// Fixed at build time, so the tests read the data, images and samples folders of the source tree,
// not an installed copy.
const QString Source = QStringLiteral(QVX_SOURCE_DIR);

// Load error texts raised while reading are appended to errors, so one list can collect several
// loads and the caller checks it once. The header row is deleted, so row 0 is the first data row
// and RowCount counts data rows only.
TTxtTable Load(const QString& name, QStringList& errors)
{
    TLoadErrorCapture capture;
    TTxtTable table = TTxtTable::CreateFromFile(Source + QStringLiteral("/data/") + name);
    errors += capture.Texts;
    table.DeleteHeader();
    return table;
}

} // namespace

class TestShippedData : public QObject
{
    Q_OBJECT

private slots:
    void channelPlans_data();
    void channelPlans();
    void antennaCatalogue();
    void patternsAndPictures();
    void samplePriceListImports();
};

// Each sample uses the same "channel:low-high" form that channelPlans builds from every row, e.g.
// "2:54-60" is channel 2 from 54 to 60.
void TestShippedData::channelPlans_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("samples"); // "channel:low-high"
    QTest::newRow("US") << "uschannels.tbl" << 35
                        << QStringList{"2:54-60", "4:66-72", "5:76-82", "6:82-88", "7:174-180",
                                       "13:210-216", "14:470-476", "36:602-608"};
    QTest::newRow("Europe") << "eurochannels.tbl" << 49
                            << QStringList{"21:470-478", "22:478-486", "69:854-862"};
    QTest::newRow("Australia") << "australianchannels.tbl" << 31
                               << QStringList{"6:174-181", "9:195-202", "12:223-230", "28:526-533",
                                              "51:687-694"};
}

// Bands must rise without overlap: each low must be at or above the previous row's high, though
// adjacent bands may share an edge, as 5:76-82 and 6:82-88 do. previousHigh starts at 0, so the
// first row only needs a low of 0 or more.
void TestShippedData::channelPlans()
{
    QFETCH(QString, file);
    QFETCH(int, count);
    QFETCH(QStringList, samples);
    QStringList errors;
    const TTxtTable table = Load(file, errors);
    QCOMPARE(errors, QStringList());
    QCOMPARE(table.RowCount(), count);
    QStringList seen;
    int previousHigh = 0;
    for (qsizetype r = 0; r < table.RowCount(); ++r) {
        const int low = StrToInt(table.GetField(r, 2));
        const int high = StrToInt(table.GetField(r, 3));
        StrToInt(table.GetField(r, 1)); // channel numbers are whole numbers
        QVERIFY2(low >= previousHigh && high > low, qPrintable(table.Rows[r]));
        previousHigh = high;
        // The samples are matched against this rebuilt text, so low and high are compared after
        // conversion to integers.
        seen << QStringLiteral("%1:%2-%3").arg(table.GetField(r, 1)).arg(low).arg(high);
    }
    for (const QString& sample : samples)
        QVERIFY2(seen.contains(sample), qPrintable(sample));
}

// Field 1 allows three powers and field 2 two polarizations, so there are at most 3 x 2 = 6 pairs.
// Requiring six distinct pairs means every pair appears in at least one row.
void TestShippedData::antennaCatalogue()
{
    QStringList errors;
    const TTxtTable table = Load(QStringLiteral("Antennas.tbl"), errors);
    QCOMPARE(errors, QStringList());
    QVERIFY(table.RowCount() >= 30);
    QSet<QString> kinds;
    const QRegularExpression series(QStringLiteral("^QVX[0-9]+$"));
    for (qsizetype r = 0; r < table.RowCount(); ++r) {
        const QString row = table.Rows[r];
        QStringList fields;
        table.SplitRow(r, fields);
        QCOMPARE(fields.size(), 8);
        const QString power = table.GetField(r, 1), polarization = table.GetField(r, 2);
        QVERIFY2(QStringList({"Low", "Medium", "High"}).contains(power), qPrintable(row));
        QVERIFY2(QStringList({"Circular", "Horizontal"}).contains(polarization), qPrintable(row));
        QVERIFY2(series.match(table.GetField(r, 3)).hasMatch(), qPrintable(row));
        QVERIFY2(IsNumeric(table.GetField(r, 4)) && IsNumeric(table.GetField(r, 5)), qPrintable(row));
        // The exact double comparison works because 0, 0.5, 0.75 and 1 are exactly representable,
        // so a parsed "0.75" compares equal.
        QVERIFY2(QList<double>({0, 0.5, 0.75, 1}).contains(StrToFloat(table.GetField(r, 6))),
                 qPrintable(row));
        QVERIFY2(StrToFloat(table.GetField(r, 7)) > 0, qPrintable(row));
        kinds.insert(power + u'/' + polarization);
    }
    QCOMPARE(kinds.size(), 6);
}

// Pattern names must be letters and digits only, because each one becomes a file name under
// images/. At least two of them must end in 'R'.
void TestShippedData::patternsAndPictures()
{
    QStringList errors;
    const TTxtTable patterns = Load(QStringLiteral("Patterns.tbl"), errors);
    const TTxtTable matches = Load(QStringLiteral("AntennaPatternMatches.tbl"), errors);
    QCOMPARE(errors, QStringList());
    QVERIFY(patterns.RowCount() >= 12);
    QSet<QString> names;
    int reducedRear = 0;
    const QRegularExpression safeName(QStringLiteral("^[A-Za-z0-9]+$"));
    for (qsizetype r = 0; r < patterns.RowCount(); ++r) {
        const QString name = patterns.GetField(r, 1);
        QVERIFY2(safeName.match(name).hasMatch(), qPrintable(name));
        QVERIFY(!patterns.GetField(r, 2).isEmpty() && !patterns.GetField(r, 4).isEmpty());
        names.insert(name);
        reducedRear += name.endsWith(u'R');
        // A GIF of 125 x 125 pixels: signature, then width and height, little-endian.
        const QByteArray gif = ReadBytes(Source + QStringLiteral("/images/") + name + QStringLiteral(".gif"));
        QVERIFY2(gif.startsWith("GIF89a") || gif.startsWith("GIF87a"), qPrintable(name));
        // A GIF stores its width in bytes 6-7 and its height in bytes 8-9, low byte first. Shift
        // binds tighter than |, so bytes 0x7D, 0x00 give 125 | 0 << 8 = 125.
        QCOMPARE(uchar(gif[6]) | uchar(gif[7]) << 8, 125);
        QCOMPARE(uchar(gif[8]) | uchar(gif[9]) << 8, 125);
    }
    QVERIFY(reducedRear >= 2);

    // The key is the power and polarization from the match table's fields 1 and 2. A set holds the
    // names, so a pattern listed twice for one pair counts once towards the three required.
    QHash<QString, QSet<QString>> offered;
    for (qsizetype r = 0; r < matches.RowCount(); ++r) {
        const QString name = matches.GetField(r, 3);
        QVERIFY2(names.contains(name), qPrintable(matches.Rows[r]));
        offered[matches.GetField(r, 1) + u'/' + matches.GetField(r, 2)].insert(name);
    }
    QCOMPARE(offered.size(), 6);
    for (auto it = offered.cbegin(); it != offered.cend(); ++it)
        QVERIFY2(it.value().size() >= 3, qPrintable(it.key()));
}

// The shipped Antennas.tbl is copied into a temporary program folder, so the import rewrites the
// copy and the source tree is left alone. The final check requires that the copy's bytes changed.
void TestShippedData::samplePriceListImports()
{
    TProgramFolder folder;
    QVERIFY(QFile::copy(Source + QStringLiteral("/data/Antennas.tbl"), folder.Data(QStringLiteral("Antennas.tbl"))));
    const QString sample = Source + QStringLiteral("/samples/M_RUR.dat");
    // Read with its header kept, so every line is tested as a possible heading before the import
    // runs.
    const TTxtTable list = TTxtTable::CreateFromFile(sample);
    int headings = 0;
    for (qsizetype r = 0; r < list.RowCount(); ++r)
        headings += IsPriceHeading(list.GetField(r, 1));
    QCOMPARE(headings, 6);

    TLoadErrorCapture errors;
    const TImportResult result = ImportPrices(sample);
    QCOMPARE(errors.Texts, QStringList());
    QVERIFY(result.Written);
    QCOMPARE(result.PriceLines, 36);
    QVERIFY2(result.FieldsWritten >= 36, qPrintable(QString::number(result.FieldsWritten)));
    QVERIFY(ReadBytes(folder.Data(QStringLiteral("Antennas.tbl"))) !=
            ReadBytes(Source + QStringLiteral("/data/Antennas.tbl")));
}

QVX_TEST_MAIN(TestShippedData)
#include "tst_shippeddata.moc"
