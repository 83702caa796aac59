/*
 * A table of text cells addressed from 1, by column and then row, whose columns each carry a
 * heading, width, read-only default, text colour and editor kind: a line edit, a pick list or a
 * spin edit. The delegate builds the column's editor, writes every change straight to the model
 * and records the open editor in FEditor and FEditIndex, which the grid uses to close it or to
 * open its list. The delegate also paints the hatch over locked cells and the focus frame. Cells
 * are created lazily, show pick-list labels for their stored values, and Tab walks only the
 * editable cells in reading order.
 */
#include "ui/EditGrid.h"

#include "core/Errors.h"
#include "core/KestroLib.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QStyleOptionSpinBox>
#include <QStyledItemDelegate>

namespace {

// Where a cell's own read-only state is kept (a TReadOnly).
constexpr int ReadOnlyRole = Qt::UserRole + 1;

// The hatch over locked cells: dark enough to see on their grey.
const QColor LockedHatch(80, 80, 80);
// What assistive technology says of a locked cell.
QString LockedText()
{
    // Set as the cell's accessible description by SetCellReadOnly when a cell is locked, and
    // cleared when it is opened again.
    return TEditGrid::tr("Locked, no input needed");
}

// An invalid variant reads as empty text, so a cell that was never set compares equal to "" in the
// delegate's comparisons.
QString ValueText(const QVariant& value)
{
    return value.isValid() ? value.toString() : QString();
}

} // namespace

// --- TSpinEdit -------------------------------------------------------------

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    setButtonSymbols(UpDownArrows);
    setCorrectionMode(CorrectToPreviousValue);
    // textEdited fires only for the user's typing, not for SetText, so stepBy emits Edited itself
    // and the delegate commits arrow steps too.
    connect(lineEdit(), &QLineEdit::textEdited, this, &TSpinEdit::Edited);
}

QString TSpinEdit::Text() const
{
    return lineEdit()->text();
}

void TSpinEdit::SetText(const QString& text)
{
    lineEdit()->setText(text);
}

// A blank text steps from 0, so with a step of 5 one step up gives "5". Text that is not a number
// is left unchanged and no signal is sent.
void TSpinEdit::stepBy(int steps)
{
    const QString text = Text();
    double value = 0;
    if (!text.trimmed().isEmpty() && !TryStrToFloat(text, value))
        return; // not a number: nothing to step
    value += double(steps) * FStep;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // The current locale, no group separators and 15 significant digits, so 0.1 plus 0.2 shows as
    // "0.3" and not with its rounding tail.
    SetText(locale.toString(value, 'g', 15));
    emit Edited();
}

// Any text may be typed; the text is read as a number only when stepping.
QValidator::State TSpinEdit::validate(QString&, int&) const
{
    return QValidator::Acceptable;
}

void TSpinEdit::fixup(QString&) const {}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
    // Both arrows always work, since the edit keeps no minimum or maximum.
    return StepUpEnabled | StepDownEnabled;
}

QRect TSpinEdit::UpArrowRect() const
{
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    // The arrow's area in widget coordinates, as the current style lays it out for the edit's
    // present state.
    return style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, this);
}

QRect TSpinEdit::DownArrowRect() const
{
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxDown, this);
}

// --- delegate --------------------------------------------------------------

