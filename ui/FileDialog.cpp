#include "ui/FileDialog.h"

#include "ui/MessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

TFileDialog::TAnswerer& Answerer()
{
    static TFileDialog::TAnswerer answerer;
    return answerer;
}

} // namespace

void TFileDialog::SetAnswerer(TAnswerer answerer)
{
    Answerer() = std::move(answerer);
}

QString TFileDialog::OpenFile(QWidget* parent, const QString& caption, const QString& folder,
                              const QString& filter)
{
    if (Answerer())
        return Answerer()({TKind::Open, caption, folder, filter});
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString TFileDialog::SaveFile(QWidget* parent, const QString& caption, const QString& folder,
                              const QString& filter, const QString& extension)
{
    QString path;
    if (Answerer()) {
        path = Answerer()({TKind::Save, caption, folder, filter});
    } else {
        QFileDialog dialog(parent, caption, folder, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(extension);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            path = dialog.selectedFiles().constFirst();
    }
    // A name with a dot of its own ("Station 4.5", "Sheet rev.2") gets the
    // extension all the same: only a name that already ends with it keeps
    // its own. The dialog asked before replacing the name it gave, not the
    // one with the extension, so that is asked here.
    if (path.isEmpty() || path.endsWith(u'.' + extension, Qt::CaseInsensitive))
        return path;
    path += u'.' + extension;
    if (QFileInfo::exists(path) &&
        TMessageBox::Ask(QMessageBox::Warning, caption,
                         QCoreApplication::translate(
                             "TFileDialog", "%1 already exists.\nDo you want to replace it?")
                             .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return QString();
    return path;
}
