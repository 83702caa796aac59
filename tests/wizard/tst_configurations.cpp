// Configurations kept in files: saved from the real window, opened again by
// replaying the wizard on the current data tables.

#include "exchange/ConfigurationFile.h"
#include "ui/FileDialog.h"
#include "TypicalRun.h"
#include "WizardDriver.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QGroupBox>
#include <QRadioButton>
#include <QSettings>

namespace {

// The typical run as a file, written by hand (TypicalRun.h): 130.151 kW
// combined, (sqrt(21428.57) + 2 sqrt(11489.68))^2 / 1000; the medium
// horizontal QVX10 (reduced rear 26800, standard tilt 0.75), pattern C10R,
// tilt raised to 1.00 (code 4, 1600 more).
const QByteArray Typical = ReadBytes(TypicalConfigurationFile());

// Everything page 5 shows about a finished configuration. The defaulted == compares all six
// fields, so one QCOMPARE shows that a reopened file reproduces the page exactly.
struct TSummary
{
    // Summary() fills these by position in a brace list, so reordering the fields means reordering
    // that list too.
    QString Caption, PartNumber, Tilt, PriceLabel, Price, Description;
    bool operator==(const TSummary&) const = default;
};

} // namespace

// FWindow, FDriver, FProgram and FBoxes are not declared here; they come from the fixture base,
// and SetUp and TearDown in init and cleanup bracket every test row.
class TestConfigurations : public QObject, public TWindowFixture
{
    Q_OBJECT

private slots:
    // Each row starts with no recorded dialogs and an empty answer, so a row never sees captions
    // or paths left by the previous one.
    void init()
    {
        SetUp();
        FAsked.clear();
        FAnswer.clear();
        // Every file dialog the program raises is answered here without showing: its caption is
        // recorded in order and FAnswer is handed back as the chosen path.
        TFileDialog::SetAnswerer([this](const TFileDialog::TAsked& asked) {
            FAsked << asked.Caption;
            return FAnswer;
        });
    }
    void cleanup()
    {
        // The answerer captures this, so it is removed before the fixture tears down.
        TFileDialog::SetAnswerer(nullptr);
        TearDown();
        // openedUnderOtherSettings changes QLocale::setDefault, so the test locale is pinned again
        // after every row.
        PinTestLocale();
    }
    void saveAndReopen_data();
    void saveAndReopen();
    void replayStops_data();
    void replayStops();
    void badFileLeavesTheWizard();
    void stoppedReplayLeavesNoEarlierOrder_data();
    void stoppedReplayLeavesNoEarlierOrder();
    void saveOnlyFromPageTwo();
    void pageThreeExplains();
    void droppedFileOpens();
    void severalFilesOpenTheFirst();
    void recentNamesShownAsTheyAre();
    void recentFileGone();
    void openedUnderOtherSettings_data();
    void openedUnderOtherSettings();

private:
    // Reads the caption, part number, tilt, price label, price and description. It is used both
    // before saving and after reopening, and must be called while page 5 is showing.
    TSummary Summary() const
    {
        return {FDriver->Caption(), FDriver->Text("txtPartNumber"), FDriver->Text("txtBeamTilt"),
                FWindow->findChild<QLabel*>("lblPrice")->text(), FDriver->Text("txtPrice"),
                FWindow->findChild<QPlainTextEdit*>("memDescription")->toPlainText()};
    }
    // Writes the bytes under the program's folder and returns the full path, which tests pass on
    // to OpenConfigurationFile or a drop.
    QString Write(const QString& name, const QByteArray& json)
    {
        const QString path = FProgram->Path(name);
        WriteBytes(path, json);
        return path;
    }
    // Edits a shipped data table in place, replacing every occurrence of the bytes. If the bytes
    // are absent, QVERIFY2 fails with the searched text; it returns only from this helper, and the
    // calling test goes on already marked failed.
    void EditTable(const char* file, const QByteArray& from, const QByteArray& to)
    {
        const QString path = FProgram->Data(QLatin1String(file));
        QByteArray bytes = ReadBytes(path);
        QVERIFY2(bytes.contains(from), from.constData());
        QVERIFY(WriteBytes(path, bytes.replace(from, to)));
    }

