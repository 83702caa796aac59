#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

// The letters typed towards the hidden word of the splash window. A letter that
// continues the typed letters somewhere inside the word is appended; any other
// letter starts again from itself alone.
class THiddenWord
{
public:
    explicit THiddenWord(const QString& word = QStringLiteral("KRFG"));

    // One key press: its character and whether Alt is held. Without Alt nothing
    // happens; "a" to "z" count as upper case. True when the word is complete;
    // the typed letters are emptied then.
    bool Key(QChar c, bool alt);

    QString Typed() const { return FTyped; }

private:
    QString FWord;
    QString FTyped;
};

// The borderless picture window shown while the program starts and, with its
// OK button, as the about box. Typing the hidden word with Alt held reveals the
// credits over the right-hand part of the picture.
class TfrmSplash : public QDialog
{
    Q_OBJECT

public:
    // The picture's size: the window's too, unless its button needs more.
    static constexpr int ClientWidth = 299;
    static constexpr int ClientHeight = 199;

    // okVisible false: the start-up splash, without its OK button.
    explicit TfrmSplash(bool okVisible = true, QWidget* parent = nullptr);

    // Start-up: centred on the screen, shown without modality and painted at once.
    void ShowSplash();

    // The about box: a new window without owner, centred over the main window,
    // shown modally with OK visible and released when it closes.
    static void ShowAbout(QWidget* mainWindow);

    void CenterOnScreen();
    void CenterOver(const QWidget* window);

    // Sees every key press of the window before its controls do.
    void FormKeyDown(int key, Qt::KeyboardModifiers shift);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void WatchKeys(QWidget* widget);
    void LoadCredits();

    QLabel* Image1 = nullptr;
    QPushButton* btnOK = nullptr;
    QFrame* pnlCredits = nullptr;
    QTextEdit* RichEdit1 = nullptr;

    THiddenWord FTyped;
    // The key press last handled and the widget that received it first, so
    // that the same press handed on to a parent widget counts only once.
    const QEvent* FLastPress = nullptr;
    QPointer<QWidget> FLastPressAt;
};
