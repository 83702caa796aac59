// The real main window on the offscreen platform: start-up, page 1, page 2,
// Back and the close.

#include "exchange/OrderFile.h"
#include "ui/EditGrid.h"
#include "wizard/main.h"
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
#include <QSettings>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>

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

private:
    template <typename T> T* Find(const char* name) { return FDriver->Find<T>(QLatin1String(name)); }
    void Check(int row, bool on);
    QString RangeText() { return Find<QTextEdit>("lblRange")->toPlainText(); }
    QColor RangeColour()
    {
        QTextCursor cursor(Find<QTextEdit>("lblRange")->document());
        cursor.movePosition(QTextCursor::NextCharacter);
        return cursor.charFormat().foreground().color();
    }
    QPushButton* Button(const char* name) { return FDriver->Button(name); }
};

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
    QCOMPARE(FWindow->size(), QSize(625, 448));
    QCOMPARE(FWindow->minimumSize(), FWindow->maximumSize());
    QCOMPARE(Find<QLabel>("lblMainCaption")->text(), QStringLiteral("Select Channels"));
    QCOMPARE(Find<QStackedWidget>("Wizard")->currentIndex(), 0);
    auto* list = Find<QListWidget>("lbxChannels");
    QCOMPARE(list->count(), 35);
    QCOMPARE(list->item(5)->text(), QStringLiteral("7 (174-180 MHz)"));
    QCOMPARE(Find<QComboBox>("cbxBegFrequency")->count(), 35);
    QCOMPARE(Find<QComboBox>("cbxBegFrequency")->currentIndex(), -1);
    QCOMPARE(Find<QComboBox>("cbxEndFrequency")->itemText(0), QStringLiteral("60"));
    QCOMPARE(RangeText(), QStringLiteral("No range has been \nselected."));
    QCOMPARE(RangeColour(), QColor(0, 0, 128));
    QVERIFY(!Button("btnDisabledBack")->isEnabled());
    QVERIFY(!Button("btnNextToSecondPage")->isEnabled());
    QCOMPARE(Button("btnNextToSecondPage")->text(), QStringLiteral("&Next >>"));
    QCOMPARE(Button("btnNextToSixthPage")->text(), QStringLiteral("&Finish"));
    QVERIFY(Find<QGroupBox>("pnlChannels")->isVisible());
    QVERIFY(!Find<QGroupBox>("pnlFrequency")->isVisible());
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
    QCOMPARE(RangeColour(), QColor(0, 0, 255));
    // Channel 13 as well: 174 to 216 MHz.
    Check(11, true);
    QVERIFY(!Button("btnNextToSecondPage")->isEnabled());
    Shot(QStringLiteral("page1-channels-too-wide"));
    QCOMPARE(RangeText(), QStringLiteral("You have exceeded the valid range.\n\nPlease select a valid range to continue."));
    QCOMPARE(RangeColour(), QColor(255, 0, 0));
    for (int row : {5, 6, 7, 11})
        Check(row, false);
    QCOMPARE(RangeText(), QStringLiteral("No range has been selected."));
    QVERIFY(!Button("btnNextToSecondPage")->isEnabled());
}

void TestMainWindow::pageTwoAndBack()
{
    Open();
    Check(5, true);
    Check(7, true); // 7 and 9, with 8 unchecked
    QTest::mouseClick(Button("btnNextToSecondPage"), Qt::LeftButton);
    QCOMPARE(Find<QLabel>("lblMainCaption")->text(), QStringLiteral("Calculate Total Peak Power"));
    QCOMPARE(Find<QStackedWidget>("Wizard")->currentIndex(), 1);
    QCOMPARE(AntennaDefinition.BeginChannel, QStringLiteral("7"));
    QCOMPARE(AntennaDefinition.EndChannel, QStringLiteral("9"));
    auto* grid = Find<TEditGrid>("grdChannels");
    QCOMPARE(grid->Rows(), 2);
    QCOMPARE(grid->Cell(1, 1).toString(), QStringLiteral("7"));
    QCOMPARE(grid->Cell(1, 2).toString(), QStringLiteral("9"));
    QVERIFY(!Button("btnNextToThirdPage")->isEnabled());

    // Back keeps page 1 as it was.
    QTest::mouseClick(Button("btnBackToFirstPage"), Qt::LeftButton);
    QCOMPARE(Find<QLabel>("lblMainCaption")->text(), QStringLiteral("Select Channels"));
    QVERIFY(Button("btnNextToSecondPage")->isEnabled());
    QCOMPARE(Find<QListWidget>("lbxChannels")->item(7)->checkState(), Qt::Checked);
    // And Next again rebuilds page 2.
    QTest::mouseClick(Button("btnNextToSecondPage"), Qt::LeftButton);
    QCOMPARE(Find<QStackedWidget>("Wizard")->currentIndex(), 1);
    QCOMPARE(grid->Rows(), 2);
}

