/*
 * A cell grid whose texts live in a private table model of strings, one list per row. Row 0 holds
 * the column captions: it is hidden as a data row and painted by the custom horizontal header. The
 * header and the item delegate both paint through PaintCell, which calls the OnDrawCell handler
 * when one is set and DefaultDrawCell otherwise, and then adds the focus frame. Rows from
 * DisabledRowsFrom on are shown and can be reached but never highlighted. Cell writes between
 * BeginUpdate and EndUpdate emit nothing until the outermost EndUpdate, which announces every cell
 * at once.
 */
#include "ui/ImpGrid.h"

#include "core/KestroLib.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

// The cell texts, row by row.
class TImpGridModel : public QAbstractTableModel
{
public:
    explicit TImpGridModel(QObject* parent) : QAbstractTableModel(parent) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // The model is flat: only the invisible root has rows and columns, so any valid parent has
        // none.
        return parent.isValid() ? 0 : int(FCells.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : FCols;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return QVariant();
        // FDisabledFrom 0 disables no row. With FDisabledFrom 3 and reasons {"full"}, row 3 is
        // read as "Unavailable: full" and row 4 as "Unavailable".
        if (role == Qt::AccessibleDescriptionRole && FDisabledFrom > 0 && index.row() >= FDisabledFrom) {
            const QString reason = Reason(index.row());
            //: What assistive technology reads of a grid row that cannot be chosen.
            return reason.isEmpty() ? TImpGrid::tr("Unavailable")
                                    : TImpGrid::tr("Unavailable: %1").arg(reason);
        }
        if (role != Qt::DisplayRole)
            return QVariant();
        return Text(index.column(), index.row());
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        // Rows from FDisabledFrom on are shown and reached but cannot be chosen.
        if (FDisabledFrom > 0 && index.row() >= FDisabledFrom)
            return Qt::ItemIsEnabled;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }
    // Row 0 holds the column captions: they are the header's data too, so
    // that assistive technology reads them as the column headers.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Row 0 serves as both display and accessible text of the horizontal header; the vertical
        // header shows column 0 of each row, though it is hidden.
        if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::AccessibleTextRole))
            return Text(section, 0);
        if (orientation == Qt::Vertical && role == Qt::DisplayRole)
            return Text(0, section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    void SetDisabledFrom(int row)
    {
        // An unchanged value returns early, so it does not announce every cell.
        if (row == FDisabledFrom)
            return;
        FDisabledFrom = row;
        // The flags and descriptions of every row from the new start on may differ, so all cells
        // are announced.
        AllChanged();
    }
    int DisabledFrom() const { return FDisabledFrom; }
    void SetReasons(const QStringList& reasons)
    {
        if (reasons == FReasons)
            return;
        FReasons = reasons;
        AllChanged();
    }
    QString Reason(int row) const
    {
        // Reasons are counted from the first disabled row: entry 0 belongs to row FDisabledFrom.
        // value() gives an empty text past the list's end.
        return FDisabledFrom > 0 && row >= FDisabledFrom ? FReasons.value(row - FDisabledFrom) : QString();
    }

    QString Text(int col, int row) const
    {
        // Out-of-range addresses give an empty text, so callers may ask for any cell.
        if (row < 0 || row >= FCells.size() || col < 0 || col >= FCols)
            return QString();
        return FCells[row][col];
    }
    void SetText(int col, int row, const QString& text)
    {
        // No bounds check here; SetCells checks the address before calling.
        QString& cell = FCells[row][col];
        if (FQuiet > 0) { // EndUpdate announces every cell at once
            cell = text;
            return;
        }
        // Outside a batch, an unchanged text emits nothing.
        if (cell == text)
            return;
        cell = text;
        emit dataChanged(index(row, col), index(row, col), {Qt::DisplayRole});
        // Row 0 is also the header's data, so the header is told as well.
        if (row == 0)
            emit headerDataChanged(Qt::Horizontal, col, col);
    }
    void ClearAll()
    {
        for (QStringList& row : FCells)
            for (QString& cell : row)
                cell.clear();
        AllChanged();
    }
    void SetRows(int count)
    {
        const int now = int(FCells.size());
        if (count > now) {
            // New rows are appended at the end. For example, growing from 5 to 7 inserts rows 5
            // and 6, each holding FCols empty texts.
            beginInsertRows(QModelIndex(), now, count - 1);
            FCells.reserve(count);
            while (FCells.size() < count)
                FCells.append(QStringList(FCols));
            endInsertRows();
        } else if (count < now) {
            beginRemoveRows(QModelIndex(), count, now - 1);
            // Shrinking drops rows from the end.
            FCells.resize(count);
            endRemoveRows();
        }
    }
    void SetCols(int count)
    {
        const int now = FCols;
        if (count > now) {
            // FCols is set before the rows are resized, so every row holds exactly FCols texts
            // while the views are told.
            beginInsertColumns(QModelIndex(), now, count - 1);
            FCols = count;
            for (QStringList& row : FCells)
                row.resize(count);
            endInsertColumns();
        } else if (count < now) {
            beginRemoveColumns(QModelIndex(), count, now - 1);
            FCols = count;
            for (QStringList& row : FCells)
                row.resize(count);
            endRemoveColumns();
        }
    }
    // FQuiet counts nested BeginUpdate calls.
    void BeginUpdate() { ++FQuiet; }
    void EndUpdate()
    {
        // Only the EndUpdate that brings the count back to 0 announces anything; an extra
        // EndUpdate at 0 is ignored.
        if (FQuiet > 0 && --FQuiet == 0)
            AllChanged();
    }

private:
    void AllChanged()
    {
        // Nothing is emitted while a batch is open, or when there is no cell, because index(-1,
        // ...) would be invalid.
        if (FQuiet == 0 && !FCells.isEmpty() && FCols > 0) {
            emit dataChanged(index(0, 0), index(int(FCells.size()) - 1, FCols - 1), {Qt::DisplayRole});
            emit headerDataChanged(Qt::Horizontal, 0, FCols - 1);
        }
    }

    // Row-major texts; every row holds FCols entries.
    QList<QStringList> FCells;
    int FCols = 0;
    int FQuiet = 0;
    // The first row that cannot be chosen; 0 means none.
    int FDisabledFrom = 0;
    QStringList FReasons;
};

