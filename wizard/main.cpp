#include "wizard/main.h"

#include "pages/AntennaPage.h"
#include "pages/ChannelPage.h"
#include "pages/PatternPage.h"
#include "pages/PowerPage.h"
#include "pages/SummaryPage.h"

#include "core/Errors.h"
#include "core/KestroLib.h"
#include "exchange/OrderFile.h"
#include "exchange/PriceImport.h"
#include "ui/BusyCursor.h"
#include "ui/ButtonSize.h"
#include "ui/MessageBox.h"
#include "ui/ImpGrid.h"
#include "ui/ProgramFont.h"
#include "ui/ProgramAccessibility.h"
#include "ui/ProgramStyle.h"
#include "ui/splash.h"
#include "session/AntennaLogic.h"
#include "session/ChannelLogic.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <functional>

namespace {

constexpr int ClientWidth = 625;
constexpr int ClientHeight = 448;
constexpr int MenuHeight = 25;
constexpr int CaptionHeight = 30;

// The small picture at the right end of the caption strip: a mast with its
// radiating arcs.
QPixmap CaptionPicture()
{
    QPixmap pixmap(26, 26);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(QPointF(13, 8), QPointF(8, 25));
    p.drawLine(QPointF(13, 8), QPointF(18, 25));
    p.drawLine(QPointF(10, 18), QPointF(16, 18));
    p.setPen(QPen(QColor(255, 220, 120), 1.5));
    for (int r = 4; r <= 10; r += 3) {
        p.drawArc(QRectF(13 - r, 7 - r, 2 * r, 2 * r), 30 * 16, 120 * 16);
    }
    return pixmap;
}

// Enter (Return) that no control of a page takes clicks the page's default
// button, as in a dialog.
class TDefaultButtonFilter : public QObject
{
public:
    TDefaultButtonFilter(QWidget* page, QPushButton* button) : QObject(page), FButton(button) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
                && FButton->isVisible() && FButton->isEnabled()) {
                FButton->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPushButton* FButton;
};

// The default frame shows the button that Enter presses: while another push
// button of the page has the focus (Enter presses that one), the page's
// default button gives up the frame, and takes it back when the focus moves
// on, also after having had the focus itself.
class TDefaultButtonKeeper : public QObject
{
public:
    TDefaultButtonKeeper(QWidget* page, QPushButton* button) : QObject(page), FPage(page), FButton(button)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            auto* pressed = qobject_cast<QPushButton*>(now);
            const bool other = pressed && pressed != FButton && FPage->isAncestorOf(pressed);
            if (FButton->isDefault() == other)
                FButton->setDefault(!other);
        });
    }

private:
    QWidget* FPage;
    QPushButton* FButton;
};

