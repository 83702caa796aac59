/*
 * Exposes item views to assistive technology, a TImpGrid as a table whose model row 0 and model
 * column 0 act as captions and a marked list as a list of items. TAccessibleItemView answers the
 * toolkit's child, table and selection queries by translating between child or table indexes and
 * model coordinates. Cell builds each TAccessibleItemCell on first request, registers it with
 * QAccessible and caches its id in FCells by row and column. Forget deletes those cells on model
 * changes and destruction, so later queries build fresh ones. The factory reads the check-list
 * property only when it is asked for a view's interface.
 */
#include "ui/AccessibleItemView.h"

#include "ui/ImpGrid.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QPointer>
#include <QTableView>

namespace {

// Property name shared by MarkAsCheckList, which sets it, and the factory, which tests it.
const char* const CheckListProperty = "qvxCheckList";

// Packs the row into the high 32 bits and the column into the low ones, e.g. row 2, column 3 gives
// 0x0000000200000003; indexOfChild splits keys back by shift and mask, and Cell passes only
// non-negative values.
quint64 Key(int row, int column)
{
    return (quint64(quint32(row)) << 32) | quint32(column);
}

// One cell of the view: a data cell, or (of a grid) a column header (model
// row 0) or a row header (model column 0).
class TAccessibleItemCell : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    // FIndex is persistent, so it follows its cell when the model moves rows and turns invalid
    // when the row is removed; isValid then fails and text, rect and state return empty values.
    TAccessibleItemCell(QAbstractItemView* view, TAccessibleItemView::TKind kind, int row, int column)
        : FView(view), FKind(kind), FIndex(view->model()->index(row, column))
    {
    }

    // FView is a QPointer, so this also fails once the view is destroyed.
    bool isValid() const override { return FView && FIndex.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FView ? FView->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FView.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    bool ColumnHeader() const { return FKind == TAccessibleItemView::kGrid && FIndex.row() == 0; }
    // Row 0 is excluded here, so the corner cell (0, 0) counts as a column header, not a row
    // header.
    bool RowHeader() const
    {
        return FKind == TAccessibleItemView::kGrid && FIndex.column() == 0 && FIndex.row() > 0;
    }

    // Column headers give only a name, taken from the horizontal header data; other cells prefer
    // the accessible text and fall back to the display text when that is empty.
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        const QAbstractItemModel* model = FIndex.model();
        if (ColumnHeader())
            return t == QAccessible::Name ? model->headerData(FIndex.column(), Qt::Horizontal).toString()
                                          : QString();
        switch (t) {
        case QAccessible::Name: {
            const QString text = model->data(FIndex, Qt::AccessibleTextRole).toString();
            return text.isEmpty() ? model->data(FIndex, Qt::DisplayRole).toString() : text;
        }
        case QAccessible::Description:
            return model->data(FIndex, Qt::AccessibleDescriptionRole).toString();
        default:
            return QString();
        }
    }

    // Header cells are measured on the table's horizontal header section for their column; all
    // rects are mapped to screen coordinates from the origin of the relevant viewport.
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        if (ColumnHeader()) {
            const auto* table = qobject_cast<const QTableView*>(FView.data());
            const QHeaderView* header = table ? table->horizontalHeader() : nullptr;
            if (!header)
                return QRect();
            const int column = FIndex.column();
            return QRect(header->sectionViewportPosition(column), 0, header->sectionSize(column), header->height())
                .translated(header->viewport()->mapToGlobal(QPoint(0, 0)));
        }
        return FView->visualRect(FIndex).translated(FView->viewport()->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::Role role() const override
    {
        if (ColumnHeader())
            return QAccessible::ColumnHeader;
        if (RowHeader())
            return QAccessible::RowHeader;
        if (FIndex.flags() & Qt::ItemIsUserCheckable)
            return QAccessible::CheckBox;
        return FKind == TAccessibleItemView::kGrid ? QAccessible::Cell : QAccessible::ListItem;
    }

    // Headers report an empty state; a data cell is marked invisible when its visual rect lies
    // outside the viewport.
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        if (ColumnHeader() || RowHeader())
            return state;
        const Qt::ItemFlags flags = FIndex.flags();
        if (FView->selectionModel()->isSelected(FIndex))
            state.selected = true;
        if (FView->currentIndex() == FIndex)
            state.focused = true;
        if (flags & Qt::ItemIsSelectable)
            state.selectable = true;
        if (flags & Qt::ItemIsEnabled)
            state.focusable = true; // the keyboard reaches it
        else
            state.disabled = true;
        if (flags & Qt::ItemIsUserCheckable) {
            state.checkable = true;
            state.checked = FIndex.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        }
        if (!FView->viewport()->rect().intersects(FView->visualRect(FIndex)))
            state.invisible = true;
        return state;
    }

