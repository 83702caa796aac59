// Page 2: the format and transmitter power of every chosen channel.

#include "session/ChannelLogic.h"
#include "pages/PowerPage.h"

#include "ui/EditGrid.h"
#include "ui/RtfReader.h"
#include "ui/ShownText.h"
#include "ui/rtflabel.h"

#include <QFrame>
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
    auto* panel4 = new QFrame(page);
    panel4->setObjectName(QStringLiteral("Panel4"));
    panel4->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel4->setGeometry(4, 0, 609, 333);

    auto* panel3 = new QFrame(panel4);
    panel3->setObjectName(QStringLiteral("Panel3"));
    panel3->setGeometry(2, 2, 605, 63);
    panel3->setAutoFillBackground(true);
    QPalette light = panel3->palette();
    light.setColor(QPalette::Window, QColor(245, 245, 245));
    panel3->setPalette(light);

    RTFLabel1 = new TRTFLabel(panel3);
    RTFLabel1->setObjectName(QStringLiteral("RTFLabel1"));
    RTFLabel1->setGeometry(62, 4, 353, 54);
    RTFLabel1->SetTransparent(true);
    RTFLabel1->SetRichText(ProgramText(QStringLiteral("page2_instructions.rtf")));

    grdChannels = new TEditGrid(panel4);
    grdChannels->setObjectName(QStringLiteral("grdChannels"));
    grdChannels->setGeometry(62, 88, 492, 119);
    grdChannels->setAccessibleName(QStringLiteral("Channel powers"));
    grdChannels->SetCols(TChannelPowerGrid::Cols);
    grdChannels->SetDefaultRowHeight(20);
    grdChannels->SetColumn(1, QStringLiteral("Channel"), 69, true, QColor(0, 0, 128), TEditGrid::ekText);
    grdChannels->SetColumn(2, QStringLiteral("Format"), 83, false, Qt::black, TEditGrid::ekPickList,
                           {QStringLiteral("Analog"), QStringLiteral("Digital")});
    grdChannels->SetColumn(3, QStringLiteral("Peak Visual Power(w)"), 125, false, Qt::black,
                           TEditGrid::ekText);
    grdChannels->SetColumn(4, QStringLiteral("%Aural"), 63, false, Qt::black, TEditGrid::ekSpin, {}, 1);
    grdChannels->SetColumn(5, QStringLiteral("Digital Average Power(w)"), 135, false, Qt::black,
                           TEditGrid::ekText);
    connect(grdChannels, &TEditGrid::CellEdit, this, &TPowerPage::grdChannelsCellEdit);

    RTFLabel2 = new TRTFLabel(panel4);
    RTFLabel2->setObjectName(QStringLiteral("RTFLabel2"));
    RTFLabel2->setGeometry(62, 224, 320, 17);
    RTFLabel2->SetTransparent(true);
    RTFLabel2->SetRichText(ProgramText(QStringLiteral("page2_note.rtf")));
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
        channels << QStringLiteral("Channel %1").arg(grdChannels->Cell(1, r).toString());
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
