// The result leaving the program from the real window: the data
// sheet saved as PDF (read back with pdftotext) and printed, the copy
// commands, and the menu items that offer them on page 5 only.

#include "../ui/SheetPdf.h"
#include "TypicalRun.h"
#include "WizardDriver.h"

#include "ui/FileDialog.h"
#include "ui/PrintDialog.h"
#include "session/SummaryLogic.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QStandardPaths>

namespace {

// The typical run as a configuration file (TypicalRun.h): 130.151 kW
// combined, the medium horizontal QVX10 (reduced rear 26800, standard tilt
// 0.75), pattern C10R, tilt raised to 1.00 (1600 more).
const QByteArray Typical = ReadBytes(TypicalConfigurationFile());

// The four actions that menusOnPageFiveOnly expects to exist and to be enabled on page 5 and on no
// other page.
const char* const SheetActions[] = {"actExportSpecification", "actPrintSpecification",
                                    "actCopyPartNumber", "actCopySummary"};

} // namespace

// The tests drive the real window through its shortcuts and actions. The file and print dialogs
// are replaced by answerers that record what was asked and return the answer the test prepared in
// the fields below.
class TestSheet : public QObject, public TWindowFixture
{
    Q_OBJECT

private slots:
    // This runs once, before any test function, rather than for each row.
    void initTestCase() { RequirePdfTools(); }
    // Every field is reset here because the answerers capture this and read the fields at the
    // moment a dialog would open. An empty FAnswer plays a cancelled file dialog, as
    // cancelChangesNothing relies on.
    void init()
    {
        SetUp();
        FAsked.clear();
        FAnswer.clear();
        FPrinted.clear();
        FPrint = true;
        FPaperChosen = QPageSize::Custom;
        // Each question the file dialog would have asked is kept, so a test can check how many
        // were asked and what caption and suggested file they had.
        TFileDialog::SetAnswerer([this](const TFileDialog::TAsked& asked) {
            FAsked << asked;
            return FAnswer;
        });
        // The paper the printer carries before the dialog is recorded, which printTypicalRun
        // checks. FPaperChosen plays a user changing the paper. With FPrint set, the output goes
        // to FPrinted. Returning false plays a cancelled dialog.
        TPrintDialog::SetAnswerer([this](QPrinter& printer) {
            FPrinterPaper = printer.pageLayout().pageSize().id();
            if (FPaperChosen != QPageSize::Custom)
                printer.setPageSize(QPageSize(FPaperChosen));
            if (FPrint)
                printer.setOutputFileName(FPrinted); // the print goes to a PDF file
            return FPrint;
        });
    }
    void cleanup()
    {
        // The answerers are removed before TearDown, so no dialog opened later can call into
        // lambdas that hold a pointer to this finished test.
        TFileDialog::SetAnswerer(nullptr);
        TPrintDialog::SetAnswerer(nullptr);
        TearDown();
        // Several tests change the default locale with QLocale::setDefault, so it is pinned again
        // after each test.
        PinTestLocale();
    }

    void textsOfTheSheet_data();
    void textsOfTheSheet();
    void menusOnPageFiveOnly_data();
    void menusOnPageFiveOnly();
    void exportTypicalRun_data();
    void exportTypicalRun();
    void importedPricesNamed();
    void failedExportChangesNothing_data();
    void failedExportChangesNothing();
    void cancelChangesNothing();
    void printTypicalRun();
    void copyCommands();

private:
    // This writes json into the program folder and returns its full path, for
    // OpenConfigurationFile.
    QString Write(const QString& name, const QByteArray& json)
    {
        const QString path = FProgram->Path(name);
        WriteBytes(path, json);
        return path;
    }
    void OpenTypical()
    {
        Open();
        // Elsewhere than en_US the replay notes that the description's tilt
        // now reads "1,00": that box belongs to opening, not to the sheet.
        FWindow->OpenConfigurationFile(Write(QStringLiteral("typical.qvx"), Typical));
        QCOMPARE(FDriver->Caption(), QStringLiteral("QVX Part Number"));
        FBoxes->Boxes.clear();
        // (The offscreen platform may leave another window the active one.)
        QApplication::setActiveWindow(FWindow.get());
    }
    QAction* Action(const char* name) const
    {
        // findChild returns null for an unknown name. menusOnPageFiveOnly verifies the pointer
        // before it calls through it.
        return FWindow->findChild<QAction*>(QLatin1String(name));
    }
    // Ctrl plus the key goes to the window, so the shortcut reaches the window's actions and does
    // not depend on a field's own handling.
    void Press(Qt::Key key) const { QTest::keyClick(FWindow.get(), key, Qt::ControlModifier); }

