#pragma once

#include <QLineEdit>
#include <QPixmap>

class QToolButton;

// A single-line edit with a push button inside its right end, 16 pixels
// wide, showing an ellipsis; a second button exists but stays hidden. The
// text is set by the program (setText); the user can select and copy it
// but cannot change it: typed characters, deleting, cutting, pasting,
// dropping and input-method text are all discarded. The edit is not greyed.
//
// Keyboard: F4 or Alt+Down clicks the button, as they open a drop-down list.
// The button itself comes next in the Tab order; Enter or Space clicks it.
class TButtonEdit : public QLineEdit
{
    Q_OBJECT

public:
    static constexpr int ButtonWidth = 16;

    explicit TButtonEdit(QWidget* parent = nullptr);

    QToolButton* Button() const { return FButton; }
    QToolButton* Button2() const { return FButton2; }

    // The button's 9 x 9 picture: three black 2 x 2 dots side by side on
    // silver (RGB 192, 192, 192). The button shows it with the silver
    // ground transparent.
    static QImage EllipsisPicture();

signals:
    void ButtonClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void PlaceButtons();

    QToolButton* FButton;
    QToolButton* FButton2;
};
