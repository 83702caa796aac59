// The real main window on the offscreen platform: start-up, page 1, page 2,
// Back and the close.

#include "exchange/OrderFile.h"
#include "ui/EditGrid.h"
#include "ui/MessageBox.h"
#include "wizard/main.h"
#include "wizard/startup.h"
#include "WizardDriver.h"

#include <QButtonGroup>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QSettings>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>

// Tests the wizard's main window on the offscreen platform by driving it with simulated keys and
// mouse clicks through its page-one choices, its move to page 2 and back, the About box, start-up
// errors and the close. Each test slot runs between SetUp and TearDown from TWindowFixture, which
// provide FDriver, FWindow, FBoxes, FProgram and the data paths, and most slots begin with Open to
// build a fresh window. Message boxes are recorded in FBoxes instead of being shown, so a test
// reads their titles, texts and buttons and can preset the answer through FBoxes->Answer. The
// private helpers look up widgets by object name through FDriver, tick channel rows with the
// keyboard, and read the range note's text and colour.
class TestMainWindow : public QObject, public TWindowFixture
{
    Q_OBJECT

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }
    void startsOnPageOne();
    void channelRangeByKeyboard();
    void pageTwoAndBack();
    void marketChange();
    void frequencyRange();
    void missingChannelTableAtStart();
    void priceImportAtStart();
    void aboutBoxWithCredits();
    void closeWritesTheOrderFile();
    void closeWhenTheOrderFileCannotBeWritten_data();
    void closeWhenTheOrderFileCannotBeWritten();
    void startUpFontAndPlace();
    void normalCursorInErrorBoxOfPageThree();
    void tabIntoThePowerGrid();
    void frequencyListsScroll_data();
    void frequencyListsScroll();
    void overlongChannelRowShownCut();

private:
    template <typename T> T* Find(const char* name) { return FDriver->Find<T>(QLatin1String(name)); }
    void Check(int row, bool on);
    // Returns the whole text of the range note, including any embedded line breaks, so each
    // comparison must match the message exactly.
    QString RangeText() { return Find<QTextEdit>("lblRange")->toPlainText(); }
    QColor RangeColour()
    {
        // QTextCursor::charFormat gives the format of the character just before the cursor, so the
        // cursor is moved past the first character to read that character's own colour.
        QTextCursor cursor(Find<QTextEdit>("lblRange")->document());
        cursor.movePosition(QTextCursor::NextCharacter);
        return cursor.charFormat().foreground().color();
    }
    QPushButton* Button(const char* name) { return FDriver->Button(name); }
};

// Focuses the channel list and makes the row current so that Space toggles that row. It presses
// only when the state differs, so calling it twice with the same value leaves the row as it is,
// and the last comparison confirms that the key press took effect.
void TestMainWindow::Check(int row, bool on)
{
    auto* list = Find<QListWidget>("lbxChannels");
    list->setFocus();
    list->setCurrentRow(row);
    if ((list->item(row)->checkState() == Qt::Checked) != on)
        QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(list->item(row)->checkState() == Qt::Checked, on);
}

