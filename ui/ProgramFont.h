#pragma once

#include <QFont>

// The one font of every window of the program: the toolkit's usual family at
// 8 points, semi-condensed. The pages are laid out in pixels for it.
QFont ProgramFont();

// Makes it the application's font, so that every window, also those the
// program does not build itself (message boxes, drop-down lists, menus),
// shows it. Needs the QApplication object.
void UseProgramFont();