    QList<TFileDialog::TAsked> FAsked;
    QString FAnswer;
    QString FPrinted;
    bool FPrint = true;
    QPageSize::PageSizeId FPrinterPaper = QPageSize::Custom;
    QPageSize::PageSizeId FPaperChosen = QPageSize::Custom; // in the print dialog, unless Custom
};

// The texts the sheet and the copy commands add to page 5's: the channels
// as each market's description names them, and the price source with the
// price list's date in the host's long format.
void TestSheet::textsOfTheSheet_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("market");
    QTest::addColumn<QString>("channels");
    QTest::addColumn<QString>("imported");
    // The market index, 0 to 2, selects both the expected texts of the row and the channel bounds
    // that the test body sets.
    QTest::newRow("en_US, North America")
        << "en_US" << 0 << "North American channel(s) 7, 8, 9"
        << "Prices imported at start-up from %1 (Tuesday, March 3, 2026)";
    QTest::newRow("de_DE, Europe")
        << "de_DE" << 1 << "European channel(s) 21E, 22E, 23E"
        << "Prices imported at start-up from %1 (Dienstag, 3. M\u00e4rz 2026)";
    QTest::newRow("fr_FR, Australia") << "fr_FR" << 2 << "Australian channel(s) 6A, 7A, 8A"
                                      << "Prices imported at start-up from %1 (mardi 3 mars 2026)";
}

void TestSheet::textsOfTheSheet()
{
    QFETCH(QString, locale);
    QFETCH(int, market);
    QFETCH(QString, channels);
    QFETCH(QString, imported);
    // The default locale decides how PriceSourceText writes the list's date, so each row expects
    // its language's long date.
    QLocale::setDefault(QLocale(locale));
    TAntennaDefinition def;
    def.Series = "QVX10";
    def.Power = "Medium";
    def.Polarization = "Horizontal";
    def.DefaultBeamTilt = 0.75;
    def.BeamTilt = 0.75;
    def.ListPrice = "24800";
    def.ReducedRearPrice = "26800";
    def.Pattern = {"C10R", "Cardioid, reduced rear", "2.67 (4.3 dB)"};
    // For example, market 1 takes "21" and "23" from these lists, and the expected description
    // reads European channel(s) 21E, 22E, 23E.
    const QStringList first = {"7", "21", "6"};
    const QStringList last = {"9", "23", "8"};
    def.BeginChannel = first.at(market);
    def.EndChannel = last.at(market);
    const TSummaryTexts texts = SummaryTexts(def, quint8(market));
    QCOMPARE(texts.Channels, channels);
    QCOMPARE(texts.PatternName, QStringLiteral("C10R"));
    QCOMPARE(texts.Directivity, QStringLiteral("2.67 (4.3 dB)"));
    QCOMPARE(MarketName(quint8(market)),
             (QStringList{"North America", "Europe", "Australia"}.at(market)));
    // With no path the source reads as delivered prices, whatever date is passed.
    QCOMPARE(PriceSourceText(QString(), QDate(2026, 3, 3)),
             QStringLiteral("List prices as delivered"));
    QCOMPARE(PriceSourceText(QStringLiteral("/shared/M_RUR.dat"), QDate(2026, 3, 3)),
             imported.arg(QDir::toNativeSeparators(QStringLiteral("/shared/M_RUR.dat"))));
    // The summary copied to the clipboard ends with the channels line.
    QCOMPARE(SummaryClipboardText(texts).split(u'\n').last(), channels);
}

void TestSheet::menusOnPageFiveOnly_data()
{
    QTest::addColumn<int>("page");
    for (int page = 1; page <= 5; ++page)
        QTest::addRow("page %d", page) << page;
}

