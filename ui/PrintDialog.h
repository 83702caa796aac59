#pragma once

#include <functional>

class QPrinter;
class QWidget;

// Every print dialog of the program goes through here, so that GUI tests and
// the benchmark harness can answer them without blocking.
class TPrintDialog
{
public:
    // Sets up printer as the user would (or not); true to print, false for
    // Cancel.
    using TAnswerer = std::function<bool(QPrinter& printer)>;

    // Installs an answerer (tests); an empty one restores the real dialog.
    static void SetAnswerer(TAnswerer answerer);

    // Shows the print dialog for printer; true when the user chose to print.
    static bool Ask(QWidget* parent, QPrinter& printer);
};