void TestMainWindow::startsOnPageOne()
{
    Open();
    QCOMPARE(FWindow->windowTitle(), QStringLiteral("QVX-Series Antenna Part Number Builder"));
    // Equal minimum and maximum sizes mean the window has a fixed size of 625 by 448.
    QCOMPARE(FWindow->size(), QSize(625, 448));
    QCOMPARE(FWindow->minimumSize(), FWindow->maximumSize());
    QCOMPARE(Find<QLabel>("lblMainCaption")->text(), QStringLiteral("Select Channels"));
    QCOMPARE(Find<QStackedWidget>("Wizard")->currentIndex(), 0);
    auto* list = Find<QListWidget>("lbxChannels");
    QCOMPARE(list->count(), 35);
    QCOMPARE(list->item(5)->text(), QStringLiteral("7 (174-180 MHz)"));
    QCOMPARE(Find<QComboBox>("cbxBegFrequency")->count(), 35);
    // An index of -1 means nothing has been picked yet in frequency mode.
    QCOMPARE(Find<QComboBox>("cbxBegFrequency")->currentIndex(), -1);
    QCOMPARE(Find<QComboBox>("cbxEndFrequency")->itemText(0), QStringLiteral("60"));
    // The text at start-up has a line break before "selected." The texts after unchecking and
    // after a market change differ from it, and each assertion pins its own wording.
    QCOMPARE(RangeText(), QStringLiteral("No range has been \nselected."));
    QCOMPARE(RangeColour(), QColor(0, 0, 128));
    QVERIFY(!Button("btnDisabledBack")->isEnabled());
    QVERIFY(!Button("btnNextToSecondPage")->isEnabled());
    QCOMPARE(Button("btnNextToSecondPage")->text(), QStringLiteral("&Next >>"));
    QCOMPARE(Button("btnNextToSixthPage")->text(), QStringLiteral("F&inish"));
    QVERIFY(Find<QGroupBox>("pnlChannels")->isVisible());
    QVERIFY(!Find<QGroupBox>("pnlFrequency")->isVisible());
    // No message box may appear during a normal start-up.
    QCOMPARE(FBoxes->Boxes.size(), 0);
}

void TestMainWindow::channelRangeByKeyboard()
{
    Open();
    // Channels 7, 8 and 9: 174 to 192 MHz.
    Check(5, true);
    Check(6, true);
    Check(7, true);
    QVERIFY(Button("btnNextToSecondPage")->isEnabled());
    // A valid range is shown in this colour, unlike the colour at start-up and the colour of the
    // too-wide warning.
    QCOMPARE(RangeColour(), QColor(0, 0, 255));
    // Channel 13 as well: 174 to 216 MHz.
    Check(11, true);
    // 174 to 216 MHz is 42 MHz, more than the 30 MHz that the European check allows, so Next turns
    // off.
    QVERIFY(!Button("btnNextToSecondPage")->isEnabled());
    Shot(QStringLiteral("page1-channels-too-wide"));
    QCOMPARE(RangeText(), QStringLiteral("You have exceeded the valid range.\n\nPlease select a valid range to continue."));
    QCOMPARE(RangeColour(), QColor(200, 0, 0));
    // Unticks all four rows again. Check skips rows that are already unticked, so the order does
    // not matter.
    for (int row : {5, 6, 7, 11})
        Check(row, false);
    QCOMPARE(RangeText(), QStringLiteral("No range has been selected."));
    QVERIFY(!Button("btnNextToSecondPage")->isEnabled());
}

void TestMainWindow::pageTwoAndBack()
{
    Open();
    Check(5, true);
    // The range runs from the lowest to the highest ticked channel, but page 2 gets one grid row
    // for each ticked channel only, which makes two rows and not three.
    Check(7, true); // 7 and 9, with 8 unchecked
    QTest::mouseClick(Button("btnNextToSecondPage"), Qt::LeftButton);
    QCOMPARE(Find<QLabel>("lblMainCaption")->text(), QStringLiteral("Calculate Total Peak Power"));
    QCOMPARE(Find<QStackedWidget>("Wizard")->currentIndex(), 1);
    QCOMPARE(FWindow->Session().AntennaDefinition().BeginChannel, QStringLiteral("7"));
    QCOMPARE(FWindow->Session().AntennaDefinition().EndChannel, QStringLiteral("9"));
    auto* grid = Find<TEditGrid>("grdChannels");
    QCOMPARE(grid->Rows(), 2);
    QCOMPARE(grid->Cell(1, 1).toString(), QStringLiteral("7"));
    QCOMPARE(grid->Cell(1, 2).toString(), QStringLiteral("9"));
    // Page 2 keeps Next off until a format and a power are entered for the rows, as
    // tabIntoThePowerGrid does before it finds Next on.
    QVERIFY(!Button("btnNextToThirdPage")->isEnabled());

    // Back keeps page 1 as it was.
    QTest::mouseClick(Button("btnBackToFirstPage"), Qt::LeftButton);
    QCOMPARE(Find<QLabel>("lblMainCaption")->text(), QStringLiteral("Select Channels"));
    QVERIFY(Button("btnNextToSecondPage")->isEnabled());
    QCOMPARE(Find<QListWidget>("lbxChannels")->item(7)->checkState(), Qt::Checked);
    // And Next again rebuilds page 2.
    QTest::mouseClick(Button("btnNextToSecondPage"), Qt::LeftButton);
    QCOMPARE(Find<QStackedWidget>("Wizard")->currentIndex(), 1);
    // Still two rows, not four, so going Next again replaces the grid's rows instead of adding to
    // them.
    QCOMPARE(grid->Rows(), 2);
}