void TestMainWindow::marketChange()
{
    Open();
    Check(5, true);
    QVERIFY(Button("btnNextToSecondPage")->isEnabled());
    QTest::mouseClick(Find<QRadioButton>("rgMarketItem1"), Qt::LeftButton);
    QCOMPARE(Market, quint8(1));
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
    QCOMPARE(grid->Cell(1, 2).toString(), QStringLiteral("23E"));

    // A market whose table is missing: an error, and page 1 stays as it was.
    QTest::mouseClick(Button("btnBackToFirstPage"), Qt::LeftButton);
    QVERIFY(QFile::remove(DataPath + QStringLiteral("australianchannels.tbl")));
    QTest::mouseClick(Find<QRadioButton>("rgMarketItem2"), Qt::LeftButton);
    QCOMPARE(FBoxes->Boxes.size(), 1);
    QCOMPARE(FBoxes->Boxes[0].Title, QStringLiteral("QVX-Series PNB"));
    QCOMPARE(FBoxes->Boxes[0].Icon, QMessageBox::Critical);
    QVERIFY(FBoxes->Boxes[0].Text.startsWith(QStringLiteral("Cannot open file ")));
    QVERIFY(FBoxes->Boxes[0].Text.endsWith(QStringLiteral("australianchannels.tbl.")));
    QCOMPARE(Market, quint8(1));
    QCOMPARE(list->count(), 49);
    QVERIFY(Button("btnNextToSecondPage")->isEnabled());
}

