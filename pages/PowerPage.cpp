// Page 2: the format and transmitter power of every chosen channel.

#include "session/ChannelLogic.h"
#include "pages/PowerPage.h"

#include "ui/EditGrid.h"
#include "ui/RtfReader.h"
#include "ui/ShownText.h"
#include "ui/rtflabel.h"

#include <QBoxLayout>
#include <QFrame>
#include <QHeaderView>
#include <QListWidget>
#include <QComboBox>
#include <QPushButton>

namespace {

const QColor Grey(128, 128, 128);
constexpr qsizetype MaxShownChars = 100;

} // namespace

TPowerPage::TPowerPage(TWizardSession& session, QWidget* parent) : TWizardPage(session, parent)
{
    Build(this);
}

void TPowerPage::Build(QWidget* page)
{
    // A raised panel with the instructions in a light band at its top, the
    // grid and the note below them, indented alike.
    constexpr int Indent = 62;
    auto* body = new QVBoxLayout;
    body->setContentsMargins(4, 0, 12, 16);
    Body()->addLayout(body, 1);
    auto* panel4 = new QFrame(page);
    panel4->setObjectName(QStringLiteral("Panel4"));
    panel4->setFrameStyle(QFrame::Panel | QFrame::Raised);
    body->addWidget(panel4);
    auto* column = new QVBoxLayout(panel4);
    // 2 pixels from the panel's edge, inside its frame.
    const int inside = 2 - panel4->frameWidth();
    column->setContentsMargins(inside, inside, inside, inside);
    column->setSpacing(0);

    auto* panel3 = new QFrame(panel4);
    panel3->setObjectName(QStringLiteral("Panel3"));
    panel3->setAutoFillBackground(true);
    QPalette light = panel3->palette();
    light.setColor(QPalette::Window, QColor(245, 245, 245));
    panel3->setPalette(light);
    column->addWidget(panel3);
    auto* band = new QHBoxLayout(panel3);
    band->setContentsMargins(Indent, 4, 0, 5);

    RTFLabel1 = new TRTFLabel(panel3);
    RTFLabel1->setObjectName(QStringLiteral("RTFLabel1"));
    RTFLabel1->SetTransparent(true);
    RTFLabel1->SetRichText(ProgramText(QStringLiteral("page2_instructions.rtf")));
    // The designed size, or the lines the text needs with the host's fonts
    // and in the interface's language.
    RTFLabel1->setFixedSize(353, qMax(54, RTFLabel1->DocumentHeight(353)));
    band->addWidget(RTFLabel1);
    band->addStretch(1);
    column->addSpacing(23);

    grdChannels = new TEditGrid(panel4);
    grdChannels->setObjectName(QStringLiteral("grdChannels"));
    grdChannels->setAccessibleName(tr("Channel powers"));
    grdChannels->SetCols(TChannelPowerGrid::Cols);
    grdChannels->SetDefaultRowHeight(20);
    grdChannels->SetColumn(1, tr("Channel"), 69, true, QColor(0, 0, 128), TEditGrid::ekText);
    // The session has the formats in English; the list shows them in the
    // interface's language.
    grdChannels->SetColumn(2, tr("Format"), 83, false, Qt::black, TEditGrid::ekPickList,
                           {QStringLiteral("Analog"), QStringLiteral("Digital")}, 1,
                           //: A channel's format
                           {tr("Analog"),
                            //: A channel's format
                            tr("Digital")});
    grdChannels->SetColumn(3, tr("Peak Visual Power(w)"), 125, false, Qt::black, TEditGrid::ekText);
    grdChannels->SetColumn(4, tr("%Aural"), 63, false, Qt::black, TEditGrid::ekSpin, {}, 1);
    grdChannels->SetColumn(5, tr("Digital Average Power(w)"), 135, false, Qt::black, TEditGrid::ekText);
    // The columns and room for the frame and the vertical scroll bar: 492
    // pixels with the designed widths.
    grdChannels->setFixedSize(grdChannels->horizontalHeader()->length() + 17, 119);
    connect(grdChannels, &TEditGrid::CellEdit, this, &TPowerPage::grdChannelsCellEdit);
    // The grid and the note below it, indented alike, at their own widths.
    const auto indented = [column](QWidget* widget) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(Indent - 2, 0, 0, 0);
        row->addWidget(widget);
        row->addStretch(1);
        column->addLayout(row);
    };
    indented(grdChannels);
    column->addSpacing(17);

    RTFLabel2 = new TRTFLabel(panel4);
    RTFLabel2->setObjectName(QStringLiteral("RTFLabel2"));
    RTFLabel2->SetTransparent(true);
    RTFLabel2->SetRichText(ProgramText(QStringLiteral("page2_note.rtf")));
    RTFLabel2->setFixedSize(320, qMax(17, RTFLabel2->DocumentHeight(320)));
    indented(RTFLabel2);
    column->addStretch(1);
}

// Page 2 as the session has it: a row for every chosen channel.
void TPowerPage::ShowSession()
{
    const int rows = FSession.PowerRows().Rows();
    grdChannels->SetRows(rows);
    ShowPowerRows(1, rows);
    // Assistive technology reads each row under its channel (the row
    // headers are not shown).
    QStringList channels;
    for (int r = 1; r <= rows; ++r)
        channels << tr("Channel %1").arg(grdChannels->Cell(1, r).toString());
    grdChannels->setVerticalHeaderLabels(channels);
}

// The grid shows the rows: values, and locked cells read-only and grey.
void TPowerPage::ShowPowerRows(int fromRow, int toRow)
{
    const TChannelPowerGrid& powerRows = FSession.PowerRows();
    for (int r = fromRow; r <= toRow; ++r) {
        for (int c = 1; c <= TChannelPowerGrid::Cols; ++c) {
            const TPowerCell& cell = powerRows.At(c, r);
            // A channel of an overlong table row is shown cut; nothing reads
            // the read-only Channel column back.
            const QVariant shown =
                c == 1 ? QVariant(ShownText(cell.Value.toString(), MaxShownChars)) : cell.Value;
            if (grdChannels->Cell(c, r) != shown)
                grdChannels->SetCell(c, r, shown);
            if (c == 1)
                continue; // the Channel column is read-only as a whole
            grdChannels->SetCellReadOnly(c, r, cell.Locked ? TEditGrid::roOn : TEditGrid::roOff);
            grdChannels->SetCellColor(c, r, cell.Locked ? Grey : grdChannels->palette().color(QPalette::Base));
        }
    }
}

void TPowerPage::grdChannelsCellEdit(int dataCol, int dataRow, bool byUser)
{
    Q_UNUSED(byUser);
    if (dataRow < 1 || dataRow > FSession.PowerRows().Rows() || dataCol < 1 || dataCol > TChannelPowerGrid::Cols)
        return;
    FSession.grdChannelsCellEdit(dataCol, dataRow, grdChannels->Cell(dataCol, dataRow));
    ShowPowerRows(dataRow, dataRow);
    emit Changed();
}
