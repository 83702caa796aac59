/*
 * Tests the splash and About window TfrmSplash through simulated input. The helpers find its
 * children by object name, and Type turns a letter string into key clicks. The tests cover a
 * hidden four-letter word typed with Alt that reveals and fills a credits panel, the fixed layout
 * and colours of the window, every way of ending its modal showing, the button-less startup form,
 * and the About entry point over a main window. Each test builds a fresh window, shows it and
 * waits for it to be exposed, drives input, then checks the visible state. cleanup runs after
 * every test and fails it if any window is still open.
 */
#include "TestSupport.h"

#include "ui/splash.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

// A control that keeps every key press to itself.
class TGreedyControl : public QWidget
{
public:
    using QWidget::QWidget;
    // Counts each key press the control received, so a test can prove the window reacted to keys
    // that the control still kept.
    int Presses = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        ++Presses;
        // Accepting stops the event from reaching the parent widgets, so any reaction of the
        // window has to come from it seeing the key before the control does.
        event->accept();
    }
};

class TestSplash : public QObject
{
    Q_OBJECT

private:
    // These lookups depend on the object names the window gives its children; each returns null
    // when no child of that type has that name.
    static QPushButton* OK(const TfrmSplash& frm)
    {
        return frm.findChild<QPushButton*>(QStringLiteral("btnOK"));
    }
    static QFrame* Credits(const TfrmSplash& frm)
    {
        return frm.findChild<QFrame*>(QStringLiteral("pnlCredits"));
    }
    static QTextEdit* CreditsText(const TfrmSplash& frm)
    {
        return frm.findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
    }
    // Presses the letters on the widget, with Alt held unless a letter
    // follows a "~".
    static void Type(QWidget* target, const QString& keys)
    {
        bool alt = true;
        for (QChar c : keys) {
            if (c == u'~') {
                alt = false;
                continue;
            }
            // Qt::Key_A to Qt::Key_Z are consecutive codes, so the offset of the upper-cased
            // letter from 'A' gives its key. For example 'f' becomes 'F', which is offset 5, which
            // is Qt::Key_F.
            const auto key = Qt::Key(Qt::Key_A + (c.toUpper().unicode() - u'A'));
            QTest::keyClick(target, key, alt ? Qt::AltModifier : Qt::NoModifier);
            // Alt is switched back on after every letter, so a "~" only affects the one letter
            // after it. For example "K~XR" gives Alt+K, a plain X, then Alt+R.
            alt = true;
        }
    }

private slots:
    // The result is compared with an empty string, so any window left open makes the test that
    // left it fail, instead of a later one.
    void cleanup() { QCOMPARE(LeftOpenWindows(), QString()); }

    void hiddenWord_data()
    {
        QTest::addColumn<QString>("keys");
        // A column that says where the keys are sent; the other two give the key string and
        // whether the credits end up shown.
        QTest::addColumn<bool>("onButton"); // typed on the OK button, else on the window
        QTest::addColumn<bool>("shown");

        QTest::newRow("word with Alt") << "KRFG" << false << true;
        QTest::newRow("word typed on the OK button") << "KRFG" << true << true;
        // X is not a letter of the word, so the matching starts over, and the K that follows
        // begins a full match.
        QTest::newRow("stray letter before the word") << "XKRFG" << false << true;
        // The second K starts the word again, and the letters R, F, G after it complete it.
        QTest::newRow("word restarted in the middle") << "KRKRFG" << true << true;
        // The X and K sent without Alt are ignored, so the typed "KR" is kept and Alt+F, Alt+G
        // finish the word.
        QTest::newRow("letters without Alt leave the typed ones alone")
            << "KR~X~KFG" << false << true;
        // The second R starts a new attempt at R, and "RFG" never matches the word.
        QTest::newRow("doubled letter restarts at that letter") << "KRRFG" << false << false;
        QTest::newRow("doubled letter on the OK button") << "KRRFG" << true << false;
        QTest::newRow("without Alt") << "~K~R~F~G" << false << false;
        QTest::newRow("incomplete") << "KRF" << false << false;
        QTest::newRow("word out of order") << "RFGK" << false << false;
    }

    // Key presses reach the window first, whichever control has them, and
    // each press counts once.
    void hiddenWord()
    {
        QFETCH(QString, keys);
        QFETCH(bool, onButton);
        QFETCH(bool, shown);

        // With true the window has its OK button, as the window test checks; the startup form
        // built with false has none.
        TfrmSplash frm(true);
        frm.show();
        // The window must really be exposed before key clicks and isVisible checks mean anything.
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
        QVERIFY(!Credits(frm)->isVisible());

        // The cast gives both branches of the conditional the same type, QWidget*.
        Type(onButton ? static_cast<QWidget*>(OK(frm)) : &frm, keys);

        QCOMPARE(Credits(frm)->isVisible(), shown);
        // The credits text is empty until the word is typed (creditsPanel checks this), so finding
        // a heading shows the text was loaded.
        QCOMPARE(CreditsText(frm)->toPlainText().contains(u"Programming"), shown);
        QVERIFY(frm.isVisible()); // no key of the word closes the window
    }

