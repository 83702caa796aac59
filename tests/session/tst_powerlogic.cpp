/*
 * Tests the page-2 channel power grid. The tests cover rows built from the chosen channels, the
 * format rule that fills and locks cells when Format is set, the completeness check, and the
 * combined peak power taken from the rows. Each test works on a TChannelPowerGrid directly. It
 * copies the grid's edit event by setting a cell's Value and then calling ApplyChannelFormat for
 * that cell.
 */
#include "session/PowerLogic.h"
#include "TestSupport.h"

namespace {

// A row as "Format|Peak|Aural|Digital"; a locked (grey, read-only) cell is
// written in brackets.
QString Dump(const TChannelPowerGrid& grid, int row)
{
    QStringList cells;
    // Column 1 holds the channel label and is left out. The four cells that remain show that Cols
    // is 5, so an empty row dumps as "|||".
    for (int c = 2; c <= TChannelPowerGrid::Cols; ++c) {
        const TPowerCell& cell = grid.At(c, row);
        cells << (cell.Locked ? u'[' + cell.Text() + u']' : cell.Text());
    }
    return cells.join(u'|');
}

} // namespace

class TestPowerLogic : public QObject
{
    Q_OBJECT

private slots:
    void buildRows();
    void edits_data();
    void edits();
    void auralIsTheWholeNumberTen();
    void rowsForThePowerSum();
};

void TestPowerLogic::buildRows()
{
    TTxtTable channels;
    channels.Rows = {"21|470|478|extra", "22|478|486", "23|486|494", "24|494|502"};
    TTxtTable selected;
    selected.Rows = {"old"};
    TChannelPowerGrid grid;
    grid.SetRows(7);
    grid.At(3, 1).Value = QStringLiteral("typed before");
    grid.At(5, 1).Locked = true;
    // Indexes 0 to 2 pick the rows for channels 21 to 23, and their whole lines replace what
    // selected held. The grid shrinks from 7 rows to 3, and the earlier typed value and lock are
    // gone. Column 1 shows each channel followed by E.
    BuildChannelPowerRows(channels, {0, 1, 2}, 1, selected, grid);
    QCOMPARE(selected.Rows, QStringList({"21|470|478|extra", "22|478|486", "23|486|494"}));
    QCOMPARE(grid.Rows(), 3);
    for (int r = 1; r <= 3; ++r) {
        QCOMPARE(grid.At(1, r).Text(), QString::number(20 + r) + u'E');
        QCOMPARE(Dump(grid, r), QStringLiteral("|||"));
    }
    QVERIFY(!AllChannelRowsComplete(grid));

    BuildChannelPowerRows(channels, {}, 0, selected, grid);
    QCOMPARE(grid.Rows(), 0);
    QVERIFY(!AllChannelRowsComplete(grid)); // no rows: never complete
}

