// QVX-Series Part Number Builder: start-up.

#include "core/KestroLib.h"
#include "core/TxtTable.h"
#include "ui/MessageBox.h"
#include "ui/dlgbeamtilt.h"
#include "ui/splash.h"
#include "wizard/main.h"

#include <QApplication>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    // Library values before any window.
    KestroLibInitialize();
    SetLoadErrorReporter([](const QString& text) { TMessageBox::Error(text); });

    // The splash picture, painted at once and held for half a second.
    auto splash = std::make_unique<TfrmSplash>(false);
    splash->ShowSplash();
    QEventLoop hold;
    QTimer::singleShot(500, &hold, &QEventLoop::quit);
    hold.exec(QEventLoop::ExcludeUserInputEvents);

    QApplication::setApplicationName(QStringLiteral("QVX-Series PNB"));

    // The main window runs its creation steps (price import, page 1 lists).
    TfrmMain frmMain;
    TfrmBeamTilt frmBeamTilt(&frmMain);
    frmMain.SetBeamTiltDialog(&frmBeamTilt);
    splash.reset();

    // Shown centred on the screen.
    if (const QScreen* screen = frmMain.screen()) {
        QRect frame = frmMain.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        frmMain.move(frame.topLeft());
    }
    frmMain.show();
    const int code = QApplication::exec();
    KestroLibFinalize();
    return code;
}