// Row 0, shown where the table's horizontal header would be.
class TImpGridHeader : public QHeaderView
{
public:
    TImpGridHeader(TImpGrid* grid) : QHeaderView(Qt::Horizontal, grid), FGrid(grid) {}

    // The caption row's height, which is the header's height.
    int FHeight = 24;

    QSize sizeHint() const override
    {
        // The width comes from QHeaderView and the height from FHeight.
        QSize size = QHeaderView::sizeHint();
        size.setHeight(FHeight);
        return size;
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        if (!rect.isValid())
            return;
        // The section's last column and row of pixels are the grid lines, as
        // below and beside every cell of the table.
        FGrid->PaintCell(painter, rect.adjusted(0, 0, -1, -1), logicalIndex, 0, false, false);
        // Uses the grid-line colour that the style gives tables, so the header's lines match those
        // of the cells.
        QStyleOptionViewItem option;
        option.initFrom(FGrid);
        const QColor line = QColor::fromRgba(
            QRgb(FGrid->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, FGrid)));
        painter->save();
        painter->setPen(line);
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->restore();
    }

private:
    TImpGrid* FGrid;
};

class TImpGridDelegate : public QStyledItemDelegate
{
public:
    TImpGridDelegate(TImpGrid* grid) : QStyledItemDelegate(grid), FGrid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // Every data cell is painted by PaintCell, with selection and focus taken from the style
        // option.
        FGrid->PaintCell(painter, option.rect, index.column(), index.row(),
                         option.state & QStyle::State_Selected,
                         option.state & QStyle::State_HasFocus);
    }

private:
    TImpGrid* FGrid;
};

TImpGrid::TImpGrid(QWidget* parent)
    : QTableView(parent), FModel(new TImpGridModel(this)), FHeader(new TImpGridHeader(this)),
      FDelegate(new TImpGridDelegate(this))
{
    // The header must be installed after the model, so that it takes its sections from that model.
    setModel(FModel);
    setHorizontalHeader(FHeader);
    FHeader->setMinimumSectionSize(0);
    FHeader->setDefaultSectionSize(64);
    FHeader->setSectionsClickable(false);
    FHeader->setHighlightSections(false);
    FHeader->setSectionsMovable(false);
    FHeader->setStretchLastSection(false);
    FHeader->setSectionResizeMode(QHeaderView::Fixed);
    // The vertical header stays hidden, yet its default section size still sets the row height.
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(24);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setItemDelegate(FDelegate);
    // The grid is display-only: no editor ever opens.
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // Tab and Shift+Tab go on to the next control; the arrows move in the grid.
    setTabKeyNavigation(false);

    // The grid starts as 5 by 5. Row 0 is then hidden because the header shows it, and a data cell
    // is made current.
    FModel->SetCols(5);
    FModel->SetRows(5);
    setRowHidden(0, true);
    KeepCurrentOnData();

    // Row 0 is painted by the header: repaint it when its cells change.
    connect(model(), &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& topLeft) {
        // Only the first changed row is checked; a change that starts at row 0 repaints the
        // header.
        if (topLeft.row() == 0)
            FHeader->viewport()->update();
    });
}

