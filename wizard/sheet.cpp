// The result leaves the program: the specification sheet as a PDF file or on
// paper, and the part number and summary copied to the clipboard. All of it
// is available on page 5 only and takes its texts from SummaryTexts, as the
// page does.

#include "wizard/main.h"

#include "core/Errors.h"
#include "exchange/OrderFile.h"
#include "ui/BusyCursor.h"
#include "ui/FileDialog.h"
#include "ui/MessageBox.h"
#include "ui/PrintDialog.h"
#include "sheet/SessionSheet.h"
#include "ui/SpecificationSheet.h"
#include "session/AntennaLogic.h"
#include "session/SummaryLogic.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace {

// The program's own user settings (not the quoting program's).
QSettings ProgramSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QVX"),
                     QStringLiteral("QVX-Series PNB"));
}

const QString FolderKey = QStringLiteral("SpecificationFolder");

// The file name the save dialog proposes: the part number, with any
// character a file system may refuse replaced.
QString ProposedFileName(const QString& partNumber)
{
    QString name = partNumber;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9()_.-]")), QStringLiteral("_"));
    return (name.isEmpty() ? QStringLiteral("specification") : name) + QStringLiteral(".pdf");
}

// Keeps the shortcuts of the given actions for them while they are enabled.
// Under X11 a line edit claims Ctrl+E for itself (end of line, as in Emacs),
// and page 5 gives the focus to its part number field, so Ctrl+E would not
// reach Export there; the page's fields are read-only and need no such key.
class TActionKeys : public QObject
{
public:
    TActionKeys(QWidget* window, QList<QAction*> actions)
        : QObject(window), FWindow(window), FActions(std::move(actions))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType() ||
            static_cast<QWidget*>(watched)->window() != FWindow)
            return false;
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QAction* action : FActions)
            if (action->isEnabled() && action->shortcut() == pressed)
                return true; // not claimed by the widget: the action's shortcut fires
        return false;
    }

private:
    QWidget* FWindow;
    QList<QAction*> FActions;
};

} // namespace

void TfrmMain::BuildSheetMenus(QMenuBar* menu, QMenu* file)
{
    actExportSpecification = file->addAction(tr("&Export Specification as PDF..."));
    actExportSpecification->setObjectName(QStringLiteral("actExportSpecification"));
    actExportSpecification->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(actExportSpecification, &QAction::triggered, this, &TfrmMain::ExportSpecificationClick);
    actPrintSpecification = file->addAction(tr("&Print Specification..."));
    actPrintSpecification->setObjectName(QStringLiteral("actPrintSpecification"));
    actPrintSpecification->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(actPrintSpecification, &QAction::triggered, this, &TfrmMain::PrintSpecificationClick);
    new TActionKeys(this, {actExportSpecification, actPrintSpecification});
    file->addSeparator();

    QMenu* edit = menu->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    actCopyPartNumber = edit->addAction(tr("Copy Part &Number"));
    actCopyPartNumber->setObjectName(QStringLiteral("actCopyPartNumber"));
    connect(actCopyPartNumber, &QAction::triggered, this, &TfrmMain::CopyPartNumberClick);
    actCopySummary = edit->addAction(tr("Copy &Summary"));
    actCopySummary->setObjectName(QStringLiteral("actCopySummary"));
    connect(actCopySummary, &QAction::triggered, this, &TfrmMain::CopySummaryClick);
}

void TfrmMain::UpdateSheetActions()
{
    const bool result = FSession.Page() == 5;
    for (QAction* action :
         {actExportSpecification, actPrintSpecification, actCopyPartNumber, actCopySummary})
        if (action)
            action->setEnabled(result);
}

void TfrmMain::RememberPriceImport(const QString& priceList)
{
    FImportedPriceList = QFileInfo(priceList).absoluteFilePath();
    FImportedPriceListDate = QFileInfo(priceList).lastModified().date();
}

TSheetRecord TfrmMain::SheetRecord() const
{
    // The command line's sheet comes from the same function.
    return SessionSheetRecord(FSession, FImportedPriceList, FImportedPriceListDate);
}

void TfrmMain::ExportSpecificationClick()
{
    if (FSession.Page() != 5)
        return;
    RunHandler([this] {
        const TSheetRecord record = SheetRecord();
        QString folder = ProgramSettings().value(FolderKey).toString();
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString path = TFileDialog::SaveFile(
            this, tr("Export Specification as PDF"),
            QDir(folder).filePath(ProposedFileName(record.PartNumber)),
            tr("PDF documents (%1)").arg(QStringLiteral("*.pdf")), QStringLiteral("pdf"));
        if (path.isEmpty())
            return;
        {
            const TBusyCursor busy;
            WriteSpecificationPdf(path, record);
        }
        ProgramSettings().setValue(FolderKey, QFileInfo(path).absolutePath());
    });
}

void TfrmMain::PrintSpecificationClick()
{
    if (FSession.Page() != 5)
        return;
    RunHandler([this] {
        const TSheetRecord record = SheetRecord();
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(SheetPageSize());
        printer.setFullPage(true);
        // The name the print queue shows: the sheet's title.
        printer.setDocName(
            QCoreApplication::translate("SpecificationSheet", "QVX-Series Antenna Specification %1")
                .arg(record.PartNumber));
        if (!TPrintDialog::Ask(this, printer))
            return;
        const TBusyCursor busy;
        PrintSpecificationSheet(printer, record);
    });
}

void TfrmMain::CopyPartNumberClick()
{
    if (FSession.Page() != 5)
        return;
    RunHandler([this] { QGuiApplication::clipboard()->setText(FSession.Summary().PartNumber); });
}

void TfrmMain::CopySummaryClick()
{
    if (FSession.Page() != 5)
        return;
    RunHandler([this] { QGuiApplication::clipboard()->setText(SummaryClipboardText(FSession.Summary())); });
}
