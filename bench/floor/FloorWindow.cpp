/*
 * Builds a fixed 625 x 448 window named frmFloor with a label, a line edit, a three-item combo box
 * and Back/Next buttons. Every control has the window as its parent, so it goes with the window.
 * The window is shown, and the caller owns it.
 */
#include "FloorWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

std::unique_ptr<QWidget> ShowFloorWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("frmFloor"));
    window->setWindowTitle(QStringLiteral("Floor"));
    window->setFixedSize(625, 448);
    auto* label = new QLabel(QStringLiteral("Channel"), window.get());
    label->setGeometry(16, 16, 80, 21);
    auto* edit = new QLineEdit(window.get());
    edit->setGeometry(100, 16, 160, 21);
    auto* list = new QComboBox(window.get());
    list->addItems({QStringLiteral("US"), QStringLiteral("Europe"), QStringLiteral("Australia")});
    list->setGeometry(100, 48, 160, 21);
    auto* back = new QPushButton(QStringLiteral("<< &Back"), window.get());
    // Both buttons sit at offsets from the window's size: Back at x 449, Next at x 529, both at y
    // 414.
    back->setGeometry(625 - 176, 448 - 34, 75, 25);
    auto* next = new QPushButton(QStringLiteral("&Next >>"), window.get());
    next->setGeometry(625 - 96, 448 - 34, 75, 25);
    window->show();
    return window;
}
