// QVX-Series Part Number Builder: start-up. The first argument, when given,
// is a configuration file to open; any further ones are named as not opened.

#include "core/KestroLib.h"
#include "wizard/startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Splash held for half a second, then the main window shown.
    const std::unique_ptr<TProgram> program = StartProgram(std::chrono::milliseconds(500));
    // A configuration file named on the command line opens once the program
    // has started, as if chosen with File > Open Configuration; of several,
    // the first, and a message names the others.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (!arguments.isEmpty())
        program->Main->OpenConfigurationFiles(arguments);
    const int code = QApplication::exec();
    KestroLibFinalize();
    return code;
}