    // The window sees the keys also when a control takes them, including a
    // control added after the window was built.
    void keysSeenBeforeControls()
    {
        TfrmSplash frm(true);
        // The new control goes into the credits panel after the window was built. That panel is
        // still hidden, but QTest delivers the clicks straight to the widget.
        auto* holder = new QWidget(frm.findChild<QFrame*>(QStringLiteral("pnlCredits")));
        auto* greedy = new TGreedyControl(holder);
        frm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frm));

        Type(greedy, QStringLiteral("KRFG"));
        QVERIFY(Credits(frm)->isVisible());
        // The window reacting to the keys does not take them from the control. The control still
        // sees all eight presses.
        QCOMPARE(greedy->Presses, 8); // Alt and the letter, four times: the control still has them
    }

    void hiddenWordKeyCodes_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("shown");

        const int alt = Qt::AltModifier;
        const QList<int> word{Qt::Key_K, Qt::Key_R, Qt::Key_F, Qt::Key_G};
        QTest::newRow("lower case with Alt") << QList<int>{'k', 'r', 'f', 'g'} << alt << true;
        QTest::newRow("mixed case with Alt") << QList<int>{'k', 'R', 'f', 'G'} << alt << true;
        // Shift held together with Alt does not stop a letter from counting.
        QTest::newRow("Alt with Shift") << word << int(Qt::AltModifier | Qt::ShiftModifier) << true;
        QTest::newRow("Ctrl instead of Alt") << word << int(Qt::ControlModifier) << false;
        QTest::newRow("lower case without Alt") << QList<int>{'k', 'r', 'f', 'g'} << 0 << false;
        // The modifier keys pressed on their own between the letters neither count nor restart the
        // word.
        QTest::newRow("modifier keys between the letters")
            << QList<int>{Qt::Key_Alt,   Qt::Key_K, Qt::Key_Alt,     Qt::Key_R,
                          Qt::Key_Shift, Qt::Key_F, Qt::Key_Control, Qt::Key_G}
            << alt << true;
        QTest::newRow("space restarts")
            << QList<int>{Qt::Key_K, Qt::Key_R, Qt::Key_Space, Qt::Key_F, Qt::Key_G} << alt
            << false;
        QTest::newRow("digit restarts")
            << QList<int>{Qt::Key_K, Qt::Key_R, Qt::Key_1, Qt::Key_F, Qt::Key_G} << alt << false;
        QTest::newRow("function key restarts")
            << QList<int>{Qt::Key_K, Qt::Key_R, Qt::Key_F5, Qt::Key_F, Qt::Key_G} << alt << false;
    }

    // The handler takes the character of the key code: lower case counts as
    // upper case; keys that are no letter of the word restart it.
    void hiddenWordKeyCodes()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, modifiers);
        QFETCH(bool, shown);

        TfrmSplash frm(true);
        // This calls the handler directly with raw key codes. 'k' is 0x6B, not Qt::Key_K (0x4B),
        // so the lower-case rows check that the handler maps the code to its character.
        for (int key : keys)
            frm.FormKeyDown(key, Qt::KeyboardModifiers(modifiers));
        // The window is never shown, so isVisible would always be false. isVisibleTo(&frm) checks
        // only the panel's own visibility state.
        QCOMPARE(Credits(frm)->isVisibleTo(&frm), shown);
    }

    void matcherEmptiesTypedLettersOnCompletion()
    {
        // Key takes a character and whether Alt was held, and returns true only on the key that
        // completes the word.
        THiddenWord word;
        QVERIFY(!word.Key(u'K', true));
        QVERIFY(!word.Key(u'R', true));
        QCOMPARE(word.Typed(), QStringLiteral("KR"));
        // A letter without Alt leaves the typed letters as they were.
        QVERIFY(!word.Key(u'R', false));
        QCOMPARE(word.Typed(), QStringLiteral("KR"));
        QVERIFY(!word.Key(u'F', true));
        // Lower case completes the word the same as upper case.
        QVERIFY(word.Key(u'g', true));
        QCOMPARE(word.Typed(), QString());
        // right after completion the next letter starts a new word
        QVERIFY(!word.Key(u'R', true));
        // After a restart, Typed holds the new letter on its own, the same way the doubled-letter
        // rows begin again at R.
        QCOMPARE(word.Typed(), QStringLiteral("R"));
    }

    // The closing thanks read as two balanced lines in the narrow panel: each
    // of its two paragraphs stays on one line.
    void creditsClosingLines()
    {
        TfrmSplash frm(true);
        frm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
        Type(&frm, QStringLiteral("KRFG"));
        QTextEdit* text = CreditsText(frm);
        // Scrolling to the end and waiting briefly lets the editor lay out the closing paragraphs
        // before their line layouts are read.
        text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
        QTest::qWait(20);
        QList<qreal> widths;
        for (const char* closing : {"Thank you for choosing", "a QVX-Series antenna."}) {
            // find gives the first match; the block check confirms that the paragraph holds
            // exactly that text and nothing more.
            const QTextBlock block = text->document()->find(QString::fromLatin1(closing)).block();
            QCOMPARE(block.text(), QString::fromLatin1(closing));
            QCOMPARE(block.layout()->lineCount(), 1);
            widths << block.layout()->lineAt(0).naturalTextWidth();
        }
        // The shorter line must be more than 80% of the longer. For example, widths 150 and 130
        // pass, because 130 > 120.
        QVERIFY2(qMin(widths[0], widths[1]) > 0.8 * qMax(widths[0], widths[1]),
                 qPrintable(QStringLiteral("%1 / %2").arg(widths[0]).arg(widths[1])));
    }

    void creditsPanel()
    {
        TfrmSplash frm(true);
        frm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
        QFrame* panel = Credits(frm);
        QTextEdit* text = CreditsText(frm);
        QVERIFY(!panel->isVisible());
        QVERIFY(text->toPlainText().isEmpty());

        Type(&frm, QStringLiteral("KRFG"));
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->frameShadow(), QFrame::Sunken);
        // The panel and the text area share one background colour, so the text area does not stand
        // out from the panel.
        QCOMPARE(panel->palette().color(QPalette::Window), QColor(237, 236, 233));
        QCOMPARE(text->palette().color(QPalette::Base), QColor(237, 236, 233));
        QCOMPARE(text->frameShape(), QFrame::NoFrame);
        QVERIFY(text->isReadOnly());
        // The scroll bar is always shown, so the text width does not change when the text grows
        // longer than the panel.
        QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // over the right-hand part of the picture, clear of the OK button
        QVERIFY(QRect(0, 0, 299, 199).contains(panel->geometry()));
        QVERIFY(panel->geometry().left() > 299 / 3);
        QVERIFY(!panel->geometry().intersects(OK(frm)->geometry()));

        // the credits are rich text: a bold heading, the team below it
        const QString plain = text->toPlainText();
        for (const char* line : {"QVX-Series PNB", "Design", "Programming", "Testing"})
            QVERIFY2(plain.contains(QString::fromLatin1(line)), line);
        QTextCursor heading = text->document()->find(QStringLiteral("Programming"));
        QVERIFY(!heading.isNull());
        QVERIFY(heading.charFormat().font().bold());
        QVERIFY(!text->document()->find(QStringLiteral("Priya Dalal")).charFormat().font().bold());
        // The loaded rich text must not leave NUL characters in the plain text.
        QVERIFY(!plain.contains(QChar(0)));

        // Typing the word again, now inside the credits, reloads the same text.
        text->setPlainText(QStringLiteral("scrambled"));
        // With the focus inside the credits text, the keys go to the editor, and the window must
        // still see them and replace the scrambled text.
        text->setFocus();
        Type(text, QStringLiteral("KRFG"));
        QCOMPARE(text->toPlainText(), plain);
        QVERIFY(panel->isVisible());
    }

    void window()
    {
        TfrmSplash frm(true);
        QVERIFY(frm.windowFlags().testFlag(Qt::FramelessWindowHint));
        frm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
        QCOMPARE(frm.size(), QSize(299, 199));
        // Equal minimum and maximum sizes make the frameless window fixed at 299 by 199.
        QCOMPARE(frm.minimumSize(), frm.maximumSize());

        auto* image = frm.findChild<QLabel*>(QStringLiteral("Image1"));
        QVERIFY(image);
        QCOMPARE(image->geometry(), QRect(0, 0, 299, 199));
        QCOMPARE(image->pixmap().size(), QSize(299, 199));

        QPushButton* ok = OK(frm);
        QCOMPARE(ok->text(), QStringLiteral("&OK"));
        QVERIFY(ok->isVisible());
        QVERIFY(ok->isDefault());
        // The integer bounds are 74 and 149. The OK button has to sit in the lower left part of
        // the window, above the bottom edge.
        QVERIFY(ok->geometry().left() < 299 / 4);
        QVERIFY(ok->geometry().top() > 199 * 3 / 4);
        QVERIFY(ok->geometry().bottom() < 199);
        // The main window's font: 8 points, semi-condensed.
        QCOMPARE(ok->font().pointSize(), 8);
        QCOMPARE(ok->font().stretch(), int(QFont::SemiCondensed));
    }

    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("keypad Enter") << "keypad Enter";
        QTest::newRow("click OK") << "click";
        QTest::newRow("Enter after the credits") << "credits";
        QTest::newRow("Escape") << "Escape";
    }

    // OK, Enter and Escape end the modal showing, all with OK.
    void closing()
    {
        QFETCH(QString, how);

        TfrmSplash frm(true);
        // The timer fires once exec has started its modal loop. The lambda captures frm by
        // reference, which is valid because frm outlives exec.
        QTimer::singleShot(0, &frm, [&] {
            if (how == u"Escape") {
                QTest::keyClick(&frm, Qt::Key_Escape);
            } else if (how == u"Enter") {
                QTest::keyClick(&frm, Qt::Key_Return);
            } else if (how == u"keypad Enter") {
                QTest::keyClick(&frm, Qt::Key_Enter, Qt::KeypadModifier);
            } else if (how == u"click") {
                QTest::mouseClick(OK(frm), Qt::LeftButton);
            } else {
                Type(&frm, QStringLiteral("KRFG"));
                // Return is sent to the credits text, so the default button must still react after
                // the focus has moved into the credits.
                QTest::keyClick(CreditsText(frm), Qt::Key_Return);
            }
            // If the chosen action did not close the window, done(-1) ends the loop. exec then
            // returns -1 and the comparison fails instead of hanging.
            if (frm.isVisible())
                frm.done(-1); // the way out failed; end the test
        });
        QCOMPARE(frm.exec(), int(QDialog::Accepted));
    }

    void startupSplash()
    {
        // Built with false, the window has no OK button and is shown with ShowSplash instead of
        // exec.
        TfrmSplash frm(false);
        frm.ShowSplash();
        QVERIFY(frm.isVisible());
        QVERIFY(!OK(frm)->isVisible());
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The window is centred on the available screen area. The Manhattan distance of at most 2
        // allows for rounding with odd sizes.
        QVERIFY((frm.geometry().center() - screen.center()).manhattanLength() <= 2);

        // without its button, Enter does not close it
        QTest::keyClick(&frm, Qt::Key_Return);
        QVERIFY(frm.isVisible());
        // the credits work here too
        Type(&frm, QStringLiteral("KRFG"));
        QVERIFY(Credits(frm)->isVisible());
        // Hiding the window here keeps cleanup from reporting it as left open.
        frm.hide();
    }

    // Every About opens a new modal window over the main window, with the
    // credits hidden again, and releases it afterwards.
    void about()
    {
        QWidget mainWindow;
        mainWindow.setObjectName(QStringLiteral("mainWindow"));
        mainWindow.setGeometry(80, 60, 625, 448);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));

        // Two rounds show that each About call creates a fresh window: the credits revealed in the
        // first round are hidden again in the second.
        for (int round = 0; round < 2; ++round) {
            // QPointer becomes null when the window is deleted, which lets the final check prove
            // the window was released.
            QPointer<TfrmSplash> seen;
            bool modal = false;
            bool creditsHiddenAtOpen = false;
            bool okVisible = false;
            QPoint centre;
            // The timer fires inside the modal loop of ShowAbout. It finds the visible TfrmSplash
            // among the top-level widgets, records its state, then closes it.
            QTimer::singleShot(0, &mainWindow, [&] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* frm = qobject_cast<TfrmSplash*>(w); frm && frm->isVisible())
                        seen = frm;
                // If no window was found, the recorded flags stay false, so the checks after
                // ShowAbout fail.
                if (!seen)
                    return;
                modal = QApplication::activeModalWidget() == seen;
                creditsHiddenAtOpen = !Credits(*seen)->isVisible();
                okVisible = OK(*seen)->isVisible();
                centre = seen->geometry().center();
                Type(seen, QStringLiteral("KRFG"));
                QTest::mouseClick(OK(*seen), Qt::LeftButton);
                // The click may already have closed or deleted the window; the QPointer test
                // guards the fallback done(-1).
                if (seen && seen->isVisible())
                    seen->done(-1);
            });
            TfrmSplash::ShowAbout(&mainWindow);
            QVERIFY(modal);
            QVERIFY(creditsHiddenAtOpen);
            QVERIFY(okVisible);
            // The About window is centred on the main window's frame, within 2 pixels.
            QVERIFY((centre - mainWindow.frameGeometry().center()).manhattanLength() <= 2);
            QVERIFY(seen.isNull()); // released
        }
        mainWindow.hide();
    }
};

QVX_GUI_TEST_MAIN(TestSplash)
#include "tst_splash.moc"