    // The path the next file dialog returns; the captions of the dialogs asked so far, in order.
    QString FAnswer;
    QStringList FAsked;
};

// Six rows: three markets, each chosen by ticked channels and by a frequency range over the same
// three adjacent rows.
void TestConfigurations::saveAndReopen_data()
{
    QTest::addColumn<int>("market");
    QTest::addColumn<bool>("byFrequency");
    // By frequency only the first and last rows are used, as the begin and end of the range.
    QTest::addColumn<QList<int>>("channelRows"); // three adjacent channels
    QTest::addColumn<QString>("partNumber");
    const QList<int> us = {5, 6, 7};
    const QList<int> first = {0, 1, 2};
    QTest::newRow("US by channels") << 0 << false << us << "QVX10M4-HSC10R-73";
    QTest::newRow("US by frequency") << 0 << true << us << "QVX10M4-HSC10R-73";
    QTest::newRow("Europe by channels") << 1 << false << first << "QVX10M4-HSC10R-21E3";
    QTest::newRow("Europe by frequency") << 1 << true << first << "QVX10M4-HSC10R-21E3";
    QTest::newRow("Australia by channels") << 2 << false << first << "QVX10M4-HSC10R-6A3";
    QTest::newRow("Australia by frequency") << 2 << true << first << "QVX10M4-HSC10R-6A3";
}

void TestConfigurations::saveAndReopen()
{
    QFETCH(int, market);
    QFETCH(bool, byFrequency);
    QFETCH(QList<int>, channelRows);
    QFETCH(QString, partNumber);
    Open();
    // Page 1 as a user makes it.
    const auto radios = [this](const char* group) {
        return FWindow->findChild<QGroupBox*>(QLatin1String(group))->findChildren<QRadioButton*>();
    };
    QTest::mouseClick(radios("rgMarket").at(market), Qt::LeftButton);
    if (byFrequency) {
        QTest::mouseClick(radios("rgSelectionType").at(1), Qt::LeftButton);
        // setCurrentIndex alone does not emit activated, the signal of a user's choice, so it is
        // emitted by hand to make the page react as it would to a click.
        for (const auto& [name, row] : {std::pair{"cbxBegFrequency", channelRows.first()},
                                        std::pair{"cbxEndFrequency", channelRows.last()}}) {
            auto* list = FDriver->Find<QComboBox>(QLatin1String(name));
            list->setCurrentIndex(row);
            emit list->activated(row);
        }
    } else {
        for (int row : channelRows)
            FDriver->CheckChannel(row);
    }
    // The same powers, antenna row 3 and pattern C10R in every market, so only the market decides
    // the tail of the part number.
    FDriver->Click("btnNextToSecondPage");
    TypicalRun::EnterPowers(*FDriver);
    FDriver->Click("btnNextToThirdPage");
    FDriver->HighlightAntenna(3);
    FDriver->Click("btnNextToFourthPage");
    FDriver->SelectPattern(QStringLiteral("C10R"));
    FDriver->Click("btnNextToFifthPage");
    // 28,400 follows the header comment: reduced rear 26800 plus 1600 for raising the tilt to
    // 1.00.
    QVERIFY(FDriver->ChangeBeamTilt(QStringLiteral("1.00"), true));
    const TSummary shown = Summary();
    QCOMPARE(shown.PartNumber, partNumber);
    QCOMPARE(shown.Price, QStringLiteral("$28,400.00"));

    // Ctrl+S, the file dialog answered.
    // (The offscreen platform leaves the closed dialog the active window.)
    QApplication::setActiveWindow(FWindow.get());
    // The checks below therefore look for FAnswer + ".qvx".
    FAnswer = FProgram->Path("saved"); // the extension is added
    QTest::keyClick(FWindow.get(), Qt::Key_S, Qt::ControlModifier);
    // Ctrl+S raises exactly one dialog, the save dialog.
    QCOMPARE(FAsked, QStringList{"Save Configuration"});
    QVERIFY(QFileInfo::exists(FAnswer + ".qvx"));
    const TConfiguration saved = LoadConfiguration(FAnswer + ".qvx");
    QCOMPARE(saved.Result.PartNumber, partNumber);
    QCOMPARE(saved.Result.Amount, std::optional<double>(28400));

    // A new window opens it and lands on the same page 5.
    FWindow->close();
    FDriver.reset();
    FWindow.reset();
    Open();
    QVERIFY(FWindow->OpenConfigurationFile(FAnswer + ".qvx"));
    QCOMPARE(Summary(), shown);
    // Replaying on unchanged tables reports nothing.
    QCOMPARE(FBoxes->Texts(), QStringList());
}

