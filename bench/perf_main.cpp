// qvx-perf: the timing harness of the Part Number Builder. Every sub-command
// runs one scenario in its own process and prints one line per figure,
// "name value unit". tools/bench.sh runs them all.
//
//   startup [rounds]      the program's start-up and the floor's, alternating
//   transitions [reps]    every Next and the beam tilt change, shipped data
//   page3-scale [reps]    Next 2 -> 3 with 100,000 antenna lines
//   page4-scale [reps]    Next 3 -> 4 with 100 patterns and their pictures
//   import-scale [reps]   the main window's creation with 100,000 price lines
//   sheet-pdf [reps]      the data sheet of page 5 saved as PDF (Ctrl+E)
//   replay [reps]         File > Open Configuration of the typical run, to page 5
//   session-replay [reps] the same configuration replayed on the session alone
//   rss-floor             peak resident memory of the floor
//   rss-run               peak resident memory through a typical run
//
// What is timed: from the moment the user's action is delivered (the mouse
// click on Next, the OK of the beam tilt dialog) until the page that follows
// has been painted: the harness waits, spinning the event loop, for a paint
// event on the new page (or on the changed field) and stops the clock when
// that event loop iteration, which paints the whole window and flushes it,
// returns. Start-up is timed from before the first start-up step until the
// main window's first paint has been flushed.

#include "FloorWindow.h"
#include "WizardDriver.h"
#include "TypicalRun.h"
#include "exchange/ConfigurationFile.h"
#include "exchange/PriceImport.h"
#include "session/WizardSession.h"
#include "ui/FileDialog.h"
#include "wizard/startup.h"

#include <QElapsedTimer>
#include <QStackedWidget>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// ---------------------------------------------------------------- figures

void Print(const char* name, double value, const char* unit)
{
    std::printf("%s %.3f %s\n", name, value, unit);
    std::fflush(stdout);
}

double Median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Ms(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Peak resident set size of this process, in MiB (VmHWM).
double PeakRssMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

[[noreturn]] void Fail(const QString& text)
{
    std::fprintf(stderr, "qvx-perf: %s\n", qPrintable(text));
    std::exit(2);
}

// ---------------------------------------------------------------- painting

// Sees every paint event of the application and tells when a widget inside the
// watched one has been painted.
class TPaintWatch : public QObject
{
public:
    TPaintWatch() { qApp->installEventFilter(this); }
    ~TPaintWatch() override { qApp->removeEventFilter(this); }

    void Arm(QWidget* target)
    {
        FTarget = target;
        FTargetName.clear();
        FSeen = false;
    }
    // Before the window exists: the first paint inside a window of that
    // object name.
    void ArmWindow(const QString& name)
    {
        FTarget = nullptr;
        FTargetName = name;
        FSeen = false;
    }
    bool Seen() const { return FSeen; }
    // Spins the event loop until the watched widget (or one inside it) has
    // been painted; the iteration that painted it has returned then.
    void Wait()
    {
        QElapsedTimer limit;
        limit.start();
        while (!FSeen) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (limit.elapsed() > 10000)
                Fail(QStringLiteral("no paint of %1 within 10 s")
                         .arg(FTarget ? FTarget->objectName() : FTargetName));
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (FTarget ? (w == FTarget || FTarget->isAncestorOf(w))
                        : (!FTargetName.isEmpty() && w->window()->objectName() == FTargetName))
                FSeen = true;
        }
        return false;
    }

private:
    QPointer<QWidget> FTarget;
    QString FTargetName;
    bool FSeen = false;
};

// Lets nothing pass unseen: a message box during a measurement is a failure.
void RefuseMessageBoxes()
{
    TMessageBox::SetAnswerer([](const TMessageBox::TShown& box) -> QMessageBox::StandardButton {
        Fail(QStringLiteral("message box shown: %1").arg(box.Text));
    });
}

void Drain()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// ---------------------------------------------------------------- data

void CopyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files))
        if (!QFile::copy(source.filePath(name), to + u'/' + name))
            Fail(QStringLiteral("cannot copy %1").arg(source.filePath(name)));
}

void Write(const QString& path, const QByteArray& bytes)
{
    if (!WriteBytes(path, bytes))
        Fail(QStringLiteral("cannot write %1").arg(path));
}

// A program folder in a temporary directory with a copy of the shipped data
// and pictures (the copies beside this harness, which are the shipped ones).
class TScaleFolder
{
public:
    TScaleFolder()
    {
        const QString bin = QCoreApplication::applicationDirPath();
        CopyFolder(bin + QStringLiteral("/data"), Data());
        CopyFolder(bin + QStringLiteral("/images"), Images());
    }
    QString Root() const { return FDir.path(); }
    QString Data() const { return FDir.filePath(QStringLiteral("data")); }
    QString Images() const { return FDir.filePath(QStringLiteral("images")); }
    // Points the program's folders here.
    void Use() const { SetExePath(FDir.path()); }

private:
    QTemporaryDir FDir;
};

// 100,000 antenna lines: the shipped lines over and over, each with a series
// of its own, so that the same share of them matches as in the shipped table.
QByteArray ScaledAntennas(const QString& shippedFile, int lines)
{
    TTxtTable shipped = TTxtTable::CreateFromFile(shippedFile);
    QByteArray text = shipped.Rows.first().toLatin1() + "\r\n";
    shipped.DeleteHeader();
    for (int i = 0; i < lines; ++i) {
        TTxtTable one;
        one.Rows = {shipped.Rows.at(i % shipped.RowCount())};
        one.SetField(0, 3, QStringLiteral("QVX%1").arg(i + 4));
        text += one.Rows.first().toLatin1() + "\r\n";
    }
    return text;
}

// ---------------------------------------------------------------- the wizard

// The typical run's choices, page by page, with the driver.
struct TRun
{
    TfrmMain* Window = nullptr;
    std::unique_ptr<TWizardDriver> Driver;
    TPaintWatch* Watch = nullptr;

    QWidget* Page(int page) const
    {
        return Window->findChild<QWidget*>(QStringLiteral("TabSheet%1").arg(page));
    }

    // Clicks a button and waits until the given page has been painted.
    double ClickAndPaint(const char* button, int page) const
    {
        Watch->Arm(Page(page));
        QElapsedTimer timer;
        timer.start();
        Driver->Click(button);
        Watch->Wait();
        const double ms = Ms(timer);
        if (Window->Navigation().Page() != page)
            Fail(QStringLiteral("%1 did not lead to page %2").arg(QLatin1String(button)).arg(page));
        return ms;
    }

    void Back(const char* button, int page) const { ClickAndPaint(button, page); }

    void ChooseChannels() const { TypicalRun::ChooseChannels(*Driver); }
    void EnterPowers() const
    {
        TypicalRun::EnterPowers(*Driver);
        if (!Driver->Button("btnNextToThirdPage")->isEnabled())
            Fail(QStringLiteral("page 2 did not accept the powers"));
    }
    void HighlightMediumHorizontal() const
    {
        const int row = TypicalRun::MediumHorizontalRow(*Driver);
        if (row == 0)
            Fail(QStringLiteral("no medium power, horizontally polarized antenna on page 3"));
        Driver->HighlightAntenna(row);
    }
    void SelectReducedRear() const
    {
        for (const QString& name : Driver->PatternNames())
            if (name.endsWith(u'R')) {
                Driver->SelectPattern(name);
                return;
            }
        Fail(QStringLiteral("no reduced-rear pattern on page 4"));
    }