void TestMainWindow::marketChange()
{
    Open();
    // A US channel is ticked first, so the test can show that changing the market clears the
    // selection and turns Next off.
    Check(5, true);
    QVERIFY(Button("btnNextToSecondPage")->isEnabled());
    QTest::mouseClick(Find<QRadioButton>("rgMarketItem1"), Qt::LeftButton);
    QCOMPARE(FWindow->Session().Market(), quint8(1));
    auto* list = Find<QListWidget>("lbxChannels");
    QCOMPARE(list->count(), 49);
    QCOMPARE(list->item(0)->text(), QStringLiteral("21 (470-478 MHz)"));
    QVERIFY(!Button("btnNextToSecondPage")->isEnabled());
    QCOMPARE(RangeText(), QStringLiteral("No range has been selected"));
    // Three European channels are within 30 MHz; four are not.
    Check(0, true);
    Check(2, true);
    QVERIFY(Button("btnNextToSecondPage")->isEnabled());
    Check(3, true);
    QVERIFY(!Button("btnNextToSecondPage")->isEnabled());
    Check(3, false);
    QTest::mouseClick(Button("btnNextToSecondPage"), Qt::LeftButton);
    auto* grid = Find<TEditGrid>("grdChannels");
    QCOMPARE(grid->Rows(), 2); // only the checked rows, 21 and 23
    // The European channel names from the table can carry a letter suffix, and the grid shows them
    // as they are.
    QCOMPARE(grid->Cell(1, 2).toString(), QStringLiteral("23E"));

    // A market whose table is missing: an error, and page 1 stays as it was.
    QTest::mouseClick(Button("btnBackToFirstPage"), Qt::LeftButton);
    // The table is removed only after the first market loaded, so the error comes from switching
    // markets and not from start-up.
    QVERIFY(QFile::remove(DataPath + QStringLiteral("australianchannels.tbl")));
    QTest::mouseClick(Find<QRadioButton>("rgMarketItem2"), Qt::LeftButton);
    QCOMPARE(FBoxes->Boxes.size(), 1);
    QCOMPARE(FBoxes->Boxes[0].Title, QStringLiteral("QVX-Series PNB"));
    QCOMPARE(FBoxes->Boxes[0].Icon, QMessageBox::Critical);
    QVERIFY(FBoxes->Boxes[0].Text.startsWith(QStringLiteral("Cannot open file ")));
    QVERIFY(FBoxes->Boxes[0].Text.endsWith(QStringLiteral("australianchannels.tbl.")));
    // The failed switch leaves the session's market, the list and the ticked rows as they were, so
    // Next stays on.
    QCOMPARE(FWindow->Session().Market(), quint8(1));
    QCOMPARE(list->count(), 49);
    QVERIFY(Button("btnNextToSecondPage")->isEnabled());
}

