/*
 * Tests the program's custom widgets one class at a time. The widgets are TImpGrid (a table with a
 * caption row, a fixed column and stored caption and width lists), TMPLabel (a bordered label),
 * TRTFLabel (a rich-text label), TButtonEdit (a line edit with a button), TEditGrid (a grid with
 * an editor per column), and the message box with its text cutting. The helpers in the anonymous
 * namespace read grid captions and widths, locate cells and pixels, build the page-2 channel grid,
 * and turn a thrown Exception into its message. Many tests grab the widget as an image and compare
 * exact pixel colours. cleanup fails any test that leaves a window open.
 */
#include "TestSupport.h"

#include "core/Errors.h"
#include "ui/ButtonEdit.h"
#include "ui/EditGrid.h"
#include "ui/ImpGrid.h"
#include "ui/MessageBox.h"
#include "ui/ShownText.h"
#include "ui/MPLabel.h"
#include "ui/ProgramAccessibility.h"
#include "ui/RtfReader.h"
#include "ui/rtflabel.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

// Grabbed pixels are compared exactly against these colours, so they must be the exact RGB values
// the widgets paint.
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor Grey(128, 128, 128);
const QColor Navy(0, 0, 128);

// Returns the message of an Exception thrown by work, or an empty string when nothing is thrown,
// so data rows write "" for "no error". Exceptions of other types are not caught.
QString ErrorOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

// Reads row 0 across every column, including the corner cell at column 0.
QStringList HeaderRowTexts(const TImpGrid& grid)
{
    QStringList texts;
    for (int col = 0; col < grid.ColCount(); ++col)
        texts << grid.Cells(col, 0);
    return texts;
}

// Reads column 0 from row 1 down and skips the corner, so the list has RowCount() - 1 entries.
QStringList HeaderColumnTexts(const TImpGrid& grid)
{
    QStringList texts;
    for (int row = 1; row < grid.RowCount(); ++row)
        texts << grid.Cells(0, row);
    return texts;
}

QList<int> ColumnWidths(const TImpGrid& grid)
{
    QList<int> widths;
    for (int col = 0; col < grid.ColCount(); ++col)
        widths << grid.ColWidths(col);
    return widths;
}

// Centre of table cell (row, col) in viewport coordinates.
QPoint CellCentre(const QTableView& view, int row, int col)
{
    // Takes a model row and column. TImpGrid's model keeps the caption row as row 0, while
    // TEditGrid's model starts at the first data cell, which is why ClickCell subtracts 1.
    return view.visualRect(view.model()->index(row, col)).center();
}

QColor PixelAt(const QImage& image, QPoint point)
{
    // Negative coordinates count from the far edge. For example, with a width of 60, x = -2
    // becomes 58, the second pixel from the right.
    if (point.x() < 0)
        point.rx() += image.width();
    if (point.y() < 0)
        point.ry() += image.height();
    return QColor(image.pixel(point));
}

bool IsBluish(const QColor& c)
{
    // Accepts a colour whose blue exceeds both red and green by more than 40. For example, navy
    // (0, 0, 128) passes and grey (128, 128, 128) does not.
    return c.blue() > c.red() + 40 && c.blue() > c.green() + 40;
}

// The channel power grid of page 2, unfilled.
void SetUpChannelGrid(TEditGrid& grid, int rows)
{
    // The columns are numbered from 1 and map to model columns 0 to 4. The channel column is
    // read-only with navy text, and the others have a pick list, a spin editor, or plain text.
    grid.SetColumn(1, "Channel", 69, true, Navy, TEditGrid::ekText);
    grid.SetColumn(2, "Format", 83, false, Black, TEditGrid::ekPickList, {"Analog", "Digital"});
    grid.SetColumn(3, "Peak Visual Power(w)", 125, false, Black, TEditGrid::ekText);
    grid.SetColumn(4, "%Aural", 63, false, Black, TEditGrid::ekSpin, {}, 1);
    grid.SetColumn(5, "Digital Average Power(w)", 135, false, Black, TEditGrid::ekText);
    grid.SetRows(rows);
    // Row r gets the channel 20 + r followed by "E". For example, row 1 gets "21E".
    for (int row = 1; row <= rows; ++row)
        grid.SetCell(1, row, QString::number(20 + row) + "E");
    grid.resize(492, 119);
}

void ClickCell(TEditGrid& grid, int dataCol, int dataRow)
{
    // Converts the grid's 1-based column and row to model indexes and clicks the centre of that
    // cell.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      CellCentre(grid, dataRow - 1, dataCol - 1));
}

QVariantList EditArgs(int col, int row)
{
    // The arguments a CellEdit spy records: column, row, and true, as every user edit checked here
    // carries.
    return {col, row, true};
}


// The items a drop-down list offers, as it shows them.
QStringList ItemTexts(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}
} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name without the suffix.
class TestWidgets : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    // TImpGrid
    void headerCol_data();
    void headerCol();
    void headerRow_data();
    void headerRow();
    void headerCellsStayAsTheyAre();
    void loadedAppliesListsInOrder();
    void colWidth_data();
    void colWidth();
    void highlightedRow();
    void cellPainting();
    void userColumnSizing_data();
    void userColumnSizing();
    void disabledRowsReachedNotHighlighted();
    void gridAsAccessibleTable();

    // TMPLabel
    void borderPixels_data();
    void borderPixels();
    void captionCentred();

    // TRTFLabel
    void rtfLabelTransparentOnPanel();
    void rtfLabelBackground_data();
    void rtfLabelBackground();
    void rtfLabelWithoutParent();

    // TButtonEdit
    void buttonEditDiscardsEditing_data();
    void buttonEditDiscardsEditing();
    void buttonEditSelectsAndCopies();
    void buttonEditButton_data();
    void buttonEditButton();
    void buttonEditLayout();
    void ellipsisPicture();

    // TEditGrid
    void editGridRowsAndValues();
    void editGridReadOnly_data();
    void editGridReadOnly();
    void editGridCellColors();
    void editGridTyping();
    void editGridTabOrder();
    void editGridPickList();
    void editGridPickListInAnotherLanguage();
    void editGridColumnAsWideAsItsHeading_data();
    void editGridColumnAsWideAsItsHeading();
    void editGridSpin_data();
    void editGridSpin();
    void editGridSpinTypingAndKeys();
    void editGridSpinRepeats();
    void editGridHandlerLocksEditedCell();
    void editGridTabIntoGrid_data();
    void editGridTabIntoGrid();
    void editGridFocusMark();

    // TMessageBox
    void messageBoxShowsTheNormalCursor();
    void shownText_data();
    void shownText();
    void messageBoxCutsOverlongText_data();
    void messageBoxCutsOverlongText();
};

void TestWidgets::cleanup()
{
    const QString open = LeftOpenWindows();
    // The message lists the windows left open, so the failure shows which ones they were.
    QVERIFY2(open.isEmpty(), qPrintable(open));
}

// --- TImpGrid ---------------------------------------------------------------

void TestWidgets::headerCol_data()
{
    QTest::addColumn<int>("cols");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QStringList>("row0");

    // There are nine captions for nine columns, and the empty first entry is the corner above the
    // fixed column.
    const QStringList captions{"",
                               "Power",
                               "Polarization",
                               "Series",
                               "Price, US$",
                               "Reduced Rear Price",
                               "Standard Beam Tilt",
                               "Analog Peak Power, kW at 10% Aural",
                               "Average Power, kW"};
    QTest::newRow("page 3: nine, empty corner") << 9 << captions << captions;
    // A short list leaves the rest of the caption row empty, and a long list is cut to the column
    // count.
    QTest::newRow("fewer entries")
        << 5 << QStringList{"A", "B"} << QStringList{"A", "B", "", "", ""};
    QTest::newRow("more entries") << 3 << QStringList{"A", "B", "C", "D"}
                                  << QStringList{"A", "B", "C"};
    QTest::newRow("empty list") << 3 << QStringList{} << QStringList{"", "", ""};
}

void TestWidgets::headerCol()
{
    QFETCH(int, cols);
    QFETCH(QStringList, list);
    QFETCH(QStringList, row0);

    TImpGrid grid;
    grid.SetColCount(cols);
    grid.SetCells(1, 1, "data");
    // The longer "old" list is written first, so the rows can show that a later list blanks
    // captions instead of keeping the earlier ones.
    grid.SetHeaderCol(QStringList(cols + 1, "old"));
    grid.SetHeaderCol(list); // a later list rewrites every header cell
    QCOMPARE(HeaderRowTexts(grid), row0);
    // HeaderCol returns the list as given, even when it is longer or shorter than the row it
    // wrote.
    QCOMPARE(grid.HeaderCol(), list);
    QCOMPARE(grid.Cells(1, 1), QString("data"));
}

