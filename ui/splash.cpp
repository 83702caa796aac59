#include "ui/splash.h"

#include "ui/ButtonSize.h"
#include "ui/ProgramFont.h"
#include "ui/RtfReader.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>

// The picture and the credits text are compiled into the program; a static
// library keeps them only when someone asks for them by name.
static void InitSplashResources()
{
    Q_INIT_RESOURCE(splash);
}

THiddenWord::THiddenWord(const QString& word) : FWord(word) {}

bool THiddenWord::Key(QChar c, bool alt)
{
    if (!alt)
        return false;
    if (c >= u'a' && c <= u'z')
        c = QChar(c.unicode() - u'a' + u'A');
    if (FWord.contains(FTyped + c))
        FTyped += c;
    else
        FTyped = QString(c);
    if (FTyped != FWord)
        return false;
    FTyped.clear();
    return true;
}

namespace {
const QColor CreditsColour(237, 236, 233);

// The credits panel covers the picture right of the title.
constexpr int CreditsLeft = 158;
constexpr int CreditsTop = 8;
constexpr int CreditsMargin = 8;
// The OK button stands this far from the left and bottom edges.
constexpr int ButtonMargin = 8;

} // namespace

TfrmSplash::TfrmSplash(bool okVisible, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    InitSplashResources();
    setObjectName(QStringLiteral("frmSplash"));
    setFont(ProgramFont());
    // The program's name stays as it is in every language.
    const QString program = QStringLiteral("QVX-Series Part Number Builder");
    if (okVisible)
        //: %1 is the program's name.
        setAccessibleName(tr("About %1").arg(program));
    else
        //: %1 is the program's name.
        setAccessibleName(tr("%1 is starting").arg(program));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(program);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(QPixmap(QStringLiteral(":/splash.png")));

    btnOK = new QPushButton(tr("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    FitButton(btnOK);
    btnOK->setDefault(true);
    btnOK->setVisible(okVisible);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    pnlCredits = new QFrame(this);
    pnlCredits->setObjectName(QStringLiteral("pnlCredits"));
    pnlCredits->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlCredits->setLineWidth(1);
    // It takes the place the window leaves it, never more.
    pnlCredits->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    QPalette panelPalette = pnlCredits->palette();
    panelPalette.setColor(QPalette::Window, CreditsColour);
    panelPalette.setColor(QPalette::Base, CreditsColour);
    pnlCredits->setPalette(panelPalette);
    pnlCredits->setAutoFillBackground(true);

    RichEdit1 = new QTextEdit(pnlCredits);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setAccessibleName(tr("Credits"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setFrameShape(QFrame::NoFrame);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setPalette(panelPalette);
    RichEdit1->viewport()->setAutoFillBackground(true);

    auto* panelLayout = new QVBoxLayout(pnlCredits);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(RichEdit1);
    pnlCredits->hide();

    // The picture fills the window; the button at its lower left and the
    // credits at its right lie over it. The window takes the size of the
    // picture, or more if the button needs it.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(Image1, 0, 0);
    auto* buttonPlace = new QGridLayout;
    buttonPlace->setContentsMargins(ButtonMargin, ButtonMargin, ButtonMargin, ButtonMargin);
    buttonPlace->addWidget(btnOK, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    layout->addLayout(buttonPlace, 0, 0);
    auto* creditsPlace = new QVBoxLayout;
    creditsPlace->setContentsMargins(CreditsLeft, CreditsTop, CreditsMargin, CreditsMargin);
    creditsPlace->addWidget(pnlCredits);
    layout->addLayout(creditsPlace, 0, 0);
    // The size now, so that the window is centred as it will show.
    layout->activate();

    // Every key press passes the window first, whichever control has the focus.
    WatchKeys(this);
}

void TfrmSplash::WatchKeys(QWidget* widget)
{
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(this);
}

void TfrmSplash::ShowSplash()
{
    CenterOnScreen();
    show();
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmSplash::ShowAbout(QWidget* mainWindow)
{
    auto frm = std::make_unique<TfrmSplash>(true);
    frm->CenterOver(mainWindow);
    frm->exec();
}

void TfrmSplash::CenterOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect r(QPoint(0, 0), size());
    r.moveCenter(screen->availableGeometry().center());
    move(r.topLeft());
}

void TfrmSplash::CenterOver(const QWidget* window)
{
    if (!window || !window->isVisible()) {
        CenterOnScreen();
        return;
    }
    QRect r(QPoint(0, 0), size());
    r.moveCenter(window->window()->frameGeometry().center());
    move(r.topLeft());
}

void TfrmSplash::FormKeyDown(int key, Qt::KeyboardModifiers shift)
{
    // Pressing Alt (or another modifier) on its own is no letter; it arrives
    // anew with every chord, so the word survives letting go of Alt between
    // letters.
    switch (key) {
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
        return;
    default:
        break;
    }
    const QChar c(static_cast<char16_t>(key & 0xFF));
    if (FTyped.Key(c, shift.testFlag(Qt::AltModifier)))
        LoadCredits();
}

void TfrmSplash::LoadCredits()
{
    QFile credits(QStringLiteral(":/EASTER"));
    QByteArray rtf;
    if (credits.open(QIODevice::ReadOnly))
        rtf = credits.readAll();
    RichEdit1->clear();
    ReadRtf(rtf, *RichEdit1->document());
    RichEdit1->moveCursor(QTextCursor::Start);
    RichEdit1->verticalScrollBar()->setValue(0);
    pnlCredits->show();
    pnlCredits->raise();
}

bool TfrmSplash::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded) {
        // controls added later are watched as well
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType())
            WatchKeys(static_cast<QWidget*>(child));
    } else if (event->type() == QEvent::KeyRelease) {
        FLastPress = nullptr;
    } else if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* at = static_cast<QWidget*>(watched);
        // A press that a control leaves unhandled travels on to its parents;
        // it was counted where it arrived first.
        const bool handedOn = event == FLastPress && FLastPressAt && at != FLastPressAt &&
                              at->isAncestorOf(FLastPressAt);
        if (!handedOn) {
            FLastPress = event;
            FLastPressAt = at;
            const auto* key = static_cast<const QKeyEvent*>(event);
            FormKeyDown(key->key(), key->modifiers());
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmSplash::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the about box, as OK does; the start-up splash stays.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        if (btnOK->isVisibleTo(this))
            accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