void TestMainWindow::frequencyRange()
{
    Open();
    Check(5, true);
    QTest::mouseClick(Find<QRadioButton>("rgSelectionTypeItem1"), Qt::LeftButton);
    QCOMPARE(SelectionType, quint8(1));
    QVERIFY(Find<QGroupBox>("pnlFrequency")->isVisible());
    QVERIFY(!Find<QGroupBox>("pnlChannels")->isVisible());
    QCOMPARE(RangeText(), QStringLiteral("No range has been selected."));
    QVERIFY(!Button("btnNextToSecondPage")->isEnabled());

    auto* beg = Find<QComboBox>("cbxBegFrequency");
    auto* end = Find<QComboBox>("cbxEndFrequency");
    // Picks an item from the drop-down list with the mouse, as a user does.
    const auto choose = [](QComboBox* list, const QString& text) {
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
    choose(end, QStringLiteral("180"));
    choose(beg, QStringLiteral("180"));
    QCOMPARE(FBoxes->Texts(),
             QStringList{QStringLiteral("\"Beginning Frequency\" cannot be greater or equal to \"Ending Frequency\".")});
    QCOMPARE(FBoxes->Boxes[0].Title, QStringLiteral("Information"));
    QCOMPARE(RangeColour(), QColor(255, 0, 0));
    QVERIFY(!Button("btnNextToSecondPage")->isEnabled());
    choose(beg, QStringLiteral("174"));
    choose(end, QStringLiteral("204"));
    QVERIFY(Button("btnNextToSecondPage")->isEnabled());
    QTest::mouseClick(Button("btnNextToSecondPage"), Qt::LeftButton);
    QCOMPARE(Find<TEditGrid>("grdChannels")->Rows(), 5); // 7 to 11
    QCOMPARE(AntennaDefinition.EndChannel, QStringLiteral("11"));

    // Back to channels: the check marks kept from before count again.
    QTest::mouseClick(Button("btnBackToFirstPage"), Qt::LeftButton);
    QTest::mouseClick(Find<QRadioButton>("rgSelectionTypeItem0"), Qt::LeftButton);
    QVERIFY(Button("btnNextToSecondPage")->isEnabled());
    QCOMPARE(RangeColour(), QColor(0, 0, 255));
}

void TestMainWindow::missingChannelTableAtStart()
{
    QVERIFY(QFile::remove(DataPath + QStringLiteral("uschannels.tbl")));
    Open();
    QCOMPARE(FBoxes->Boxes.size(), 1);
    QCOMPARE(FBoxes->Boxes[0].Title, QStringLiteral("QVX-Series PNB"));
    QVERIFY(FBoxes->Boxes[0].Text.contains(QStringLiteral("uschannels.tbl")));
    QCOMPARE(Find<QListWidget>("lbxChannels")->count(), 0);
    QCOMPARE(Find<QComboBox>("cbxBegFrequency")->count(), 0);
    // Another market still loads.
    QTest::mouseClick(Find<QRadioButton>("rgMarketItem1"), Qt::LeftButton);
    QCOMPARE(Find<QListWidget>("lbxChannels")->count(), 49);
}

void TestMainWindow::priceImportAtStart()
{
    const QByteArray before = ReadBytes(DataPath + QStringLiteral("Antennas.tbl"));
    FProgram->ConnectSamplePriceList();
    Open();
    QCOMPARE(FBoxes->Boxes.size(), 0);
    QVERIFY(ReadBytes(DataPath + QStringLiteral("Antennas.tbl")) != before);

    // A price list cut short: the error box, Antennas.tbl untouched, and the
    // rest of the start-up skipped.
    FWindow->close();
    FWindow.reset();
    QVERIFY(WriteBytes(FProgram->Path("shared/M_RUR.dat"), "^Low Power, Circularly Polarized^\r\nx\r\n"));
    const QByteArray imported = ReadBytes(DataPath + QStringLiteral("Antennas.tbl"));
    Open();
    QCOMPARE(FBoxes->Texts(), QStringList{QStringLiteral("List index out of bounds (2)")});
    QCOMPARE(ReadBytes(DataPath + QStringLiteral("Antennas.tbl")), imported);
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
    QTest::keyClick(FWindow.get(), Qt::Key_A, Qt::AltModifier);
    QMenu* menu = Find<QMenu>("PopupMenu2");
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_A);
    QVERIFY(about);
    QCOMPARE(aboutSize, QSize(299, 199));
    QVERIFY(creditsShown);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(Find<QLabel>("lblMainCaption")->text(), QStringLiteral("Select Channels"));
    QVERIFY(Button("btnNextToSecondPage")->isEnabled());
}

void TestMainWindow::closeWritesTheOrderFile()
{
    Open();
    QVERIFY(!QFile::exists(OrderFilePath()));
    QTest::mouseClick(Find<QRadioButton>("rgMarketItem2"), Qt::LeftButton);
    FWindow->close();
    QVERIFY(!FWindow->isVisible());
    QCOMPARE(ReadBytes(OrderFilePath()), OrderFileText(QString(), QString(), QString()));
}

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
    QVERIFY(QDir().mkpath(OrderFilePath())); // a folder where the file goes
    FBoxes->Answer = QMessageBox::StandardButton(answer);
    FWindow->close();
    QCOMPARE(FBoxes->Boxes.size(), 1);
    const auto& box = FBoxes->Boxes[0];
    QVERIFY2(box.Text.contains(QDir::toNativeSeparators(OrderFilePath())), qPrintable(box.Text));
    QVERIFY(box.Buttons.testFlag(QMessageBox::Retry));
    QCOMPARE(FWindow->isVisible(), stillOpen);
    // Once the way is clear, a retry writes it.
    QVERIFY(QDir().rmdir(OrderFilePath()));
    if (stillOpen) {
        FWindow->close();
        QVERIFY(!FWindow->isVisible());
        QVERIFY(QFileInfo(OrderFilePath()).isFile());
    } else {
        QVERIFY(!QFile::exists(OrderFilePath()));
    }
}

QVX_GUI_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
