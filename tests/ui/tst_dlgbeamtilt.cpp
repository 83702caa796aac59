/*
 * Tests TfrmBeamTilt from the outside, through its child widgets found by object name or by button
 * text. Run opens the dialog modally and acts on it from a zero-delay timer, which can only fire
 * once exec's event loop is running. The cases cover the fresh layout and its font, the four ways
 * of ending and reuse of one dialog, how the current tilt is written under different locales, how
 * each list item turns into a number, and placement over the parent. currentTilt and newTiltValue
 * change the default QLocale before building the dialog, and cleanup runs after each of them.
 */
#include "TestSupport.h"

#include "ui/dlgbeamtilt.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

class TestBeamTilt : public QObject
{
    Q_OBJECT

private:
    // Returns null if no child has this object name, so freshDialog checks the result before using
    // it.
    static QComboBox* Combo(const TfrmBeamTilt& dlg)
    {
        return dlg.findChild<QComboBox*>(QStringLiteral("cbxNewBeamTilt"));
    }
    static QLineEdit* Current(const TfrmBeamTilt& dlg)
    {
        return dlg.findChild<QLineEdit*>(QStringLiteral("txtCurrentBeamTilt"));
    }
    // Compares the whole text, Alt key mark included, so callers pass "&OK" and not "OK"; the
    // first match is returned, or nullptr.
    static QPushButton* Button(const TfrmBeamTilt& dlg, const QString& text)
    {
        for (QPushButton* b : dlg.findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
    // Runs the dialog modally; `inside` acts on it while it is open. A dialog
    // that `inside` leaves open is ended with -1.
    static int Run(TfrmBeamTilt& dlg, const std::function<void()>& inside)
    {
        // The timer is parented to the dialog, and its zero delay puts `inside` after exec has
        // shown the dialog; done(-1) makes exec return even when `inside` did not close it, and -1
        // differs from Accepted and Rejected.
        QTimer::singleShot(0, &dlg, [&] {
            inside();
            if (dlg.isVisible())
                dlg.done(-1);
        });
        return dlg.exec();
    }

private slots:
    // Runs after every test function and every data row; comparing with an empty string fails the
    // test with whatever LeftOpenWindows reports.
    void cleanup()
    {
        PinTestLocale();
        QCOMPARE(LeftOpenWindows(), QString());
    }

    void freshDialog()
    {
        TfrmBeamTilt dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Change Beam Tilt"));
        QComboBox* combo = Combo(dlg);
        QVERIFY(combo);
        QVERIFY(!combo->isEditable());
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        // Twelve items in steps of 0.25, with the first item selected.
        QCOMPARE(items, QStringList({"0.25", "0.50", "0.75", "1.00", "1.25", "1.50", "1.75", "2.00",
                                     "2.25", "2.50", "2.75", "3.00"}));
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(dlg.NewBeamTiltText(), QStringLiteral("0.25"));
        QCOMPARE(dlg.NewBeamTilt(), 0.25);

        QLineEdit* current = Current(dlg);
        QVERIFY(current);
        QVERIFY(current->isReadOnly());
        QVERIFY(current->font().bold());

        QVERIFY(Button(dlg, QStringLiteral("&OK")));
        QVERIFY(Button(dlg, QStringLiteral("&Cancel")));
        QStringList labels;
        for (QLabel* label : dlg.findChildren<QLabel*>()) {
            labels << label->text();
            // Every label must also be drawn in the dark blue 0,0,128.
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        }
        QCOMPARE(labels, QStringList({"Default Beam Tilt", "Select New Beam Tilt"}));

        // fixed size; nothing is cut off
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // Equal minimum and maximum sizes mean the user cannot resize the dialog.
        QCOMPARE(dlg.minimumSize(), dlg.maximumSize());
        // At least as wide as its size hint, so the longest item shows in full.
        QVERIFY(combo->width() >= combo->sizeHint().width());
        dlg.hide();
    }

    // The main window's font, 8 points semi-condensed, in all of the dialog
    // (a window of its own, which would not take it from its parent).
    void programFont()
    {
        // The parent is never shown; the dialog only needs it as its owner.
        QWidget mainWindow;
        TfrmBeamTilt dlg(&mainWindow);
        QList<QWidget*> widgets = dlg.findChildren<QWidget*>();
        // Adding the dialog itself checks its own font, not only its children's.
        widgets.prepend(&dlg);
        for (const QWidget* w : std::as_const(widgets)) {
            QCOMPARE(w->font().pointSize(), 8);
            QCOMPARE(w->font().stretch(), int(QFont::SemiCondensed));
        }
        QVERIFY(Current(dlg)->font().bold());
    }

    void ending_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("OK clicked") << "OK" << int(QDialog::Accepted);
        QTest::newRow("Enter") << "Enter" << int(QDialog::Accepted);
        QTest::newRow("Cancel clicked") << "Cancel" << int(QDialog::Rejected);
        QTest::newRow("Escape") << "Escape" << int(QDialog::Rejected);
    }

    // The one dialog is reused: each opening shows the tilt chosen last,
    // however the dialog was ended.
    void ending()
    {
        QFETCH(QString, how);
        QFETCH(int, result);

        TfrmBeamTilt dlg;
        // Two Down presses move from index 0 (0.25) to index 2 (0.75); every row expects 0.75
        // afterwards, so even Cancel and Escape keep the choice.
        int result1 = Run(dlg, [&] {
            QComboBox* combo = Combo(dlg);
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_Down);
            QTest::keyClick(combo, Qt::Key_Down);
            if (how == u"OK" || how == u"Cancel")
                QTest::mouseClick(Button(dlg, QStringLiteral("&") + how), Qt::LeftButton);
            else
                QTest::keyClick(combo, how == u"Enter" ? Qt::Key_Return : Qt::Key_Escape);
        });
        QCOMPARE(result1, result);
        QCOMPARE(dlg.NewBeamTiltText(), QStringLiteral("0.75"));
        QCOMPARE(dlg.NewBeamTilt(), 0.75);

        QString atReopen;
        // The reopened dialog must still show 0.75; one Down moves it to 1.00, and after Cancel
        // NewBeamTiltText reports 1.00.
        int result2 = Run(dlg, [&] {
            atReopen = Combo(dlg)->currentText();
            QTest::keyClick(Combo(dlg), Qt::Key_Down);
            QTest::mouseClick(Button(dlg, QStringLiteral("&Cancel")), Qt::LeftButton);
        });
        QCOMPARE(result2, int(QDialog::Rejected));
        QCOMPARE(atReopen, QStringLiteral("0.75"));
        QCOMPARE(dlg.NewBeamTiltText(), QStringLiteral("1.00"));
    }

