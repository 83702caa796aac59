#include "ui/MessageBox.h"

#include "core/Errors.h"
#include "ui/ProgramFont.h"
#include "ui/ShownText.h"

#include <QApplication>
#include <QCursor>

namespace {

TMessageBox::TAnswerer& Answerer()
{
    static TMessageBox::TAnswerer answerer;
    return answerer;
}

// While a box is up the pointer is the normal arrow: the busy cursors of the
// work that led to the box are taken off and put back, in their order, when
// the box has been answered.
class TNormalCursorWhileShown
{
public:
    TNormalCursorWhileShown()
    {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return;
        while (const QCursor* cursor = QGuiApplication::overrideCursor()) {
            FSaved.prepend(*cursor);
            QGuiApplication::restoreOverrideCursor();
        }
    }
    ~TNormalCursorWhileShown()
    {
        for (const QCursor& cursor : std::as_const(FSaved))
            QGuiApplication::setOverrideCursor(cursor);
    }
    TNormalCursorWhileShown(const TNormalCursorWhileShown&) = delete;
    TNormalCursorWhileShown& operator=(const TNormalCursorWhileShown&) = delete;

private:
    QList<QCursor> FSaved; // the bottom of the stack first
};

// A longer text (a line of a broken data file named in an error) is shown cut.
constexpr qsizetype MaxShownChars = 2000;

} // namespace

void TMessageBox::SetAnswerer(TAnswerer answerer)
{
    Answerer() = std::move(answerer);
}

QMessageBox::StandardButton TMessageBox::Show(const TShown& box,
                                              QMessageBox::StandardButton defaultButton)
{
    const TNormalCursorWhileShown normalCursor;
    if (Answerer())
        return Answerer()(box);
    QMessageBox dialog(box.Icon, box.Title, ShownText(box.Text, MaxShownChars), box.Buttons,
                       QApplication::activeWindow());
    dialog.setFont(ProgramFont());
    dialog.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(dialog.exec());
}

void TMessageBox::Error(const QString& text)
{
    //: The title of the box of a data file that cannot be loaded.
    Show({QMessageBox::Critical, QCoreApplication::translate("TMessageBox", "Error"), text,
          QMessageBox::Ok},
         QMessageBox::Ok);
}

void TMessageBox::Information(const QString& text)
{
    Show({QMessageBox::Information, QCoreApplication::translate("TMessageBox", "Information"), text,
          QMessageBox::Ok},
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
        TMessageBox::ProgramError(QCoreApplication::translate("TMessageBox", "Out of memory"));
    }
    return false;
}