TImpGrid::~TImpGrid() = default;

QString TImpGrid::Cells(int col, int row) const
{
    return FModel->Text(col, row);
}

void TImpGrid::SetCells(int col, int row, const QString& text)
{
    // Addresses outside the grid are ignored without error.
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount())
        return;
    FModel->SetText(col, row, text);
}

void TImpGrid::ClearCells()
{
    FModel->ClearAll();
    // Also repaints the header, whose viewport is separate from the table's.
    RepaintAll();
}

void TImpGrid::BeginUpdate()
{
    FModel->BeginUpdate();
}

void TImpGrid::EndUpdate()
{
    FModel->EndUpdate();
    RepaintAll();
}

int TImpGrid::ColCount() const
{
    return FModel->columnCount();
}

int TImpGrid::RowCount() const
{
    return FModel->rowCount();
}

void TImpGrid::SetColCount(int count)
{
    // At least one column is kept: SetColCount(0) gives 1. The current cell is then moved back
    // inside the data cells.
    FModel->SetCols(std::max(count, 1));
    KeepCurrentOnData();
}

void TImpGrid::SetRowCount(int count)
{
    FModel->SetRows(std::max(count, 1));
    // Row 0 is hidden again after the row count changes.
    setRowHidden(0, true);
    KeepCurrentOnData();
}

int TImpGrid::ColWidths(int col) const
{
    return columnWidth(col);
}

void TImpGrid::SetColWidths(int col, int width)
{
    if (col >= 0 && col < ColCount())
        setColumnWidth(col, std::max(width, 0));
}

int TImpGrid::RowHeights(int row) const
{
    // Row 0 has no visible table row; its height is the header's.
    if (row == 0)
        return FHeader->FHeight;
    return rowHeight(row);
}

void TImpGrid::SetRowHeights(int row, int height)
{
    height = std::max(height, 0);
    if (row == 0) {
        FHeader->FHeight = height;
        // The header's new height must reach both its own geometry and the view's layout, so that
        // the viewport moves below it.
        FHeader->updateGeometry();
        updateGeometries();
        FHeader->viewport()->update();
    } else if (row > 0 && row < RowCount()) {
        setRowHeight(row, height);
    }
}

int TImpGrid::DefaultColWidth() const
{
    return FHeader->defaultSectionSize();
}

void TImpGrid::SetDefaultColWidth(int width)
{
    FHeader->setDefaultSectionSize(std::max(width, 0));
}

int TImpGrid::DefaultRowHeight() const
{
    return verticalHeader()->defaultSectionSize();
}

void TImpGrid::SetDefaultRowHeight(int height)
{
    verticalHeader()->setDefaultSectionSize(std::max(height, 0));
    // The default row height also applies to the caption row.
    SetRowHeights(0, height);
}

bool TImpGrid::ColSizing() const
{
    // SetColSizing sets every section to one mode, so the first section stands for all of them.
    return FHeader->sectionResizeMode(0) == QHeaderView::Interactive;
}

void TImpGrid::SetColSizing(bool on)
{
    FHeader->setSectionResizeMode(on ? QHeaderView::Interactive : QHeaderView::Fixed);
}

bool TImpGrid::RowSelect() const
{
    return selectionBehavior() == SelectRows;
}

void TImpGrid::SetRowSelect(bool on)
{
    setSelectionBehavior(on ? SelectRows : SelectItems);
    // Re-selects the current cell so that the highlight switches between a single cell and a whole
    // row at once.
    if (currentIndex().isValid())
        selectionModel()->select(
            currentIndex(), QItemSelectionModel::ClearAndSelect |
                                (on ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate));
    viewport()->update();
}