void TestMainWindow::frequencyRange()
{
    Open();
    // This tick is made in channel mode and is left in place. Switching to frequency mode ignores
    // it, and switching back at the end counts it again.
    Check(5, true);
    QTest::mouseClick(Find<QRadioButton>("rgSelectionTypeItem1"), Qt::LeftButton);
    QCOMPARE(FWindow->Session().SelectionType(), quint8(1));
    QVERIFY(Find<QGroupBox>("pnlFrequency")->isVisible());
    QVERIFY(!Find<QGroupBox>("pnlChannels")->isVisible());
    QCOMPARE(RangeText(), QStringLiteral("No range has been selected."));
    QVERIFY(!Button("btnNextToSecondPage")->isEnabled());

    auto* beg = Find<QComboBox>("cbxBegFrequency");
    auto* end = Find<QComboBox>("cbxEndFrequency");
    // Picks an item from the drop-down list with the mouse, as a user does.
    const auto choose = [](QComboBox* list, const QString& text) {
        // The view must be scrolled to the item before visualRect gives a point inside the
        // viewport. The popup closes asynchronously after the click, so the wait is needed before
        // its result can be read.
        list->showPopup();
        QAbstractItemView* view = list->view();
        const QModelIndex index = view->model()->index(list->findText(text), 0);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(list->currentText(), text);
    };
    choose(beg, QStringLiteral("174"));
    choose(end, QStringLiteral("192"));
    QVERIFY(Button("btnNextToSecondPage")->isEnabled());
    Shot(QStringLiteral("page1-frequency-valid"));
    // The end is moved to 180 first while the beginning is still 174, so only the next pick, 180
    // to 180, breaks the rule that the beginning must be lower than the end.
    choose(end, QStringLiteral("180"));
    choose(beg, QStringLiteral("180"));
    // Equal frequencies are refused as well as a reversed order, with an information box and the
    // range note in the warning colour.
    QCOMPARE(FBoxes->Texts(),
             QStringList{QStringLiteral("\"Beginning Frequency\" cannot be greater or equal to \"Ending Frequency\".")});
    QCOMPARE(FBoxes->Boxes[0].Title, QStringLiteral("Information"));
    QCOMPARE(RangeColour(), QColor(200, 0, 0));
    QVERIFY(!Button("btnNextToSecondPage")->isEnabled());
    choose(beg, QStringLiteral("174"));
    // 174 to 204 MHz spans exactly 30 MHz and is still accepted.
    choose(end, QStringLiteral("204"));
    QVERIFY(Button("btnNextToSecondPage")->isEnabled());
    QTest::mouseClick(Button("btnNextToSecondPage"), Qt::LeftButton);
    QCOMPARE(Find<TEditGrid>("grdChannels")->Rows(), 5); // 7 to 11
    QCOMPARE(FWindow->Session().AntennaDefinition().EndChannel, QStringLiteral("11"));

    // Back to channels: the check marks kept from before count again.
    QTest::mouseClick(Button("btnBackToFirstPage"), Qt::LeftButton);
    QTest::mouseClick(Find<QRadioButton>("rgSelectionTypeItem0"), Qt::LeftButton);
    QVERIFY(Button("btnNextToSecondPage")->isEnabled());
    QCOMPARE(RangeColour(), QColor(0, 0, 255));
}

void TestMainWindow::missingChannelTableAtStart()
{
    // The US table is loaded during start-up, so removing it before Open makes start-up fail and
    // leaves both lists empty.
    QVERIFY(QFile::remove(DataPath + QStringLiteral("uschannels.tbl")));
    Open();
    QCOMPARE(FBoxes->Boxes.size(), 1);
    QCOMPARE(FBoxes->Boxes[0].Title, QStringLiteral("QVX-Series PNB"));
    QVERIFY(FBoxes->Boxes[0].Text.contains(QStringLiteral("uschannels.tbl")));
    QCOMPARE(Find<QListWidget>("lbxChannels")->count(), 0);
    QCOMPARE(Find<QComboBox>("cbxBegFrequency")->count(), 0);
    // Another market still loads.
    QTest::mouseClick(Find<QRadioButton>("rgMarketItem1"), Qt::LeftButton);
    // The error at start-up does not stop a later market switch from loading its own table.
    QCOMPARE(Find<QListWidget>("lbxChannels")->count(), 49);
}

