#include "wizard/startup.h"

#include "core/KestroLib.h"
#include "core/TxtTable.h"
#include "ui/InterfaceLanguage.h"
#include "ui/MessageBox.h"
#include "ui/ProgramFont.h"
#include "ui/ProgramAccessibility.h"
#include "ui/ProgramStyle.h"
#include "ui/splash.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocale>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

namespace {

// The window with its frame (title bar and borders) centred on the screen.
// Without a window manager there is no frame and the window itself is centred.
void CentreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

// Until the shown window is on the screen, at most for the given time: a
// window manager has put its frame around it then.
void WaitUntilExposed(const QWidget& window, std::chrono::milliseconds limit)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const QWindow* handle = window.windowHandle();
        if (!handle || handle->isExposed() || waited.elapsed() >= limit.count())
            return;
        QThread::msleep(5);
    }
}

} // namespace

std::unique_ptr<TProgram> StartProgram(std::chrono::milliseconds splashHold)
{
    // The interface in the host's display language, from the first window
    // on; numbers and money follow the host's regional settings on their
    // own, whatever the display language.
    UseInterfaceLanguage(ChooseInterfaceLanguage(QLocale::system().uiLanguages()), TranslationsFolder());
    // Library values before any window.
    KestroLibInitialize();
    SetLoadErrorReporter([](const QString& text) { TMessageBox::Error(text); });
    UseProgramFont(); // one font in every window
    UseProgramStyle(); // focus marks that show in every window
    UseProgramAccessibility();

    // The splash picture, painted at once and held.
    auto splash = std::make_unique<TfrmSplash>(false);
    splash->ShowSplash();
    QEventLoop hold;
    QTimer::singleShot(splashHold, &hold, &QEventLoop::quit);
    hold.exec(QEventLoop::ExcludeUserInputEvents);

    QApplication::setApplicationName(QStringLiteral("QVX-Series PNB"));

    // The main window runs its creation steps (price import, page 1 lists).
    auto program = std::make_unique<TProgram>();
    program->Main = std::make_unique<TfrmMain>();
    program->BeamTilt = std::make_unique<TfrmBeamTilt>(program->Main.get());
    program->Main->SetBeamTiltDialog(program->BeamTilt.get());
    splash.reset();

    // Shown centred on the screen: the frame that a window manager adds is
    // known only once the window is shown, so it is centred again then.
    TfrmMain& frmMain = *program->Main;
    CentreOnScreen(frmMain);
    frmMain.show();
    WaitUntilExposed(frmMain, std::chrono::milliseconds(500));
    if (frmMain.frameGeometry() != frmMain.geometry())
        CentreOnScreen(frmMain);
    return program;
}