void TestSheet::menusOnPageFiveOnly()
{
    QFETCH(int, page);
    Open();
    // Page 1 needs no file. For the other pages the typical file, saved on page 5, is edited to
    // open on the row's page. For example, page 3 turns "\"page\": 5" into "\"page\": 3".
    if (page > 1)
        QVERIFY(FWindow->OpenConfigurationFile(Write(
            QStringLiteral("typical.qvx"),
            QByteArray(Typical).replace("\"page\": 5", "\"page\": " + QByteArray::number(page)))));
    QCOMPARE(FWindow->Navigation().Page(), page);
    for (const char* name : SheetActions) {
        QVERIFY2(Action(name), name);
        // isEnabled must equal page == 5, so each action is enabled on page 5 and disabled on
        // every other page.
        QVERIFY2(Action(name)->isEnabled() == (page == 5), name);
    }
    // The keys ask for nothing before page 5.
    QApplication::setActiveWindow(FWindow.get());
    // Both answers are set, so if a key acted before page 5 a file would appear and the checks
    // below would fail.
    FAnswer = FProgram->Path(QStringLiteral("early.pdf"));
    FPrinted = FProgram->Path(QStringLiteral("early-print.pdf"));
    Press(Qt::Key_E);
    Press(Qt::Key_P);
    // Only Ctrl+E uses the file dialog, since Ctrl+P goes through the print answerer, so page 5
    // gives one question and not two.
    QCOMPARE(FAsked.size(), page == 5 ? 1 : 0);
    QCOMPARE(QFileInfo::exists(FAnswer), page == 5);
    QCOMPARE(QFileInfo::exists(FPrinted), page == 5);

    // File: ... Recent Configurations, Export, Print, then Exit; Edit between
    // File and About.
    QStringList menus;
    for (QAction* menu : FWindow->menuBar()->actions())
        menus << menu->text().remove(u'&');
    QCOMPARE(menus, (QStringList{"File", "Edit", "About"}));
    QStringList file;
    // Plain items are named by their action's object name and submenus by the menu's object name.
    // Separators are skipped, so their placement is not tested.
    for (QAction* item : FWindow->menuBar()->actions().first()->menu()->actions())
        if (!item->isSeparator())
            file << (item->menu() ? item->menu()->objectName() : item->objectName());
    QCOMPARE(file,
             (QStringList{"actOpenConfiguration", "actSaveConfiguration", "mnuRecentConfigurations",
                          "actExportSpecification", "actPrintSpecification", "Exit1"}));
}

void TestSheet::exportTypicalRun_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("tilt");
    QTest::addColumn<QString>("power");
    QTest::addColumn<QString>("paper");
    // Price, tilt and power follow each locale's number format. The exported page is letter in
    // en_US and A4 in the other two locales.
    QTest::newRow("en_US") << "en_US"
                           << "$28,400.00"
                           << "1.00"
                           << "130.151"
                           << "612 x 792 pts (letter)";
    QTest::newRow("de_DE") << "de_DE"
                           << "28.400,00 $"
                           << "1,00"
                           << "130,151"
                           << "595 x 842 pts (A4)";
    QTest::newRow("fr_FR") << "fr_FR"
                           << "28 400,00 $"
                           << "1,00"
                           << "130,151"
                           << "595 x 842 pts (A4)";
}

