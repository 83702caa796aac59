#pragma once

#include <QString>

class QWidget;

// What assistive technology reads of the program's controls beyond what the
// toolkit gives (once; later calls do nothing):
//
// - A drop-down list is named by its caption (its accessible name, or the
//   label whose buddy it is); what it shows is its value. The toolkit names
//   it by what it shows on Linux.
// - A widget marked with MarkAsStatus is a status line.
// - A string grid (TImpGrid) is a table of its data rows and columns, and a
//   list marked with MarkAsCheckList one of check boxes (AccessibleItemView.h).
//
// Needs the QApplication object; call before the first window is built.
void UseProgramAccessibility();

// The widget is read as a status line (role StatusBar, "status bar" over
// AT-SPI): its accessible name is the message. Also calls
// UseProgramAccessibility(). Call before anything asks for the widget's
// accessibility interface.
void MarkAsStatus(QWidget* widget);

// A changed status message: the widget's accessible name becomes the text
// (assistive technology hears NameChanged), and an Alert event follows.
void AnnounceStatus(QWidget* status, const QString& text);