// Each row changes one data table or the file itself, then names the page where replay stops and
// the single message expected. %1 is that page's caption and %2 the reason.
void TestConfigurations::replayStops_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("caption"); // where the wizard stops
    QTest::addColumn<QString>("message");
    const QString stopped = QStringLiteral("typical.qvx could be opened only up to this page, \"%1\": %2");
    // An empty change edits nothing, so the file replays to page 5 silently.
    QTest::newRow("unchanged") << "" << "QVX Part Number" << "";
    QTest::newRow("channel gone") << "channel" << "Select Channels"
                                  << stopped.arg("Select Channels", "channel: '8' is no longer in uschannels.tbl.");
    QTest::newRow("range too wide") << "range" << "Select Channels"
                                    << stopped.arg("Select Channels", "channels: '7, 8, 9' are no longer within 30 MHz.");
    QTest::newRow("power row no longer valid") << "power" << "Calculate Total Peak Power"
                                               << stopped.arg("Calculate Total Peak Power",
                                                              "channel 9, Digital Average Power: 'five' is not a number.");
    QTest::newRow("antenna gone") << "antenna" << "Select Antenna"
                                  << stopped.arg("Select Antenna", "antenna: 'QVX10 Medium Horizontal' is no longer in Antennas.tbl.");
    QTest::newRow("antenna too weak") << "rating" << "Select Antenna"
                                      << stopped.arg("Select Antenna", "antenna: 'QVX10 Medium Horizontal' can no longer carry "
                                                                       "the channels (Rated 100 kW peak; 130.151 kW needed)");
    QTest::newRow("pattern no longer allowed") << "pattern" << "Select Azimuth Pattern"
                                               << stopped.arg("Select Azimuth Pattern",
                                                              "pattern: 'C10R' is no longer offered for the antenna QVX10 Medium Horizontal.");
    // Raising the reduced rear price from 26800 to 27000 moves the total from 28400 to 28600.
    // Every choice still holds, so replay reaches page 5 and only reports the difference.
    QTest::newRow("price changed") << "price" << "QVX Part Number"
                                   << "The data tables have changed since typical.qvx was saved:\n\n"
                                      "Price: saved 28400.00, now 28600.00";
}