// Ctrl+E, the file dialog answered: a one-page PDF with what page 5 and page
// 2 show.
void TestSheet::exportTypicalRun()
{
    QFETCH(QString, locale);
    QFETCH(QString, price);
    QFETCH(QString, tilt);
    QFETCH(QString, power);
    QFETCH(QString, paper);
    // The locale is set before opening, so the window and the sheet format with it from the start.
    QLocale::setDefault(QLocale(locale));
    OpenTypical();
    // No extension is given, and the PDF is expected at this path with ".pdf" added.
    FAnswer = FProgram->Path(QStringLiteral("sheet")); // the extension is added
    auto* field = FDriver->Find<QLineEdit>(QStringLiteral("txtPartNumber"));
    field->setFocus();
    // Ctrl+E is pressed with the part number field focused, so the export shortcut must still
    // reach the window from inside that line edit.
    QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(FAsked.size(), 1);
    QCOMPARE(FAsked.first().Caption, QStringLiteral("Export Specification as PDF"));
    // The dialog suggests a file named after the part number, with the .pdf extension.
    QCOMPARE(QFileInfo(FAsked.first().Folder).fileName(), QStringLiteral("QVX10M4-HSC10R-73.pdf"));
    const QString pdf = FAnswer + QStringLiteral(".pdf");
    QVERIFY(QFileInfo(pdf).isFile());
    // A good export raises no message box.
    QCOMPARE(FBoxes->Texts(), QStringList());

    QVX_READ_PDF_OR_SKIP(pdf);
    QCOMPARE(PdfInfo(pdf, QStringLiteral("Pages:")), QStringLiteral("1"));
    QCOMPARE(PdfInfo(pdf, QStringLiteral("Page size:")), paper);
    const QString text = PdfText(pdf);
    // Each item must appear in the text read back from the PDF. "7 Analog 20000 15" is a row of
    // page 2's power grid.
    for (const QString& item :
         {QStringLiteral("QVX10M4-HSC10R-73"), QStringLiteral("Model Code QVX10M-H()R"),
          QStringLiteral("QVX-Series, Medium Power, Horizontally Polarized, 10-bay, Cardioid, "
                         "reduced rear, with 1.00 beam tilt, for North American channel(s) 7, 8, 9"),
          QStringLiteral("Beam Tilt (degrees) ") + tilt, QStringLiteral("Azimuth Pattern C10R"),
          QStringLiteral("Directivity 2.67 (4.3 dB)"),
          QStringLiteral("Reduced Rear Price ") + price, QStringLiteral("Market North America"),
          QStringLiteral("Channels North American channel(s) 7, 8, 9"),
          QStringLiteral("7 Analog 20000 15"),
          QStringLiteral("Combined peak power: ") + power + QStringLiteral(" kW"),
          QStringLiteral("List prices as delivered")})
        QVERIFY2(text.contains(item), qPrintable(QStringLiteral("%1 not in: %2").arg(item, text)));
    // The window is as it was.
    QCOMPARE(FDriver->Caption(), QStringLiteral("QVX Part Number"));
    // Exporting leaves the caption and the part number as they were.
    QCOMPARE(FDriver->Text("txtPartNumber"), QStringLiteral("QVX10M4-HSC10R-73"));
    // For the README: the sheet as PDF beside the screenshots
    // (pdftoppm -png turns it into docs/screenshots/sheet.png).
    if (!qEnvironmentVariableIsEmpty("QVX_SCREENSHOTS") && locale == u"en_US")
        QFile::copy(pdf, qEnvironmentVariable("QVX_SCREENSHOTS") + QStringLiteral("/sheet.pdf"));
}

// Prices imported at start-up: the sheet names the price list and its date.
void TestSheet::importedPricesNamed()
{
    // The sample price list is connected and given a fixed modification time before Open, so its
    // prices are imported at start-up and the sheet names a known date.
    FProgram->ConnectSamplePriceList();
    const QString list = FProgram->Path(QStringLiteral("shared")) + QStringLiteral("/M_RUR.dat");
    QFile file(list);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime(QDate(2026, 3, 3), QTime(12, 0)),
                             QFileDevice::FileModificationTime));
    file.close();
    Open();
    FWindow->OpenConfigurationFile(Write(QStringLiteral("typical.qvx"), Typical));
    QCOMPARE(FDriver->Caption(), QStringLiteral("QVX Part Number"));
    QApplication::setActiveWindow(FWindow.get());
    FAnswer = FProgram->Path(QStringLiteral("imported.pdf"));
    Press(Qt::Key_E);
    QVX_READ_PDF_OR_SKIP(FAnswer);
    const QString text = PdfText(FAnswer);
    const QString source =
        QStringLiteral("Prices imported at start-up from %1 (Tuesday, March 3, 2026)")
            .arg(QDir::toNativeSeparators(list));
    QVERIFY2(text.contains(source), qPrintable(text));
    // With imported prices, the delivered-prices source must not appear.
    QVERIFY(!text.contains(QStringLiteral("as delivered")));
    // The sheet and the page agree on the imported price.
    QVERIFY2(text.contains(QStringLiteral("Reduced Rear Price ") + FDriver->Text("txtPrice")),
             qPrintable(text));
}

