#pragma once

#include <QString>

#include <functional>

class QWidget;

// Every file dialog of the program goes through here, so that GUI tests and
// the benchmark harness can answer them without blocking.
class TFileDialog
{
public:
    enum class TKind { Open, Save };
    struct TAsked
    {
        TKind Kind;
        QString Caption;
        QString Folder; // where the dialog opens
        QString Filter;
    };
    // Returns the chosen path, or an empty text for Cancel.
    using TAnswerer = std::function<QString(const TAsked& dialog)>;

    // Installs an answerer (tests); an empty one restores the real dialogs.
    static void SetAnswerer(TAnswerer answerer);

    // The path chosen, empty when cancelled.
    static QString OpenFile(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter);
    // A save dialog that asks before replacing a file; extension is added
    // unless the name already ends with it (in any case), and a file of
    // the name with the extension added is replaced only after a question
    // (No: the dialog counts as cancelled).
    static QString SaveFile(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter, const QString& extension);
};
