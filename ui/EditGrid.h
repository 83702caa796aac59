#pragma once

#include <QAbstractSpinBox>
#include <QColor>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVariant>

class TEditGridDelegate;

// The editor of Spin columns: any text can be typed (no bounds, no
// validation); an up step adds Step to the number shown, a down step
// subtracts it, and holding an arrow repeats. A step on an empty text starts
// from 0; a text that is not a number is left as it is. Numbers are read and
// written with the host's decimal conventions.
class TSpinEdit : public QAbstractSpinBox
{
    Q_OBJECT

public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    int Step() const { return FStep; }
    void SetStep(int step) { FStep = step; }
    QString Text() const;
    void SetText(const QString& text);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

    // Where the arrows are, in the editor's coordinates.
    QRect UpArrowRect() const;
    QRect DownArrowRect() const;

signals:
    // The user changed the text: by typing or by a step.
    void Edited();

protected:
    StepEnabled stepEnabled() const override;

private:
    int FStep = 1;
};

// The focus mark of the program's lists and grids: a frame of color (black
// by default, at least 3:1 against white, the stripes and the highlight),
// TEditGrid::FocusFrameWidth pixels wide, just inside rect.
void PaintFocusFrame(QPainter* painter, const QRect& rect, const QColor& color = Qt::black);

// An item delegate that marks the focused item with PaintFocusFrame instead
// of the style's faint mark.
class TFocusFrameDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

// An editable grid: one heading row (the table's header, which is not a data
// row) above data cells addressed (DataCol, DataRow), both from 1. A cell
// holds a text or a whole number (an empty text when nothing was put in), a
// read-only state and a background colour. Each column has a heading, a
// width, a read-only setting, a text colour and an editor kind.
//
// Editing starts on a click or on typing into the current cell; Tab and
// Shift+Tab move between editable cells and leave the grid after the last
// (first) one; coming into the grid with Tab (Shift+Tab) opens the first
// (last) editable cell. The current cell of a grid that has the focus is
// marked with a black frame, which stays around an open editor. Read-only
// cells open no editor; a cell set read-only (roOn) is locked: hatched over
// its colour, disabled (neither enabled, editable nor selectable) and
// described as "Locked, no input needed" to assistive technology. An editor is named by
// its column heading, its description the text of the row's first cell. There is no selection: only
// the edited cell is current. Columns and rows cannot be resized or moved.
//
// CellEdit is emitted after every change of a cell's content by the user:
// every keystroke in a text or spin editor, every choice from a list, every
// spin step. Changes made by the program (SetCell) never emit it, so a
// handler may change cells without being called again; ByUser is therefore
// always true.
class TEditGrid : public QTableWidget
{
    Q_OBJECT

public:
    // Read-only state of one cell. roDefault: the column's setting applies;
    // the state of every new cell.
    enum TReadOnly { roOn, roOff, roDefault };

    enum TEditorKind {
        ekText,     // a line edit
        ekPickList, // a drop-down list: only its items can be chosen
        ekSpin,     // a line edit with up/down arrows; typing stays allowed
    };

    struct TColumn
    {
        QString Heading;
        int Width = 64;
        bool ReadOnly = false;
        QColor TextColor; // invalid: the palette's text colour
        TEditorKind Editor = ekText;
        QStringList PickList; // the items of a drop-down list
        int Step = 1;         // what one arrow click of a spin editor adds
        // What the list and the cells show for each item of PickList (in
        // the interface's language); empty: the items themselves. The cells
        // hold the items.
        QStringList PickListShown;
    };

    explicit TEditGrid(QWidget* parent = nullptr);

    // Data rows; writing adds empty rows or removes rows at the end.
    int Rows() const { return rowCount(); }
    void SetRows(int count);
    // Data columns; writing adds default columns or removes them at the end.
    int Cols() const { return columnCount(); }
    void SetCols(int count);

    // The addressing operations raise EListError outside the grid.
    QVariant Cell(int dataCol, int dataRow) const;
    void SetCell(int dataCol, int dataRow, const QVariant& value);
    TReadOnly CellReadOnly(int dataCol, int dataRow) const;
    void SetCellReadOnly(int dataCol, int dataRow, TReadOnly state);
    // The state in force: the cell's own, or its column's for roDefault.
    bool IsCellReadOnly(int dataCol, int dataRow) const;
    // The background colour; the window (base) colour until one is set. An
    // invalid colour sets the window colour back.
    QColor CellColor(int dataCol, int dataRow) const;
    void SetCellColor(int dataCol, int dataRow, const QColor& color);

    // Column settings; setting column n makes the grid at least n columns
    // wide. The text colour is the palette's when invalid. A column is as
    // wide as its width, or as its heading needs when that is more.
    void SetColumn(int dataCol, const QString& heading, int width, bool readOnly,
                   const QColor& textColor, TEditorKind editor,
                   const QStringList& pickList = QStringList(), int step = 1,
                   const QStringList& pickListShown = QStringList());
    void SetColumn(int dataCol, const TColumn& column);
    const TColumn& Column(int dataCol) const;
    // What a cell of the column shows for a value: the shown text of a
    // pick list item, otherwise the value.
    QVariant ShownValue(int dataCol, const QVariant& value) const;

    int DefaultRowHeight() const;
    void SetDefaultRowHeight(int height);

    // The open cell editor, if any.
    QWidget* ActiveEditor() const { return FEditor; }
    // Whether the grid or its editor has the keyboard focus.
    bool HasFocusInside() const;

    static constexpr int FocusFrameWidth = 2;

    using QTableWidget::edit;

signals:
    void CellEdit(int DataCol, int DataRow, bool ByUser);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString& search) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class TEditGridDelegate;

    void CheckCell(int dataCol, int dataRow) const;
    QTableWidgetItem* Item(int dataCol, int dataRow);
    QModelIndex NextEditable(const QModelIndex& from, bool forward) const;
    void OpenListOfNewEditor(const QWidget* before, const QModelIndex& clicked);

    TEditGridDelegate* FDelegate;
    QList<TColumn> FColumns;
    QPointer<QWidget> FEditor;
    QPersistentModelIndex FEditIndex;
};