class TEditGridDelegate : public QStyledItemDelegate
{
public:
    // The grid is the delegate's parent, and the delegate reads columns and cell states through
    // it.
    explicit TEditGridDelegate(TEditGrid* grid) : QStyledItemDelegate(grid), FGrid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        // commitData is a signal and cannot be emitted from this const method without dropping
        // const.
        auto* self = const_cast<TEditGridDelegate*>(this);
        // Model columns count from 0 and data columns from 1, hence the plus one.
        const TEditGrid::TColumn& column = FGrid->Column(index.column() + 1);
        QWidget* editor = nullptr;
        switch (column.Editor) {
        case TEditGrid::ekText: {
            auto* edit = new QLineEdit(parent);
            edit->setFrame(false);
            // Every editor kind commits on each change, so the model holds the new value while the
            // editor is still open.
            connect(edit, &QLineEdit::textEdited, self,
                    [self, edit] { emit self->commitData(edit); });
            editor = edit;
            break;
        }
        // Each entry shows the label at the same index in PickListShown, or the item itself where
        // there is none, and keeps the item as data. For example, PickList A, B with PickListShown
        // Alpha gives the entries "Alpha" (data A) and "B" (data B).
        case TEditGrid::ekPickList: {
            auto* list = new QComboBox(parent);
            list->setEditable(false);
            // Shown in the interface's language, the item itself as the data.
            for (qsizetype i = 0; i < column.PickList.size(); ++i)
                list->addItem(i < column.PickListShown.size() ? column.PickListShown[i] : column.PickList[i],
                              column.PickList[i]);
            list->setMaxVisibleItems(4);
            list->setFrame(false);
            connect(list, &QComboBox::activated, self,
                    [self, list] { emit self->commitData(list); });
            editor = list;
            break;
        }
        case TEditGrid::ekSpin: {
            auto* spin = new TSpinEdit(parent);
            spin->setFrame(false);
            spin->SetStep(column.Step);
            connect(spin, &TSpinEdit::Edited, self, [self, spin] { emit self->commitData(spin); });
            editor = spin;
            break;
        }
        }
        // A screen reader names the editor by its column heading and tells
        // the row by the text of its first cell.
        editor->setAccessibleName(column.Heading);
        // The first column's display text, so a pick-list column there gives its label. An empty
        // text falls back to the row number counted from 1.
        const QString rowText = ValueText(index.sibling(index.row(), 0).data(Qt::DisplayRole));
        editor->setAccessibleDescription(
            rowText.isEmpty() ? TEditGrid::tr("Row %1").arg(index.row() + 1) : rowText);
        // Recorded so that the grid can close this editor when its cell is locked and can open its
        // list after a click; destroyEditor clears the record.
        FGrid->FEditor = editor;
        FGrid->FEditIndex = index;
        return editor;
    }

    // The editor leaves room for the focus mark around it.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override
    {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        const int w = TEditGrid::FocusFrameWidth;
        // The editor is inset by the frame's width on every side, so the focus frame painted
        // around the cell stays visible.
        editor->setGeometry(option.rect.adjusted(w, w, -w, -w));
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        const int dataCol = index.column() + 1;
        const int dataRow = index.row() + 1;
        // Only an explicit roOn is hatched; a cell that is read-only just through its column's
        // default is drawn without the hatch.
        if (FGrid->CellReadOnly(dataCol, dataRow) == TEditGrid::roOn) {
            // Locked: not by colour alone, a hatch over the cell's colour.
            painter->save();
            // The clip keeps the pattern from spilling into neighbouring cells.
            painter->setClipRect(option.rect);
            painter->fillRect(option.rect, QBrush(LockedHatch, Qt::BDiagPattern));
            painter->restore();
        }
        // The focus mark of the current cell while the grid or its editor
        // has the focus: a black frame, 2 pixels wide.
        if (index == FGrid->currentIndex() && FGrid->HasFocusInside())
            PaintFocusFrame(painter, option.rect);
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        // The record is cleared only when it names this editor, so any other editor recorded
        // meanwhile is kept.
        if (FGrid->FEditor == editor) {
            FGrid->FEditor = nullptr;
            FGrid->FEditIndex = QPersistentModelIndex();
        }
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    // Also called when the program changes the cell while it is being edited;
    // an unchanged text is left alone so that the caret stays where it is.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QString text = ValueText(index.data(Qt::EditRole));
        if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            // Same text: the caret and selection are kept.
            if (edit->text() != text)
                edit->setText(text);
        } else if (auto* list = qobject_cast<QComboBox*>(editor)) {
            // An exact, case-sensitive match on the stored item; a value that is not in the list
            // gives index -1, no entry, and setModelData then writes an empty text.
            list->setCurrentIndex(list->findData(text, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
        } else if (auto* spin = qobject_cast<TSpinEdit*>(editor)) {
            if (spin->Text() != text)
                spin->SetText(text);
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override
    {
        QString text;
        // Text is taken from the editor's current content, and for a pick list the stored item
        // rather than its label.
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            text = edit->text();
        else if (auto* list = qobject_cast<QComboBox*>(editor))
            text = list->currentIndex() < 0 ? QString() : list->currentData().toString();
        else if (auto* spin = qobject_cast<TSpinEdit*>(editor))
            text = spin->Text();
        else
            return;
        // Closing an editor commits too: only a changed content is news.
        if (ValueText(index.data(Qt::EditRole)) == text)
            return;
        // The value is written as text, and CellEdit then reports the 1-based column and row.
        model->setData(index, text, Qt::EditRole);
        emit FGrid->CellEdit(index.column() + 1, index.row() + 1, true);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // No selection; the focus mark is painted by paint(). A locked cell
        // (disabled for assistive technology) is drawn as any other.
        option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        // Forced on so that a disabled, locked cell and an inactive window are drawn with the
        // normal colours.
        option->state |= QStyle::State_Enabled;
        option->palette.setCurrentColorGroup(QPalette::Active);
        // A column's text colour applies only to cells without their own foreground, and only when
        // that colour is valid.
        if (!index.data(Qt::ForegroundRole).isValid()) {
            const QColor color = FGrid->Column(index.column() + 1).TextColor;
            if (color.isValid())
                option->palette.setColor(QPalette::Text, color);
        }
    }

private:
    TEditGrid* FGrid;
};

// --- cells -----------------------------------------------------------------

namespace {

// A cell shows what its column shows for its value; the value stays as it
// was put in.
class TEditGridItem : public QTableWidgetItem
{
public:
    // clone copies the grid pointer too, so every item the table makes from the prototype maps its
    // labels through the same grid.
    explicit TEditGridItem(const TEditGrid* grid) : QTableWidgetItem(UserType), FGrid(grid) {}
    QTableWidgetItem* clone() const override { return new TEditGridItem(*this); }
    QVariant data(int role) const override
    {
        const QVariant value = QTableWidgetItem::data(role);
        // Only the display text is mapped, and only inside a table where column() is meaningful;
        // EditRole keeps the stored value, which is what Cell returns.
        if (role != Qt::DisplayRole || !tableWidget())
            return value;
        return FGrid->ShownValue(column() + 1, value);
    }

private:
    const TEditGrid* FGrid;
};

} // namespace

// --- TEditGrid -------------------------------------------------------------

TEditGrid::TEditGrid(QWidget* parent) : QTableWidget(parent), FDelegate(new TEditGridDelegate(this))
{
    setItemDelegate(FDelegate);
    // Items the table creates itself, from the prototype, are cells of this kind as well; the
    // table owns the prototype.
    setItemPrototype(new TEditGridItem(this));
    setSelectionMode(NoSelection);
    // With every trigger on, making a cell current opens its editor, which the Tab handling below
    // relies on.
    setEditTriggers(AllEditTriggers);
    setTabKeyNavigation(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setDragDropMode(NoDragDrop);
    setCornerButtonEnabled(false);
    setWordWrap(false);

    QHeaderView* headings = horizontalHeader();
    headings->setDefaultAlignment(Qt::AlignCenter);
    headings->setSectionResizeMode(QHeaderView::Fixed);
    headings->setSectionsMovable(false);
    headings->setSectionsClickable(false);
    headings->setHighlightSections(false);
    headings->setStretchLastSection(false);
    // A minimum of 0 lets SetColumn and SetDefaultRowHeight use any size down to zero.
    headings->setMinimumSectionSize(0);

    QHeaderView* rows = verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setSectionsMovable(false);
    rows->setMinimumSectionSize(0);
    rows->setDefaultSectionSize(20);
}

void TEditGrid::CheckCell(int dataCol, int dataRow) const
{
    // Both checks count from 1 and throw with the number that is out of range, for example column
    // 0, or row 6 in a five-row grid.
    if (dataCol < 1 || dataCol > columnCount())
        throw EListError(dataCol);
    if (dataRow < 1 || dataRow > rowCount())
        throw EListError(dataRow);
}

QTableWidgetItem* TEditGrid::Item(int dataCol, int dataRow)
{
    CheckCell(dataCol, dataRow);
    // Items are created only when needed, with an empty string so that their value reads as text
    // and not as an invalid variant.
    QTableWidgetItem* it = item(dataRow - 1, dataCol - 1);
    if (!it) {
        it = new TEditGridItem(this);
        it->setData(Qt::EditRole, QString());
        setItem(dataRow - 1, dataCol - 1, it);
    }
    return it;
}

void TEditGrid::SetRows(int count)
{
    // A negative count clears the grid.
    setRowCount(std::max(count, 0));
}

void TEditGrid::SetCols(int count)
{
    count = std::max(count, 0);
    // The table grows first, so setColumnWidth has a real column to size; each new column gets a
    // default TColumn and its width, and shrinking drops the extra column settings.
    setColumnCount(count);
    while (FColumns.size() < count) {
        FColumns.append(TColumn());
        setColumnWidth(int(FColumns.size()) - 1, FColumns.back().Width);
    }
    FColumns.resize(count);
}

QVariant TEditGrid::Cell(int dataCol, int dataRow) const
{
    CheckCell(dataCol, dataRow);
    const QTableWidgetItem* it = item(dataRow - 1, dataCol - 1);
    // A missing item or an unset value both come back as an empty string, never as an invalid
    // variant.
    const QVariant value = it ? it->data(Qt::EditRole) : QVariant();
    return value.isValid() ? value : QVariant(QString());
}

void TEditGrid::SetCell(int dataCol, int dataRow, const QVariant& value)
{
    // An invalid value is stored as an empty string; the item is created if needed.
    Item(dataCol, dataRow)->setData(Qt::EditRole, value.isValid() ? value : QVariant(QString()));
}

TEditGrid::TReadOnly TEditGrid::CellReadOnly(int dataCol, int dataRow) const
{
    CheckCell(dataCol, dataRow);
    const QTableWidgetItem* it = item(dataRow - 1, dataCol - 1);
    const QVariant state = it ? it->data(ReadOnlyRole) : QVariant();
    // Only the cell's own setting is returned, stored as an int; roDefault when none was ever set.
    return state.isValid() ? TReadOnly(state.toInt()) : roDefault;
}

void TEditGrid::SetCellReadOnly(int dataCol, int dataRow, TReadOnly state)
{
    QTableWidgetItem* it = Item(dataCol, dataRow);
    it->setData(ReadOnlyRole, int(state));
    // A locked cell is disabled, and says so to assistive technology.
    constexpr Qt::ItemFlags open = Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsSelectable;
    const Qt::ItemFlags flags = it->flags();
    // roOff and roDefault both restore the flags, even under a read-only column; edit still
    // refuses such a cell through IsCellReadOnly.
    const Qt::ItemFlags wanted = state == roOn ? flags & ~open : flags | open;
    // Flags and description are written only when they differ, so setting the same state again
    // changes nothing in the model.
    if (wanted != flags)
        it->setFlags(wanted);
    const QVariant said = state == roOn ? QVariant(LockedText()) : QVariant();
    if (it->data(Qt::AccessibleDescriptionRole) != said)
        it->setData(Qt::AccessibleDescriptionRole, said);
    // A cell that has just become read-only gives up its editor.
    if (FEditor && FEditIndex.isValid() && FEditIndex.row() == dataRow - 1 &&
        FEditIndex.column() == dataCol - 1 && IsCellReadOnly(dataCol, dataRow))
        QTableWidget::closeEditor(FEditor, QAbstractItemDelegate::NoHint);
}

bool TEditGrid::IsCellReadOnly(int dataCol, int dataRow) const
{
    switch (CellReadOnly(dataCol, dataRow)) {
    case roOn:
        return true;
    case roOff:
        return false;
    case roDefault:
        break;
    }
    // roDefault falls back to the column, so a read-only column with a cell set to roOff leaves
    // that cell editable. A column out of range gives a default TColumn.
    return Column(dataCol).ReadOnly;
}

QColor TEditGrid::CellColor(int dataCol, int dataRow) const
{
    CheckCell(dataCol, dataRow);
    const QTableWidgetItem* it = item(dataRow - 1, dataCol - 1);
    const QVariant brush = it ? it->data(Qt::BackgroundRole) : QVariant();
    // A cell without its own background reports the palette's base colour.
    if (brush.isValid())
        return brush.value<QBrush>().color();
    return palette().color(QPalette::Base);
}

void TEditGrid::SetCellColor(int dataCol, int dataRow, const QColor& color)
{
    // An invalid colour removes the cell's own background.
    Item(dataCol, dataRow)
        ->setData(Qt::BackgroundRole, color.isValid() ? QVariant(QBrush(color)) : QVariant());
}

const TEditGrid::TColumn& TEditGrid::Column(int dataCol) const
{
    static const TColumn none;
    // Out of range, including column 0, gives a default TColumn rather than throwing.
    if (dataCol < 1 || dataCol > FColumns.size())
        return none;
    return FColumns[dataCol - 1];
}

void TEditGrid::SetColumn(int dataCol, const QString& heading, int width, bool readOnly,
                          const QColor& textColor, TEditorKind editor, const QStringList& pickList,
                          int step, const QStringList& pickListShown)
{
    // The arguments go into TColumn in the order of its fields.
    SetColumn(dataCol, TColumn{heading, width, readOnly, textColor, editor, pickList, step, pickListShown});
}

QVariant TEditGrid::ShownValue(int dataCol, const QVariant& value) const
{
    const TColumn& column = Column(dataCol);
    if (column.PickListShown.isEmpty() || !value.isValid())
        return value;
    // The label at the value's index in PickList. With PickList 1, 2 and PickListShown One: "1"
    // shows "One", while "2" (no label) and "3" (not listed) show as stored.
    const qsizetype i = column.PickList.indexOf(value.toString());
    return i >= 0 && i < column.PickListShown.size() ? QVariant(column.PickListShown[i]) : value;
}

void TEditGrid::SetColumn(int dataCol, const TColumn& column)
{
    // A column past the end grows the grid; one below 1 throws.
    if (dataCol < 1)
        throw EListError(dataCol);
    if (dataCol > columnCount())
        SetCols(dataCol);
    FColumns[dataCol - 1] = column;
    setHorizontalHeaderItem(dataCol - 1, new QTableWidgetItem(column.Heading));
    // A heading of another language may need more than the designed width:
    // its text and the header's margins.
    const QHeaderView* headings = horizontalHeader();
    const int margin = headings->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, headings);
    const int needed = headings->fontMetrics().horizontalAdvance(column.Heading) + 2 * margin;
    // For example, a width of 40, a heading 60 pixels wide and a margin of 3 give 66.
    setColumnWidth(dataCol - 1, std::max(column.Width, needed));
    // Cells repaint so they pick up the new text colour and pick-list labels.
    viewport()->update();
}

int TEditGrid::DefaultRowHeight() const
{
    return verticalHeader()->defaultSectionSize();
}

void TEditGrid::SetDefaultRowHeight(int height)
{
    // A negative height is clamped to 0.
    verticalHeader()->setDefaultSectionSize(std::max(height, 0));
}

bool TEditGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Read-only cells refuse every trigger, including becoming current and the explicit calls
    // below, and no editor opens.
    if (index.isValid() && IsCellReadOnly(index.column() + 1, index.row() + 1))
        return false;
    return QTableWidget::edit(index, trigger, event);
}

// The editable cell after (before) from in reading order; invalid when there
// is none.
QModelIndex TEditGrid::NextEditable(const QModelIndex& from, bool forward) const
{
    // Cells are numbered row by column; an invalid start lies before the first (-1) or after the
    // last. With 3 columns, row 1 column 2 is 5, and forward the next tried is 6, row 2 column 0.
    // With no columns the count is 0 and the loop never runs.
    const qint64 cols = columnCount();
    const qint64 count = cols * rowCount();
    qint64 pos = from.isValid() ? from.row() * cols + from.column() : (forward ? -1 : count);
    for (pos += forward ? 1 : -1; pos >= 0 && pos < count; pos += forward ? 1 : -1) {
        const int row = int(pos / cols);
        const int col = int(pos % cols);
        if (!IsCellReadOnly(col + 1, row + 1))
            return model()->index(row, col);
    }
    return QModelIndex();
}

bool TEditGrid::HasFocusInside() const
{
    const QWidget* focus = QApplication::focusWidget();
    // The grid itself or any widget inside it, such as an open editor, so the focus mark stays
    // while editing.
    return focus && (focus == this || isAncestorOf(focus));
}

void TEditGrid::focusOutEvent(QFocusEvent* event)
{
    QTableWidget::focusOutEvent(event);
    // Repainted so the focus mark is no longer drawn.
    viewport()->update(); // the focus mark goes
}

void TEditGrid::focusInEvent(QFocusEvent* event)
{
    QTableWidget::focusInEvent(event);
    viewport()->update();
    const bool forward = event->reason() == Qt::TabFocusReason;
    // Focus that comes by mouse or by any other way keeps the current cell.
    if (!forward && event->reason() != Qt::BacktabFocusReason)
        return;
    // Tabbed into: the first (last) editable cell, with its editor open.
    const QModelIndex first = NextEditable(QModelIndex(), forward);
    if (!first.isValid())
        return; // nothing to edit: the current cell keeps the focus mark
    // Making the cell current opens its editor; a cell that is already current needs the explicit
    // edit, since nothing changes.
    if (first != currentIndex())
        setCurrentIndex(first); // opens its editor
    else if (!FEditor)
        edit(first);
}

void TEditGrid::keyPressEvent(QKeyEvent* event)
{
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    // Tab with Ctrl or Alt is left to the table; Shift+Tab arrives as Backtab or as Tab with Shift
    // and goes backwards.
    if (tab && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const bool forward =
            event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
        const QModelIndex next = NextEditable(currentIndex(), forward);
        if (!next.isValid()) {
            // Past the last (before the first) editable cell the key is not consumed here.
            event->ignore(); // the focus leaves the grid
            return;
        }
        setCurrentIndex(next); // opens its editor
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void TEditGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Tab pressed inside an editor arrives as EditNextItem or EditPreviousItem; every other hint
    // is left to the table.
    if (hint != QAbstractItemDelegate::EditNextItem &&
        hint != QAbstractItemDelegate::EditPreviousItem) {
        QTableWidget::closeEditor(editor, hint);
        return;
    }
    // Tab in an editor: on to the next editable cell, or out of the grid.
    const bool forward = hint == QAbstractItemDelegate::EditNextItem;
    // The next cell is found before closing; the editor is closed without a hint so that the table
    // does not move on by itself.
    const QModelIndex next = NextEditable(currentIndex(), forward);
    QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (next.isValid())
        setCurrentIndex(next);
    else
        focusNextPrevChild(forward);
}

// Doing nothing here, typed letters never move the current cell.
void TEditGrid::keyboardSearch(const QString&)
{
    // Typing into a read-only cell does not jump to another cell.
}

// A click that opens a drop-down list editor also opens its list.
void TEditGrid::OpenListOfNewEditor(const QWidget* before, const QModelIndex& clicked)
{
    // Only an editor that appeared during this click, on the clicked cell, and only a drop-down
    // list.
    if (FEditor && FEditor != before && clicked.isValid() && FEditIndex == clicked)
        if (auto* list = qobject_cast<QComboBox*>(FEditor.data()))
            list->showPopup();
}

void TEditGrid::mousePressEvent(QMouseEvent* event)
{
    // Taken before the table handles the press, so an editor the press opens can be told apart.
    const QWidget* before = FEditor;
    QTableWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        OpenListOfNewEditor(before, indexAt(event->position().toPoint()));
}

void TEditGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const QWidget* before = FEditor;
    QTableWidget::mouseReleaseEvent(event);
    // A click on the current cell whose editor was closed opens it again.
    const QModelIndex index = indexAt(event->position().toPoint());
    // For example after Escape: a click on the current, editable cell with no editor and no edit
    // under way opens it, and a drop-down list shows its list.
    if (event->button() == Qt::LeftButton && index.isValid() && index == currentIndex() &&
        !FEditor && state() != EditingState &&
        !IsCellReadOnly(index.column() + 1, index.row() + 1)) {
        edit(index);
        OpenListOfNewEditor(before, index);
    }
}

// --- focus marks -----------------------------------------------------------

void PaintFocusFrame(QPainter* painter, const QRect& rect, const QColor& color)
{
    // Four bands of the frame's width inside the rectangle. For a 100 by 20 rectangle at 0, 0 with
    // a width of 2: rows 0 to 1 and 18 to 19, columns 0 to 1 and 98 to 99.
    const int w = TEditGrid::FocusFrameWidth;
    painter->save();
    painter->setClipRect(rect);
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), w), color);
    painter->fillRect(QRect(rect.left(), rect.bottom() - w + 1, rect.width(), w), color);
    painter->fillRect(QRect(rect.left(), rect.top(), w, rect.height()), color);
    painter->fillRect(QRect(rect.right() - w + 1, rect.top(), w, rect.height()), color);
    painter->restore();
}

void TFocusFrameDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    // The copy loses the focus state so the style draws none of its own; the original option still
    // decides whether to paint the frame.
    QStyleOptionViewItem plain = option;
    plain.state &= ~QStyle::State_HasFocus; // the style's own faint mark
    QStyledItemDelegate::paint(painter, plain, index);
    if (option.state & QStyle::State_HasFocus)
        PaintFocusFrame(painter, option.rect);
}
