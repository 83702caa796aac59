#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

// Every message box of the program goes through here, so that GUI tests can
// answer them without blocking.
class TMessageBox
{
public:
    struct TShown
    {
        QMessageBox::Icon Icon;
        QString Title;
        QString Text;
        QMessageBox::StandardButtons Buttons;
    };
    // Answers a box instead of the user; returns the button "pressed".
    using TAnswerer = std::function<QMessageBox::StandardButton(const TShown& box)>;

    // Installs an answerer (tests); an empty one restores the real boxes.
    static void SetAnswerer(TAnswerer answerer);

    // A data file that cannot be loaded: caption "Error", error icon, OK.
    static void Error(const QString& text);
    // A page's message: caption "Information", information icon, OK.
    static void Information(const QString& text);
    // The program-wide error box: title "QVX-Series PNB", stop icon, OK; the
    // text gets a full stop unless it already ends in one (or is empty).
    static void ProgramError(const QString& text);
    // A question with the given buttons; returns the one pressed.
    static QMessageBox::StandardButton Ask(QMessageBox::Icon icon, const QString& title,
                                           const QString& text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton);

private:
    static QMessageBox::StandardButton Show(const TShown& box,
                                            QMessageBox::StandardButton defaultButton);
};

// Runs a handler's work; an error that leaves it is shown in the
// program-wide error box and the work is abandoned. Returns false then.
bool RunHandler(const std::function<void()>& work);