    // The beam tilt dialog: chooses item and presses OK; returns the time from
    // the OK click until page 5 has been painted with the new tilt.
    double ChangeTilt(const QString& item) const
    {
        QElapsedTimer timer;
        bool clicked = false;
        QLineEdit* partNumber = Driver->Find<QLineEdit>(QStringLiteral("txtPartNumber"));
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TfrmBeamTilt*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            auto* list = dialog->findChild<QComboBox*>(QStringLiteral("cbxNewBeamTilt"));
            const int index = list->findText(item);
            if (index < 0)
                Fail(QStringLiteral("no beam tilt %1").arg(item));
            list->setCurrentIndex(index);
            Watch->Arm(partNumber);
            clicked = true;
            timer.start();
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        });
        QTest::mouseClick(Driver->Find<TButtonEdit>(QStringLiteral("txtBeamTilt"))->Button(), Qt::LeftButton);
        if (!clicked)
            Fail(QStringLiteral("the beam tilt dialog did not open"));
        Watch->Wait();
        return Ms(timer);
    }
};

// Starts the real program (no splash hold), then points its folders at a copy
// of the shipped data so that the order file is written there.
std::unique_ptr<TProgram> StartForRun(const TScaleFolder& folder, TPaintWatch& watch)
{
    std::unique_ptr<TProgram> program = StartProgram(std::chrono::milliseconds(0));
    RefuseMessageBoxes();
    // The start-up returns with the window shown and maybe painted already:
    // one paint more, waited for, so that nothing of the start-up is left.
    watch.Arm(program->Main.get());
    program->Main->update();
    watch.Wait();
    program->Main->activateWindow();
    (void)QTest::qWaitForWindowActive(program->Main.get());
    folder.Use();
    return program;
}

// ---------------------------------------------------------------- scenarios

// One start-up, from the construction of the application object until the
// first paint of the window has been flushed, the application object
// destroyed afterwards: what a user waits for, less loading the program file.
// window: the time from the first step after the application object instead.
struct TStartupTime
{
    double Whole = 0;
    double Window = 0;
};

TStartupTime StartOnce(int argc, char** argv, bool floor)
{
    TStartupTime t;
    QElapsedTimer timer;
    timer.start();
    {
        QApplication app(argc, argv);
        PinTestLocale();
        QElapsedTimer windowTimer;
        windowTimer.start();
        TPaintWatch watch;
        if (floor) {
            std::unique_ptr<QWidget> w = ShowFloorWindow();
            watch.Arm(w.get());
            watch.Wait();
            t.Window = Ms(windowTimer);
            t.Whole = Ms(timer);
        } else {
            // The start-up waits until its window is on the screen, so the
            // first paint may come before it returns.
            watch.ArmWindow(QStringLiteral("frmMain"));
            std::unique_ptr<TProgram> p = StartProgram(std::chrono::milliseconds(0));
            watch.Wait();
            t.Window = Ms(windowTimer);
            t.Whole = Ms(timer);
            p.reset();
            KestroLibFinalize();
        }
        Drain();
    }
    return t;
}

int Startup(int argc, char** argv, int rounds)
{
    // The first of each loads the platform plugin and the libraries' lazy
    // parts once for the process; not counted.
    StartOnce(argc, argv, true);
    StartOnce(argc, argv, false);
    QList<double> floors, programs, floorWindows, programWindows;
    for (int i = 0; i < rounds; ++i) {
        const TStartupTime f = StartOnce(argc, argv, true);
        const TStartupTime p = StartOnce(argc, argv, false);
        floors << f.Whole;
        programs << p.Whole;
        floorWindows << f.Window;
        programWindows << p.Window;
    }
    const double f = Median(floors), p = Median(programs);
    Print("floor_startup_ms", f, "ms");
    Print("startup_ms", p, "ms");
    Print("startup_ratio", p / f, "x");
    Print("floor_window_ms", Median(floorWindows), "ms");
    Print("startup_window_ms", Median(programWindows), "ms");
    return 0;
}