int TImpGrid::Row() const
{
    int row = currentIndex().row();
    const int disabled = DisabledRowsFrom();
    // The current cell can stand on a disabled row while the highlight stays behind (see
    // selectionCommand), so the highlighted row is reported instead, or -1 when nothing is
    // highlighted.
    if (disabled > 0 && row >= disabled) {
        // The current cell stands on a disabled row: the highlighted one.
        const QModelIndexList selected = selectionModel()->selectedIndexes();
        row = selected.isEmpty() ? -1 : selected.first().row();
    }
    if (row >= FixedRows)
        return row;
    // The fallback is the first data row, or 0 when there are no data rows.
    return RowCount() > FixedRows ? FixedRows : 0;
}

void TImpGrid::SetRow(int row)
{
    // Rows outside the data rows, or a grid without data columns, leave the current cell as it is.
    if (row < FixedRows || row >= RowCount() || ColCount() <= FixedCols)
        return;
    // Keeps the current column, but never one of the fixed columns.
    SetCurrentCell(row, std::max(currentIndex().column(), FixedCols));
}

int TImpGrid::Col() const
{
    const int col = currentIndex().column();
    if (col >= FixedCols)
        return col;
    return ColCount() > FixedCols ? FixedCols : 0;
}

void TImpGrid::SetCol(int col)
{
    if (col < FixedCols || col >= ColCount() || RowCount() <= FixedRows)
        return;
    SetCurrentCell(std::max(currentIndex().row(), FixedRows), col);
}

void TImpGrid::SetCurrentCell(int row, int col)
{
    setCurrentIndex(FModel->index(row, col));
}

// A grid with data rows and columns always has a highlighted data cell; it
// stays where it was while it exists.
void TImpGrid::KeepCurrentOnData()
{
    // Without data cells there is nothing to keep current.
    if (RowCount() <= FixedRows || ColCount() <= FixedCols)
        return;
    const QModelIndex current = currentIndex();
    // With no current cell, both coordinates clamp from 0 up to the first data row and column. A
    // current cell beyond the new bounds clamps to the last row or column.
    const int row = std::clamp(current.isValid() ? current.row() : 0, FixedRows, RowCount() - 1);
    const int col = std::clamp(current.isValid() ? current.column() : 0, FixedCols, ColCount() - 1);
    // The current cell is also set again when nothing is highlighted, so that a highlight always
    // exists.
    if (!current.isValid() || row != current.row() || col != current.column()
        || !selectionModel()->hasSelection())
        SetCurrentCell(row, col);
}

void TImpGrid::SetHeaderCol(const QStringList& list)
{
    // The list is kept so that Loaded and later changes of the count can apply it again.
    FHeaderCol = list;
    ApplyHeaderCol();
    RepaintAll();
}

void TImpGrid::SetHeaderRow(const QStringList& list)
{
    FHeaderRow = list;
    ApplyHeaderRow();
    RepaintAll();
}

void TImpGrid::SetColWidth(const QStringList& list)
{
    FColWidth = list;
    ApplyColWidth();
    RepaintAll();
}

void TImpGrid::Loaded()
{
    // Applies all the stored lists in one go, for example after the sizes have been set.
    ApplyHeaderCol();
    ApplyHeaderRow();
    ApplyColWidth();
    RepaintAll();
}

void TImpGrid::ApplyHeaderCol()
{
    // Columns beyond the list get an empty caption.
    for (int i = 0; i < ColCount(); ++i)
        SetCells(i, 0, i < FHeaderCol.size() ? FHeaderCol[i] : QString());
}

void TImpGrid::ApplyHeaderRow()
{
    // Entry i goes to column 0 of row i+1. With 5 rows, entries 0 to 3 fill rows 1 to 4.
    for (int i = 0; i <= RowCount() - 2; ++i)
        SetCells(0, i + 1, i < FHeaderRow.size() ? FHeaderRow[i] : QString());
}

void TImpGrid::ApplyColWidth()
{
    // Only the columns that the list covers get a width; the others keep theirs.
    for (int i = 0; i < ColCount() && i < FColWidth.size(); ++i)
        setColumnWidth(i, StrToInt(FColWidth[i])); // EConvertError stops here
}

void TImpGrid::RepaintAll()
{
    FHeader->viewport()->update();
    viewport()->update();
}

void TImpGrid::SetOnDrawCell(TDrawCellEvent draw)
{
    FOnDrawCell = std::move(draw);
    RepaintAll();
}