// Export (Ctrl+E) and a print to a PDF file (Ctrl+P) write alike: a write
// that fails names the file and the reason, and leaves the folder, and any
// earlier file there, as they were.
void TestSheet::failedExportChangesNothing_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    // Each failure is listed once for Ctrl+E and once for Ctrl+P, which holds export and print to
    // file to the same message and the same untouched folder.
    for (const auto& [key, command] : {std::pair{Qt::Key_E, "export"}, std::pair{Qt::Key_P, "print to file"}}) {
        // A directory already stands where the file would be written.
        QTest::addRow("%s, a folder in the way", command) << key << "folder.pdf"
                                                          << "Filename refers to a directory";
        // The reason is the system's own; Windows words it otherwise (the box
        // adds no second full stop).
        QTest::addRow("%s, folder missing", command)
            << key << "gone/sheet.pdf" << SystemReason("No such file or directory", "Path not found");
#ifdef QVX_HAS_FILE_SIZE_LIMIT
        // Only where the build can impose a file size limit. The limit set in the test plays a
        // full disk.
        QTest::addRow("%s, full disk", command) << key << "sheet.pdf"
                                                << "File too large";
#endif
    }
}

void TestSheet::failedExportChangesNothing()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    OpenTypical();
    FAnswer = FProgram->Path(name);
    FPrinted = FAnswer;
    // The directory is created so that the name refers to a folder and not to a file.
    if (name == u"folder.pdf")
        QVERIFY(QDir().mkpath(FAnswer));
    // An earlier sheet of more than the disk takes now.
    const QByteArray earlier = "%PDF-1.4 the earlier sheet " + QByteArray(8000, 'x');
    if (name == u"sheet.pdf")
        QVERIFY(WriteBytes(FAnswer, earlier));
    const QString folder = QFileInfo(FAnswer).absolutePath();
    // Hidden entries are listed too, so a leftover file with a hidden name would also show up as a
    // change.
    const QStringList before =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    {
#ifdef QVX_HAS_FILE_SIZE_LIMIT
        // The limit lives only in this block, so it covers the key press and nothing checked
        // afterwards.
        std::unique_ptr<TFileSizeLimit> full;
        if (QByteArray(QTest::currentDataTag()).endsWith("full disk"))
            full = std::make_unique<TFileSizeLimit>(4096);
#endif
        Press(key);
    }
    // Exactly one box is shown, critical and under the program's title.
    QCOMPARE(FBoxes->Boxes.size(), 1);
    QCOMPARE(FBoxes->Boxes.first().Icon, QMessageBox::Critical);
    QCOMPARE(FBoxes->Boxes.first().Title, QStringLiteral("QVX-Series PNB"));
    // The expected text is "Cannot write file", the native path, a colon, the reason and one full
    // stop.
    QCOMPARE(FBoxes->Texts(), QStringList{QStringLiteral("Cannot write file %1: %2.")
                                              .arg(QDir::toNativeSeparators(FAnswer), reason)});
    // The listing taken before the key press must match, so no temporary or partial file may
    // remain.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             before);
    if (name == u"sheet.pdf")
        QCOMPARE(ReadBytes(FAnswer), earlier);
    QCOMPARE(FDriver->Caption(), QStringLiteral("QVX Part Number"));
    QCOMPARE(FDriver->Text("txtPartNumber"), QStringLiteral("QVX10M4-HSC10R-73"));
    // The page and both actions are still as before, so the user can try again at once.
    QCOMPARE(FDriver->Text("txtPrice"), QStringLiteral("$28,400.00"));
    QVERIFY(Action("actExportSpecification")->isEnabled());
    QVERIFY(Action("actPrintSpecification")->isEnabled());
}

