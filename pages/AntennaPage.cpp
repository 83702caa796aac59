// Page 3: the antennas whose rating covers the combined peak power.

#include "session/AntennaLogic.h"
#include "pages/AntennaPage.h"

#include "ui/ImpGrid.h"
#include "ui/MessageBox.h"
#include "ui/ProgramAccessibility.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QScopedValueRollback>
#include <QToolTip>

namespace {

const QColor Navy(0, 0, 128);
const QColor EvenRow(240, 240, 240);
const QColor Uncarried(110, 110, 110); // the text of the lines that cannot carry the power
// A caption's text stands 2 pixels inside its cell, which has a line at its right.
constexpr int CaptionPadding = 5;

// The reason of the line the keyboard stands on, when it cannot carry the
// power and the grid has the focus, as a tool tip below the line.
void ShowUncarriedReason(TImpGrid* grid, const QModelIndex& current)
{
    const QString reason = grid->DisabledRowReason(current.row());
    if (reason.isEmpty() || !grid->hasFocus()) {
        if (QToolTip::isVisible())
            QToolTip::hideText();
        return;
    }
    grid->scrollTo(current);
    QRect line = grid->visualRect(current);
    line.setLeft(0);
    line.setRight(grid->viewport()->width() - 1);
    QToolTip::showText(grid->viewport()->mapToGlobal(line.bottomLeft() + QPoint(8, 2)), reason,
                       grid->viewport(), line);
}

// Calls a function for every tool tip event of a widget.
class TToolTipFilter : public QObject
{
public:
    TToolTipFilter(QObject* parent, std::function<bool(QHelpEvent*)> show)
        : QObject(parent), FShow(std::move(show))
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip)
            return FShow(static_cast<QHelpEvent*>(event));
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QHelpEvent*)> FShow;
};

QStringList UncarriedReasons(const QList<TUncarriedAntenna>& uncarried)
{
    QStringList reasons;
    for (const TUncarriedAntenna& antenna : uncarried)
        reasons << antenna.Reason;
    return reasons;
}

} // namespace

TAntennaPage::TAntennaPage(TWizardSession& session, QWidget* parent) : TWizardPage(session, parent)
{
    Build(this);
}