void TImpGrid::PaintCell(QPainter* painter, const QRect& rect, int col, int row, bool selected,
                         bool focused) const
{
    TCellState state;
    // Fixed cells are never shown as selected or focused.
    state.Fixed = col < FixedCols || row < FixedRows;
    state.Selected = selected && !state.Fixed;
    state.Focused = focused && !state.Fixed;
    const QPalette& pal = palette();
    if (state.Fixed) {
        state.Background = pal.color(QPalette::Button);
        state.TextColor = pal.color(QPalette::ButtonText);
    } else if (state.Selected) {
        state.Background = pal.color(QPalette::Active, QPalette::Highlight);
        state.TextColor = pal.color(QPalette::Active, QPalette::HighlightedText);
    } else {
        state.Background = pal.color(QPalette::Base);
        state.TextColor = pal.color(QPalette::Text);
    }
    painter->save();
    // Clips to the cell and presets font, brush and pen, so a handler draws in the state's colours
    // unless it chooses otherwise.
    painter->setClipRect(rect, Qt::IntersectClip);
    painter->setFont(font());
    painter->setBrush(state.Background);
    painter->setPen(state.TextColor);
    if (FOnDrawCell)
        FOnDrawCell(painter, rect, col, row, state);
    else
        DefaultDrawCell(painter, rect, col, row, state);
    // The focus mark: a black frame 2 pixels wide around the current cell
    // (the current row when rows are highlighted) while the grid has the
    // focus; black stands out against white, the stripes and the highlight.
    const QModelIndex current = currentIndex();
    // The frame is drawn only on data cells of the current row, and only in the current column
    // unless whole rows are highlighted.
    if (!state.Fixed && hasFocus() && current.isValid() && row == current.row()
        && (RowSelect() || col == current.column())) {
        // With row highlighting, the left edge goes only on the first data column and the right
        // edge only on the last column, so one frame spans the row. With 5 columns, only column 4
        // gets the right edge.
        const bool first = !RowSelect() || col == FixedCols;
        const bool last = !RowSelect() || col == ColCount() - 1;
        const int w = FocusFrameWidth;
        // The top and bottom edges are drawn on every framed cell.
        painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), w), Qt::black);
        painter->fillRect(QRect(rect.left(), rect.bottom() - w + 1, rect.width(), w), Qt::black);
        if (first)
            painter->fillRect(QRect(rect.left(), rect.top(), w, rect.height()), Qt::black);
        if (last)
            painter->fillRect(QRect(rect.right() - w + 1, rect.top(), w, rect.height()), Qt::black);
    }
    painter->restore();
}

void TImpGrid::SetDisabledRowsFrom(int row)
{
    // Negative values count as 0, which disables no row.
    FModel->SetDisabledFrom(std::max(row, 0));
    RepaintAll();
}

int TImpGrid::DisabledRowsFrom() const
{
    return FModel->DisabledFrom();
}

void TImpGrid::SetDisabledRowReasons(const QStringList& reasons)
{
    // No repaint is needed here: the model announces the change itself.
    FModel->SetReasons(reasons);
}

QString TImpGrid::DisabledRowReason(int row) const
{
    return FModel->Reason(row);
}

// Moving onto a disabled row leaves the highlight where it is.
QItemSelectionModel::SelectionFlags TImpGrid::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const
{
    // Returning NoUpdate keeps the previous highlight while the current index moves onto the
    // disabled row.
    if (index.isValid() && !(FModel->flags(index) & Qt::ItemIsSelectable))
        return QItemSelectionModel::NoUpdate;
    return QTableView::selectionCommand(index, event);
}

void TImpGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    viewport()->update(); // the focus mark spans the row
}

void TImpGrid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    // Repaints so that the focus frame disappears.
    viewport()->update();
}

void TImpGrid::DefaultDrawCell(QPainter* canvas, const QRect& rect, int col, int row,
                               const TCellState& state) const
{
    canvas->fillRect(rect, state.Background);
    canvas->setPen(state.TextColor);
    // Text sits 2 pixels in from the left and top edges, on a single line, and is cut off at the
    // cell's clip.
    canvas->drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     Cells(col, row));
}

void TImpGrid::mousePressEvent(QMouseEvent* event)
{
    // The fixed column cannot be highlighted.
    const QModelIndex index = indexAt(event->position().toPoint());
    // A click on a fixed column is consumed, so neither the current cell nor the highlight moves.
    if (index.isValid() && index.column() < FixedCols) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

QModelIndex TImpGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    QModelIndex index = QTableView::moveCursor(action, modifiers);
    // A key move that lands in a fixed column goes instead to the first data column of the same
    // row.
    if (index.isValid() && index.column() < FixedCols && ColCount() > FixedCols)
        index = model()->index(index.row(), FixedCols);
    return index;
}
