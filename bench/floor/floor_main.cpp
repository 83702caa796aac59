// qvx-floor: the floor program on its own. Shows its window until closed.

#include "FloorWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const std::unique_ptr<QWidget> window = ShowFloorWindow();
    return QApplication::exec();
}