void TestWidgets::headerRow_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QStringList>("col0");

    // The entries go to column 0 from row 1 down, so three rows hold two entries.
    QTest::newRow("as many as data rows") << 3 << QStringList{"a", "b"} << QStringList{"a", "b"};
    QTest::newRow("fewer entries") << 4 << QStringList{"a"} << QStringList{"a", "", ""};
    QTest::newRow("more entries") << 3 << QStringList{"a", "b", "c", "d"} << QStringList{"a", "b"};
    // With only the caption row there are no data rows, so nothing is written.
    QTest::newRow("header row only") << 1 << QStringList{"a"} << QStringList{};
}

void TestWidgets::headerRow()
{
    QFETCH(int, rows);
    QFETCH(QStringList, list);
    QFETCH(QStringList, col0);

    TImpGrid grid;
    grid.SetRowCount(rows);
    // The corner cell lies in row 0, which the row-caption list never writes.
    grid.SetCells(0, 0, "corner");
    grid.SetHeaderRow(QStringList(rows + 1, "old"));
    grid.SetHeaderRow(list);
    QCOMPARE(HeaderColumnTexts(grid), col0);
    QCOMPARE(grid.Cells(0, 0), QString("corner"));
}

// Page 3 with no matching antenna: two rows, every cell emptied; the
// captions do not come back.
void TestWidgets::headerCellsStayAsTheyAre()
{
    TImpGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(3);
    grid.SetHeaderCol({"", "A", "B", "C"});
    grid.SetHeaderRow({"r1", "r2", "r3"});

    // Growing the grid adds empty captions. "C" and "r3", which were cut off earlier, do not come
    // back.
    grid.SetColCount(4);
    grid.SetRowCount(4);
    QCOMPARE(HeaderRowTexts(grid), (QStringList{"", "A", "B", ""}));
    QCOMPARE(HeaderColumnTexts(grid), (QStringList{"r1", "r2", ""}));

    grid.SetCells(2, 2, "x");
    grid.SetRowCount(2);
    // ClearCells empties every cell, captions included, but keeps the column and row counts.
    grid.ClearCells();
    QCOMPARE(grid.ColCount(), 4);
    QCOMPARE(grid.RowCount(), 2);
    QCOMPARE(HeaderRowTexts(grid), QStringList(4, ""));
    QCOMPARE(HeaderColumnTexts(grid), QStringList{""});
    // HeaderCol still reports four entries after the captions are cleared.
    QCOMPARE(grid.HeaderCol().size(), 4);

    grid.SetRowCount(5);
    QCOMPARE(HeaderRowTexts(grid), QStringList(4, ""));
}

// Loaded applies HeaderCol, HeaderRow, then ColWidth: an error in the widths
// leaves the captions written.
void TestWidgets::loadedAppliesListsInOrder()
{
    TImpGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(3);
    grid.SetHeaderCol({"", "A", "B"});
    grid.SetHeaderRow({"r1", "r2"});
    // The width list fails at "bad" after column 0 has already been set to 10.
    const QString error = ErrorOf([&] { grid.SetColWidth({"10", "bad"}); });
    QCOMPARE(error, QString("'bad' is not a valid integer value"));
    // These changes to the captions and width are made by hand, so Loaded can be seen writing the
    // stored lists back over them.
    grid.SetCells(1, 0, "changed");
    grid.SetCells(0, 1, "changed");
    grid.SetColWidths(0, 50);

    // Loaded rewrites both caption lists and then the widths. The widths throw the same error at
    // "bad", and column 0 is back to 10.
    QCOMPARE(ErrorOf([&] { grid.Loaded(); }), error);
    QCOMPARE(HeaderRowTexts(grid), (QStringList{"", "A", "B"}));
    QCOMPARE(HeaderColumnTexts(grid), (QStringList{"r1", "r2"}));
    QCOMPARE(grid.ColWidths(0), 10);
}

void TestWidgets::colWidth_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QString>("error");

    QTest::newRow("all columns") << QStringList{"10", "20", "30", "40"}
                                 << QList<int>{10, 20, 30, 40} << "";
    // Columns without an entry keep their width of 50.
    QTest::newRow("fewer entries") << QStringList{"10", "20"} << QList<int>{10, 20, 50, 50} << "";
    // The entry "x" lies beyond the four columns, so it is never parsed and causes no error.
    QTest::newRow("more entries") << QStringList{"1", "2", "3", "4", "x"} << QList<int>{1, 2, 3, 4}
                                  << "";
    // Entries before the bad one are applied, and the bad one and everything after it are not.
    QTest::newRow("not a number stops")
        << QStringList{"10", "x", "30"} << QList<int>{10, 50, 50, 50}
        << "'x' is not a valid integer value";
    // Only whole numbers are accepted, so "1.5" fails on the first entry and every width stays 50.
    QTest::newRow("fraction") << QStringList{"1.5", "20"} << QList<int>{50, 50, 50, 50}
                              << "'1.5' is not a valid integer value";
    QTest::newRow("empty entry") << QStringList{"10", "", "30"} << QList<int>{10, 50, 50, 50}
                                 << "'' is not a valid integer value";
}

void TestWidgets::colWidth()
{
    QFETCH(QStringList, list);
    QFETCH(QList<int>, widths);
    QFETCH(QString, error);

    TImpGrid grid;
    grid.SetColCount(4);
    // Every column is preset to 50, so a width that was not applied can be seen in the result.
    for (int col = 0; col < 4; ++col)
        grid.SetColWidths(col, 50);
    QCOMPARE(ErrorOf([&] { grid.SetColWidth(list); }), error);
    QCOMPARE(ColumnWidths(grid), widths);
    // ColWidth returns the list as given, including any part that failed.
    QCOMPARE(grid.ColWidth(), list);
}

void TestWidgets::highlightedRow()
{
    TImpGrid grid;
    grid.SetColCount(4);
    grid.SetRowCount(5);
    grid.SetRowSelect(true);
    grid.resize(300, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QCOMPARE(grid.Row(), 1); // the first data row from the start

    // A click in model row 3, column 2 highlights all of row 3. The loop checks data columns 1 to
    // 3; the fixed column 0 is not part of it.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, 3, 2));
    QCOMPARE(grid.Row(), 3);
    for (int col = 1; col < 4; ++col)
        QVERIFY(grid.selectionModel()->isSelected(grid.model()->index(3, col)));
    QVERIFY(!grid.selectionModel()->isSelected(grid.model()->index(2, 2)));

    // Neither the fixed column nor the header row can be highlighted.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, 2, 0));
    QCOMPARE(grid.Row(), 3);
    QHeaderView* header = grid.horizontalHeader();
    // This clicks inside section 2 of the caption row, which is drawn in the horizontal header.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
    QCOMPARE(grid.Row(), 3);

    QTest::keyClick(&grid, Qt::Key_Up);
    QCOMPARE(grid.Row(), 2);
    QTest::keyClick(&grid, Qt::Key_Up);
    // From row 2, two presses stop at row 1 because the caption row cannot be reached.
    QTest::keyClick(&grid, Qt::Key_Up);
    QCOMPARE(grid.Row(), 1);
    // Home goes to column 1, the first column after the fixed one.
    QTest::keyClick(&grid, Qt::Key_Home);
    QCOMPARE(grid.Col(), 1);

    grid.SetRow(4);
    QCOMPARE(grid.Row(), 4);
    // Row 0 is the caption row, so SetRow(0) leaves the highlight on row 4.
    grid.SetRow(0);
    QCOMPARE(grid.Row(), 4);
    grid.SetRowCount(3); // the highlighted row is gone: the last one left
    QCOMPARE(grid.Row(), 2);
    QVERIFY(grid.selectionModel()->isSelected(grid.model()->index(2, 1)));
}

// Every cell, the header row included, goes through the owner-drawing
// function with its place, state and colours.
void TestWidgets::cellPainting()
{
    TImpGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(4);
    grid.SetRowSelect(true);
    // The caption row is 28 pixels high and the data rows 20, and the column widths are 10, 40 and
    // 50.
    grid.SetDefaultRowHeight(20);
    grid.SetRowHeights(0, 28);
    grid.SetColWidth({"10", "40", "50"});
    grid.SetRow(2);

    struct TCall
    {
        QRect Rect;
        TCellState State;
    };
    QMap<QPair<int, int>, TCall> calls;
    // Each cell gets its own fill colour. For example, column 1, row 2 becomes (50, 120, 200).
    const auto fill = [](int col, int row) { return QColor(10 + 40 * col, 20 + 50 * row, 200); };
    grid.SetOnDrawCell(
        [&](QPainter* canvas, const QRect& rect, int col, int row, const TCellState& state) {
            calls[{col, row}] = {rect, state};
            canvas->fillRect(rect, fill(col, row));
        });
    grid.resize(200, 150);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // The calls are cleared after the first paint, so the map holds only the calls made while
    // painting for grab.
    calls.clear();
    const QImage shot = grid.grab().toImage();

    const QPalette& pal = grid.palette();
    QHeaderView* header = grid.horizontalHeader();
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            const QString where = QString("cell %1,%2").arg(col).arg(row);
            QVERIFY2(calls.contains({col, row}), qPrintable(where));
            const TCall call = calls[{col, row}];
            const bool fixed = col == 0 || row == 0;
            QCOMPARE(call.State.Fixed, fixed);
            QCOMPARE(call.State.Selected, !fixed && row == 2);
            // Fixed cells use the Button colour, the highlighted row 2 the active Highlight
            // colour, and other cells Base.
            const QColor background = fixed      ? pal.color(QPalette::Button)
                                      : row == 2 ? pal.color(QPalette::Active, QPalette::Highlight)
                                                 : pal.color(QPalette::Base);
            QCOMPARE(call.State.Background, background);
            // The rectangle leaves out the grid lines.
            QCOMPARE(call.Rect.size(), QSize(grid.ColWidths(col) - 1, grid.RowHeights(row) - 1));

            // Caption row cells are painted in the horizontal header, so their centre is taken
            // from the header section; the others come from the viewport. Both are mapped into
            // grid coordinates to match the grab.
            const QPoint centre =
                row == 0 ? header->mapTo(&grid, QPoint(header->sectionViewportPosition(col) +
                                                           header->sectionSize(col) / 2,
                                                       header->height() / 2))
                         : grid.viewport()->mapTo(&grid, CellCentre(grid, row, col));
            QCOMPARE(PixelAt(shot, centre), fill(col, row));
        }
    // The header takes its height from row 0.
    QCOMPARE(header->height(), 28);
}