void TestSheet::cancelChangesNothing()
{
    OpenTypical();
    const QStringList before =
        QDir(FProgram->Dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // An empty answer cancels the file dialog. FAsked then shows it was still asked.
    FAnswer.clear();
    Press(Qt::Key_E);
    QCOMPARE(FAsked.size(), 1);
    // The print answerer returns false and never sets an output file, so nothing may be written to
    // printed.pdf.
    FPrint = false;
    FPrinted = FProgram->Path(QStringLiteral("printed.pdf"));
    Press(Qt::Key_P);
    // Both cancels leave the program folder as it was and raise no box.
    QCOMPARE(QDir(FProgram->Dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QCOMPARE(FBoxes->Texts(), QStringList());
    QCOMPARE(FDriver->Caption(), QStringLiteral("QVX Part Number"));
    QCOMPARE(FDriver->Text("txtPartNumber"), QStringLiteral("QVX10M4-HSC10R-73"));
}

// Ctrl+P, the print dialog answered with a PDF printer: the same sheet, on
// the locale's paper unless the dialog changed it.
void TestSheet::printTypicalRun()
{
    OpenTypical();
    FPrinted = FProgram->Path(QStringLiteral("printed.pdf"));
    Press(Qt::Key_P);
    // This is the paper the printer carried when the dialog opened, before any change there.
    QCOMPARE(FPrinterPaper, QPageSize::Letter);
    QCOMPARE(FBoxes->Texts(), QStringList());
    QVX_READ_PDF_OR_SKIP(FPrinted);
    QCOMPARE(PdfInfo(FPrinted, QStringLiteral("Pages:")), QStringLiteral("1"));
    QCOMPARE(PdfInfo(FPrinted, QStringLiteral("Page size:")),
             QStringLiteral("612 x 792 pts (letter)"));
    const QString text = PdfText(FPrinted);
    for (const QString& item :
         {QStringLiteral("QVX-Series Antenna Specification"), QStringLiteral("QVX10M4-HSC10R-73"),
          QStringLiteral("Reduced Rear Price $28,400.00"),
          QStringLiteral("Combined peak power: 130.151 kW"),
          QStringLiteral("List prices as delivered")})
        QVERIFY2(text.contains(item), qPrintable(QStringLiteral("%1 not in: %2").arg(item, text)));

    // Other paper chosen in the dialog: the file is on that paper.
    FPaperChosen = QPageSize::A4;
    FPrinted = FProgram->Path(QStringLiteral("printed-a4.pdf"));
    Press(Qt::Key_P);
    QCOMPARE(FBoxes->Texts(), QStringList());
    QCOMPARE(PdfInfo(FPrinted, QStringLiteral("Page size:")), QStringLiteral("595 x 842 pts (A4)"));
    QVERIFY2(PdfText(FPrinted).contains(QStringLiteral("QVX10M4-HSC10R-73")), qPrintable(PdfText(FPrinted)));
}

void TestSheet::copyCommands()
{
    OpenTypical();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A known text is planted first, so a command that copied nothing would fail the comparison.
    clipboard->setText(QStringLiteral("before"));
    Action("actCopyPartNumber")->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("QVX10M4-HSC10R-73"));
    Action("actCopySummary")->trigger();
    // The summary has the part number, the full description, the price line and the channels line,
    // one per line.
    QCOMPARE(clipboard->text(),
             QStringLiteral("QVX10M4-HSC10R-73\n"
                            "QVX-Series, Medium Power, Horizontally Polarized, 10-bay, Cardioid, "
                            "reduced rear, with "
                            "1.00 beam tilt, for North American channel(s) 7, 8, 9\n"
                            "Reduced Rear Price: $28,400.00\n"
                            "North American channel(s) 7, 8, 9"));
    // Ctrl+C in the part number field copies what is selected there, as ever.
    clipboard->setText(QStringLiteral("before"));
    auto* field = FDriver->Find<QLineEdit>(QStringLiteral("txtPartNumber"));
    field->setFocus();
    // Selecting the first five characters gives "QVX10", so the field's own copy is told apart
    // from the Copy Part Number action, which copies all of it.
    field->setSelection(0, 5);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("QVX10"));
    QCOMPARE(FBoxes->Texts(), QStringList());
}

QVX_GUI_TEST_MAIN(TestSheet)
#include "tst_sheet.moc"
