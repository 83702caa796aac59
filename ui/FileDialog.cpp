#include "ui/FileDialog.h"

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
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += u'.' + extension;
    return path;
}
