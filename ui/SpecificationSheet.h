#pragma once

// The specification sheet on paper. The sheet itself, its record and its PDF
// are drawn by sheet/ (QtGui only); printing needs the print support of the
// window's toolkit, so it stays here.

#include "sheet/SpecificationSheet.h"

class QPrinter;

// Prints the sheet on printer, as its dialog set it up. Throws Exception when
// the printer does not take the job. A printer set to a PDF file writes that
// file as WriteSpecificationPdf does (on the printer's paper): EFileError
// naming the file and the reason, and an earlier file kept whole.
void PrintSpecificationSheet(QPrinter& printer, const TSheetRecord& record);