void TestWidgets::userColumnSizing_data()
{
    QTest::addColumn<bool>("sizing");
    QTest::addColumn<int>("width");
    QTest::newRow("allowed") << true << 80;
    QTest::newRow("not allowed") << false << 50;
}

void TestWidgets::userColumnSizing()
{
    QFETCH(bool, sizing);
    QFETCH(int, width);

    TImpGrid grid;
    grid.SetColCount(3);
    grid.SetColWidth({"50", "50", "50"});
    grid.SetColSizing(sizing);
    grid.resize(300, 120);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    // Drag the right edge of column 1 in the header row 30 pixels to the right.
    QHeaderView* header = grid.horizontalHeader();
    // The left edge of section 2 is the right edge of section 1. Moving in two steps lets the
    // header see a drag before the release.
    const QPoint edge(header->sectionViewportPosition(2), header->height() / 2);
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, edge);
    QTest::mouseMove(header->viewport(), edge + QPoint(15, 0));
    QTest::mouseMove(header->viewport(), edge + QPoint(30, 0));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, edge + QPoint(30, 0));
    // When sizing is allowed the width is 50 + 30 = 80; otherwise it stays 50. Column 2 keeps 50
    // either way.
    QCOMPARE(grid.ColWidths(1), width);
    QCOMPARE(grid.ColWidths(2), 50);
}

// Disabled rows: the arrows reach them, the highlight and Row() stay on the
// last row that can be chosen, and each reads with its reason.
void TestWidgets::disabledRowsReachedNotHighlighted()
{
    QWidget window;
    TImpGrid grid(&window);
    grid.setGeometry(0, 0, 300, 200);
    grid.SetColCount(3);
    grid.SetRowCount(5);
    grid.SetRowSelect(true);
    for (int row = 1; row <= 4; ++row)
        grid.SetCells(1, row, QStringLiteral("r%1").arg(row));
    // Rows 3 and 4 are disabled. The reason list gives row 3 its reason, and row 4 has none.
    grid.SetDisabledRowsFrom(3);
    grid.SetDisabledRowReasons({QStringLiteral("too weak")});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    grid.setFocus();
    grid.SetRow(2);
    QTest::keyClick(&grid, Qt::Key_Down);
    // The current index moves onto the disabled row, but Row() and the highlight stay on row 2.
    QCOMPARE(grid.currentIndex().row(), 3);
    QCOMPARE(grid.Row(), 2);
    QVERIFY(grid.selectionModel()->isRowSelected(2, QModelIndex()));
    QVERIFY(!grid.selectionModel()->isRowSelected(3, QModelIndex()));
    QTest::keyClick(&grid, Qt::Key_Down);
    QCOMPARE(grid.currentIndex().row(), 4);
    QCOMPARE(grid.Row(), 2);
    QCOMPARE(grid.DisabledRowReason(3), QStringLiteral("too weak"));
    QCOMPARE(grid.DisabledRowReason(4), QString()); // none given
    QCOMPARE(grid.DisabledRowReason(2), QString()); // not disabled
    const QAbstractItemModel* model = grid.model();
    // A disabled row's description is "Unavailable", followed by ": " and its reason when it has
    // one. Rows that are not disabled have no description.
    QCOMPARE(model->data(model->index(3, 1), Qt::AccessibleDescriptionRole).toString(),
             QStringLiteral("Unavailable: too weak"));
    QCOMPARE(model->data(model->index(4, 1), Qt::AccessibleDescriptionRole).toString(),
             QStringLiteral("Unavailable"));
    QCOMPARE(model->data(model->index(2, 1), Qt::AccessibleDescriptionRole).toString(), QString());
    QTest::keyClick(&grid, Qt::Key_Up);
    QTest::keyClick(&grid, Qt::Key_Up);
    QCOMPARE(grid.currentIndex().row(), 2);
    QCOMPARE(grid.Row(), 2);
    // Once the current index is back on an enabled row, the next Up moves the highlight and Row()
    // again.
    QTest::keyClick(&grid, Qt::Key_Up);
    QCOMPARE(grid.Row(), 1);
    QVERIFY(grid.selectionModel()->isRowSelected(1, QModelIndex()));
}

// To assistive technology the grid is a table of its data cells: row 0
// gives the column headers, column 0 the row headers.
void TestWidgets::gridAsAccessibleTable()
{
    UseProgramAccessibility();
    QWidget window;
    TImpGrid grid(&window);
    grid.setGeometry(0, 0, 300, 200);
    grid.SetColCount(3);
    grid.SetRowCount(4);
    grid.SetHeaderCol({QString(), QStringLiteral("Name"), QStringLiteral("Size")});
    grid.SetHeaderRow({QStringLiteral("first"), QString(), QStringLiteral("third")});
    grid.SetCells(1, 1, QStringLiteral("a"));
    grid.SetCells(2, 3, QStringLiteral("f"));
    grid.SetDisabledRowsFrom(3);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&grid);
    QCOMPARE(iface->role(), QAccessible::Table);
    QAccessibleTableInterface* table = iface->tableInterface();
    QVERIFY(table);
    // Four grid rows minus the caption row give 3 table rows, and three columns minus the fixed
    // one give 2 table columns.
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->columnCount(), 2);
    QCOMPARE(table->columnDescription(0), QStringLiteral("Name"));
    QCOMPARE(table->columnDescription(1), QStringLiteral("Size"));
    QCOMPARE(table->rowDescription(0), QStringLiteral("first"));
    QCOMPARE(table->rowDescription(2), QStringLiteral("third"));
    QVERIFY(!table->cellAt(3, 0));
    QVERIFY(!table->cellAt(0, 2));

    // Grid cell (column 1, row 1) becomes table cell (0, 0), and grid cell (column 2, row 3)
    // becomes table cell (2, 1).
    QAccessibleInterface* a = table->cellAt(0, 0);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("a"));
    QCOMPARE(a->tableCellInterface()->rowIndex(), 0);
    QCOMPARE(a->tableCellInterface()->columnIndex(), 0);
    QVERIFY(a->state().selectable);
    const QList<QAccessibleInterface*> columnHeads = a->tableCellInterface()->columnHeaderCells();
    QCOMPARE(columnHeads.size(), 1);
    QCOMPARE(columnHeads.first()->text(QAccessible::Name), QStringLiteral("Name"));
    QCOMPARE(columnHeads.first()->role(), QAccessible::ColumnHeader);
    const QList<QAccessibleInterface*> rowHeads = a->tableCellInterface()->rowHeaderCells();
    QCOMPARE(rowHeads.size(), 1);
    QCOMPARE(rowHeads.first()->text(QAccessible::Name), QStringLiteral("first"));
    // Row 2 has no caption: no row header.
    QVERIFY(table->cellAt(1, 0)->tableCellInterface()->rowHeaderCells().isEmpty());

    QAccessibleInterface* f = table->cellAt(2, 1);
    QCOMPARE(f->text(QAccessible::Name), QStringLiteral("f"));
    // The cell in disabled row 3 can take the focus but cannot be selected.
    QVERIFY(!f->state().selectable);
    QVERIFY(f->state().focusable);
    QCOMPARE(f->text(QAccessible::Description), QStringLiteral("Unavailable"));
    // The child in the toolkit's order (a caption row first, then every
    // model row) is the same cell, so that the view's own events name it.
    QCOMPARE(iface->child((3 + 1) * 3 + 2), f);
    QCOMPARE(iface->indexOfChild(f), (3 + 1) * 3 + 2);
    QCOMPARE(iface->child(1), columnHeads.first());
    QVERIFY(!iface->child(0));     // the fixed column has no caption
    // Child 4 is model row 0, column 1. Grid row 0 is shown through the header instead, so it has
    // no cell of its own.
    QVERIFY(!iface->child(3 + 1)); // the hidden caption row
    grid.setFocus();
    grid.SetRow(3);
    // Grid row 3 in the current column becomes table row 2, and the table column is one less
    // because the fixed column is removed.
    QCOMPARE(iface->focusChild(), table->cellAt(2, grid.currentIndex().column() - 1));
}

