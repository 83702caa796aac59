#include "ui/MessageBox.h"

#include "core/Errors.h"

#include <QApplication>

namespace {

TMessageBox::TAnswerer& Answerer()
{
    static TMessageBox::TAnswerer answerer;
    return answerer;
}

} // namespace

void TMessageBox::SetAnswerer(TAnswerer answerer)
{
    Answerer() = std::move(answerer);
}

QMessageBox::StandardButton TMessageBox::Show(const TShown& box,
                                              QMessageBox::StandardButton defaultButton)
{
    if (Answerer())
        return Answerer()(box);
    QMessageBox dialog(box.Icon, box.Title, box.Text, box.Buttons, QApplication::activeWindow());
    dialog.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(dialog.exec());
}

void TMessageBox::Error(const QString& text)
{
    Show({QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok}, QMessageBox::Ok);
}

void TMessageBox::Information(const QString& text)
{
    Show({QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::Ok},
         QMessageBox::Ok);
}

void TMessageBox::ProgramError(const QString& text)
{
    Show({QMessageBox::Critical, QStringLiteral("QVX-Series PNB"), ErrorBoxText(text), QMessageBox::Ok},
         QMessageBox::Ok);
}

QMessageBox::StandardButton TMessageBox::Ask(QMessageBox::Icon icon, const QString& title,
                                             const QString& text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton)
{
    return Show({icon, title, text, buttons}, defaultButton);
}

bool RunHandler(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const Exception& e) {
        TMessageBox::ProgramError(e.Message());
    } catch (const std::bad_alloc&) {
        TMessageBox::ProgramError(QStringLiteral("Out of memory"));
    }
    return false;
}