// The first control of a page that Tab would reach: where the focus goes
// when the page comes up (the chosen one of a group of radio buttons).
QWidget* FirstControl(QWidget* page)
{
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (!page->isAncestorOf(w) || !w->isVisibleTo(page) || !w->isEnabled()
            || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (auto* radio = qobject_cast<QRadioButton*>(w); radio && !radio->isChecked())
            for (QRadioButton* other : w->parentWidget()->findChildren<QRadioButton*>())
                if (other->isChecked())
                    return other;
        return w;
    }
    return nullptr;
}

} // namespace

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    //: The window's title; "QVX-Series" is the product's name
    setWindowTitle(tr("QVX-Series Antenna Part Number Builder"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(ClientWidth, ClientHeight);
    // The pages are laid out for the program's small font.
    setFont(ProgramFont());
    // Focus marks that show, and a highlight that white text reads on.
    UseProgramStyle();
    UseProgramAccessibility();
    // A picture the pages show is decoded when the session checks it.
    FSession.SetPictureCheck([this](const QString& name) { FPictures.Check(name); });
    BuildFrame();
    RunHandler([this] { FormCreate(); });
    SyncNavigation();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::BuildFrame()
{
    // Menu strip: File > Exit, About > About.
    auto* menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("ToolBar1"));
    menu->setFixedHeight(MenuHeight);
    // The menu the keyboard (Alt) or the mouse stands on: white on navy.
    menu->setStyleSheet(QStringLiteral("QMenuBar::item { padding: 4px 6px; background: transparent; }"
                                       "QMenuBar::item:selected { background: #000080; color: white; }"));
    QMenu* file = menu->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("PopupMenu1"));
    BuildConfigurationMenu(file);
    BuildSheetMenus(menu, file);
    QAction* exit = file->addAction(tr("E&xit"));
    exit->setObjectName(QStringLiteral("Exit1"));
    connect(exit, &QAction::triggered, this, &TfrmMain::Exit1Click);
    //: The About menu, and its one entry that shows the About box
    QMenu* about = menu->addMenu(tr("&About"));
    about->setObjectName(QStringLiteral("PopupMenu2"));
    QAction* about2 = about->addAction(tr("&About"));
    about2->setObjectName(QStringLiteral("About2"));
    connect(about2, &QAction::triggered, this, &TfrmMain::About2Click);
    setMenuBar(menu);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Caption strip.
    auto* panel2 = new QFrame(central);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setFixedHeight(CaptionHeight);
    panel2->setAutoFillBackground(true);
    QPalette strip = panel2->palette();
    // Dark grey: the white caption stands out at 5.5:1.
    strip.setColor(QPalette::Window, QColor(105, 105, 105));
    panel2->setPalette(strip);
    auto* stripRow = new QHBoxLayout(panel2);
    stripRow->setContentsMargins(10, 0, 6, 0);
    lblMainCaption = new QLabel(panel2);
    lblMainCaption->setObjectName(QStringLiteral("lblMainCaption"));
    QFont captionFont = lblMainCaption->font();
    captionFont.setPointSize(13);
    captionFont.setBold(true);
    lblMainCaption->setFont(captionFont);
    QPalette white = lblMainCaption->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    lblMainCaption->setPalette(white);
    stripRow->addWidget(lblMainCaption, 1);
    auto* image1 = new QLabel(panel2);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(CaptionPicture());
    stripRow->addWidget(image1);
    column->addWidget(panel2);

    // Pages, without tabs.
    Wizard = new QStackedWidget(central);
    Wizard->setObjectName(QStringLiteral("Wizard"));
    for (int page = 1; page <= TNavigation::PageCount; ++page)
        Wizard->addWidget(BuildPage(page));
    FChannelPage = static_cast<TChannelPage*>(Wizard->widget(0));
    FPowerPage = static_cast<TPowerPage*>(Wizard->widget(1));
    FAntennaPage = static_cast<TAntennaPage*>(Wizard->widget(2));
    FPatternPage = static_cast<TPatternPage*>(Wizard->widget(3));
    FSummaryPage = static_cast<TSummaryPage*>(Wizard->widget(4));
    FChannelPage->ShowSession(); // now that Next exists: its description
    column->addWidget(Wizard, 1);
    setCentralWidget(central);
}

void TfrmMain::AddNavigationButtons(TWizardPage* page, const QString& backName, const QString& nextName,
                                    const QString& nextCaption)
{
    // Back at the lower right with Next to its right, below a separator line.
    auto* line = new QFrame(page);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedHeight(4);
    auto* back = new QPushButton(tr("<< &Back"), page);
    back->setObjectName(backName);
    back->setAutoDefault(true); // Enter presses the focused button
    FitButton(back);
    auto* next = new QPushButton(nextCaption, page);
    next->setObjectName(nextName);
    next->setAutoDefault(true);
    FitButton(next);
    page->SetNavigationButtons(line, back, next);
    FBackButtons.append(back);
    FNextButtons.append(next);
}