void TestConfigurations::replayStops()
{
    QFETCH(QString, change);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    // Removed rows include their CR LF, so the table loses a whole line rather than leaving a
    // blank one.
    if (change == u"channel")
        EditTable("uschannels.tbl", "8|180|186\r\n", "");
    else if (change == u"range")
        EditTable("uschannels.tbl", "9|186|192", "9|186|212");
    else if (change == u"antenna")
        EditTable("Antennas.tbl", "Medium|Horizontal|QVX10|24800|26800|0.75|150|82.5\r\n", "");
    else if (change == u"rating")
        EditTable("Antennas.tbl", "QVX10|24800|26800|0.75|150|", "QVX10|24800|26800|0.75|100|");
    else if (change == u"pattern")
        EditTable("AntennaPatternMatches.tbl", "Medium|Horizontal|C10R\r\n", "");
    else if (change == u"price")
        EditTable("Antennas.tbl", "QVX10|24800|26800|", "QVX10|24800|27000|");
    // The power row is spoiled in the file, not in a table, so it works on a copy of Typical.
    QByteArray json = Typical;
    if (change == u"power")
        json.replace("\"digitalAveragePower\": \"5000\"}\n", "\"digitalAveragePower\": \"five\"}\n");
    Open();
    const bool whole = FWindow->OpenConfigurationFile(Write("typical.qvx", json));
    QCOMPARE(FDriver->Caption(), caption);
    QCOMPARE(FBoxes->Texts(), message.isEmpty() ? QStringList() : QStringList{message});
    // OpenConfigurationFile returns true only when replay reaches the saved page: the unchanged
    // and price rows.
    QCOMPARE(whole, message.isEmpty() || change == u"price");
    // The part number exists only when replay reached page 5.
    if (caption == u"QVX Part Number")
        QCOMPARE(FDriver->Text("txtPartNumber"), QStringLiteral("QVX10M4-HSC10R-73"));
}

// A file refused before replay must leave the wizard as it was: page 3 with the user's own
// highlighted row 5, not the row the first file chose.
void TestConfigurations::badFileLeavesTheWizard()
{
    Open();
    QVERIFY(FWindow->OpenConfigurationFile(Write("typical.qvx", Typical)));
    FDriver->Click("btnBackToFourthPage");
    FDriver->Click("btnBackToThirdPage");
    FDriver->HighlightAntenna(5);
    // Typical is const, and QByteArray::replace works in place, hence the copy.
    const QString bad = Write("bad.qvx", QByteArray(Typical).replace("\"formatVersion\": 1", "\"formatVersion\": 3"));
    QVERIFY(!FWindow->OpenConfigurationFile(bad));
    QCOMPARE(FBoxes->Texts(), QStringList{QStringLiteral("Cannot open the configuration %1: it has format version 3; "
                                                         "this program reads versions 1 to 2.")
                                              .arg(QDir::toNativeSeparators(bad))});
    QCOMPARE(FDriver->Caption(), QStringLiteral("Select Antenna"));
    // The highlight the user set survives the refused open.
    QCOMPARE(FDriver->AntennaGrid()->Row(), 5);
}

// A configuration that stops short replaces the earlier one: closing then
// writes no item of the configuration opened before it.
void TestConfigurations::stoppedReplayLeavesNoEarlierOrder_data()
{
    // Byte replacements that spoil a valid copy of Typical so that its replay stops on the named
    // page.
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("caption");
    // Channel 99 is not in the US table, so page 1 cannot be completed.
    QTest::newRow("stops on page 1") << QByteArray("[\"7\", \"8\", \"9\"]") << QByteArray("[\"7\", \"99\"]")
                                     << "Select Channels";
    QTest::newRow("stops on page 4") << QByteArray("\"pattern\": \"C10R\"") << QByteArray("\"pattern\": \"NOPE\"")
                                     << "Select Azimuth Pattern";
}

void TestConfigurations::stoppedReplayLeavesNoEarlierOrder()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, caption);
    Open();
    // First a complete configuration, so there is an earlier order for the short file to replace.
    QVERIFY(FWindow->OpenConfigurationFile(Write("typical.qvx", Typical)));
    QCOMPARE(FDriver->Text("txtPartNumber"), QStringLiteral("QVX10M4-HSC10R-73"));
    QVERIFY(!FWindow->OpenConfigurationFile(Write("short.qvx", QByteArray(Typical).replace(from, to))));
    QCOMPARE(FDriver->Caption(), caption);
    // The part number of the earlier configuration is gone once the short replay stops.
    QCOMPARE(FDriver->Text("txtPartNumber"), QString());
    FWindow->close();
    // Splitting on LF leaves an empty last part after the final CR LF, hence 16 parts for fifteen
    // lines.
    const QList<QByteArray> lines = ReadBytes(FProgram->Path("kestro.rur")).split('\n');
    QCOMPARE(lines.size(), 16); // fifteen lines, each ended by CR LF
    // The last line is compared byte for byte, so any leftover item of the typical configuration
    // in it would fail the test.
    QCOMPARE(lines[14], QByteArray("1=1|each||||\r"));
}

