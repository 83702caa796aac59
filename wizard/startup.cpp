#include "wizard/startup.h"

#include "core/KestroLib.h"
#include "core/TxtTable.h"
#include "ui/MessageBox.h"
#include "ui/splash.h"

#include <QApplication>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>

std::unique_ptr<TProgram> StartProgram(std::chrono::milliseconds splashHold)
{
    // Library values before any window.
    KestroLibInitialize();
    SetLoadErrorReporter([](const QString& text) { TMessageBox::Error(text); });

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

    // Shown centred on the screen.
    TfrmMain& frmMain = *program->Main;
    if (const QScreen* screen = frmMain.screen()) {
        QRect frame = frmMain.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        frmMain.move(frame.topLeft());
    }
    frmMain.show();
    return program;
}
