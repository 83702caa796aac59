#pragma once

#include <QColor>
#include <QPainter>
#include <QStringList>
#include <QTableView>

#include <functional>

class TImpGridHeader;
class TImpGridDelegate;
class TImpGridModel;

// How a cell is to be painted: what it is and the colours the grid gives it.
struct TCellState
{
    bool Selected = false; // in the highlighted row (or the highlighted cell)
    bool Focused = false;  // the current cell of the focused grid
    bool Fixed = false;    // row 0 or column 0
    QColor Background;     // button face, highlight or base colour
    QColor TextColor;      // button text, highlighted text or text colour
};

// Paints one cell into rect, which excludes the grid lines. The painter comes
// clipped to rect, with the grid's font, its brush set to state.Background
// and its pen to state.TextColor.
using TDrawCellEvent = std::function<void(QPainter* canvas, const QRect& rect, int col, int row,
                                          const TCellState& state)>;

// A string grid: text cells addressed (col, row) from 0, row 0 the fixed
// header row and column 0 the fixed leading column, both painted as fixed
// cells (button face with grid lines). Row 0 stays at the top while the rows
// scroll: it is shown in the place of the table's horizontal header, whose
// section edges also let the user resize columns (ColSizing). Its texts are
// nevertheless ordinary cells of model row 0, which the table never shows
// itself (the row is hidden); the model also gives them as its column header
// data, so that assistive technology reads them as the column headers.
//
// Tab and Shift+Tab leave the grid (the arrow keys move within it). The
// current cell (row, with RowSelect) of the focused grid carries a black
// frame.
//
// Three string lists fill the header cells: HeaderCol (row 0), HeaderRow
// (column 0 below row 0) and ColWidth (column widths in pixels, as text).
// Setting one copies it and applies it at once; Loaded() applies all three.
// Nothing else applies them: changing the counts or clearing the cells
// leaves the header cells as they are.
//
// The texts live in a plain string model of the grid's own (no item object
// per cell). Use the grid's own operations below rather than QTableView's
// row operations: rowHeight(0) does not know about the header row.
class TImpGrid : public QTableView
{
    Q_OBJECT
    Q_PROPERTY(QStringList HeaderCol READ HeaderCol WRITE SetHeaderCol)
    Q_PROPERTY(QStringList HeaderRow READ HeaderRow WRITE SetHeaderRow)
    Q_PROPERTY(QStringList ColWidth READ ColWidth WRITE SetColWidth)

public:
    explicit TImpGrid(QWidget* parent = nullptr);
    ~TImpGrid() override;

    // Cells; reading outside the grid gives an empty text, writing there is
    // ignored.
    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);
    // Empties every cell, row 0 and column 0 included; the counts stay.
    void ClearCells();
    // Between BeginUpdate and EndUpdate cell changes are not shown one by
    // one; EndUpdate shows them all at once.
    void BeginUpdate();
    void EndUpdate();

    // Counts include the fixed row and column; at least 1 each.
    int ColCount() const;
    void SetColCount(int count);
    int RowCount() const;
    void SetRowCount(int count);
    static constexpr int FixedCols = 1;
    static constexpr int FixedRows = 1;

    // Sizes in pixels. Setting the default size resizes every column (row).
    int ColWidths(int col) const;
    void SetColWidths(int col, int width);
    int RowHeights(int row) const;
    void SetRowHeights(int row, int height);
    int DefaultColWidth() const;
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const;
    void SetDefaultRowHeight(int height);

    // Whether the user may resize columns by dragging their edges in row 0
    // (default false).
    bool ColSizing() const;
    void SetColSizing(bool on);
    // Whether a whole row is highlighted rather than one cell (default false).
    bool RowSelect() const;
    void SetRowSelect(bool on);

    // The highlighted row and column (never a fixed one while the grid has
    // data rows and columns). The keyboard's current cell may stand on a
    // disabled row (see SetDisabledRowsFrom) while the highlight, and Row(),
    // stay where they were.
    int Row() const;
    void SetRow(int row);
    int Col() const;
    void SetCol(int col);

    // Header lists. Entry i of HeaderCol is cell (i, 0); entry i of HeaderRow
    // is cell (0, i + 1); entry i of ColWidth is the width of column i (an
    // entry that is not a whole number raises EConvertError, and the later
    // columns keep their widths).
    const QStringList& HeaderCol() const { return FHeaderCol; }
    void SetHeaderCol(const QStringList& list);
    const QStringList& HeaderRow() const { return FHeaderRow; }
    void SetHeaderRow(const QStringList& list);
    const QStringList& ColWidth() const { return FColWidth; }
    void SetColWidth(const QStringList& list);
    // Call once the window holding the grid is built: applies HeaderCol,
    // HeaderRow and ColWidth, in this order.
    void Loaded();

    // Rows from row on (0: none) are shown but disabled: the arrow keys and
    // the mouse reach them (the focus frame shows where), but they are never
    // highlighted and Row() never gives them. Assistive technology reads
    // them as not selectable, described "Unavailable: " and the row's reason
    // (SetDisabledRowReasons), or "Unavailable" without one.
    void SetDisabledRowsFrom(int row);
    int DisabledRowsFrom() const;
    // The reasons of the disabled rows: entry i for row DisabledRowsFrom() + i.
    void SetDisabledRowReasons(const QStringList& reasons);
    // The reason of a disabled row ("" for another row, or without one).
    QString DisabledRowReason(int row) const;

    // The width of the frame that marks the current cell (row) of the
    // focused grid, painted over the owner drawing.
    static constexpr int FocusFrameWidth = 2;

    // Owner drawing: the function paints every cell, fixed ones included,
    // instead of the default drawing (which it may call itself). An empty
    // function restores the default drawing.
    void SetOnDrawCell(TDrawCellEvent draw);
    // Fills the cell with state.Background and draws its text 2 pixels in
    // from the left and top.
    void DefaultDrawCell(QPainter* canvas, const QRect& rect, int col, int row,
                         const TCellState& state) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    friend class TImpGridHeader;
    friend class TImpGridDelegate;

    void PaintCell(QPainter* painter, const QRect& rect, int col, int row, bool selected,
                   bool focused) const;
    void ApplyHeaderCol();
    void ApplyHeaderRow();
    void ApplyColWidth();
    void KeepCurrentOnData();
    void RepaintAll();

    void SetCurrentCell(int row, int col);

    TImpGridModel* FModel;
    TImpGridHeader* FHeader;
    TImpGridDelegate* FDelegate;
    TDrawCellEvent FOnDrawCell;
    QStringList FHeaderCol;
    QStringList FHeaderRow;
    QStringList FColWidth;
};