void TestConfigurations::saveOnlyFromPageTwo()
{
    Open();
    auto* save = FWindow->findChild<QAction*>("actSaveConfiguration");
    // On page 1 the action is disabled, so Ctrl+S raises no dialog at all.
    QVERIFY(!save->isEnabled());
    QTest::keyClick(FWindow.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(FAsked, QStringList());
    // Ticking the US channel rows 5 to 7 is enough to reach page 2, where saving becomes possible.
    for (int row : {5, 6, 7})
        FDriver->CheckChannel(row);
    FDriver->Click("btnNextToSecondPage");
    QVERIFY(save->isEnabled());
    // Page 2 half done: saved as typed, reopened on page 2 as it was left.
    FDriver->ChooseFormat(1, QStringLiteral("Digital"));
    FDriver->TypePower(5, 1, QStringLiteral("1234.5"));
    // This answer already ends in .qvx, so the file is saved at exactly this path.
    FAnswer = FProgram->Path("half.qvx");
    QTest::keyClick(FWindow.get(), Qt::Key_S, Qt::ControlModifier);
    // The file heads the recent files, kept in this program's own settings.
    auto* recent = FWindow->findChild<QMenu*>("mnuRecentConfigurations");
    QVERIFY(recent->isEnabled());
    QCOMPARE(recent->actions().size(), 1);
    // The menu entry carries an "&1 " accelerator and shows the path with native separators.
    QCOMPARE(recent->actions().first()->text(), "&1 " + QDir::toNativeSeparators(FAnswer));
    // The settings store the path as given, not in native form, under organisation "QVX" and
    // application "QVX-Series PNB".
    QCOMPARE(QSettings(QSettings::NativeFormat, QSettings::UserScope, "QVX", "QVX-Series PNB")
                 .value("RecentConfigurations")
                 .toStringList(),
             QStringList{FAnswer});
    // Going back to page 1 first means reopening must replay pages 1 and 2 rather than find them
    // already filled.
    FDriver->Click("btnBackToFirstPage");
    QVERIFY(FWindow->OpenConfigurationFile(FAnswer));
    // The file remembers the page it was saved from, so replay stops on page 2 without a message.
    QCOMPARE(FDriver->Caption(), QStringLiteral("Calculate Total Peak Power"));
    QCOMPARE(FDriver->PowerGrid()->Cell(5, 1).toString(), QStringLiteral("1234.5"));
    // A cell never typed stays empty, and with it incomplete, Next stays disabled.
    QCOMPARE(FDriver->PowerGrid()->Cell(2, 2).toString(), QString());
    QVERIFY(!FDriver->Button("btnNextToThirdPage")->isEnabled());
}

void TestConfigurations::pageThreeExplains()
{
    Open();
    QByteArray json = Typical;
    // Editing the saved page from 5 to 3 makes replay stop on the antenna page, with nothing to
    // report.
    QVERIFY(FWindow->OpenConfigurationFile(Write("typical.qvx", json.replace("\"page\": 5", "\"page\": 3"))));
    QCOMPARE(FDriver->Caption(), QStringLiteral("Select Antenna"));
    TImpGrid* grid = FDriver->AntennaGrid();
    auto* show = FDriver->Find<QCheckBox>(QStringLiteral("chkShowUncarried"));
    // By default the page is the plain listing: 17 antennas carry 130.151 kW.
    QCOMPARE(FDriver->Find<QLabel>(QStringLiteral("lblCombinedPower"))->text(),
             QStringLiteral("Combined peak power: 130.151 kW"));
    QVERIFY(!show->isChecked());
    // 18 rows: the grid's caption row 0 plus the 17 antennas that can carry the power.
    QCOMPARE(grid->RowCount(), 18);
    QCOMPARE(FDriver->Find<QLabel>(QStringLiteral("lblAvailableAntennas"))->text(), QStringLiteral("Total Antennas: 17"));
    // Row 3 is the antenna the file chose.
    QCOMPARE(grid->Row(), 3);

    // The rest of the 36 lines below them, in file order; never highlighted.
    QTest::mouseClick(show, Qt::LeftButton);
    // Showing the rest adds 19 rows, making 36 antenna lines in all. The count label keeps 17
    // because it counts only the antennas that can be taken.
    QCOMPARE(grid->RowCount(), 37);
    // Cells takes the column first, so row 18 is the first antenna that cannot carry the power.
    QCOMPARE(grid->Cells(3, 18), QStringLiteral("QVX4"));
    QCOMPARE(grid->Cells(7, 18), QStringLiteral("12"));
    QCOMPARE(grid->Cells(4, 18), QStringLiteral("$12,750.00"));
    QCOMPARE(FDriver->Find<QLabel>(QStringLiteral("lblAvailableAntennas"))->text(), QStringLiteral("Total Antennas: 17"));
    grid->scrollToBottom();
    Shot(QStringLiteral("page3-uncarried"));
    // Clicking an uncarried row leaves the highlight on row 3.
    FDriver->HighlightAntenna(20);
    QCOMPARE(grid->Row(), 3);
    grid->setFocus();
    // From 17, the last carried row, Down would reach an uncarried row, so the highlight stays
    // put.
    grid->SetRow(17);
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->Row(), 17);
    // Next takes the highlighted antenna, as always.
    FDriver->Click("btnNextToFourthPage");
    // Row 17's antenna, QVX16, is taken, which shows the uncarried rows do not shift what Next
    // picks.
    QCOMPARE(FWindow->Choices().Antenna.Series, QStringLiteral("QVX16"));

    FDriver->Click("btnBackToThirdPage");
    // Unticking hides the uncarried rows again.
    QTest::mouseClick(show, Qt::LeftButton);
    QCOMPARE(grid->RowCount(), 18);
}