// --- TMPLabel ---------------------------------------------------------------

void TestWidgets::borderPixels_data()
{
    QTest::addColumn<int>("borderWidth");
    QTest::addColumn<QPoint>("at"); // negative: counted from the right or bottom
    QTest::addColumn<QColor>("color");

    // The label is 60 by 20 with a 2-pixel border. Ring 0 is the outermost ring of pixels and ring
    // 1 the one inside it; top and left edges are white, bottom and right edges black.
    QTest::newRow("top-left, ring 0") << 2 << QPoint(0, 0) << White;
    QTest::newRow("top-left, ring 1") << 2 << QPoint(1, 1) << White;
    QTest::newRow("top edge, ring 0") << 2 << QPoint(30, 0) << White;
    QTest::newRow("top edge, ring 1") << 2 << QPoint(30, 1) << White;
    // x = 58 in the top row is still white. Only the last pixel of ring 0 belongs to the dark
    // right edge.
    QTest::newRow("top edge beside the corner") << 2 << QPoint(-2, 0) << White;
    QTest::newRow("left edge, ring 0") << 2 << QPoint(0, 10) << White;
    QTest::newRow("left edge, ring 1") << 2 << QPoint(1, 10) << White;
    QTest::newRow("left edge above the corner") << 2 << QPoint(0, -2) << White;
    QTest::newRow("top-right corner, ring 0") << 2 << QPoint(-1, 0) << Black;
    // On ring 1 the dark edge begins one pixel further in, at x = 58, so the two colours meet
    // along a diagonal in the corner.
    QTest::newRow("top-right corner, ring 1") << 2 << QPoint(-2, 1) << Black;
    QTest::newRow("bottom-left corner, ring 0") << 2 << QPoint(0, -1) << Black;
    QTest::newRow("bottom-left corner, ring 1") << 2 << QPoint(1, -2) << Black;
    QTest::newRow("right edge, ring 0") << 2 << QPoint(-1, 10) << Black;
    QTest::newRow("right edge, ring 1") << 2 << QPoint(-2, 10) << Black;
    QTest::newRow("bottom edge, ring 0") << 2 << QPoint(30, -1) << Black;
    QTest::newRow("bottom edge, ring 1") << 2 << QPoint(30, -2) << Black;
    QTest::newRow("bottom-right corner") << 2 << QPoint(-1, -1) << Black;
    QTest::newRow("inside, top-left") << 2 << QPoint(2, 2) << Grey;
    QTest::newRow("inside, bottom-right") << 2 << QPoint(-3, -3) << Grey;
    QTest::newRow("one ring: corner") << 1 << QPoint(0, 0) << White;
    QTest::newRow("one ring: inside") << 1 << QPoint(1, 1) << Grey;
    // With a width of 0 or less no border is drawn, and the corners show the fill colour.
    QTest::newRow("no border") << 0 << QPoint(0, 0) << Grey;
    QTest::newRow("no border, corner") << 0 << QPoint(-1, 0) << Grey;
    QTest::newRow("negative width") << -2 << QPoint(0, 0) << Grey;
}

void TestWidgets::borderPixels()
{
    QFETCH(int, borderWidth);
    QFETCH(QPoint, at);
    QFETCH(QColor, color);

    TMPLabel label;
    label.resize(60, 20);
    label.SetColor(Grey);
    label.SetTopColor(White);
    label.SetBottomColor(Black);
    label.SetBorderWidth(borderWidth);
    QCOMPARE(PixelAt(label.grab().toImage(), at), color);
}

void TestWidgets::captionCentred()
{
    TMPLabel label("MHz");
    // A label made with a caption starts with a white top and bottom colour and a 1-pixel border.
    QCOMPARE(label.TopColor(), White);
    QCOMPARE(label.BottomColor(), White);
    QCOMPARE(label.BorderWidth(), 1);
    label.resize(150, 21);
    label.SetColor(Grey);
    label.SetBorderWidth(2);
    label.SetBottomColor(Black);
    QPalette pal = label.palette();
    pal.setColor(QPalette::WindowText, White);
    label.setPalette(pal);

    const QImage shot = label.grab().toImage();
    QRect ink;
    // This collects the bounding box of every pixel inside the 2-pixel border that is not the grey
    // fill, which is where the caption is drawn.
    for (int y = 2; y < shot.height() - 2; ++y)
        for (int x = 2; x < shot.width() - 2; ++x)
            if (QColor(shot.pixel(x, y)) != Grey)
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty());
    // The caption is centred within 2 pixels of x = 75 (half of 150) and within 3 of y = 10 (half
    // of 21, rounded down).
    QVERIFY2(qAbs(ink.center().x() - 75) <= 2, qPrintable(QString::number(ink.center().x())));
    QVERIFY2(qAbs(ink.center().y() - 10) <= 3, qPrintable(QString::number(ink.center().y())));
}

// --- TRTFLabel --------------------------------------------------------------

// The instruction label of page 2: transparent on the light strip, the text
// one pixel in from the label's corner.
void TestWidgets::rtfLabelTransparentOnPanel()
{
    const QColor strip(245, 245, 245);
    QWidget panel;
    panel.resize(420, 80);
    QPalette pal = panel.palette();
    pal.setColor(QPalette::Window, strip);
    panel.setPalette(pal);
    panel.setAutoFillBackground(true);
    TRTFLabel label(&panel);
    const QRect place(20, 10, 353, 54);
    label.setGeometry(place);
    label.SetTransparent(true);
    label.SetRichText(ProgramText("page2_instructions.rtf"));

    // The grab is converted to RGB32 and cropped to the label, so it can be compared pixel by
    // pixel with the expected image below.
    const QImage shot = panel.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(place);
    bool text = false;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c(shot.pixel(x, y));
            // The first row and column must show the strip, because the text starts one pixel in.
            if (x == 0 || y == 0)
                QVERIFY2(c == strip, qPrintable(QString("at %1,%2").arg(x).arg(y)));
            text = text || IsBluish(c);
        }
    QVERIFY(text);

    // Exactly the document laid out in (1, 1, width - 1, height - 1).
    QImage expected(place.size(), QImage::Format_RGB32);
    expected.fill(strip);
    QTextDocument doc;
    // Margin 0, width place.width() - 1 and the (1, 1) offset reproduce the label's layout. A
    // pixel-exact match requires these values.
    doc.setDocumentMargin(0);
    ReadRtf(label.RichText(), doc);
    doc.setTextWidth(place.width() - 1);
    QPainter painter(&expected);
    painter.translate(1, 1);
    doc.drawContents(&painter, QRectF(0, 0, place.width() - 1, place.height() - 1));
    painter.end();
    QCOMPARE(shot, expected);
}

void TestWidgets::rtfLabelBackground_data()
{
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QColor>("color"); // invalid: not set
    QTest::addColumn<QColor>("shown");

    const QColor panel(200, 220, 240);
    const QColor yellow(255, 255, 0);
    QTest::newRow("own colour") << false << yellow << yellow;
    // Without a colour of its own, the label shows the panel's colour, and Color() reports that
    // colour.
    QTest::newRow("parent's colour") << false << QColor() << panel;
    QTest::newRow("transparent shows the parent") << true << yellow << panel;
}