int Transitions(int reps)
{
    TScaleFolder folder;
    TPaintWatch watch;
    std::unique_ptr<TProgram> program = StartForRun(folder, watch);
    TRun run{program->Main.get(), std::make_unique<TWizardDriver>(program->Main.get()), &watch};

    // Next to page `to`, reps times, with Back (which rebuilds nothing)
    // between them; the run stays on page `to`.
    const auto timeNext = [&](const char* next, const char* back, int to) {
        QList<double> times;
        for (int i = 0; i < reps; ++i) {
            times << run.ClickAndPaint(next, to);
            if (i + 1 < reps)
                run.Back(back, to - 1);
        }
        return times;
    };
    QList<double> tilt;
    run.ChooseChannels();
    const QList<double> n12 = timeNext("btnNextToSecondPage", "btnBackToFirstPage", 2);
    run.EnterPowers();
    const QList<double> n23 = timeNext("btnNextToThirdPage", "btnBackToSecondPage", 3);
    run.HighlightMediumHorizontal();
    const QList<double> n34 = timeNext("btnNextToFourthPage", "btnBackToThirdPage", 4);
    run.SelectReducedRear();
    const QList<double> n45 = timeNext("btnNextToFifthPage", "btnBackToFourthPage", 5);
    const double standard = run.Window->Session().AntennaDefinition().DefaultBeamTilt;
    for (int i = 0; i < reps; ++i)
        tilt << run.ChangeTilt(QString::number(standard + (i % 2 ? 0.5 : 0.25), 'f', 2));

    Print("next_1_2_ms", Median(n12), "ms");
    Print("next_2_3_ms", Median(n23), "ms");
    Print("next_3_4_ms", Median(n34), "ms");
    Print("next_4_5_ms", Median(n45), "ms");
    Print("tilt_ms", Median(tilt), "ms");
    program->Main->close();
    return 0;
}

// The typical run as a configuration file, opened with File > Open
// Configuration (the file dialog answered at once): from the command until
// page 5 has been painted.
int Replay(int reps)
{
    TScaleFolder folder;
    TPaintWatch watch;
    std::unique_ptr<TProgram> program = StartForRun(folder, watch);
    TRun run{program->Main.get(), std::make_unique<TWizardDriver>(program->Main.get()), &watch};
    const QString file = TypicalConfigurationFile();
    TFileDialog::SetAnswerer([&file](const TFileDialog::TAsked&) { return file; });
    auto* open = program->Main->findChild<QAction*>(QStringLiteral("actOpenConfiguration"));
    QList<double> times;
    for (int i = 0; i < reps; ++i) {
        watch.Arm(run.Page(5));
        QElapsedTimer timer;
        timer.start();
        open->trigger();
        watch.Wait();
        times << Ms(timer);
        if (program->Main->Navigation().Page() != 5)
            Fail(QStringLiteral("the configuration did not lead to page 5"));
    }
    TFileDialog::SetAnswerer(nullptr);
    Print("replay_ms", Median(times), "ms");
    program->Main->close();
    return 0;
}

// The typical configuration replayed on a session alone, no window: the
// tables read from disk at every page, as the window's session reads them.
int SessionReplay(int reps)
{
    TScaleFolder folder;
    folder.Use();
    const TConfiguration configuration = LoadConfiguration(TypicalConfigurationFile());
    TWizardSession session;
    QList<double> times;
    for (int i = 0; i < reps; ++i) {
        QElapsedTimer timer;
        timer.start();
        const TReplay replay = session.Replay(configuration);
        times << Ms(timer);
        if (!replay.Complete() || replay.Page != 5)
            Fail(QStringLiteral("the configuration did not replay to page 5"));
    }
    Print("session_replay_ms", Median(times), "ms");
    return 0;
}

