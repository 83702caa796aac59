#include "core/KestroLib.h"
#include "core/TxtTable.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    KestroLibInitialize();
    QApplication::setApplicationDisplayName(QString());
    QApplication::setApplicationName(QStringLiteral("QVX-Series PNB"));
    SetLoadErrorReporter([](const QString& text) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok);
        box.exec();
    });

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("QVX-Series Antenna Part Number Builder"));
    window.setFixedSize(625, 448);
    window.show();
    const int code = QApplication::exec();
    KestroLibFinalize();
    return code;
}