void TestWidgets::rtfLabelBackground()
{
    QFETCH(bool, transparent);
    QFETCH(QColor, color);
    QFETCH(QColor, shown);

    QWidget panel;
    panel.resize(200, 60);
    QPalette pal = panel.palette();
    pal.setColor(QPalette::Window, QColor(200, 220, 240));
    panel.setPalette(pal);
    panel.setAutoFillBackground(true);
    TRTFLabel label(&panel);
    label.setGeometry(10, 10, 150, 30);
    label.SetTransparent(transparent);
    if (color.isValid())
        label.SetColor(color);
    label.SetRichText(ProgramText("page2_note.rtf"));
    QCOMPARE(label.Color(), color.isValid() ? color : QColor(200, 220, 240));

    const QImage shot = panel.grab().toImage();
    QCOMPARE(PixelAt(shot, QPoint(10, 10)), shown);
    // (159, 39) is the label's bottom-right pixel: 10 + 150 - 1 and 10 + 30 - 1.
    QCOMPARE(PixelAt(shot, QPoint(159, 39)), shown);
}

void TestWidgets::rtfLabelWithoutParent()
{
    const QColor red(255, 0, 0);
    TRTFLabel label;
    label.resize(100, 30);
    label.SetColor(red);
    label.SetRichText(ProgramText("page5_note.rtf"));
    const QImage shot = label.grab().toImage();
    // Without a parent, the test expects every pixel of the grab to be the label's colour.
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            QVERIFY2(QColor(shot.pixel(x, y)) == red,
                     qPrintable(QString("at %1,%2").arg(x).arg(y)));
}

// --- TButtonEdit ------------------------------------------------------------

void TestWidgets::buttonEditDiscardsEditing_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("letters") << QKeySequence(Qt::Key_A, Qt::Key_B, Qt::Key_C);
    QTest::newRow("digits") << QKeySequence(Qt::Key_1, Qt::Key_Period, Qt::Key_5);
    QTest::newRow("space") << QKeySequence(Qt::Key_Space);
    QTest::newRow("backspace") << QKeySequence(Qt::Key_Backspace);
    QTest::newRow("delete") << QKeySequence(Qt::Key_Delete);
    QTest::newRow("delete word") << QKeySequence(QKeySequence::DeleteStartOfWord);
    QTest::newRow("delete to end of line") << QKeySequence(QKeySequence::DeleteEndOfLine);
    QTest::newRow("paste") << QKeySequence(QKeySequence::Paste);
    QTest::newRow("cut") << QKeySequence(QKeySequence::Cut);
    QTest::newRow("undo") << QKeySequence(QKeySequence::Undo);
}

void TestWidgets::buttonEditDiscardsEditing()
{
    QFETCH(QKeySequence, keys);
    // With "9" on the clipboard, a paste that got through would change the text.
    QGuiApplication::clipboard()->setText("9");
    TButtonEdit edit;
    edit.setText("0.50");
    // Selecting ".5" gives cut and delete something they could remove.
    edit.setSelection(1, 2);
    QSignalSpy edited(&edit, &QLineEdit::textEdited);

    // No editing key may change the text or emit textEdited, while the edit stays enabled rather
    // than simply being disabled.
    QTest::keySequence(&edit, keys);
    QCOMPARE(edit.text(), QString("0.50"));
    QCOMPARE(edited.count(), 0);
    QVERIFY(edit.isEnabled());

    // The program can still set the text, even though the user cannot edit it.
    edit.setText("1.00"); // the program sets the text
    QCOMPARE(edit.text(), QString("1.00"));
}

void TestWidgets::buttonEditSelectsAndCopies()
{
    TButtonEdit edit;
    edit.setText("0.75");
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&edit, Qt::Key_Home);
    // Moving the caret, selecting and copying still work in the edit.
    QTest::keyClick(&edit, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&edit, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(edit.selectedText(), QString("0."));
    QTest::keySequence(&edit, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("0."));
    QTest::keySequence(&edit, QKeySequence::SelectAll);
    QCOMPARE(edit.selectedText(), QString("0.75"));
}

void TestWidgets::buttonEditButton_data()
{
    QTest::addColumn<int>("key"); // 0: a mouse click on the button
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("clicks");
    QTest::newRow("mouse") << 0 << 0 << 1;
    QTest::newRow("F4") << int(Qt::Key_F4) << 0 << 1;
    QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier) << 1;
    // Down without Alt, and Return, must not count as a button click.
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 0;
    QTest::newRow("Return") << int(Qt::Key_Return) << 0 << 0;
}

void TestWidgets::buttonEditButton()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, clicks);

    QWidget window;
    TButtonEdit edit(&window);
    edit.setGeometry(10, 10, 121, 21);
    edit.setText("0.50");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy spy(&edit, &TButtonEdit::ButtonClick);
    if (key == 0)
        QTest::mouseClick(edit.Button(), Qt::LeftButton);
    else
        QTest::keyClick(&edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(spy.count(), clicks);
    QCOMPARE(edit.text(), QString("0.50"));
}

void TestWidgets::buttonEditLayout()
{
    QWidget window;
    TButtonEdit edit(&window);
    edit.setGeometry(10, 10, 121, 21);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QRect button = edit.Button()->geometry();
    QVERIFY(edit.Button()->isVisible());
    QVERIFY(!edit.Button2()->isVisible());
    QCOMPARE(button.width(), TButtonEdit::ButtonWidth);
    // The button's right edge lies within the last 4 pixels of the edit, and the right text margin
    // leaves room for the button.
    QVERIFY(button.right() < edit.width() && button.right() >= edit.width() - 4);
    QVERIFY(button.top() >= 0 && button.bottom() < edit.height());
    QVERIFY(edit.textMargins().right() >= TButtonEdit::ButtonWidth);

    // The button shows the dots with the silver ground left out.
    const QImage face = edit.Button()->grab().toImage();
    int black = 0;
    bool silver = false;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) {
            const QColor c(face.pixel(x, y));
            black += c == Black;
            silver = silver || c == QColor(192, 192, 192);
        }
    // The dots are 12 black pixels: six runs of 2 pixels, over two rows, as ellipsisPicture
    // checks.
    QCOMPARE(black, 12);
    QVERIFY(!silver);
}

void TestWidgets::ellipsisPicture()
{
    const QImage picture = TButtonEdit::EllipsisPicture();
    QCOMPARE(picture.size(), QSize(9, 9));
    QList<int> darkRows;
    QList<int> runs; // lengths of the black runs, row by row
    for (int y = 0; y < 9; ++y) {
        int run = 0;
        for (int x = 0; x < 9; ++x) {
            const QColor c(picture.pixel(x, y));
            if (c == Black) {
                ++run;
                continue;
            }
            // Every pixel that is not black must be this silver ground, which buttonEditLayout
            // expects the button to leave out.
            QCOMPARE(c, QColor(192, 192, 192));
            if (run > 0)
                runs << run;
            run = 0;
        }
        if (run > 0)
            runs << run;
        // runs grows across rows, so a row counts as dark when it adds runs. Each dark row adds 3
        // runs; for example, after the first dark row runs is 3, and 3 > 3 is false for a blank
        // row.
        if (runs.size() > 3 * darkRows.size())
            darkRows << y;
    }
    QCOMPARE(darkRows.size(), 2);
    QCOMPARE(darkRows[1], darkRows[0] + 1);
    // Two adjacent rows with three 2-pixel runs each make three 2-by-2 dots.
    QCOMPARE(runs, (QList<int>{2, 2, 2, 2, 2, 2}));
}

// --- TEditGrid --------------------------------------------------------------

void TestWidgets::editGridRowsAndValues()
{
    TEditGrid grid;
    SetUpChannelGrid(grid, 3);
    QSignalSpy edits(&grid, &TEditGrid::CellEdit);
    QCOMPARE(grid.Rows(), 3);
    QCOMPARE(grid.Cols(), 5);
    // New cells hold an empty QString, not an invalid variant.
    QCOMPARE(grid.Cell(3, 3).typeId(), QMetaType::QString);
    QCOMPARE(grid.Cell(3, 3).toString(), QString());
    QCOMPARE(grid.CellReadOnly(3, 3), TEditGrid::roDefault);
    QCOMPARE(grid.horizontalHeaderItem(4)->text(), QString("Digital Average Power(w)"));
    QCOMPARE(grid.columnWidth(1), 83);

    grid.SetCell(4, 1, 10);
    // SetCell keeps the type of the value: an int is stored as an int.
    QCOMPARE(grid.Cell(4, 1).typeId(), QMetaType::Int);
    QCOMPARE(grid.Cell(4, 1).toInt(), 10);
    grid.SetCell(3, 1, "1500");
    grid.SetCellReadOnly(5, 1, TEditGrid::roOn);

    // Growing the grid keeps existing values, and the new rows are empty, in the default state and
    // 20 pixels high.
    grid.SetRows(5);
    QCOMPARE(grid.Cell(3, 1).toString(), QString("1500"));
    QCOMPARE(grid.Cell(3, 5).toString(), QString());
    QCOMPARE(grid.CellReadOnly(5, 5), TEditGrid::roDefault);
    QCOMPARE(grid.rowHeight(4), 20);
    // Shrinking to one row keeps that row's value and its read-only state.
    grid.SetRows(1);
    QCOMPARE(grid.Rows(), 1);
    QCOMPARE(grid.Cell(3, 1).toString(), QString("1500"));
    QCOMPARE(grid.CellReadOnly(5, 1), TEditGrid::roOn);

    // The errors report only the index that is out of range. Row 2 no longer exists, column 6 is
    // past the last column 5, and column 0 falls below the 1-based range.
    QCOMPARE(ErrorOf([&] { grid.Cell(3, 2); }), QString("List index out of bounds (2)"));
    QCOMPARE(ErrorOf([&] { grid.SetCell(6, 1, "x"); }), QString("List index out of bounds (6)"));
    QCOMPARE(ErrorOf([&] { grid.SetCellColor(0, 1, Grey); }),
             QString("List index out of bounds (0)"));
    // Values and states set by the program never emit CellEdit.
    QCOMPARE(edits.count(), 0); // the program's changes are not edits
}