    // Only data cells offer the table-cell interface, so headers are not presented as table cells.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface && !ColumnHeader() && !RowHeader())
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return isValid() && FView->selectionModel()->isSelected(FIndex); }
    // Header yields null for lists and for captions with no text, so this list has zero or one
    // entry.
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        QList<QAccessibleInterface*> headers;
        if (QAccessibleInterface* header = Header(0, FIndex.column()))
            headers << header;
        return headers;
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override
    {
        QList<QAccessibleInterface*> headers;
        if (QAccessibleInterface* header = Header(FIndex.row(), 0))
            headers << header;
        return headers;
    }
    // Removes the caption offset, e.g. a grid cell at model (3, 2) is table row 2, column 1; list
    // cells keep their model numbers.
    int columnIndex() const override { return FIndex.column() - Offset(); }
    int rowIndex() const override { return FIndex.row() - Offset(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    int Offset() const { return FKind == TAccessibleItemView::kGrid ? 1 : 0; }
    // A header of a grid with a caption, or null.
    QAccessibleInterface* Header(int row, int column) const
    {
        if (FKind != TAccessibleItemView::kGrid || !isValid())
            return nullptr;
        // The parent is the view's interface, which the factory made as a TAccessibleItemView for
        // grids; any other parent yields no header.
        auto* view = dynamic_cast<TAccessibleItemView*>(parent());
        QAccessibleInterface* header = view ? view->Cell(row, column) : nullptr;
        return header && !header->text(QAccessible::Name).isEmpty() ? header : nullptr;
    }

    QPointer<QAbstractItemView> FView;
    TAccessibleItemView::TKind FKind;
    QPersistentModelIndex FIndex;
};

} // namespace

// A grid takes the Table role and a check list the List role.
TAccessibleItemView::TAccessibleItemView(QAbstractItemView* view, TKind kind)
    : QAccessibleWidget(view, kind == kGrid ? QAccessible::Table : QAccessible::List), FKind(kind)
{
}

TAccessibleItemView::~TAccessibleItemView()
{
    Forget();
}

QAbstractItemView* TAccessibleItemView::View() const
{
    return static_cast<QAbstractItemView*>(widget());
}

