#include "ui/SpecificationSheet.h"

#include "core/Errors.h"
#include "core/TxtTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPrinter>

void PrintSpecificationSheet(QPrinter& printer, const TSheetRecord& record)
{
    // Printed to a PDF file: written as the export writes it, whole under a
    // temporary name and then renamed into place, so that a failed write (a
    // full disk) says so and leaves an earlier file as it was. The paper is
    // the one the dialog set.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QPageLayout layout = printer.pageLayout();
        WriteWholeFile(printer.outputFileName(),
                       SpecificationPdfOnPaper(record, layout.pageSize(), layout.orientation(), printer.resolution()));
        return;
    }
    const QString printerName = printer.outputFileName().isEmpty()
                                    ? printer.printerName()
                                    : QDir::toNativeSeparators(printer.outputFileName());
    QPainter painter;
    if (!painter.begin(&printer))
        throw Exception(
            QCoreApplication::translate("SpecificationSheet",
                                        "The specification sheet could not be printed on \"%1\"")
                .arg(printerName));
    // Drawn on the whole paper; without full-page mode the painter starts at
    // the printable area.
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    if (!printer.fullPage())
        painter.translate(paper.topLeft() - printer.pageRect(QPrinter::DevicePixel).topLeft());
    DrawSpecificationSheet(painter, QRectF(QPointF(0, 0), paper.size()),
                           printer.resolution() / 25.4, record);
    if (!painter.end())
        throw Exception(
            QCoreApplication::translate("SpecificationSheet",
                                        "The specification sheet could not be finished on \"%1\"")
                .arg(printerName));
}
