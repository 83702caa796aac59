#include "ui/ButtonEdit.h"

#include "ui/EditGrid.h"

#include <QBitmap>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

namespace {

// The button: Enter and Space click it when it has the focus, which a black
// frame shows.
class TEllipsisButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            event->accept();
            click();
            return;
        }
        QToolButton::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent* event) override
    {
        QToolButton::paintEvent(event);
        if (hasFocus()) {
            QPainter painter(this);
            PaintFocusFrame(&painter, rect());
        }
    }
};

QToolButton* NewButton(QWidget* parent)
{
    auto* button = new TEllipsisButton(parent);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    button->setAutoRaise(false);
    return button;
}

// Keys that change the text of a line edit.
bool IsEditingKey(const QKeyEvent* event)
{
    static const QKeySequence::StandardKey editing[] = {QKeySequence::Paste,
                                                        QKeySequence::Cut,
                                                        QKeySequence::Undo,
                                                        QKeySequence::Redo,
                                                        QKeySequence::Delete,
                                                        QKeySequence::Backspace,
                                                        QKeySequence::DeleteEndOfWord,
                                                        QKeySequence::DeleteStartOfWord,
                                                        QKeySequence::DeleteEndOfLine,
                                                        QKeySequence::DeleteCompleteLine};
    for (const auto key : editing)
        if (event->matches(key))
            return true;
    return event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
}

bool IsTypedCharacter(const QKeyEvent* event)
{
    const QString text = event->text();
    return !text.isEmpty() && text.front().isPrint();
}

} // namespace

TButtonEdit::TButtonEdit(QWidget* parent)
    : QLineEdit(parent), FButton(NewButton(this)), FButton2(NewButton(this))
{
    FButton->setObjectName(QStringLiteral("Button"));
    FButton2->setObjectName(QStringLiteral("Button2"));
    QPixmap glyph = QPixmap::fromImage(EllipsisPicture());
    glyph.setMask(glyph.createMaskFromColor(QColor(192, 192, 192)));
    FButton->setIcon(QIcon(glyph));
    FButton->setIconSize(glyph.size());
    FButton2->hide();
    // The button is a control of its own in the Tab order, after the edit.
    FButton->setFocusPolicy(Qt::TabFocus);
    //: What a screen reader says of the button with the ellipsis.
    FButton->setAccessibleName(tr("..."));
    FButton->setAccessibleDescription(tr("F4 or Alt+Down in the field"));
    connect(FButton, &QToolButton::clicked, this, &TButtonEdit::ButtonClick);

    setAcceptDrops(false);
    // Read-only, so that assistive technology does not offer it as editable;
    // the keys below discard typing whatever the state.
    setReadOnly(true);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setTextMargins(0, 0, ButtonWidth, 0);
    PlaceButtons();
}

QImage TButtonEdit::EllipsisPicture()
{
    QImage image(9, 9, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    QPainter painter(&image);
    for (const int x : {1, 4, 7})
        painter.fillRect(QRect(x, 4, 2, 2), Qt::black);
    return image;
}

void TButtonEdit::PlaceButtons()
{
    const int frame =
        hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) : 0;
    const int height = std::max(0, this->height() - 2 * frame);
    const int right = width() - frame;
    FButton->setGeometry(right - ButtonWidth, frame, ButtonWidth, height);
    FButton2->setGeometry(right - 2 * ButtonWidth, frame, ButtonWidth, height);
}

void TButtonEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    PlaceButtons();
}

bool TButtonEdit::event(QEvent* event)
{
    // F4 clicks the button even when a window shortcut uses the key.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F4) {
            key->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void TButtonEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4 ||
        (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier))) {
        event->accept();
        FButton->click();
        return;
    }
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (IsEditingKey(event) || IsTypedCharacter(event)) {
        event->accept(); // the character is discarded
        return;
    }
    QLineEdit::keyPressEvent(event); // moving, selecting, copying
}

void TButtonEdit::inputMethodEvent(QInputMethodEvent* event)
{
    event->accept();
}

void TButtonEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) { // would paste the selection
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TButtonEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu of a read-only edit: Copy and Select All.
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