void TestWidgets::editGridReadOnly_data()
{
    QTest::addColumn<bool>("columnReadOnly");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("editable");
    // roDefault follows the column's read-only flag; roOff and roOn override the flag in either
    // direction.
    QTest::newRow("default, editable column") << false << int(TEditGrid::roDefault) << true;
    QTest::newRow("default, read-only column") << true << int(TEditGrid::roDefault) << false;
    QTest::newRow("off in a read-only column") << true << int(TEditGrid::roOff) << true;
    QTest::newRow("on in an editable column") << false << int(TEditGrid::roOn) << false;
    QTest::newRow("on in a read-only column") << true << int(TEditGrid::roOn) << false;
}

void TestWidgets::editGridReadOnly()
{
    QFETCH(bool, columnReadOnly);
    QFETCH(int, state);
    QFETCH(bool, editable);

    TEditGrid grid;
    SetUpChannelGrid(grid, 2);
    grid.SetColumn(3, "Peak Visual Power(w)", 125, columnReadOnly, Black, TEditGrid::ekText);
    grid.SetCellReadOnly(3, 1, TEditGrid::TReadOnly(state));
    QCOMPARE(int(grid.CellReadOnly(3, 1)), state);
    QCOMPARE(grid.IsCellReadOnly(3, 1), !editable);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy edits(&grid, &TEditGrid::CellEdit);

    ClickCell(grid, 3, 1);
    QCOMPARE(grid.ActiveEditor() != nullptr, editable);
    // Without an editor the key goes to the grid, where typing would otherwise open one. A
    // read-only cell must not take the digit that way either.
    QTest::keyClicks(grid.ActiveEditor() ? grid.ActiveEditor() : static_cast<QWidget*>(&grid), "7");
    QCOMPARE(grid.Cell(3, 1).toString(), QString(editable ? "7" : ""));
    QCOMPARE(edits.count(), editable ? 1 : 0);
}

void TestWidgets::editGridCellColors()
{
    TEditGrid grid;
    SetUpChannelGrid(grid, 2);
    const QColor window = grid.palette().color(QPalette::Base);
    QCOMPARE(grid.CellColor(5, 1), window);
    grid.SetCellColor(5, 1, Grey);
    QCOMPARE(grid.CellColor(5, 1), Grey);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    const QImage shot = grid.grab().toImage();
    const auto at = [&](int row, int col) {
        return PixelAt(shot, grid.viewport()->mapTo(&grid, CellCentre(grid, row, col)));
    };
    // Model row 0, column 4 is grid cell (5, 1), the one set to grey.
    QCOMPARE(at(0, 4), Grey);
    QCOMPARE(at(1, 4), window);
    // The channel column's text is navy.
    const QRect channel = grid.visualRect(grid.model()->index(0, 0))
                              .translated(grid.viewport()->mapTo(&grid, QPoint(0, 0)));
    bool navy = false;
    for (int y = channel.top(); y <= channel.bottom(); ++y)
        for (int x = channel.left(); x <= channel.right(); ++x)
            navy = navy || IsBluish(QColor(shot.pixel(x, y)));
    QVERIFY(navy);

    // An invalid colour returns the cell to the Base colour.
    grid.SetCellColor(5, 1, QColor());
    QCOMPARE(grid.CellColor(5, 1), window);
}

void TestWidgets::editGridTyping()
{
    TEditGrid grid;
    SetUpChannelGrid(grid, 2);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy edits(&grid, &TEditGrid::CellEdit);

    ClickCell(grid, 3, 2);
    auto* editor = qobject_cast<QLineEdit*>(grid.ActiveEditor());
    QVERIFY(editor);
    QTest::keyClicks(editor, "15");
    // Every keystroke emits CellEdit straight away, with the cell's column and row, so "15" gives
    // two edits.
    QCOMPARE(edits.count(), 2);
    QCOMPARE(edits.at(0), EditArgs(3, 2));
    QCOMPARE(edits.at(1), EditArgs(3, 2));
    QCOMPARE(grid.Cell(3, 2).toString(), QString("15"));

    // The caret stays where the user put it.
    QTest::keyClick(editor, Qt::Key_Home);
    QTest::keyClicks(editor, "2");
    QCOMPARE(grid.Cell(3, 2).toString(), QString("215"));
    QTest::keyClick(editor, Qt::Key_Backspace);
    QCOMPARE(grid.Cell(3, 2).toString(), QString("15"));
    QCOMPARE(edits.count(), 4);

    // Closing the editor changes nothing; typing opens it again and replaces
    // the text.
    QTest::keyClick(editor, Qt::Key_Return);
    // Return closes the editor without a new edit. QTRY waits because the editor may close after
    // the key has been handled.
    QTRY_VERIFY(!grid.ActiveEditor());
    QCOMPARE(edits.count(), 4);
    QTest::keyClicks(&grid, "9");
    QVERIFY(grid.ActiveEditor());
    // Typing on the grid opens the editor again and replaces the cell's whole text with the new
    // key.
    QCOMPARE(grid.Cell(3, 2).toString(), QString("9"));
    QCOMPARE(edits.count(), 5);
    QCOMPARE(edits.last(), EditArgs(3, 2));

    // A click on the current cell reopens a closed editor.
    QTest::keyClick(grid.ActiveEditor(), Qt::Key_Escape);
    QVERIFY(!grid.ActiveEditor());
    ClickCell(grid, 3, 2);
    QVERIFY(grid.ActiveEditor());
}

// Tab moves through the editable cells in reading order and leaves the grid
// after the last one.
void TestWidgets::editGridTabOrder()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* grid = new TEditGrid(&window);
    auto* next = new QPushButton("Next", &window);
    layout->addWidget(grid);
    layout->addWidget(next);
    SetUpChannelGrid(*grid, 2);
    grid->setMinimumSize(492, 119);
    grid->SetCellReadOnly(5, 1, TEditGrid::roOn);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const auto current = [&] {
        return QPoint(grid->currentIndex().column() + 1, grid->currentIndex().row() + 1);
    };
    // The key is sent to the widget that has the focus, because it is the open editor and not the
    // grid.
    const auto tab = [&](bool forward) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, forward ? Qt::Key_Tab : Qt::Key_Backtab);
    };

    ClickCell(*grid, 3, 1);
    QTRY_VERIFY(grid->ActiveEditor() && grid->ActiveEditor()->hasFocus());
    tab(true);
    QCOMPARE(current(), QPoint(4, 1));
    QVERIFY(qobject_cast<TSpinEdit*>(grid->ActiveEditor()));
    // After (4, 1) come the locked (5, 1) and the read-only channel cell (1, 2), so the next stop
    // is (2, 2).
    tab(true); // past the locked (5, 1) and the read-only channel (1, 2)
    QCOMPARE(current(), QPoint(2, 2));
    QVERIFY(qobject_cast<QComboBox*>(grid->ActiveEditor()));
    tab(false);
    QCOMPARE(current(), QPoint(4, 1));
    // Going forward from (4, 1), the four tabs pass (2, 2), (3, 2) and (4, 2) and end at (5, 2).
    for (int i = 0; i < 4; ++i)
        tab(true);
    QCOMPARE(current(), QPoint(5, 2));
    tab(true);
    // The Tab after the last editable cell closes the editor and moves the focus out to the next
    // button.
    QTRY_VERIFY(next->hasFocus());
    QVERIFY(!grid->ActiveEditor());
}