void TestMainWindow::priceImportAtStart()
{
    // The bytes are saved before start-up so the test can show that the sample price list was
    // imported into Antennas.tbl.
    const QByteArray before = ReadBytes(DataPath + QStringLiteral("Antennas.tbl"));
    FProgram->ConnectSamplePriceList();
    Open();
    QCOMPARE(FBoxes->Boxes.size(), 0);
    QVERIFY(ReadBytes(DataPath + QStringLiteral("Antennas.tbl")) != before);

    // A price list cut short: the error box, Antennas.tbl untouched, and the
    // rest of the start-up skipped.
    FWindow->close();
    // The window is closed and then destroyed so that Open builds a new one and runs the start-up
    // again with the shortened price file.
    FWindow.reset();
    // The price file keeps only a heading line and one more line, so the import runs past the end
    // of its lines.
    QVERIFY(WriteBytes(FProgram->Path("shared/M_RUR.dat"), "^Low Power, Circularly Polarized^\r\nx\r\n"));
    // The snapshot is taken after the first import, so the comparison shows that the failed import
    // wrote nothing.
    const QByteArray imported = ReadBytes(DataPath + QStringLiteral("Antennas.tbl"));
    Open();
    QCOMPARE(FBoxes->Texts(), QStringList{QStringLiteral("List index out of bounds (2)")});
    QCOMPARE(ReadBytes(DataPath + QStringLiteral("Antennas.tbl")), imported);
    // An empty channel list shows that start-up stopped after the import error and did not load
    // the channel table.
    QCOMPARE(Find<QListWidget>("lbxChannels")->count(), 0);
}

void TestMainWindow::aboutBoxWithCredits()
{
    Open();
    Check(5, true);
    // About from the menu: the splash picture, modal, with OK; the hidden
    // word shows the credits; OK returns to the same page.
    QWidget* about = nullptr; // deleted when the box closes
    QSize aboutSize;
    bool creditsShown = false;
    // The About box is modal and runs its own event loop, so the key click that opens it does not
    // return until it closes. The timer fires inside that loop to inspect the box and close it. If
    // no modal widget is found, the lambda returns early and the check on about fails later.
    QTimer::singleShot(200, [&] {
        about = QApplication::activeModalWidget();
        if (!about)
            return;
        aboutSize = about->size();
        Shot(QStringLiteral("about"));
        for (Qt::Key key : {Qt::Key_K, Qt::Key_R, Qt::Key_F, Qt::Key_G})
            QTest::keyClick(about, key, Qt::AltModifier);
        creditsShown = about->findChild<QWidget*>(QStringLiteral("pnlCredits"))->isVisible();
        Shot(QStringLiteral("about-credits"));
        QTest::keyClick(about, Qt::Key_Return);
    });
    // Alt+A opens the menu named PopupMenu2. A on the open menu picks About, and this call blocks
    // until the timer closes the box.
    QTest::keyClick(FWindow.get(), Qt::Key_A, Qt::AltModifier);
    QMenu* menu = Find<QMenu>("PopupMenu2");
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_A);
    QVERIFY(about);
    QCOMPARE(aboutSize, QSize(299, 199));
    QVERIFY(creditsShown);
    // Waits until the box is gone, then confirms that page 1 and its tick are unchanged.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(Find<QLabel>("lblMainCaption")->text(), QStringLiteral("Select Channels"));
    QVERIFY(Button("btnNextToSecondPage")->isEnabled());
}

void TestMainWindow::closeWritesTheOrderFile()
{
    Open();
    // The fixture starts without an order file, so the file can only come from the close.
    QVERIFY(!QFile::exists(OrderFilePath()));
    QTest::mouseClick(Find<QRadioButton>("rgMarketItem2"), Qt::LeftButton);
    FWindow->close();
    QVERIFY(!FWindow->isVisible());
    // No channel range was chosen, so the three fields given to OrderFileText are all empty.
    QCOMPARE(ReadBytes(OrderFilePath()), OrderFileText(QString(), QString(), QString()));
}

// Discard closes the window without the file. Cancel keeps the window open so that a later close
// can try the write again.
void TestMainWindow::closeWhenTheOrderFileCannotBeWritten_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("stillOpen");
    QTest::newRow("close without it") << int(QMessageBox::Discard) << false;
    QTest::newRow("stay") << int(QMessageBox::Cancel) << true;
}

