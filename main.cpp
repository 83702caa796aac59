// QVX-Series Part Number Builder: start-up. The one argument, when given, is
// a configuration file to open.

#include "core/KestroLib.h"
#include "wizard/startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Splash held for half a second, then the main window shown.
    const std::unique_ptr<TProgram> program = StartProgram(std::chrono::milliseconds(500));
    // A configuration file named on the command line opens once the program
    // has started, as if chosen with File > Open Configuration.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (!arguments.isEmpty())
        program->Main->OpenConfigurationFile(arguments.constFirst());
    const int code = QApplication::exec();
    KestroLibFinalize();
    return code;
}