void TestWidgets::editGridPickList()
{
    TEditGrid grid;
    SetUpChannelGrid(grid, 2);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy edits(&grid, &TEditGrid::CellEdit);

    ClickCell(grid, 2, 1);
    auto* list = qobject_cast<QComboBox*>(grid.ActiveEditor());
    QVERIFY(list);
    QCOMPARE(ItemTexts(list), (QStringList{"Analog", "Digital"}));
    QVERIFY(!list->isEditable());
    QCOMPARE(list->maxVisibleItems(), 4);
    // The cell is empty, so the list starts with no item chosen.
    QCOMPARE(list->currentIndex(), -1); // nothing chosen yet

    // The click opened the list; choose "Digital" in it.
    QAbstractItemView* popup = list->view();
    QTRY_VERIFY(popup->isVisible());
    // Waiting past the double-click interval keeps the click on the item from counting as a double
    // click together with the click that opened the list.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {},
                      popup->visualRect(popup->model()->index(1, 0)).center());
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(edits.count(), 1);
    QCOMPARE(edits.at(0), EditArgs(2, 1));
    QCOMPARE(grid.Cell(2, 1).toString(), QString("Digital"));

    // By keyboard, on the closed list.
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(grid.Cell(2, 1).toString(), QString("Analog"));
    QCOMPARE(edits.count(), 2);
    // Up on the first item changes nothing and emits no edit.
    QTest::keyClick(list, Qt::Key_Up); // already the first item: no change
    QCOMPARE(edits.count(), 2);
}

// The list and the cells show the items in the interface's language; the
// cells hold the items as the program put them (English), whatever is shown.
void TestWidgets::editGridPickListInAnotherLanguage()
{
    TEditGrid grid;
    grid.SetColumn(1, "Channel", 69, true, Navy, TEditGrid::ekText);
    // The items stay "Analog" and "Digital", and the last argument gives the text shown for each
    // item, matched by position.
    grid.SetColumn(2, "Format", 83, false, Black, TEditGrid::ekPickList, {"Analog", "Digital"}, 1,
                   {"analogique", "numérique"});
    grid.SetRows(3);
    grid.SetCell(2, 1, "Digital");
    grid.SetCell(2, 2, "Other"); // not an item: shown as it is
    grid.resize(300, 119);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy edits(&grid, &TEditGrid::CellEdit);

    // The cell stores "Digital" but shows the text at that item's position, index 1.
    QCOMPARE(grid.item(0, 1)->text(), QStringLiteral("numérique"));
    QCOMPARE(grid.Cell(2, 1).toString(), QString("Digital"));
    QCOMPARE(grid.item(1, 1)->text(), QString("Other"));

    ClickCell(grid, 2, 1);
    auto* list = qobject_cast<QComboBox*>(grid.ActiveEditor());
    QVERIFY(list);
    QCOMPARE(ItemTexts(list), (QStringList{"analogique", "numérique"}));
    QCOMPARE(list->currentIndex(), 1);
    QAbstractItemView* popup = list->view();
    QTRY_VERIFY(popup->isVisible());
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {},
                      popup->visualRect(popup->model()->index(0, 0)).center());
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(edits.count(), 1);
    // Choosing the shown text at index 0 stores the item at index 0.
    QCOMPARE(grid.Cell(2, 1).toString(), QString("Analog"));
    QCOMPARE(grid.item(0, 1)->text(), QString("analogique"));

    // An empty cell chooses nothing; the first choice hands on the item.
    ClickCell(grid, 2, 3);
    list = qobject_cast<QComboBox*>(grid.ActiveEditor());
    QVERIFY(list);
    QCOMPARE(list->currentIndex(), -1);
    QTRY_VERIFY(list->view()->isVisible());
    QTest::keyClick(list->view(), Qt::Key_Escape);
    QTRY_VERIFY(!list->view()->isVisible());
    // The popup is closed first, so Down acts on the closed list and picks the first item.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(grid.Cell(2, 3).toString(), QString("Analog"));
    QCOMPARE(edits.count(), 2);
}

void TestWidgets::editGridColumnAsWideAsItsHeading_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<bool>("wider");

    QTest::newRow("short heading") << "Nr" << false;
    QTest::newRow("heading of another language") << "Durchschnittliche digitale Leistung (W)" << true;
}

// A column keeps its width unless its heading needs more.
void TestWidgets::editGridColumnAsWideAsItsHeading()
{
    QFETCH(QString, heading);
    QFETCH(bool, wider);
    TEditGrid grid;
    grid.SetColumn(1, heading, 40, false, Black, TEditGrid::ekText);
    const int width = grid.columnWidth(0);
    if (!wider) {
        QCOMPARE(width, 40);
        return;
    }
    const QHeaderView* header = grid.horizontalHeader();
    // A heading that is too wide makes the column at least as wide as its text plus 2 pixels.
    QVERIFY2(width >= header->fontMetrics().horizontalAdvance(heading) + 2,
             qPrintable(QString::number(width)));
}

void TestWidgets::editGridSpin_data()
{
    QTest::addColumn<QVariant>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("edits");

    QTest::newRow("10 up") << QVariant(10) << true << "11" << 1;
    QTest::newRow("10 down") << QVariant(10) << false << "9" << 1;
    QTest::newRow("text 10 up") << QVariant("10") << true << "11" << 1;
    // Going down from 0 gives -1: no lower bound stops the step.
    QTest::newRow("0 down") << QVariant("0") << false << "-1" << 1;
    // An empty cell counts as 0, so a step up gives 1.
    QTest::newRow("empty up") << QVariant("") << true << "1" << 1;
    // Fractions are kept, so 2.5 becomes 3.5.
    QTest::newRow("fraction up") << QVariant("2.5") << true << "3.5" << 1;
    QTest::newRow("blanks around") << QVariant(" 7 ") << true << "8" << 1;
    // Text that is not a number is left as it is, and no edit is emitted.
    QTest::newRow("not a number") << QVariant("abc") << true << "abc" << 0;
}

void TestWidgets::editGridSpin()
{
    QFETCH(QVariant, start);
    QFETCH(bool, up);
    QFETCH(QString, result);
    QFETCH(int, edits);

    TEditGrid grid;
    SetUpChannelGrid(grid, 2);
    grid.SetCell(4, 1, start);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy spy(&grid, &TEditGrid::CellEdit);

    ClickCell(grid, 4, 1);
    auto* spin = qobject_cast<TSpinEdit*>(grid.ActiveEditor());
    QVERIFY(spin);
    // The spin editor opens showing the cell's text unchanged.
    QCOMPARE(spin->Text(), start.toString());
    QTest::mouseClick(spin, Qt::LeftButton, {},
                      (up ? spin->UpArrowRect() : spin->DownArrowRect()).center());
    QCOMPARE(grid.Cell(4, 1).toString(), result);
    QCOMPARE(spy.count(), edits);
    if (edits > 0)
        QCOMPARE(spy.at(0), EditArgs(4, 1));
}

void TestWidgets::editGridSpinTypingAndKeys()
{
    TEditGrid grid;
    SetUpChannelGrid(grid, 1);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy spy(&grid, &TEditGrid::CellEdit);

    ClickCell(grid, 4, 1);
    auto* spin = qobject_cast<TSpinEdit*>(grid.ActiveEditor());
    QVERIFY(spin);
    QTest::keyClicks(spin, "abc");
    QCOMPARE(grid.Cell(4, 1).toString(), QString("abc")); // anything can be typed
    // Ctrl+A selects all, so the first typed key replaces "abc". Selecting emits no edit.
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, "1E3");
    QCOMPARE(grid.Cell(4, 1).toString(), QString("1E3"));
    QTest::keyClick(spin, Qt::Key_Up);
    // "1E3" reads as 1000, so Up gives 1001.
    QCOMPARE(grid.Cell(4, 1).toString(), QString("1001"));
    QTest::keyClick(spin, Qt::Key_Down);
    QTest::keyClick(spin, Qt::Key_Down);
    QCOMPARE(grid.Cell(4, 1).toString(), QString("999"));
    // Nine edits: three for "abc", three for "1E3", one Up and two Down.
    QCOMPARE(spy.count(), 9);
}

// Holding an arrow repeats the step.
void TestWidgets::editGridSpinRepeats()
{
    TEditGrid grid;
    SetUpChannelGrid(grid, 1);
    grid.SetCell(4, 1, 10);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy spy(&grid, &TEditGrid::CellEdit);

    ClickCell(grid, 4, 1);
    auto* spin = qobject_cast<TSpinEdit*>(grid.ActiveEditor());
    QVERIFY(spin);
    const QPoint up = spin->UpArrowRect().center();
    QTest::mousePress(spin, Qt::LeftButton, {}, up);
    // While the arrow is held, the test waits up to 5 seconds for at least three steps.
    QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 3, 5000);
    QTest::mouseRelease(spin, Qt::LeftButton, {}, up);
    // Each step adds 1, so the value is 10 plus the number of edits recorded.
    QCOMPARE(grid.Cell(4, 1).toString(), QString::number(10 + spy.count()));
}

