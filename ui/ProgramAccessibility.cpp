/*
 * Installs, once, a factory that the accessibility framework asks for each object's interface.
 * Item views are handled by AccessibleItemViewFactory first. Widgets marked by MarkAsStatus get a
 * read-only status-bar interface that exposes their shown text, and combo boxes get a combo-box
 * interface. Anything else gets null, so the toolkit's default applies. AnnounceStatus renames a
 * status widget and, when a client listens, raises an alert.
 */
#include "ui/ProgramAccessibility.h"

#include "ui/AccessibleItemView.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QTextEdit>
#include <QVariant>

namespace {

// The dynamic property that MarkAsStatus sets and ProgramFactory reads; any widget with it true
// becomes a status line, whatever its class.
const char* const StatusProperty = "qvxStatusLine";

// A drop-down list named by its caption, its value what it shows. Its one
// child is the list that drops down, as with the toolkit's own.
class TAccessibleComboBox : public QAccessibleWidget
{
public:
    explicit TAccessibleComboBox(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    // A combo without a popup view reports no child, and child() and indexOfChild() agree with
    // that.
    int childCount() const override { return Combo()->view() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && Combo()->view() ? QAccessible::queryAccessibleInterface(Combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == Combo()->view() ? 0 : -1;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Combo()->currentText();
        QString text = QAccessibleWidget::text(t); // Name: its own, or its label's
        // A combo with neither its own name nor a label falls back to its current text; one
        // showing "Metric" is then named "Metric".
        if (t == QAccessible::Name && text.isEmpty())
            text = Combo()->currentText();
        return text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        // Expanded holds only while the popup list is actually visible.
        state.expanded = Combo()->view() && Combo()->view()->isVisible();
        state.editable = Combo()->isEditable();
        return state;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == showMenuAction() || name == pressAction())
            Combo()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
};

// A status line: its name is the message, which it also gives as read-only
// text (the text events of a text edit then reach the screen reader).
class TAccessibleStatus : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit TAccessibleStatus(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StatusBar) {}

    // Exposing the text interface makes the screen reader query the text methods below for the
    // status content.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    // QAccessibleTextInterface: the shown text, read-only, without a caret.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        // Offsets index into Shown(): for "Ready", text(1, 3) gives "ea".
        return Shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Shown().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // No formatting is offered: start and end are both set to offset, marking an empty run.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return QString();
    }
    using QAccessibleWidget::text;

private:
    // The widget types are tried in order: a text edit's plain text, then a label's text, else the
    // accessible name, which AnnounceStatus sets.
    QString Shown() const
    {
        if (const auto* edit = qobject_cast<const QTextEdit*>(widget()))
            return edit->toPlainText();
        if (const auto* label = qobject_cast<const QLabel*>(widget()))
            return label->text();
        return widget()->accessibleName();
    }
};

// Objects that are not widgets are left to other factories.
QAccessibleInterface* ProgramFactory(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // Item views are checked before the status property, so an item view keeps its item-view
    // interface even if marked as status.
    if (QAccessibleInterface* view = AccessibleItemViewFactory(className, object))
        return view;
    if (widget->property(StatusProperty).toBool())
        return new TAccessibleStatus(widget);
    if (className == QLatin1String("QComboBox"))
        return new TAccessibleComboBox(static_cast<QComboBox*>(widget));
    return nullptr;
}

} // namespace

void UseProgramAccessibility()
{
    // The guard keeps repeated MarkAsStatus calls from installing the factory more than once.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&ProgramFactory);
}

void MarkAsStatus(QWidget* widget)
{
    // Marking installs the factory itself, so callers need no separate setup.
    UseProgramAccessibility();
    widget->setProperty(StatusProperty, true);
}

void AnnounceStatus(QWidget* status, const QString& text)
{
    status->setAccessibleName(text); // sends NameChanged
    // The name is set in every case so later queries read it; the alert event is sent only while
    // an assistive client is active.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent alert(status, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
