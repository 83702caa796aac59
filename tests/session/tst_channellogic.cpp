/*
 * Tests the channel logic: loading a market's channel table by index and listing it, checking a
 * channel or frequency selection against a span limit, recording the begin and end channels, and
 * picking the selected rows. FiveChannels supplies a table with a gap between channels 4 and 5,
 * and Checks turns a mark string into per-row check states. Loading failures throw EFileError and
 * leave the target table untouched, and edges that are not whole numbers throw EConvertError.
 */
#include "core/Errors.h"
#include "session/ChannelLogic.h"
#include "TestSupport.h"

using OptText = std::optional<QString>;
// Registers std::optional<QString> so QTest columns and QFETCH can carry a missing frequency as an
// empty optional.
Q_DECLARE_METATYPE(OptText)

namespace {

// Five US channels with the gap between 72 and 76 MHz.
TTxtTable FiveChannels()
{
    TTxtTable table;
    // Each row is channel|low|high in MHz, so rows 0 to 4 are channels 2 to 6.
    table.Rows = {"2|54|60", "3|60|66", "4|66|72", "5|76|82", "6|82|88"};
    return table;
}

QList<bool> Checks(const QString& marks) // "x..x." : rows 0 and 3 checked
{
    QList<bool> checked;
    for (QChar c : marks)
        checked << (c == u'x');
    return checked;
}

} // namespace

class TestChannelLogic : public QObject
{
    Q_OBJECT

private slots:
    void listsFromTheTable();
    void loadFailureChangesNothing();
    void channelRange_data();
    void channelRange();
    void frequencyRange_data();
    void frequencyRange();
    void edgeThatIsNotAWholeNumber();
    void recordChannelRange_data();
    void recordChannelRange();
    void selectedRows_data();
    void selectedRows();
};

void TestChannelLogic::listsFromTheTable()
{
    TProgramFolder folder;
    // The US file has a header line and CR LF endings, and the European one has a differently
    // named header and bare LF; no header appears among the list items.
    QVERIFY(WriteBytes(folder.Data("uschannels.tbl"), "Channel|Low|High\r\n2|54|60\r\n3|60|66\r\n4|66|72\r\n"
                                                      "5|76|82\r\n6|82|88\r\n"));
    QVERIFY(WriteBytes(folder.Data("eurochannels.tbl"), "C|L|H\n21|470|478\n"));
    TTxtTable table;
    // Index 0 loads the US table and 1 the European one, while ChannelFileName(2) names the
    // Australian file.
    LoadChannelTable(table, 0);
    QCOMPARE(ChannelListItems(table),
             QStringList({"2 (54-60 MHz)", "3 (60-66 MHz)", "4 (66-72 MHz)", "5 (76-82 MHz)", "6 (82-88 MHz)"}));
    // Beginning lists each row's low edge and Ending its high edge, gap included.
    const TFrequencyLists lists = LoadFrequencyLists(0);
    QCOMPARE(lists.Beginning, QStringList({"54", "60", "66", "76", "82"}));
    QCOMPARE(lists.Ending, QStringList({"60", "66", "72", "82", "88"}));
    LoadChannelTable(table, 1);
    QCOMPARE(ChannelListItems(table), QStringList({"21 (470-478 MHz)"}));
    QCOMPARE(ChannelFileName(2), QStringLiteral("australianchannels.tbl"));
}

void TestChannelLogic::loadFailureChangesNothing()
{
    TProgramFolder folder;
    TTxtTable table = FiveChannels();
    try {
        // No Australian file was written, so index 2 cannot be opened.
        LoadChannelTable(table, 2);
        QFAIL("no error raised");
    } catch (const EFileError& e) {
        QCOMPARE(e.Message(), QStringLiteral("Cannot open file ") +
                                  QDir::toNativeSeparators(folder.Data("australianchannels.tbl")));
    }
    // The table keeps its previous five rows after the failure.
    QCOMPARE(table.Rows, FiveChannels().Rows);
    QVERIFY_THROWS_EXCEPTION(EFileError, LoadFrequencyLists(2));
}

void TestChannelLogic::channelRange_data()
{
    QTest::addColumn<QString>("marks");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("text");
    // Checked rows span from the first one's low edge to the last one's high edge. Rows 0 and 3
    // give 54 to 82, 28 MHz, which passes; adding row 4 stretches the span to 88, 34 MHz, which
    // fails.
    QTest::newRow("2 and 5: 28 MHz") << "x..x." << true
                                     << "Your current selections are within the valid range.\n\nYou may continue.";
    QTest::newRow("2, 5 and 6: 34 MHz") << "x..xx" << false
                                        << "You have exceeded the valid range.\n\nPlease select a valid range to continue.";
    QTest::newRow("only 3") << ".x..." << true
                            << "Your current selections are within the valid range.\n\nYou may continue.";
    // Nothing checked is invalid as well, but it gets its own Navy message.
    QTest::newRow("none") << "....." << false << "No range has been selected.";
    QTest::newRow("3 to 6: 28 MHz") << ".x..x" << true
                                    << "Your current selections are within the valid range.\n\nYou may continue.";
}

void TestChannelLogic::channelRange()
{
    QFETCH(QString, marks);
    QFETCH(bool, valid);
    QFETCH(QString, text);
    const TRangeCheck check = CheckChannelRange(Checks(marks), FiveChannels());
    QCOMPARE(check.Valid, valid);
    QCOMPARE(check.Message.Text, text);
    // Blue means a valid selection, Navy means nothing chosen, and Red means the span is exceeded.
    QCOMPARE(check.Message.Colour, text.startsWith(u"Your") ? TRangeColour::Blue
                                   : text.startsWith(u"No")  ? TRangeColour::Navy
                                                             : TRangeColour::Red);
    // Channel checks never fill Information.
    QVERIFY(check.Information.isEmpty());
}

