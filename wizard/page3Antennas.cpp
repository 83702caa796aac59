// Page 3: the antennas whose rating covers the combined peak power.

#include "wizard/AntennaLogic.h"
#include "wizard/main.h"

#include "ui/ImpGrid.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>

namespace {

const QColor Navy(0, 0, 128);
const QColor EvenRow(240, 240, 240);

} // namespace

// Builds page 3 with fixed pixel geometry: a centred bold navy count strip above a nine-column
// grid. The grid starts with two rows, a header row 0 and one data row, with row select on, and
// draws every cell through grdAntennasDrawCell.
void TfrmMain::BuildAntennaPage(QWidget* page)
{
    lblAvailableAntennas = new QLabel(page);
    lblAvailableAntennas->setObjectName(QStringLiteral("lblAvailableAntennas"));
    lblAvailableAntennas->setGeometry(4, 4, 609, 23);
    lblAvailableAntennas->setAlignment(Qt::AlignCenter);
    lblAvailableAntennas->setAutoFillBackground(true);
    QPalette strip = lblAvailableAntennas->palette();
    strip.setColor(QPalette::Window, QColor(245, 245, 245));
    strip.setColor(QPalette::WindowText, Navy);
    lblAvailableAntennas->setPalette(strip);
    QFont bold = lblAvailableAntennas->font();
    bold.setBold(true);
    lblAvailableAntennas->setFont(bold);

    grdAntennas = new TImpGrid(page);
    grdAntennas->setObjectName(QStringLiteral("grdAntennas"));
    grdAntennas->setGeometry(4, 32, 609, 303);
    grdAntennas->SetColCount(9);
    grdAntennas->SetRowCount(2);
    grdAntennas->SetDefaultRowHeight(20);
    grdAntennas->SetColSizing(true);
    grdAntennas->SetRowSelect(true);
    grdAntennas->setShowGrid(true);
    QStringList widths;
    for (int width : AntennaGridWidths())
        widths << QString::number(width);
    widths[0] = QStringLiteral("12"); // narrowed to 10 at start-up
    grdAntennas->SetHeaderCol(AntennaGridHeader());
    grdAntennas->SetColWidth(widths);
    grdAntennas->Loaded();
    grdAntennas->SetOnDrawCell([this](QPainter* canvas, const QRect& rect, int col, int row,
                                      const TCellState& state) {
        grdAntennasDrawCell(canvas, rect, col, row, state);
    });
}

// Header text wraps, top-left; data rows are one line, vertically centred,
// cut with an ellipsis, numbers right-aligned; even data rows light grey.
void TfrmMain::grdAntennasDrawCell(QPainter* canvas, const QRect& rect, int col, int row,
                                   const TCellState& state)
{
    // Row 0 is the header, so the even rows 2, 4, 6… are striped. Selected and fixed cells keep
    // the background the grid state gives them.
    const bool stripe = !state.Selected && !state.Fixed && row % 2 == 0;
    canvas->fillRect(rect, stripe ? EvenRow : state.Background);
    const QRect textRect = rect.adjusted(2, 0, -2, 0);
    const QString text = grdAntennas->Cells(col, row);
    canvas->setPen(state.TextColor);
    if (row == 0) {
        canvas->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        return;
    }
    // Columns 4 and up are right-aligned and the lower columns are left-aligned. For example,
    // column 3 is left-aligned and column 4 is right-aligned.
    const Qt::Alignment horizontal = col >= 4 ? Qt::AlignRight : Qt::AlignLeft;
    // The ellipsis is fitted to the rectangle less its 2-pixel margin on each side.
    const QString shown = canvas->fontMetrics().elidedText(text, Qt::ElideRight, textRect.width());
    canvas->drawText(textRect, horizontal | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

// Fills FAntennaTable for the given peak power and shows its n rows as grid rows 1 to n under the
// header. The count strip and the Next button of page 3 follow whether any antenna matched.
void TfrmMain::ShowMatchingAntennas(double minKw)
{
    LoadMatchingAntennas(minKw, FAntennaTable);
    const qsizetype n = FAntennaTable.RowCount();
    if (n == 0) {
        // With no matches the grid keeps its header row and one empty data row. ClearCells blanks
        // the header captions too, and Next of page 3 is disabled.
        grdAntennas->SetRowCount(2);
        grdAntennas->ClearCells();
        FNavigation.SetNextEnabled(3, false);
        lblAvailableAntennas->setText(NoMatchingAntennasText());
        return;
    }
    const int previousRow = grdAntennas->Row();
    grdAntennas->SetRowCount(int(n) + 1);
    // The captions come back after a listing without matches emptied them.
    grdAntennas->SetHeaderCol(AntennaGridHeader());
    grdAntennas->BeginUpdate();
    TMoneyTexts money;
    for (qsizetype k = 0; k < n; ++k) {
        const QStringList texts = AntennaGridRow(ReadAntennaFields(FAntennaTable, k), &money);
        // Column 0 of each row is never written, so only the texts from index 1 on are shown.
        for (int col = 1; col < texts.size(); ++col)
            grdAntennas->SetCells(col, int(k) + 1, texts[col]);
    }
    grdAntennas->EndUpdate();
    // The earlier selection is kept if that row still exists, otherwise row 1 is selected. For
    // example, previous row 7 with n = 5 selects row 1, while previous row 3 with n = 5 keeps row
    // 3.
    grdAntennas->SetRow(previousRow >= 1 && previousRow <= n ? previousRow : 1);
    FNavigation.SetNextEnabled(3, true);
    lblAvailableAntennas->setText(AntennaCountText(n));
}
