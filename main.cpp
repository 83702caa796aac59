// QVX-Series Part Number Builder: start-up.

#include "core/KestroLib.h"
#include "wizard/startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Splash held for half a second, then the main window shown.
    const std::unique_ptr<TProgram> program = StartProgram(std::chrono::milliseconds(500));
    const int code = QApplication::exec();
    KestroLibFinalize();
    return code;
}