void TestChannelLogic::frequencyRange_data()
{
    QTest::addColumn<OptText>("beginning");
    QTest::addColumn<OptText>("ending");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("colour");
    QTest::addColumn<bool>("information");
    const int navy = int(TRangeColour::Navy), blue = int(TRangeColour::Blue), red = int(TRangeColour::Red);
    QTest::newRow("54 to 82") << OptText("54") << OptText("82") << true << blue << false;
    // 54 to 84 is exactly 30 MHz and passes while 54 to 85 fails, so an ending up to 30 MHz above
    // the beginning is accepted.
    QTest::newRow("54 to 84: exactly 30") << OptText("54") << OptText("84") << true << blue << false;
    QTest::newRow("54 to 85: 31") << OptText("54") << OptText("85") << false << red << false;
    QTest::newRow("54 to 88") << OptText("54") << OptText("88") << false << red << false;
    // An empty or reversed range is Red and adds the Information text compared below.
    QTest::newRow("60 to 60") << OptText("60") << OptText("60") << false << red << true;
    QTest::newRow("66 to 60") << OptText("66") << OptText("60") << false << red << true;
    // A missing edge is Navy and invalid, with no Information.
    QTest::newRow("no ending") << OptText("54") << OptText() << false << navy << false;
    QTest::newRow("no beginning") << OptText() << OptText("60") << false << navy << false;
}

void TestChannelLogic::frequencyRange()
{
    QFETCH(OptText, beginning);
    QFETCH(OptText, ending);
    QFETCH(int, colour);
    QFETCH(bool, information);
    const TRangeCheck check = CheckFrequencyRange(beginning, ending);
    QTEST(check.Valid, "valid");
    QCOMPARE(int(check.Message.Colour), colour);
    if (colour == int(TRangeColour::Red))
        QCOMPARE(check.Message.Text,
                 QStringLiteral("You have exceeded the valid.\n\nPlease select a valid range to continue."));
    QCOMPARE(check.Information,
             information ? QStringLiteral("\"Beginning Frequency\" cannot be greater or equal to \"Ending Frequency\".")
                         : QString());
}

void TestChannelLogic::edgeThatIsNotAWholeNumber()
{
    TTxtTable table = FiveChannels();
    // Row 3 is the only checked row, so its low edge of 76.5 is read and must be a whole number.
    table.Rows[3] = "5|76.5|82";
    try {
        CheckChannelRange(Checks("...x."), table);
        QFAIL("no error raised");
    } catch (const EConvertError& e) {
        QCOMPARE(e.Message(), QStringLiteral("'76.5' is not a valid integer value"));
    }
    // A beginning that is not a number throws as well.
    QVERIFY_THROWS_EXCEPTION(EConvertError, CheckFrequencyRange(OptText("x"), OptText("60")));
}

void TestChannelLogic::recordChannelRange_data()
{
    QTest::addColumn<int>("selectionType");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<OptText>("beginning");
    QTest::addColumn<OptText>("ending");
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("end");
    // With channels, begin and end are the first and last checked channels whatever lies between,
    // here 2 and 5.
    QTest::newRow("channels with a gap") << 0 << "x..x." << OptText() << OptText() << "2" << "5";
    QTest::newRow("one channel") << 0 << "..x.." << OptText() << OptText() << "4" << "4";
    // With frequencies the checks are ignored: 60 is channel 3's low edge and 82 is channel 5's
    // high edge.
    QTest::newRow("frequencies") << 1 << "x...." << OptText("60") << OptText("82") << "3" << "5";
}

void TestChannelLogic::recordChannelRange()
{
    QFETCH(int, selectionType);
    QFETCH(QString, marks);
    QFETCH(OptText, beginning);
    QFETCH(OptText, ending);
    TAntennaDefinition def;
    RecordChannelRange(def, quint8(selectionType), Checks(marks), beginning, ending, FiveChannels());
    QTEST(def.BeginChannel, "begin");
    QTEST(def.EndChannel, "end");
}

void TestChannelLogic::selectedRows_data()
{
    QTest::addColumn<int>("selectionType");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<OptText>("beginning");
    QTest::addColumn<OptText>("ending");
    QTest::addColumn<QList<qsizetype>>("rows");
    // Selecting by checks returns only the checked rows, not the rows between them.
    QTest::newRow("only the checked ones") << 0 << "x..x." << OptText() << OptText()
                                           << QList<qsizetype>{0, 3};
    // By frequency, rows 1 to 3 (60 to 82 MHz) lie within the range, while rows 0 and 4 do not.
    QTest::newRow("frequency range") << 1 << "x..x." << OptText("60") << OptText("82")
                                     << QList<qsizetype>{1, 2, 3};
    // 61 to 81 holds only row 2 (66 to 72) whole; rows 1 and 3 each have an edge outside, so a row
    // needs both edges inside the range.
    QTest::newRow("frequency range, edges inside") << 1 << "" << OptText("61") << OptText("81")
                                                   << QList<qsizetype>{2};
}

void TestChannelLogic::selectedRows()
{
    QFETCH(int, selectionType);
    QFETCH(QString, marks);
    QFETCH(OptText, beginning);
    QFETCH(OptText, ending);
    QTEST(SelectedChannelRows(quint8(selectionType), Checks(marks), beginning, ending, FiveChannels()),
          "rows");
}

QVX_TEST_MAIN(TestChannelLogic)
#include "tst_channellogic.moc"