namespace {

// Each page: its view, its buttons and what its Next does.
struct TPageEntry
{
    std::function<TWizardPage*(TWizardSession&, const TPatternPictures&, QWidget*)> Make;
    const char* Back;
    const char* Next;
    const char* NextCaption;
    void (TfrmMain::*NextClick)();
};

} // namespace

TWizardPage* TfrmMain::BuildPage(int page)
{
    using S = TWizardSession;
    using P = const TPatternPictures;
    static const std::array<TPageEntry, TNavigation::PageCount> Pages = {{
        {[](S& s, P&, QWidget* w) -> TWizardPage* { return new TChannelPage(s, w); }, "btnDisabledBack",
         "btnNextToSecondPage", QT_TR_NOOP("&Next >>"), &TfrmMain::btnNextToSecondPageClick},
        {[](S& s, P&, QWidget* w) -> TWizardPage* { return new TPowerPage(s, w); }, "btnBackToFirstPage",
         "btnNextToThirdPage", QT_TR_NOOP("&Next >>"), &TfrmMain::btnNextToThirdPageClick},
        {[](S& s, P&, QWidget* w) -> TWizardPage* { return new TAntennaPage(s, w); }, "btnBackToSecondPage",
         "btnNextToFourthPage", QT_TR_NOOP("&Next >>"), &TfrmMain::btnNextToFourthPageClick},
        {[](S& s, P& p, QWidget* w) -> TWizardPage* { return new TPatternPage(s, p, w); }, "btnBackToThirdPage",
         "btnNextToFifthPage", QT_TR_NOOP("&Next >>"), &TfrmMain::btnNextToFifthPageClick},
        // Alt+I: Alt+F belongs to the File menu.
        {[](S& s, P& p, QWidget* w) -> TWizardPage* { return new TSummaryPage(s, p, w); }, "btnBackToFourthPage",
         "btnNextToSixthPage", QT_TR_NOOP("F&inish"), &TfrmMain::btnNextToSixthPageClick},
    }};
    const TPageEntry& entry = Pages.at(size_t(page - 1));
    TWizardPage* sheet = entry.Make(FSession, FPictures, Wizard); // the window font from the start
    sheet->setObjectName(QStringLiteral("TabSheet%1").arg(page));
    AddNavigationButtons(sheet, QString::fromLatin1(entry.Back), QString::fromLatin1(entry.Next),
                         tr(entry.NextCaption));
    QPushButton* back = FBackButtons.last();
    QPushButton* next = FNextButtons.last();
    connect(next, &QPushButton::clicked, this, entry.NextClick);
    connect(sheet, &TWizardPage::Changed, this, &TfrmMain::SyncNavigation);
    if (page > 1)
        connect(back, &QPushButton::clicked, this, &TfrmMain::BackClick);
    if (page < TNavigation::PageCount) {
        // Next is the default button of pages 1 to 4.
        next->setDefault(true);
        sheet->installEventFilter(new TDefaultButtonFilter(sheet, next));
        new TDefaultButtonKeeper(sheet, next);
    }
    return sheet;
}

void TfrmMain::SyncNavigation()
{
    const TNavigation& navigation = FSession.Navigation();
    lblMainCaption->setText(navigation.Caption());
    if (navigation.Page() >= 1)
        Wizard->setCurrentIndex(navigation.Page() - 1);
    if (navigation.Page() >= 1 && navigation.Page() != FShownPage) {
        // A new page: it is named by its caption, and the focus goes to its
        // first control, so that a screen reader speaks both.
        FShownPage = navigation.Page();
        QWidget* sheet = Wizard->currentWidget();
        sheet->setAccessibleName(navigation.Caption());
        if (QWidget* first = FirstControl(sheet); first && isVisible())
            first->setFocus(Qt::OtherFocusReason);
    }
    for (int page = 1; page <= TNavigation::PageCount; ++page) {
        FNextButtons[page - 1]->setEnabled(navigation.NextEnabled(page));
        FBackButtons[page - 1]->setEnabled(TNavigation::BackEnabled(page));
    }
    UpdateConfigurationActions();
    UpdateSheetActions();
    FitSize();
}