void TestMainWindow::closeWhenTheOrderFileCannotBeWritten()
{
    QFETCH(int, answer);
    QFETCH(bool, stillOpen);
    Open();
    // A folder at the order file's path makes the write fail while leaving the path itself valid.
    QVERIFY(QDir().mkpath(OrderFilePath())); // a folder where the file goes
    FBoxes->Answer = QMessageBox::StandardButton(answer);
    FWindow->close();
    QCOMPARE(FBoxes->Boxes.size(), 1);
    const auto& box = FBoxes->Boxes[0];
    // The path is expected in native separators. The box text is printed when the check fails.
    QVERIFY2(box.Text.contains(QDir::toNativeSeparators(OrderFilePath())), qPrintable(box.Text));
    QVERIFY(box.Buttons.testFlag(QMessageBox::Retry));
    QCOMPARE(FWindow->isVisible(), stillOpen);
    // Once the way is clear, a retry writes it.
    QVERIFY(QDir().rmdir(OrderFilePath()));
    // In the Cancel case the window is still open, so a second close writes the file now that the
    // folder is gone. In the Discard case nothing writes it later.
    if (stillOpen) {
        FWindow->close();
        QVERIFY(!FWindow->isVisible());
        QVERIFY(QFileInfo(OrderFilePath()).isFile());
    } else {
        QVERIFY(!QFile::exists(OrderFilePath()));
    }
}

// The program's start-up: every window in the main window's font (8 points,
// semi-condensed), and the main window centred on the screen with its frame
// (there is none on this platform).
void TestMainWindow::startUpFontAndPlace()
{
    // Starting the program changes the application font and the executable path, so both are saved
    // here and restored before any comparison. A failing QCOMPARE returns at once and would
    // otherwise leave them changed for later tests.
    const QFont appFont = QApplication::font();
    const QString folder = ExePath;
    std::unique_ptr<TProgram> program = StartProgram(std::chrono::milliseconds(0));
    const QFont mainFont = program->Main->font();
    const QFont dialogFont = program->BeamTilt->font();
    const QFont boxFont = QApplication::font("QMessageBox");
    // The size and place are read before the window is closed, because close and reset destroy it.
    const QRect frame = program->Main->frameGeometry();
    const QRect screen = program->Main->screen()->availableGeometry();
    program->Main->close();
    program.reset();
    QApplication::setFont(appFont);
    SetExePath(folder);
    QCOMPARE(mainFont.pointSize(), 8);
    QCOMPARE(mainFont.stretch(), int(QFont::SemiCondensed));
    QCOMPARE(dialogFont, mainFont);
    QCOMPARE(boxFont, mainFont);
    // QRect::center rounds down, so the centres of a rectangle and a screen with different odd or
    // even sizes can differ by one pixel even when the window is centred. The check therefore
    // allows one pixel either way.
    const QPoint off = frame.center() - screen.center();
    QVERIFY2(qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1,
             qPrintable(QStringLiteral("%1, %2").arg(off.x()).arg(off.y())));
}

// Next on page 3 with a pattern picture missing: the error box shows the
// normal cursor, not the busy one, and so does the page after it.
void TestMainWindow::normalCursorInErrorBoxOfPageThree()
{
    Open();
    Check(5, true);
    QTest::mouseClick(Button("btnNextToSecondPage"), Qt::LeftButton);
    // Row 1 gets a format and a power so that Next on page 2 turns on and page 3 can be reached.
    FDriver->ChooseFormat(1, QStringLiteral("Digital"));
    FDriver->TypePower(5, 1, QStringLiteral("1000"));
    QTest::mouseClick(Button("btnNextToThirdPage"), Qt::LeftButton);
    QCOMPARE(Find<QStackedWidget>("Wizard")->currentIndex(), 2);
    // The pictures are removed only after page 3 is shown, so the failure comes from the Next on
    // page 3.
    for (const QString& name : QDir(ImagesPath).entryList({QStringLiteral("*.gif")}))
        QVERIFY(QFile::remove(ImagesPath + name));
    QList<const QCursor*> cursors;
    // The answerer runs while each box is shown, so it records the override cursor at that moment.
    // The expected list holds one null entry: exactly one box, with no busy cursor set.
    TMessageBox::SetAnswerer([&cursors](const TMessageBox::TShown&) {
        cursors << QGuiApplication::overrideCursor();
        return QMessageBox::Ok;
    });
    QTest::mouseClick(Button("btnNextToFourthPage"), Qt::LeftButton);
    QCOMPARE(cursors, QList<const QCursor*>{nullptr});
    // Neither the failed step nor the box leaves an override cursor behind, and the wizard stays
    // on page 3.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QCOMPARE(Find<QStackedWidget>("Wizard")->currentIndex(), 2);
}