void TestConfigurations::droppedFileOpens()
{
    Open();
    // Sends drag-enter, then drop only if drag-enter was accepted, and reports whether the window
    // took the file.
    const auto drop = [this](const QString& path) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(FWindow.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(FWindow.get(), &dropped);
        return true;
    };
    // A .txt file is refused at drag-enter even though it holds a valid configuration, and the
    // wizard stays on page 1.
    QVERIFY(!drop(Write("notes.txt", Typical))); // only configuration files are taken
    QCOMPARE(FDriver->Caption(), QStringLiteral("Select Channels"));
    // The upper-case extension is still accepted.
    QVERIFY(drop(Write("typical.QVX", Typical)));
    QCOMPARE(FDriver->Caption(), QStringLiteral("QVX Part Number"));
    QCOMPARE(FDriver->Text("txtPartNumber"), QStringLiteral("QVX10M4-HSC10R-73"));
    QCOMPARE(FBoxes->Texts(), QStringList());
}

// Several files at once, from the command line or a drop: the first is
// opened and one message names the rest.
void TestConfigurations::severalFilesOpenTheFirst()
{
    Open();
    const QString first = Write("typical.qvx", Typical);
    const QString second = Write("second.qvx", Typical);
    const QString notes = Write("notes.txt", Typical);
    const QString notOpened = QStringLiteral("Only one configuration is opened at a time: the first one given, %1. "
                                             "These were not opened:\n\n");
    // Returns true because the first file opened. One Information box lists the rest in the given
    // order, one per line.
    QVERIFY(FWindow->OpenConfigurationFiles({first, second, notes}));
    QCOMPARE(FDriver->Caption(), QStringLiteral("QVX Part Number"));
    QCOMPARE(FBoxes->Texts(), QStringList{notOpened.arg(QDir::toNativeSeparators(first)) +
                                          QDir::toNativeSeparators(second) + u'\n' +
                                          QDir::toNativeSeparators(notes)});
    QCOMPARE(FBoxes->Boxes.first().Icon, QMessageBox::Information);

    // Dropped: the configuration files first, in the order dropped.
    FDriver->Click("btnBackToFourthPage");
    FBoxes->Boxes.clear();
    QMimeData mime;
    // Dropped notes, second, first: configuration files come first in drop order, so second is
    // opened and the message lists first, then notes.
    mime.setUrls({QUrl::fromLocalFile(notes), QUrl::fromLocalFile(second), QUrl::fromLocalFile(first)});
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(FWindow.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent dropped(QPointF(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(FWindow.get(), &dropped);
    QCOMPARE(FDriver->Caption(), QStringLiteral("QVX Part Number"));
    QCOMPARE(FBoxes->Texts(), QStringList{notOpened.arg(QDir::toNativeSeparators(second)) +
                                          QDir::toNativeSeparators(first) + u'\n' +
                                          QDir::toNativeSeparators(notes)});

    // One file: no message.
    FBoxes->Boxes.clear();
    // A single file raises no box.
    QVERIFY(FWindow->OpenConfigurationFiles({first}));
    QCOMPARE(FBoxes->Texts(), QStringList());
}

// File > Recent Configurations shows an "&" in a name as it is, not as the
// next letter underlined.
void TestConfigurations::recentNamesShownAsTheyAre()
{
    Open();
    // The "&" in the file name is what the menu must show literally.
    const QString path = Write("Smith & Sons.qvx", Typical);
    QVERIFY(FWindow->OpenConfigurationFile(path));
    QTest::qWait(0); // the recent files are remembered once the page is shown
    auto* recent = FWindow->findChild<QMenu*>("mnuRecentConfigurations");
    QCOMPARE(recent->actions().size(), 1);
    const QString shown = QDir::toNativeSeparators(path);
    // The & in the name is doubled so it is not read as a mnemonic, while the "&1 " prefix keeps
    // its accelerator.
    QCOMPARE(recent->actions().first()->text(), "&1 " + QString(shown).replace("&", "&&"));
    // iconText, derived from the text with mnemonic marks removed, gives exactly what the menu
    // displays.
    QCOMPARE(recent->actions().first()->iconText(), "1 " + shown); // the text as the menu shows it
}

// A recent file that is gone: the message says why, and offers to take it off
// the list; a file that cannot be read for another reason is only reported.
void TestConfigurations::recentFileGone()
{
    Open();
    const QString path = Write("gone.qvx", Typical);
    QVERIFY(FWindow->OpenConfigurationFile(path));
    QTest::qWait(0);
    // Moving to page 4 makes it visible whether a failed open changed the page.
    FDriver->Click("btnBackToFourthPage");
    FBoxes->Boxes.clear();
    QVERIFY(QFile::remove(path));
    auto* recent = FWindow->findChild<QMenu*>("mnuRecentConfigurations");
    const QString question =
        QStringLiteral("Cannot open file %1: %2.\n\nRemove it from the recent configurations?")
            .arg(QDir::toNativeSeparators(path),
                 SystemReason("No such file or directory", "File not found"));
    // No: it stays.
    FBoxes->Answer = QMessageBox::No;
    // The gone file is the only entry, so the first action is it.
    recent->actions().first()->trigger();
    QCOMPARE(FBoxes->Texts(), QStringList{question});
    QCOMPARE(FBoxes->Boxes.first().Icon, QMessageBox::Question);
    QCOMPARE(FBoxes->Boxes.first().Buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(recent->actions().size(), 1);
    // With No, the entry stays, and the wizard is left on page 4.
    QCOMPARE(FDriver->Caption(), QStringLiteral("Select Azimuth Pattern"));
    // Yes: off the list, and out of the settings.
    FBoxes->Boxes.clear();
    FBoxes->Answer = QMessageBox::Yes;
    recent->actions().first()->trigger();
    QCOMPARE(FBoxes->Texts(), QStringList{question});
    QCOMPARE(recent->actions().size(), 0);
    // With the last entry removed, the menu disables itself and the setting becomes an empty list.
    QVERIFY(!recent->isEnabled());
    QCOMPARE(QSettings(QSettings::NativeFormat, QSettings::UserScope, "QVX", "QVX-Series PNB")
                 .value("RecentConfigurations")
                 .toStringList(),
             QStringList());

    // There, but not a configuration one can read: the error alone, and the
    // entry stays.
    const QString bad = Write("bad.qvx", Typical);
    // Opening bad.qvx while it is still valid puts it on the recent list; it is then spoiled on
    // disk.
    QVERIFY(FWindow->OpenConfigurationFile(bad));
    QTest::qWait(0);
    QVERIFY(WriteBytes(bad, "not JSON"));
    FBoxes->Boxes.clear();
    recent->actions().first()->trigger();
    // A file that exists but will not parse gets a single Critical box with no removal question.
    QCOMPARE(FBoxes->Boxes.size(), 1);
    QCOMPARE(FBoxes->Boxes.first().Icon, QMessageBox::Critical);
    // Only the start is pinned, since the rest of the message carries the parser's own detail.
    QVERIFY2(FBoxes->Texts().first().startsWith(
                 QStringLiteral("Cannot open the configuration %1: it is not a configuration file")
                     .arg(QDir::toNativeSeparators(bad))),
             qPrintable(FBoxes->Texts().first()));
    QCOMPARE(recent->actions().size(), 1);
}

// The tilt in the description is written "1.00" under every locale, unlike the price.
void TestConfigurations::openedUnderOtherSettings_data()
{
    // Saved under US settings; the same tables give the same result, the
    // price written the host's way, the description the same on every host:
    // no difference to report.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("tiltInDescription");
    // U+00A0 is a no-break space; U+202F, a narrow no-break space, is the French thousands
    // separator.
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "28.400,00\u00a0$" << "1.00";
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << "28\u202f400,00\u00a0$" << "1.00";
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "$28,400.00" << "1.00";
}

void TestConfigurations::openedUnderOtherSettings()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, price);
    QFETCH(QString, tiltInDescription);
    // Set before Open so the new window formats with it; cleanup pins the test locale back.
    QLocale::setDefault(locale);
    Open();
    QVERIFY(FWindow->OpenConfigurationFile(Write("typical.qvx", Typical)));
    QCOMPARE(FBoxes->Texts(), QStringList());
    QCOMPARE(FDriver->Text("txtPrice"), price);
    QVERIFY(FWindow->findChild<QPlainTextEdit*>("memDescription")->toPlainText().contains(
        "with " + tiltInDescription + " beam tilt"));
    // A real change is still reported, in the host's writing.
    FWindow->close();
    FDriver.reset();
    FWindow.reset();
    // The pattern's wording changes, so the description built from the tables no longer matches
    // the saved one.
    EditTable("Patterns.tbl", "C10R|Cardioid, reduced rear|", "C10R|Cardioid, rear reduced|");
    Open();
    // The file written before closing is still on disk and is opened by path.
    QVERIFY(FWindow->OpenConfigurationFile(FProgram->Path("typical.qvx")));
    QCOMPARE(FBoxes->Texts().size(), 1);
    // The saved description in the message keeps "1.00" whatever the locale.
    QVERIFY2(FBoxes->Texts()[0].contains("Description: saved \"QVX-Series, Medium Power, Horizontally Polarized, "
                                          "10-bay, Cardioid, reduced rear, with 1.00 beam tilt"),
             qPrintable(FBoxes->Texts()[0]));
}

QVX_GUI_TEST_MAIN(TestConfigurations)
#include "tst_configurations.moc"
