/*
 * Routes the print dialog through an optional answerer; without one it shows the real dialog
 * offering only whole-document printing.
 */
#include "ui/PrintDialog.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

TPrintDialog::TAnswerer& Answerer()
{
    static TPrintDialog::TAnswerer answerer;
    return answerer;
}

} // namespace

void TPrintDialog::SetAnswerer(TAnswerer answerer)
{
    Answerer() = std::move(answerer);
}

bool TPrintDialog::Ask(QWidget* parent, QPrinter& printer)
{
    if (Answerer())
        return Answerer()(printer);
    QPrintDialog dialog(&printer, parent);
    // These three options are off, so the user cannot pick a selection, a page range or the
    // current page.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}