int Page3Scale(int reps)
{
    TScaleFolder folder;
    TPaintWatch watch;
    std::unique_ptr<TProgram> program = StartForRun(folder, watch);
    TRun run{program->Main.get(), std::make_unique<TWizardDriver>(program->Main.get()), &watch};
    const QString antennaFile = folder.Data() + QStringLiteral("/Antennas.tbl");
    Write(antennaFile, ScaledAntennas(antennaFile, 100000));

    run.ChooseChannels();
    run.ClickAndPaint("btnNextToSecondPage", 2);
    run.EnterPowers();
    QList<double> times;
    for (int i = 0; i < reps; ++i) {
        times << run.ClickAndPaint("btnNextToThirdPage", 3);
        if (i + 1 < reps)
            run.Back("btnBackToSecondPage", 2);
    }
    Print("page3_100k_ms", Median(times), "ms");
    Print("page3_100k_listed", run.Driver->AntennaGrid()->RowCount() - 1, "antennas");
    program->Main->close();
    return 0;
}

int Page4Scale(int reps)
{
    TScaleFolder folder;
    TPaintWatch watch;
    std::unique_ptr<TProgram> program = StartForRun(folder, watch);
    TRun run{program->Main.get(), std::make_unique<TWizardDriver>(program->Main.get()), &watch};

    // 100 patterns, every one allowed for every power class and polarization,
    // each with a picture of its own (copies of the shipped pictures, under
    // the new names: Qt cannot write GIF files).
    const QStringList shipped = QDir(folder.Images()).entryList({QStringLiteral("*.gif")}, QDir::Files);
    QByteArray patterns = "Pattern|Description|Note|Directivity\r\n";
    QByteArray matches = "Power|Polarization|Pattern\r\n";
    for (int i = 0; i < 100; ++i) {
        const QByteArray name = "P" + QByteArray::number(i + 1).rightJustified(3, '0') + (i % 2 ? "R" : "");
        patterns += name + "|Pattern " + QByteArray::number(i + 1) + "|Min field 0.50|1.50 (1.8 dB)\r\n";
        for (const char* power : {"Low", "Medium"})
            for (const char* polarization : {"Horizontal", "Circular"})
                matches += QByteArray(power) + '|' + polarization + '|' + name + "\r\n";
        const QString from = folder.Images() + u'/' + shipped.at(i % shipped.size());
        if (!QFile::copy(from, folder.Images() + u'/' + QString::fromLatin1(name) + QStringLiteral(".gif")))
            Fail(QStringLiteral("cannot copy %1").arg(from));
    }
    Write(folder.Data() + QStringLiteral("/Patterns.tbl"), patterns);
    Write(folder.Data() + QStringLiteral("/AntennaPatternMatches.tbl"), matches);

    run.ChooseChannels();
    run.ClickAndPaint("btnNextToSecondPage", 2);
    run.EnterPowers();
    run.ClickAndPaint("btnNextToThirdPage", 3);
    run.HighlightMediumHorizontal();
    QList<double> times;
    for (int i = 0; i < reps; ++i) {
        times << run.ClickAndPaint("btnNextToFourthPage", 4);
        if (i + 1 < reps)
            run.Back("btnBackToThirdPage", 3);
    }
    if (run.Driver->Patterns()->count() != 100)
        Fail(QStringLiteral("page 4 lists %1 patterns, not 100").arg(run.Driver->Patterns()->count()));
    Print("page4_100_patterns_ms", Median(times), "ms");
    program->Main->close();
    return 0;
}