// Page 2: Tab from Next comes into the grid at the first cell that can be
// edited (the format of the first channel), Shift+Tab from Back at the last
// one (the average power of the last channel).
void TestMainWindow::tabIntoThePowerGrid()
{
    Open();
    Check(5, true);
    Check(6, true);
    QTest::mouseClick(Button("btnNextToSecondPage"), Qt::LeftButton);
    auto* grid = Find<TEditGrid>("grdChannels");
    // Both rows need a format and a power before Next on page 2 turns on, which the test checks
    // next.
    for (int row : {1, 2}) {
        FDriver->ChooseFormat(row, QStringLiteral("Digital"));
        FDriver->TypePower(5, row, QStringLiteral("1000"));
    }
    QPushButton* next = Button("btnNextToThirdPage");
    QVERIFY(next->isEnabled());
    const auto current = [grid] {
        // The model's row and column are zero-based. Adding one gives the grid's numbering, column
        // first, as in the FDriver calls.
        return QPoint(grid->currentIndex().column() + 1, grid->currentIndex().row() + 1);
    };
    // Giving focus directly puts it on the buttons without a click, which would press them.
    next->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(next, Qt::Key_Tab);
    QCOMPARE(current(), QPoint(2, 1));
    // The format cell edits with a combo box and the power cell with a line edit. The editor gets
    // focus after the events are processed, so focus is waited for with QTRY.
    QVERIFY(qobject_cast<QComboBox*>(grid->ActiveEditor()));
    QTRY_VERIFY(grid->ActiveEditor()->hasFocus());

    QPushButton* back = Button("btnBackToFirstPage");
    back->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(back, Qt::Key_Backtab);
    QCOMPARE(current(), QPoint(5, 2));
    QVERIFY(qobject_cast<QLineEdit*>(grid->ActiveEditor()));
    QTRY_VERIFY(grid->ActiveEditor()->hasFocus());
}

void TestMainWindow::frequencyListsScroll_data()
{
    QTest::addColumn<QString>("style");
    QTest::newRow("Fusion") << QStringLiteral("Fusion");
    QTest::newRow("Windows") << QStringLiteral("Windows");
}

// The European frequency lists (49 entries) open as a list of twelve entries
// with a scroll bar, whatever the style.
void TestMainWindow::frequencyListsScroll()
{
    QFETCH(QString, style);
    // The style is restored by the scope guard, so a failed check still leaves the original style
    // for the next test.
    const QString before = QApplication::style()->name();
    QApplication::setStyle(style);
    const auto restore = qScopeGuard([before] { QApplication::setStyle(before); });
    Open();
    // The European market is chosen for its 49 entries, more than fit in the popup.
    QTest::mouseClick(Find<QRadioButton>("rgMarketItem1"), Qt::LeftButton);
    QTest::mouseClick(Find<QRadioButton>("rgSelectionTypeItem1"), Qt::LeftButton);
    for (const char* name : {"cbxBegFrequency", "cbxEndFrequency"}) {
        auto* list = Find<QComboBox>(name);
        QCOMPARE(list->count(), 49);
        list->showPopup();
        QAbstractItemView* view = list->view();
        QTRY_VERIFY(view->isVisible());
        const int rowHeight = view->visualRect(view->model()->index(0, 0)).height();
        QVERIFY(rowHeight > 0);
        // Integer division counts whole rows, so a viewport 12.5 rows high still counts as 12.
        QCOMPARE(view->viewport()->height() / rowHeight, 12);
        QVERIFY(view->verticalScrollBar()->isVisible());
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        // The popup is closed and waited for before the next combo box opens its own.
        list->hidePopup();
        QTRY_VERIFY(!view->isVisible());
    }
}

