#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QAbstractItemView;

// An item view as assistive technology reads it, for the views whose model
// is not what the user sees:
//
// - a string grid (TImpGrid): model row 0 holds the column captions and is
//   hidden, model column 0 is the fixed column. The table's rows and
//   columns are the data ones only (cell (0, 0) is the grid's cell (1, 1)),
//   its column headers the captions, its row headers the fixed column;
// - a list whose items can be ticked: every item reads as a check box,
//   ticked or not (the toolkit's bridge tells only the ticked ones).
//
// Child indexes follow the toolkit's own layout for the view's class, so
// that the events the view itself sends (focus, selection) name the right
// cell.
class TAccessibleItemView : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    enum TKind { kGrid, kCheckList };

    TAccessibleItemView(QAbstractItemView* view, TKind kind);
    ~TAccessibleItemView() override;

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int columnCount() const override;
    int rowCount() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    QAbstractItemView* View() const;
    TKind Kind() const { return FKind; }
    // The model's first data row and column (1 for a grid, 0 for a list).
    int Offset() const { return FKind == kGrid ? 1 : 0; }
    // The interface of a model cell (a header cell for row or column 0 of a
    // grid), kept until the model changes.
    QAccessibleInterface* Cell(int modelRow, int modelColumn) const;

private:
    void Forget();

    TKind FKind;
    mutable QHash<quint64, QAccessible::Id> FCells;
};

// The factory for QAccessible::installFactory: TImpGrid, and a list marked
// with MarkAsCheckList.
QAccessibleInterface* AccessibleItemViewFactory(const QString& className, QObject* object);

// Marks a list whose items can be ticked. Before anything asks for its
// accessibility interface: before setAccessibleName, which does while a
// screen reader listens.
void MarkAsCheckList(QAbstractItemView* list);