// The price list of the quoting program with n price lines, in blocks of six
// under the headings, and an antenna table of n lines that it prices.
void WriteScaledPriceList(const QString& antennaFile, const QString& priceFile, int n)
{
    static const char* const headings[] = {"^Low Power, Horizontally Polarized^",
                                           "^Medium Power, Horizontally Polarized^"};
    QByteArray antennas =
        "Power|Polarization|Series|List Price (US$)|Reduced Rear Price (US$)|Standard Beam Tilt (deg)|"
        "Analog Peak Power (kW at 10% Aural)|Average Power (kW)\r\n";
    QByteArray prices = "QVX-Series Broadcast Antennas - Price Schedule|||||\r\n";
    for (int i = 0; i < n; ++i) {
        const bool low = (i / 6) % 2 == 0;
        const QByteArray series = "QVX" + QByteArray::number(i + 4);
        antennas += (low ? "Low" : "Medium") + QByteArray("|Horizontal|") + series + "|10000|11000|0.50|40|20\r\n";
        if (i % 6 == 0)
            prices += QByteArray(headings[low ? 0 : 1]) + "|||||\r\n";
        prices += "1|each|" + series + (low ? "L" : "M") + "-H()|QVX-Series antenna|LP|" +
                  QByteArray::number(20000 + i) + ".00\r\n";
    }
    for (int i = n % 6; i != 0 && i < 6; ++i)
        prices += "1|each||filler|x|0\r\n";
    Write(antennaFile, antennas);
    Write(priceFile, prices);
}

int ImportScale(int reps)
{
    TScaleFolder folder;
    TPaintWatch watch;
    const QString shared = folder.Root() + QStringLiteral("/shared");
    QDir().mkpath(shared);
    const QString antennaFile = folder.Data() + QStringLiteral("/Antennas.tbl");
    const QString priceFile = shared + QStringLiteral("/M_RUR.dat");
    WriteScaledPriceList(antennaFile, priceFile, 100000);
    const QByteArray unpriced = ReadBytes(antennaFile);
    RefuseMessageBoxes();
    folder.Use();

    // The main window's creation (FormCreate with the import, the page-1
    // lists) as the start-up runs it, with and without the shared price list.
    const auto create = [&](bool connected) {
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Telvar"),
                  QStringLiteral("Common Files"))
            .setValue(QStringLiteral("Path"), connected ? shared : QString());
        Write(antennaFile, unpriced);
        QElapsedTimer timer;
        timer.start();
        auto window = std::make_unique<TfrmMain>();
        const double ms = Ms(timer);
        window.reset();
        Drain();
        return ms;
    };
    QList<double> with, without;
    for (int i = 0; i < reps; ++i) {
        without << create(false);
        with << create(true);
    }
    TTxtTable check = TTxtTable::CreateFromFile(antennaFile);
    if (check.GetField(100000, 4) != u"119999.00")
        Fail(QStringLiteral("the import did not price the last antenna: %1").arg(check.GetField(100000, 4)));

    QList<double> bare;
    for (int i = 0; i < reps; ++i) {
        Write(antennaFile, unpriced);
        QElapsedTimer timer;
        timer.start();
        const TImportResult result = ImportPrices(priceFile);
        bare << Ms(timer);
        if (result.FieldsWritten != 100000)
            Fail(QStringLiteral("the import priced %1 antennas").arg(result.FieldsWritten));
    }
    Print("startup_import_100k_ms", Median(with), "ms");
    Print("startup_no_import_ms", Median(without), "ms");
    Print("import_100k_ms", Median(bare), "ms");
    return 0;
}