void TAntennaPage::Build(QWidget* page)
{
    // The count strip above the grid, both as wide as the page.
    auto* column = new QVBoxLayout;
    column->setContentsMargins(4, 4, 12, 14);
    column->setSpacing(5);
    Body()->addLayout(column, 1);
    lblAvailableAntennas = new QLabel(page);
    lblAvailableAntennas->setObjectName(QStringLiteral("lblAvailableAntennas"));
    lblAvailableAntennas->setFixedHeight(23);
    column->addWidget(lblAvailableAntennas);
    lblAvailableAntennas->setAlignment(Qt::AlignCenter);
    lblAvailableAntennas->setAutoFillBackground(true);
    QPalette strip = lblAvailableAntennas->palette();
    strip.setColor(QPalette::Window, QColor(245, 245, 245));
    strip.setColor(QPalette::WindowText, Navy);
    lblAvailableAntennas->setPalette(strip);
    QFont bold = lblAvailableAntennas->font();
    bold.setBold(true);
    lblAvailableAntennas->setFont(bold);
    MarkAsStatus(lblAvailableAntennas); // the count, announced as it changes

    grdAntennas = new TImpGrid(page);
    grdAntennas->setObjectName(QStringLiteral("grdAntennas"));
    column->addWidget(grdAntennas, 1);
    grdAntennas->SetColCount(9);
    grdAntennas->SetRowCount(2);
    grdAntennas->SetDefaultRowHeight(20);
    grdAntennas->SetColSizing(true);
    grdAntennas->SetRowSelect(true);
    grdAntennas->setShowGrid(true);
    // Each column as designed, or as wide as the longest word of its caption
    // (the captions wrap).
    const QStringList captions = AntennaGridHeader();
    const QList<int> designed = AntennaGridWidths();
    QStringList widths;
    int columnsWidth = 0;
    for (qsizetype col = 0; col < designed.size(); ++col) {
        int width = designed[col];
        for (const QString& word : captions.value(col).split(u' ', Qt::SkipEmptyParts))
            width = std::max(width, grdAntennas->fontMetrics().horizontalAdvance(word) + CaptionPadding);
        widths << QString::number(width);
        columnsWidth += width;
    }
    widths[0] = QStringLiteral("12"); // narrowed to 10 at start-up
    grdAntennas->SetHeaderCol(captions);
    grdAntennas->SetColWidth(widths);
    grdAntennas->Loaded();
    // The columns side by side, with the frame and the vertical scroll bar.
    grdAntennas->setMinimumSize(columnsWidth + 2 * grdAntennas->frameWidth()
                                    + grdAntennas->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                                100);
    grdAntennas->SetOnDrawCell([this](QPainter* canvas, const QRect& rect, int col, int row,
                                      const TCellState& state) {
        grdAntennasDrawCell(canvas, rect, col, row, state);
    });

    // Beside the navigation buttons: what the listing was made for, and on
    // request the rest of the catalogue with the reason each is left out.
    auto* extras = new QGridLayout;
    extras->setContentsMargins(0, 0, 0, 0);
    extras->setHorizontalSpacing(2);
    extras->setColumnMinimumWidth(0, 196);
    extras->setColumnMinimumWidth(1, 236);
    NavigationRow()->addLayout(extras);
    lblCombinedPower = new QLabel(page);
    lblCombinedPower->setObjectName(QStringLiteral("lblCombinedPower"));
    lblCombinedPower->setFixedHeight(21);
    extras->addWidget(lblCombinedPower, 0, 0);
    // The grid's name follows the count above it; the combined power is the
    // figure it was made for.
    grdAntennas->setAccessibleName(tr("Available antennas"));
    chkShowUncarried = new QCheckBox(tr("Show antennas that cannot carry it"), page);
    chkShowUncarried->setObjectName(QStringLiteral("chkShowUncarried"));
    chkShowUncarried->setFixedHeight(21);
    extras->addWidget(chkShowUncarried, 0, 1);
    connect(chkShowUncarried, &QCheckBox::toggled, this, [this](bool show) {
        RunHandler([this, show] { FSession.chkShowUncarriedClick(show); });
        ShowSession();
        emit Changed();
    });
    // Lines that cannot carry the power are never highlighted (the grid sees
    // to that), but the keyboard reaches them: its reason shows at once, as
    // the mouse's tool tip would.
    connect(grdAntennas->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                ShowUncarriedReason(grdAntennas, current);
                if (!FShowingSession && grdAntennas->Row() >= 1)
                    FSession.HighlightAntenna(grdAntennas->Row() - 1);
            });
    grdAntennas->viewport()->installEventFilter(new TToolTipFilter(grdAntennas, [this](QHelpEvent* event) {
        const QList<TUncarriedAntenna>& uncarried = FSession.UncarriedAntennas();
        const int row = grdAntennas->rowAt(event->pos().y());
        const qsizetype k = row - FSession.AntennaTable().RowCount() - 1;
        if (row < 1 || k < 0 || k >= uncarried.size()) {
            QToolTip::hideText();
            return false;
        }
        QToolTip::showText(event->globalPos(), uncarried[k].Reason, grdAntennas->viewport());
        return true;
    }));
}

