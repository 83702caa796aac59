#pragma once

#include <QColor>

// The highlight of the program's lists, grids and menus, RGB (38, 112, 158):
// white text on it reads at 5.4:1, and the black focus frames drawn over it
// stand out at 3.9:1.
QColor ProgramHighlight();

// The colour of every focus mark the program's style draws: black, 18:1
// against the window grey and 21:1 against white.
QColor FocusMarkColor();

// Makes the program's style the application's (once; later calls do
// nothing): the toolkit's usual style with focus marks that no other state
// looks like, drawn whenever a control has the focus, also when the program
// or a mouse click put it there, and the highlight ProgramHighlight().
//
// - A push button with the focus carries a black ring 2 pixels wide, 3
//   pixels inside its edge. The default button keeps the style's own frame,
//   which the focus no longer draws: focus and "default" look different.
// - A check box or radio button with the focus has a black frame 1 pixel
//   wide around its caption.
// - A drop-down list with the focus has a black frame 2 pixels wide just
//   inside its border.
//
// Needs the QApplication object.
void UseProgramStyle();