// The window keeps its size unless the texts of the interface's language
// need more room than it has: it then grows to its layout's least size, and
// never shrinks again.
void TfrmMain::FitSize()
{
    const QSize wanted = size().expandedTo(minimumSizeHint());
    if (wanted != size() || minimumSize() != maximumSize())
        setFixedSize(wanted);
}

void TfrmMain::FormCreate()
{
    const QString priceList = SharedPriceListFile();
    if (!priceList.isEmpty() && ImportPrices(priceList).Written)
        RememberPriceImport(priceList);
    // The session's working tables exist from here to the close.
    FSession.Start();
    FChannelPage->ShowSession();
    FAntennaPage->FitGrid();
}

void TfrmMain::SetBeamTiltDialog(TfrmBeamTilt* dialog)
{
    FSummaryPage->SetBeamTiltDialog(dialog);
}

void TfrmMain::ShowSession()
{
    for (int page = 0; page < Wizard->count(); ++page)
        static_cast<TWizardPage*>(Wizard->widget(page))->ShowSession();
    SyncNavigation();
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    if (FClosing || FormClose()) {
        FClosing = true;
        FSession.Close();
        event->accept();
    } else {
        event->ignore();
    }
}

bool TfrmMain::FormClose()
{
    // The order file for the quoting program, from what the summary page
    // shows, on every close. When it cannot be written the user decides:
    // try again, stay, or close without it.
    for (;;) {
        try {
            const TOrderItem item = FSession.OrderItem();
            WriteOrderFile(OrderFilePath(), item.PartNumber, item.Description, item.Price);
            break;
        } catch (const Exception& e) {
            const auto answer = TMessageBox::Ask(
                QMessageBox::Critical, QStringLiteral("QVX-Series PNB"),
                //: %1 is the error, as the other error boxes tell it
                tr("%1\n\nThe order file for the quoting program was not written. "
                   "Retry, or close without it?")
                    .arg(ErrorBoxText(e.Message())),
                QMessageBox::Retry | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Retry);
            if (answer == QMessageBox::Retry)
                continue;
            if (answer == QMessageBox::Discard)
                break;
            return false; // stay open
        }
    }
    return true;
}

void TfrmMain::Exit1Click()
{
    close();
}

void TfrmMain::About2Click()
{
    TfrmSplash::ShowAbout(this);
}

void TfrmMain::btnNextToSecondPageClick()
{
    if (!FSession.NextEnabled(1))
        return;
    RunHandler([this] {
        FSession.btnNextToSecondPageClick();
        FPowerPage->ShowSession();
    });
    SyncNavigation();
}

void TfrmMain::btnNextToThirdPageClick()
{
    if (!FSession.NextEnabled(2))
        return;
    RunHandler([this] {
        FSession.btnNextToThirdPageClick();
        FAntennaPage->ShowSession();
    });
    SyncNavigation();
}

void TfrmMain::btnNextToFourthPageClick()
{
    if (!FSession.NextEnabled(3))
        return;
    {
        // The busy cursor while the pictures load, restored whatever happens;
        // an error box shows the normal one.
        const TBusyCursor busy;
        RunHandler([this] {
            FPictures.Clear(); // read again for the new page
            FSession.btnNextToFourthPageClick();
            FPatternPage->ShowSession();
        });
    }
    SyncNavigation();
}

void TfrmMain::btnNextToFifthPageClick()
{
    if (!FSession.NextEnabled(4))
        return;
    RunHandler([this] {
        FSession.btnNextToFifthPageClick();
        FSummaryPage->ShowSession();
    });
    SyncNavigation();
}

void TfrmMain::btnNextToSixthPageClick()
{
    close();
}

void TfrmMain::BackClick()
{
    FSession.Back();
    SyncNavigation();
}