// The data sheet as a PDF file on page 5 of the typical run: from
// the menu command (its file dialog answered at once) until the file has
// been committed. The first export loads the fonts; the median leaves it out.
int SheetPdf(int reps)
{
    TScaleFolder folder;
    TPaintWatch watch;
    std::unique_ptr<TProgram> program = StartForRun(folder, watch);
    TRun run{program->Main.get(), std::make_unique<TWizardDriver>(program->Main.get()), &watch};
    run.ChooseChannels();
    run.ClickAndPaint("btnNextToSecondPage", 2);
    run.EnterPowers();
    run.ClickAndPaint("btnNextToThirdPage", 3);
    run.HighlightMediumHorizontal();
    run.ClickAndPaint("btnNextToFourthPage", 4);
    run.SelectReducedRear();
    run.ClickAndPaint("btnNextToFifthPage", 5);

    const QString pdf = folder.Root() + QStringLiteral("/sheet.pdf");
    TFileDialog::SetAnswerer([&pdf](const TFileDialog::TAsked&) { return pdf; });
    auto* action = program->Main->findChild<QAction*>(QStringLiteral("actExportSpecification"));
    if (!action || !action->isEnabled())
        Fail(QStringLiteral("no enabled PDF export (Ctrl+E) on page 5"));
    QList<double> times;
    for (int i = 0; i < reps; ++i) {
        QFile::remove(pdf);
        QElapsedTimer timer;
        timer.start();
        action->trigger();
        const double ms = Ms(timer);
        if (!QFileInfo(pdf).isFile())
            Fail(QStringLiteral("the export wrote no %1").arg(pdf));
        times << ms;
    }
    TFileDialog::SetAnswerer(nullptr);
    Print("sheet_pdf_ms", Median(times), "ms");
    Print("sheet_pdf_kib", double(QFileInfo(pdf).size()) / 1024.0, "KiB");
    program->Main->close();
    return 0;
}

int RssFloor()
{
    TPaintWatch watch;
    std::unique_ptr<QWidget> w = ShowFloorWindow();
    watch.Arm(w.get());
    watch.Wait();
    QTest::qWait(200);
    w->close();
    w.reset();
    Drain();
    Print("rss_floor_mib", PeakRssMiB(), "MiB");
    return 0;
}

int RssRun()
{
    TScaleFolder folder;
    TPaintWatch watch;
    std::unique_ptr<TProgram> program = StartForRun(folder, watch);
    TRun run{program->Main.get(), std::make_unique<TWizardDriver>(program->Main.get()), &watch};
    run.ChooseChannels();
    run.ClickAndPaint("btnNextToSecondPage", 2);
    run.EnterPowers();
    run.ClickAndPaint("btnNextToThirdPage", 3);
    run.HighlightMediumHorizontal();
    run.ClickAndPaint("btnNextToFourthPage", 4);
    run.SelectReducedRear();
    run.ClickAndPaint("btnNextToFifthPage", 5);
    run.ChangeTilt(QString::number(run.Window->Session().AntennaDefinition().DefaultBeamTilt + 0.25, 'f', 2));
    run.Driver->Click("btnNextToSixthPage"); // Finish: the order file
    if (!QFileInfo(folder.Root() + QStringLiteral("/kestro.rur")).isFile())
        Fail(QStringLiteral("no order file after Finish"));
    run.Driver.reset();
    program.reset();
    KestroLibFinalize();
    Drain();
    Print("rss_program_mib", PeakRssMiB(), "MiB");
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // No user settings (so no shared price list) unless a scenario sets them.
    QTemporaryDir config;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());

    const QString command = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int count = argc > 2 ? QByteArray(argv[2]).toInt() : 0;
    const auto n = [count](int standard) { return count > 0 ? count : standard; };
    // The start-up creates its own application object each round.
    if (command == u"startup")
        return Startup(argc, argv, n(20));

    QApplication app(argc, argv);
    // Money and numbers read the same on every machine.
    PinTestLocale();
    if (command == u"transitions")
        return Transitions(n(15));
    if (command == u"session-replay")
        return SessionReplay(n(50));
    if (command == u"replay")
        return Replay(n(15));
    if (command == u"page3-scale")
        return Page3Scale(n(5));
    if (command == u"page4-scale")
        return Page4Scale(n(7));
    if (command == u"import-scale")
        return ImportScale(n(3));
    if (command == u"sheet-pdf")
        return SheetPdf(n(15));
    if (command == u"rss-floor")
        return RssFloor();
    if (command == u"rss-run")
        return RssRun();
    std::fprintf(stderr,
                 "usage: qvx-perf startup|transitions|replay|session-replay|page3-scale|page4-scale|import-scale|sheet-pdf|rss-floor|rss-run "
                 "[repetitions]\n");
    return 1;
}