// Header text wraps, top-left; data rows are one line, vertically centred,
// cut with an ellipsis, numbers right-aligned; even data rows light grey.
void TAntennaPage::grdAntennasDrawCell(QPainter* canvas, const QRect& rect, int col, int row,
                                   const TCellState& state)
{
    // The lines that cannot carry the power: grey text on the plain
    // background, whatever the grid's highlight says.
    const bool uncarried = row > FSession.AntennaTable().RowCount() && row > 0 && !state.Fixed
                           && !FSession.UncarriedAntennas().isEmpty();
    const bool stripe = !state.Selected && !state.Fixed && row % 2 == 0;
    canvas->fillRect(rect, uncarried ? grdAntennas->palette().color(QPalette::Base)
                                     : stripe ? EvenRow : state.Background);
    const QRect textRect = rect.adjusted(2, 0, -2, 0);
    const QString text = grdAntennas->Cells(col, row);
    canvas->setPen(uncarried ? Uncarried : state.TextColor);
    if (uncarried) {
        // Not by colour alone: the lines that cannot be chosen are in italics.
        QFont italic = canvas->font();
        italic.setItalic(true);
        canvas->setFont(italic);
    }
    if (row == 0) {
        canvas->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        return;
    }
    const Qt::Alignment horizontal = col >= 4 ? Qt::AlignRight : Qt::AlignLeft;
    const QString shown = canvas->fontMetrics().elidedText(text, Qt::ElideRight, textRect.width());
    canvas->drawText(textRect, horizontal | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

// Page 3 as the session has it: the antennas that carry the combined power,
// the highlighted one, and on request the rest of the catalogue.
void TAntennaPage::ShowSession()
{
    // The grid's own moves while it is filled are not the user's.
    const QScopedValueRollback<bool> showing(FShowingSession, true);
    const TTxtTable& antennas = FSession.AntennaTable();
    const QList<TUncarriedAntenna>& uncarried = FSession.UncarriedAntennas();
    lblCombinedPower->setText(FSession.Page() >= 3 || antennas.RowCount() > 0
                                  ? CombinedPeakPowerText(FSession.CombinedPower())
                                  : QString());
    {
        const QSignalBlocker quiet(chkShowUncarried);
        chkShowUncarried->setChecked(FSession.ShowUncarried());
    }
    const qsizetype n = antennas.RowCount();
    if (n == 0 && !uncarried.isEmpty()) {
        // Nothing to choose; the rest of the catalogue under the captions.
        grdAntennas->SetRowCount(int(uncarried.size()) + 1);
        grdAntennas->ClearCells();
        grdAntennas->SetHeaderCol(AntennaGridHeader());
        ShowUncarriedAntennas(1);
        grdAntennas->SetDisabledRowsFrom(1);
        grdAntennas->SetDisabledRowReasons(UncarriedReasons(uncarried));
        lblAvailableAntennas->setText(NoMatchingAntennasText());
        grdAntennas->setAccessibleName(lblAvailableAntennas->text());
        AnnounceStatus(lblAvailableAntennas, lblAvailableAntennas->text());
        return;
    }
    if (n == 0) {
        grdAntennas->SetRowCount(2);
        grdAntennas->ClearCells();
        grdAntennas->SetDisabledRowsFrom(1);
        grdAntennas->SetDisabledRowReasons({});
        lblAvailableAntennas->setText(FSession.Page() >= 3 ? NoMatchingAntennasText() : QString());
        grdAntennas->setAccessibleName(lblAvailableAntennas->text());
        AnnounceStatus(lblAvailableAntennas, lblAvailableAntennas->text());
        return;
    }
    grdAntennas->SetDisabledRowsFrom(0);
    grdAntennas->SetRowCount(int(n + uncarried.size()) + 1);
    // The captions come back after a listing without matches emptied them.
    grdAntennas->SetHeaderCol(AntennaGridHeader());
    grdAntennas->BeginUpdate();
    TMoneyTexts money;
    for (qsizetype k = 0; k < n; ++k) {
        const QStringList texts = AntennaGridRow(ReadAntennaFields(antennas, k), &money);
        for (int col = 1; col < texts.size(); ++col)
            grdAntennas->SetCells(col, int(k) + 1, texts[col]);
    }
    grdAntennas->EndUpdate();
    ShowUncarriedAntennas(int(n) + 1);
    grdAntennas->SetRow(FSession.HighlightedAntenna() + 1);
    // The lines that cannot carry the power are never chosen.
    grdAntennas->SetDisabledRowsFrom(uncarried.isEmpty() ? 0 : int(n) + 1);
    grdAntennas->SetDisabledRowReasons(UncarriedReasons(uncarried));
    lblAvailableAntennas->setText(AntennaCountText(n));
    grdAntennas->setAccessibleName(lblAvailableAntennas->text());
    AnnounceStatus(lblAvailableAntennas, lblAvailableAntennas->text());
}

// The lines that cannot carry the power, from grid row firstRow on.
void TAntennaPage::ShowUncarriedAntennas(int firstRow)
{
    const QList<TUncarriedAntenna>& uncarried = FSession.UncarriedAntennas();
    grdAntennas->BeginUpdate();
    TMoneyTexts money;
    for (qsizetype k = 0; k < uncarried.size(); ++k) {
        TTxtTable line;
        line.Rows = {uncarried[k].Line};
        const QStringList texts = AntennaGridRow(ReadAntennaFields(line, 0), &money);
        for (int col = 1; col < texts.size(); ++col)
            grdAntennas->SetCells(col, firstRow + int(k), texts[col]);
    }
    grdAntennas->EndUpdate();
}

void TAntennaPage::FitGrid()
{
    grdAntennas->SetColWidths(0, 10);
    // Two lines of captions, or as many as the longest of them wraps to.
    int height = 28;
    const QStringList captions = AntennaGridHeader();
    for (int col = 1; col < captions.size(); ++col) {
        const QRect place(0, 0, grdAntennas->ColWidths(col) - CaptionPadding, 1000);
        const QRect text = grdAntennas->fontMetrics().boundingRect(
            place, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, captions[col]);
        height = std::max(height, text.height() + 1);
    }
    grdAntennas->SetRowHeights(0, height);
}