// Page 2 locks and empties cells from its CellEdit handler, the edited cell
// included; its editor then closes.
void TestWidgets::editGridHandlerLocksEditedCell()
{
    TEditGrid grid;
    SetUpChannelGrid(grid, 1);
    connect(&grid, &TEditGrid::CellEdit, &grid, [&grid](int col, int row, bool) {
        if (grid.Cell(col, row).toString() == "x") {
            grid.SetCell(col, row, QString());
            grid.SetCellReadOnly(col, row, TEditGrid::roOn);
            grid.SetCellColor(col, row, Grey);
        }
    });
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    ClickCell(grid, 3, 1);
    QVERIFY(grid.ActiveEditor());
    QTest::keyClicks(grid.ActiveEditor(), "x");
    // The handler runs during the edit and locks the cell. The editor then closes at once, without
    // waiting.
    QVERIFY(!grid.ActiveEditor());
    QCOMPARE(grid.Cell(3, 1).toString(), QString());
    QTest::keyClicks(&grid, "5");
    // The locked cell does not reopen an editor when keys are typed on the grid.
    QVERIFY(!grid.ActiveEditor());
    QCOMPARE(grid.Cell(3, 1).toString(), QString());
}

// Coming in with Tab (Shift+Tab) opens the first (last) editable cell, also
// when the grid was left from another cell.
void TestWidgets::editGridTabIntoGrid_data()
{
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QPoint>("leftAt"); // the cell current when the grid was left; (0, 0): none
    QTest::addColumn<QPoint>("landsOn");
    // The editable cells run from (2, 1) to (5, 2), because column 1 is read-only.
    QTest::newRow("Tab, first time") << true << QPoint(0, 0) << QPoint(2, 1);
    QTest::newRow("Tab, left at the last cell") << true << QPoint(5, 2) << QPoint(2, 1);
    QTest::newRow("Tab, left in the middle") << true << QPoint(4, 1) << QPoint(2, 1);
    QTest::newRow("Shift+Tab, first time") << false << QPoint(0, 0) << QPoint(5, 2);
    QTest::newRow("Shift+Tab, left at the first cell") << false << QPoint(2, 1) << QPoint(5, 2);
}

void TestWidgets::editGridTabIntoGrid()
{
    QFETCH(bool, forward);
    QFETCH(QPoint, leftAt);
    QFETCH(QPoint, landsOn);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QPushButton("Before", &window);
    auto* grid = new TEditGrid(&window);
    auto* after = new QPushButton("After", &window);
    layout->addWidget(before);
    layout->addWidget(grid);
    layout->addWidget(after);
    SetUpChannelGrid(*grid, 2);
    grid->setMinimumSize(492, 119);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    if (!leftAt.isNull()) {
        ClickCell(*grid, leftAt.x(), leftAt.y());
        QTRY_VERIFY(grid->ActiveEditor());
        if (auto* list = qobject_cast<QComboBox*>(grid->ActiveEditor()))
            list->hidePopup();
        // With a mouse reason the focus moves without a Tab, so only the Tab under test enters the
        // grid.
        after->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(!grid->ActiveEditor());
    }
    QPushButton* from = forward ? before : after;
    from->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(from, forward ? Qt::Key_Tab : Qt::Key_Backtab);
    // The grid is entered at the first editable cell, or the last one with Shift+Tab, whichever
    // cell was current before.
    QCOMPARE(QPoint(grid->currentIndex().column() + 1, grid->currentIndex().row() + 1), landsOn);
    QVERIFY(grid->ActiveEditor());
    QTRY_VERIFY(grid->ActiveEditor()->hasFocus());
}

// The current cell of a grid that has the focus without an open editor (all
// cells read-only here) is marked; without the focus it is not.
void TestWidgets::editGridFocusMark()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* grid = new TEditGrid(&window);
    auto* other = new QPushButton("Other", &window);
    layout->addWidget(grid);
    layout->addWidget(other);
    // Both columns are read-only, so the focus reaches the grid itself and never an editor.
    grid->SetColumn(1, "Channel", 69, true, Navy, TEditGrid::ekText);
    grid->SetColumn(2, "Format", 83, true, Black, TEditGrid::ekText);
    grid->SetRows(2);
    grid->SetCell(1, 1, QString());
    grid->SetCell(2, 1, QString());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    grid->setCurrentIndex(grid->model()->index(0, 1));
    const QRect cell = grid->visualRect(grid->model()->index(0, 1));
    const auto cellPicture = [&] { return grid->viewport()->grab(cell).toImage(); };

    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    const QImage unfocused = cellPicture();
    other->clearFocus();
    QTest::keyClick(other, Qt::Key_Tab); // on to the grid
    QTRY_VERIFY(grid->hasFocus());
    QVERIFY(!grid->ActiveEditor());
    // The current cell looks different while the grid has the focus and goes back to the unfocused
    // picture when it loses it.
    QVERIFY(cellPicture() != unfocused);
    other->setFocus();
    QTRY_VERIFY(!grid->hasFocus());
    QCOMPARE(cellPicture(), unfocused);
}

// While a box is up the pointer is the normal one; the busy cursors of the
// work behind it come back afterwards, in their order.
void TestWidgets::messageBoxShowsTheNormalCursor()
{
    QList<const QCursor*> seen;
    // The answerer takes the place of the real box and records the override cursor seen while the
    // box would be up.
    TMessageBox::SetAnswerer([&seen](const TMessageBox::TShown&) {
        seen << QGuiApplication::overrideCursor();
        return QMessageBox::Ok;
    });
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    TMessageBox::ProgramError("Cannot open file x.gif");
    // The answerer is reset so that later tests, such as messageBoxCutsOverlongText, show the real
    // box.
    TMessageBox::SetAnswerer(nullptr);
    // The null entry shows that both override cursors were removed while the box was up.
    QCOMPARE(seen, QList<const QCursor*>{nullptr});
    QVERIFY(QGuiApplication::overrideCursor());
    // Afterwards the cursors are back in stack order: first the busy cursor, then the wait cursor
    // after one restore.
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    QGuiApplication::restoreOverrideCursor();
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void TestWidgets::shownText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxChars");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << "" << 5 << "";
    QTest::newRow("shorter") << "7 (174" << 10 << "7 (174";
    QTest::newRow("just fits") << "abcde" << 5 << "abcde";
    // The limit includes the ellipsis: with 5 characters allowed, four letters plus U+2026 are
    // shown.
    QTest::newRow("one too many") << "abcdef" << 5 << QString("abcd") + QChar(0x2026);
    // With a limit of 1, only the ellipsis remains.
    QTest::newRow("one character") << "ab" << 1 << QString(QChar(0x2026));
    // A three-million-character text is cut to 7 characters plus the ellipsis.
    QTest::newRow("3 MB") << QString(3'000'000, u'9') << 8 << QString("9999999") + QChar(0x2026);
}

void TestWidgets::shownText()
{
    QFETCH(QString, text);
    QFETCH(int, maxChars);
    QFETCH(QString, shown);
    QCOMPARE(ShownText(text, maxChars), shown);
}

void TestWidgets::messageBoxCutsOverlongText_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("shownLength");
    QTest::addColumn<bool>("ellipsis");
    QTest::newRow("short") << 20 << 20 << false;
    QTest::newRow("2000 characters") << 2000 << 2000 << false;
    // The limit is 2000 characters including the ellipsis, so a text of 2001 shows 1999 characters
    // and the ellipsis.
    QTest::newRow("2001 characters") << 2001 << 2000 << true;
    QTest::newRow("4 MB") << 4'000'000 << 2000 << true;
}

// The real box (no answerer): an overlong text is shown cut, with an ellipsis.
void TestWidgets::messageBoxCutsOverlongText()
{
    QFETCH(int, length);
    QFETCH(int, shownLength);
    QFETCH(bool, ellipsis);
    QString shown;
    // The timer fires inside the box's modal loop. Without a modal QMessageBox the text stays
    // empty and the size check fails.
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = box->text();
        box->done(QMessageBox::Ok);
    });
    TMessageBox::Information(QString(length, u'x'));
    QCOMPARE(shown.size(), shownLength);
    QCOMPARE(shown.endsWith(QChar(0x2026)), ellipsis);
    QVERIFY(shown.startsWith(QStringLiteral("xxxxxxxxxx")));
}

QVX_GUI_TEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