    void currentTilt_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("tilt");
        QTest::addColumn<QString>("shown");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale de(QLocale::German, QLocale::Germany);
        QTest::newRow("1") << us << 1.0 << "1";
        QTest::newRow("0.5") << us << 0.5 << "0.5";
        QTest::newRow("0.75") << us << 0.75 << "0.75";
        QTest::newRow("0") << us << 0.0 << "0";
        // In double arithmetic 0.1 + 0.2 is slightly more than 0.3, yet the field must show "0.3".
        QTest::newRow("no rounding noise") << us << 0.1 + 0.2 << "0.3";
        // A US locale would otherwise group this as "1,250.5".
        QTest::newRow("no digit grouping") << us << 1250.5 << "1250.5";
        QTest::newRow("comma host 0.5") << de << 0.5 << "0,5";
        QTest::newRow("comma host 1") << de << 1.0 << "1";
    }

    void currentTilt()
    {
        QFETCH(QLocale, locale);
        QFETCH(double, tilt);
        QFETCH(QString, shown);

        // Set before the dialog is built, so the dialog is created under this locale.
        QLocale::setDefault(locale);
        TfrmBeamTilt dlg;
        dlg.SetCurrentBeamTilt(tilt);
        QCOMPARE(Current(dlg)->text(), shown);
        // a later value replaces the earlier one
        dlg.SetCurrentBeamTilt(3.0);
        QCOMPARE(Current(dlg)->text(), QStringLiteral("3"));
    }

    void newTiltValue_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("point host") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("comma host") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("comma host, French") << QLocale(QLocale::French, QLocale::France);
    }

    // Every item converts to its value whatever the host's decimal separator.
    void newTiltValue()
    {
        QFETCH(QLocale, locale);

        QLocale::setDefault(locale);
        TfrmBeamTilt dlg;
        QComboBox* combo = Combo(dlg);
        for (int i = 0; i < combo->count(); ++i) {
            combo->setCurrentIndex(i);
            // Item i stands for 0.25 × (i + 1), for example index 3 gives 1.00; every such value
            // is exact in binary, so an exact comparison holds.
            QCOMPARE(dlg.NewBeamTilt(), 0.25 * (i + 1));
            // Item texts keep the point under German and French locales too, so the conversion
            // cannot depend on the host's separator.
            QVERIFY(dlg.NewBeamTiltText().contains(u'.'));
        }
    }

    // Shown over the window it belongs to, also after that window moved.
    void centredOverParent()
    {
        QWidget mainWindow;
        mainWindow.setObjectName(QStringLiteral("mainWindow"));
        mainWindow.setGeometry(60, 40, 625, 448);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));

        TfrmBeamTilt dlg(&mainWindow);
        // The same dialog is opened at both positions, so it must be centred again on each
        // opening, not only the first.
        for (const QPoint& at : {QPoint(60, 40), QPoint(150, 100)}) {
            mainWindow.move(at);
            QPoint centre;
            Run(dlg, [&] { centre = dlg.frameGeometry().center(); });
            // Up to 2 pixels apart in total is allowed, for rounding when sizes are odd; the
            // message shows the measured centre.
            QVERIFY2((centre - mainWindow.frameGeometry().center()).manhattanLength() <= 2,
                     qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
        }
        mainWindow.hide();
    }
};

QVX_GUI_TEST_MAIN(TestBeamTilt)
#include "tst_dlgbeamtilt.moc"