// A row of several megabytes in the channel table: the channel list and the
// frequency lists show it cut, with an ellipsis, and the range check still
// reads what the table gives.
void TestMainWindow::overlongChannelRowShownCut()
{
    // Both values are long enough that the list, the combo boxes and the grid must shorten them
    // for display, while the session still keeps the full text.
    const QString longChannel = QString(3'000'000, u'7');
    const QString longEdge = QString(3'000'000, u'9');
    QByteArray table = ReadBytes(DataPath + QStringLiteral("uschannels.tbl"));
    // Two rows are added after the 35 US channels: a channel with the long name and a normal
    // frequency range, and channel 70 whose beginning frequency is the long value. That makes 37
    // rows, numbered 35 and 36.
    table += longChannel.toLatin1() + "|900|906\r\n";
    table += "70|" + longEdge.toLatin1() + "|912\r\n";
    QVERIFY(WriteBytes(DataPath + QStringLiteral("uschannels.tbl"), table));
    Open();
    auto* channels = Find<QListWidget>("lbxChannels");
    QCOMPARE(channels->count(), 37);
    QCOMPARE(channels->item(5)->text(), QStringLiteral("7 (174-180 MHz)"));
    for (int row : {35, 36}) {
        const QString shown = channels->item(row)->text();
        QVERIFY2(shown.size() <= 100, qPrintable(QString::number(shown.size())));
        // The cut texts end in the horizontal ellipsis character, U+2026, and stay within 100
        // characters.
        QVERIFY(shown.endsWith(QChar(0x2026)));
    }
    QVERIFY(channels->item(35)->text().startsWith(QStringLiteral("7777")));
    QVERIFY(channels->item(36)->text().startsWith(QStringLiteral("70 (9999")));

    auto* beg = Find<QComboBox>("cbxBegFrequency");
    QCOMPARE(beg->itemText(0), QStringLiteral("54"));
    QCOMPARE(beg->itemText(35), QStringLiteral("900"));
    QVERIFY(beg->itemText(36).size() <= 100);
    QVERIFY(beg->itemText(36).endsWith(QChar(0x2026)));
    QCOMPARE(Find<QComboBox>("cbxEndFrequency")->itemText(36), QStringLiteral("912"));

    // The logic is given the whole entry: a beginning frequency that is no
    // number is named in full in the error box.
    QTest::mouseClick(Find<QRadioButton>("rgSelectionTypeItem1"), Qt::LeftButton);
    auto* end = Find<QComboBox>("cbxEndFrequency");
    // The index is set and activated is emitted by hand, which gives the wizard the same signal
    // that a pick from the popup sends. The end, 912, is set first, so the next pick is checked
    // against it.
    end->setCurrentIndex(36);
    emit end->activated(36);
    beg->setCurrentIndex(36);
    emit beg->activated(36);
    QCOMPARE(FBoxes->Boxes.size(), 1);
    // The error names the full long value, which shows that the check read the table's entry and
    // not the shortened display text.
    QCOMPARE(FBoxes->Boxes[0].Text,
             u'\'' + longEdge + QStringLiteral("' is not a valid integer value."));
    QVERIFY(!Button("btnNextToSecondPage")->isEnabled());

    // By channel, the long one alone: on to page 2 with it.
    QTest::mouseClick(Find<QRadioButton>("rgSelectionTypeItem0"), Qt::LeftButton);
    // Row 35 alone gives a single-channel range, so the beginning and the end are the same
    // full-length name.
    Check(35, true);
    QVERIFY(Button("btnNextToSecondPage")->isEnabled());
    QTest::mouseClick(Button("btnNextToSecondPage"), Qt::LeftButton);
    QCOMPARE(FWindow->Session().AntennaDefinition().BeginChannel, longChannel);
    QCOMPARE(FWindow->Session().AntennaDefinition().EndChannel, longChannel);
    // Page 2 shows it cut as well.
    const QString shown = Find<TEditGrid>("grdChannels")->Cell(1, 1).toString();
    QVERIFY2(shown.size() <= 100, qPrintable(QString::number(shown.size())));
    QVERIFY(shown.startsWith(QStringLiteral("7777")));
    QVERIFY(shown.endsWith(QChar(0x2026)));
}

QVX_GUI_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