// Each step puts a value into a cell of row 1 or 2 ("row:col=value") and
// applies the format rule to that cell, as the grid's edit event does.
void TestPowerLogic::edits_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("row1");
    QTest::addColumn<bool>("complete"); // with row 2 complete as digital 1000 W
    QTest::newRow("new row") << QStringList{} << "|||" << false;
    // Analog fills Aural with 10 and locks Digital. Digital empties and locks Peak and Aural but
    // keeps a Digital value typed before it.
    QTest::newRow("analog") << QStringList{"1:2=Analog"} << "Analog||10|[]" << false;
    QTest::newRow("analog with power") << QStringList{"1:2=Analog", "1:3=1500"} << "Analog|1500|10|[]"
                                       << true;
    QTest::newRow("digital") << QStringList{"1:2=Digital"} << "Digital|[]|[]|" << false;
    QTest::newRow("digital with power") << QStringList{"1:2=Digital", "1:5=2.5"} << "Digital|[]|[]|2.5"
                                        << true;
    QTest::newRow("typed before analog: peak kept, aural replaced")
        << QStringList{"1:3=700", "1:4=30", "1:5=9", "1:2=Analog"} << "Analog|700|10|[]" << true;
    QTest::newRow("typed before digital: digital kept")
        << QStringList{"1:3=700", "1:4=30", "1:5=9", "1:2=Digital"} << "Digital|[]|[]|9" << true;
    // Digital empties the peak, and switching back to Analog does not bring it back.
    QTest::newRow("analog, digital, analog again empties the peak")
        << QStringList{"1:2=Analog", "1:3=1500", "1:2=Digital", "1:2=Analog"} << "Analog||10|[]" << false;
    QTest::newRow("aural cleared") << QStringList{"1:2=Analog", "1:3=1500", "1:4="} << "Analog|1500||[]"
                                   << false;
    QTest::newRow("aural blanks") << QStringList{"1:2=Analog", "1:3=1500", "1:4=   "}
                                  << "Analog|1500|   |[]" << false;
    // A power counts as a number with surrounding blanks, a sign or an exponent. It does not count
    // with a thousands separator or with letters.
    QTest::newRow("negative, exponent, blanks count")
        << QStringList{"1:2=Analog", "1:3= -5 ", "1:4=1E3"} << "Analog| -5 |1E3|[]" << true;
    QTest::newRow("thousands separator does not")
        << QStringList{"1:2=Analog", "1:3=1,500"} << "Analog|1,500|10|[]" << false;
    QTest::newRow("letters do not") << QStringList{"1:2=Digital", "1:5=abc"} << "Digital|[]|[]|abc"
                                    << false;
    // Only the exact words Analog and Digital trigger the rule. "analog" leaves the cells and
    // locks as they were, and the row is not complete.
    QTest::newRow("other text in format changes nothing")
        << QStringList{"1:2=Analog", "1:3=5", "1:2=analog"} << "analog|5|10|[]" << false;
    QTest::newRow("an incomplete second row")
        << QStringList{"1:2=Analog", "1:3=5", "2:5="} << "Analog|5|10|[]" << false;
}

void TestPowerLogic::edits()
{
    QFETCH(QStringList, steps);
    TChannelPowerGrid grid;
    grid.SetRows(2);
    // Row 2 is made complete first, so the complete column reflects row 1 alone, except in the
    // last row, which empties row 2's digital power.
    grid.At(2, 2).Value = QStringLiteral("Digital");
    ApplyChannelFormat(grid, 2, 2);
    grid.At(5, 2).Value = QStringLiteral("1000");
    for (const QString& step : steps) {
        const int row = step.section(u':', 0, 0).toInt();
        const int col = step.section(u':', 1).section(u'=', 0, 0).toInt();
        // The value is everything after the first '=', so "1:4=" stores an empty text.
        grid.At(col, row).Value = step.section(u'=', 1);
        ApplyChannelFormat(grid, col, row);
    }
    QTEST(Dump(grid, 1), "row1");
    QTEST(AllChannelRowsComplete(grid), "complete");
}

void TestPowerLogic::auralIsTheWholeNumberTen()
{
    TChannelPowerGrid grid;
    grid.SetRows(1);
    grid.At(2, 1).Value = QStringLiteral("Analog");
    ApplyChannelFormat(grid, 2, 1);
    // The aural default is stored as an int, not as text or a double.
    QCOMPARE(grid.At(4, 1).Value.typeId(), QMetaType::Int);
    QCOMPARE(grid.At(4, 1).Text(), QStringLiteral("10"));
    // Column 9 and row 5 lie outside this one-row grid. Both calls must simply return without
    // changing anything.
    ApplyChannelFormat(grid, 9, 1); // outside the grid: nothing happens
    ApplyChannelFormat(grid, 2, 5);
}

void TestPowerLogic::rowsForThePowerSum()
{
    TChannelPowerGrid grid;
    grid.SetRows(2);
    grid.At(1, 1).Value = QStringLiteral("7");
    grid.At(2, 1).Value = QStringLiteral("Analog");
    ApplyChannelFormat(grid, 2, 1);
    grid.At(3, 1).Value = QStringLiteral("10000");
    grid.At(2, 2).Value = QStringLiteral("Digital");
    ApplyChannelFormat(grid, 2, 2);
    grid.At(5, 2).Value = QStringLiteral("1000");
    const QList<TChannelPowerRow> rows = ChannelPowerRows(grid);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].AuralPercent, QStringLiteral("10"));
    // The result is in kilowatts and is not a plain sum. The 10000 W analog row and the 1000 W
    // digital row give about 21.885 kW, far above 11 kW.
    QCOMPARE(CombinedPeakPower(rows), 21.88529393270298);
}

QVX_TEST_MAIN(TestPowerLogic)
#include "tst_powerlogic.moc"
