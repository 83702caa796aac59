#pragma once

// The program's start-up, in its fixed order: library values, load-error
// reporter, the program's font for every window, splash shown and painted,
// the splash hold, application name, main window with its creation handler,
// beam tilt dialog, splash destroyed, main window centred and shown. main()
// runs it with the half-second hold and then the event loop.

#include "ui/dlgbeamtilt.h"
#include "wizard/main.h"

#include <chrono>
#include <memory>

// The windows of a started program. The beam tilt dialog is destroyed before
// the main window that owns it.
struct TProgram
{
    std::unique_ptr<TfrmMain> Main;
    std::unique_ptr<TfrmBeamTilt> BeamTilt;
};

// Needs the QApplication object. Returns with the main window shown.
std::unique_ptr<TProgram> StartProgram(std::chrono::milliseconds splashHold);