void* TAccessibleItemView::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// Rejects coordinates outside the model. A cached id is reused only while it is still registered;
// otherwise a new cell is made and its registered id replaces the cache entry.
QAccessibleInterface* TAccessibleItemView::Cell(int modelRow, int modelColumn) const
{
    const QAbstractItemModel* model = View()->model();
    if (!model || modelRow < 0 || modelColumn < 0 || modelRow >= model->rowCount()
        || modelColumn >= model->columnCount())
        return nullptr;
    const quint64 key = Key(modelRow, modelColumn);
    if (const auto found = FCells.constFind(key); found != FCells.cend())
        if (QAccessibleInterface* cell = QAccessible::accessibleInterface(found.value()))
            return cell;
    auto* cell = new TAccessibleItemCell(View(), FKind, modelRow, modelColumn);
    FCells.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

// Deletes only ids that are still registered, then empties the cache, so the next Cell call builds
// new interfaces.
void TAccessibleItemView::Forget()
{
    for (const QAccessible::Id id : std::as_const(FCells))
        if (QAccessible::accessibleInterface(id))
            QAccessible::deleteAccessibleInterface(id);
    FCells.clear();
}

// The children in the toolkit's order: a grid's header row, then every
// model row including the hidden row 0 (no child there), each with every
// model column; a list's items in turn.
int TAccessibleItemView::childCount() const
{
    // A grid has one block of columns for its caption row plus one block per model row, e.g. 4
    // model rows and 3 columns give 15 children.
    const QAbstractItemModel* model = View()->model();
    if (!model)
        return 0;
    return FKind == kGrid ? (model->rowCount() + 1) * model->columnCount() : model->rowCount();
}

// For grids, block 0 holds the column headers, block 1 stands for the hidden model row 0, and
// block r+1 holds model row r. With 3 columns, index 1 gives Cell(0, 1), index 4 gives null and
// index 7 gives Cell(1, 1).
QAccessibleInterface* TAccessibleItemView::child(int index) const
{
    const QAbstractItemModel* model = View()->model();
    if (!model || index < 0)
        return nullptr;
    if (FKind == kCheckList)
        return Cell(index, 0);
    const int columns = model->columnCount();
    if (columns <= 0)
        return nullptr;
    const int row = index / columns - 1;
    const int column = index % columns;
    if (row == 0 || (column == 0 && row < 0))
        return nullptr; // the hidden caption row, the fixed column's empty caption
    return Cell(row < 0 ? 0 : row, column);
}

// Searches only the cached cells; reverses child(), so Cell(1, 1) with 3 columns gives (1 + 1) * 3
// + 1 = 7 and a column header (0, c) gives c.
int TAccessibleItemView::indexOfChild(const QAccessibleInterface* child) const
{
    const QAbstractItemModel* model = View()->model();
    if (!model || !child)
        return -1;
    for (auto it = FCells.cbegin(); it != FCells.cend(); ++it) {
        if (QAccessible::accessibleInterface(it.value()) != child)
            continue;
        const int row = int(it.key() >> 32);
        const int column = int(it.key() & 0xffffffffu);
        if (FKind == kCheckList)
            return row;
        return row == 0 ? column : (row + 1) * model->columnCount() + column;
    }
    return -1;
}

// Uses the view's current index directly as model coordinates.
QAccessibleInterface* TAccessibleItemView::focusChild() const
{
    const QModelIndex current = View()->currentIndex();
    return current.isValid() ? Cell(current.row(), current.column()) : nullptr;
}

// The point arrives in screen coordinates and is mapped into the viewport before the hit test.
QAccessibleInterface* TAccessibleItemView::childAt(int x, int y) const
{
    const QPoint at = View()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = View()->indexAt(at);
    return index.isValid() ? Cell(index.row(), index.column()) : nullptr;
}

// Table coordinates are shifted past the captions, so a grid's cellAt(0, 0) is model cell (1, 1).
QAccessibleInterface* TAccessibleItemView::cellAt(int row, int column) const
{
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return nullptr;
    return Cell(row + Offset(), column + Offset());
}

// The caption column is not counted, and the result is clamped at zero for an empty model.
int TAccessibleItemView::columnCount() const
{
    const QAbstractItemModel* model = View()->model();
    return model ? std::max(model->columnCount() - Offset(), 0) : 0;
}

int TAccessibleItemView::rowCount() const
{
    const QAbstractItemModel* model = View()->model();
    return model ? std::max(model->rowCount() - Offset(), 0) : 0;
}

// Lists have no column captions, so they return empty text.
QString TAccessibleItemView::columnDescription(int column) const
{
    const QAbstractItemModel* model = View()->model();
    if (!model || FKind != kGrid)
        return QString();
    return model->headerData(column + Offset(), Qt::Horizontal).toString();
}

// A grid row's description is the display text of its model column 0 cell.
QString TAccessibleItemView::rowDescription(int row) const
{
    const QAbstractItemModel* model = View()->model();
    if (!model || FKind != kGrid)
        return QString();
    return model->data(model->index(row + Offset(), 0)).toString();
}

// Selected caption cells in model row 0 or column 0 are left out.
QList<QAccessibleInterface*> TAccessibleItemView::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    const QModelIndexList selected = View()->selectionModel()->selectedIndexes();
    for (const QModelIndex& index : selected)
        if (index.row() >= Offset() && index.column() >= Offset())
            cells << Cell(index.row(), index.column());
    return cells;
}

int TAccessibleItemView::selectedCellCount() const
{
    return int(selectedCells().size());
}

// Tests each table row in turn through isRowSelected, so rows are listed in ascending order.
QList<int> TAccessibleItemView::selectedRows() const
{
    QList<int> rows;
    for (int row = 0; row < rowCount(); ++row)
        if (isRowSelected(row))
            rows << row;
    return rows;
}

int TAccessibleItemView::selectedRowCount() const
{
    return int(selectedRows().size());
}

// Asks whether the whole model row, shifted past the caption row, is selected.
bool TAccessibleItemView::isRowSelected(int row) const
{
    return View()->selectionModel()->isRowSelected(row + Offset(), QModelIndex());
}

// Discards every cached cell instead of adjusting it.
void TAccessibleItemView::modelChange(QAccessibleTableModelChangeEvent*)
{
    Forget(); // the cells are made again as they are asked for
}

// Grids are recognised by class name and a successful cast; any other item view becomes a check
// list only when it carries the property, otherwise null is returned.
QAccessibleInterface* AccessibleItemViewFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TImpGrid"))
        if (auto* grid = qobject_cast<TImpGrid*>(object))
            return new TAccessibleItemView(grid, TAccessibleItemView::kGrid);
    if (auto* list = qobject_cast<QAbstractItemView*>(object); list && list->property(CheckListProperty).toBool())
        return new TAccessibleItemView(list, TAccessibleItemView::kCheckList);
    return nullptr;
}

// Sets the property that makes the factory present this view as a check list.
void MarkAsCheckList(QAbstractItemView* list)
{
    list->setProperty(CheckListProperty, true);
}
