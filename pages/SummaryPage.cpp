// Page 5: the part number, specifications, price and description, and the
// beam tilt change.

#include "session/PatternLogic.h"
#include "session/SummaryLogic.h"
#include "pages/SummaryPage.h"
#include "pages/PatternPictures.h"

#include "ui/ButtonEdit.h"
#include "ui/MessageBox.h"
#include "ui/RtfReader.h"
#include "ui/dlgbeamtilt.h"
#include "ui/rtflabel.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QToolButton>

#include <utility>

namespace {

const QColor Navy(0, 0, 128);

// Below the beam tilt note: the gap above the separator line of the
// navigation row.
constexpr int BottomMargin = 17;
// The least room between a caption's text and its field.
constexpr int CaptionGap = 4;

QLabel* Heading(const QString& text, QWidget* parent, const QSize& least)
{
    auto* label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Navy);
    label->setPalette(palette);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setMinimumSize(least);
    return label;
}

QLineEdit* ReadOnlyEdit(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setFixedHeight(21);
    return edit;
}

// A caption and its field in a row of the grid: the caption in column
// `column`, the field in the next one.
QLineEdit* Field(const QString& caption, const QString& name, QWidget* parent, QGridLayout* grid, int row,
                 int column)
{
    auto* label = new QLabel(caption, parent);
    label->setContentsMargins(0, 0, CaptionGap, 0);
    QLineEdit* edit = ReadOnlyEdit(name, parent);
    label->setBuddy(edit);
    grid->addWidget(label, row, column);
    grid->addWidget(edit, row, column + 1);
    return edit;
}

// The mark of the beam tilt note; name: what assistive technology reads
// instead of a bare "*".
QLabel* Asterisk(QWidget* parent, const QString& name, int width = 12)
{
    auto* star = Heading(QStringLiteral("*"), parent, QSize(0, 0));
    star->setAccessibleName(name);
    QFont font = star->font();
    font.setPointSize(14);
    star->setFont(font);
    star->setFixedSize(width, 20);
    return star;
}

// A horizontal line between the groups.
QFrame* Line(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedHeight(4);
    return line;
}


} // namespace

TSummaryPage::TSummaryPage(TWizardSession& session, const TPatternPictures& pictures, QWidget* parent)
    : TWizardPage(session, parent), FPictures(pictures)
{
    Build(this);
}

void TSummaryPage::Build(QWidget* page)
{
    // Laid out for the English texts as in the 625 x 448 window; a longer
    // caption widens its column and the page asks for the room.
    auto* root = new QVBoxLayout;
    root->setContentsMargins(4, 8, 15, BottomMargin);
    Body()->addLayout(root, 1);
    root->setSpacing(0);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(0);
    root->addLayout(columns);

    // Left column: part number, specifications, description. Its grid rows
    // alternate with empty rows that are the gaps between them. Column 0 is
    // the few pixels by which the price's caption (which starts with a
    // space) stands left of the others.
    auto* left = new QGridLayout;
    left->setContentsMargins(2, 0, 0, 0);
    left->setSpacing(0);
    left->setColumnMinimumWidth(0, 4);
    left->setColumnMinimumWidth(1, 112);
    left->setColumnMinimumWidth(2, 198);
    left->setColumnStretch(2, 1);
    columns->addLayout(left);
    const std::pair<int, int> gaps[] = {{1, 5}, {3, 2}, {5, 4},  {7, 4},  {9, 4},
                                        {11, 4}, {13, 4}, {15, 7}, {17, 2}, {19, 2}};
    for (const auto& [row, gap] : gaps)
        left->setRowMinimumHeight(row, gap);

    QLabel* partNumberLabel = Heading(tr("QVX Part Number"), page, QSize(0, 21));
    partNumberLabel->setContentsMargins(0, 0, CaptionGap, 0);
    left->addWidget(partNumberLabel, 0, 1);
    txtPartNumber = ReadOnlyEdit(QStringLiteral("txtPartNumber"), page);
    left->addWidget(txtPartNumber, 0, 2);
    partNumberLabel->setBuddy(txtPartNumber);
    QFont bold = txtPartNumber->font();
    bold.setBold(true);
    txtPartNumber->setFont(bold);
    left->addWidget(Line(page), 2, 1, 1, 2);

    left->addWidget(Heading(tr("Specifications"), page, QSize(150, 18)), 4, 1, 1, 2, Qt::AlignLeft);
    // Alt+T takes the focus to the field's "..." button (Enter opens the dialog).
    auto* tiltLabel = new QLabel(tr("Beam &Tilt"), page);
    tiltLabel->setContentsMargins(0, 0, CaptionGap, 0);
    left->addWidget(tiltLabel, 6, 1);
    txtBeamTilt = new TButtonEdit(page);
    txtBeamTilt->setObjectName(QStringLiteral("txtBeamTilt"));
    txtBeamTilt->setFixedHeight(21);
    tiltLabel->setBuddy(txtBeamTilt->Button());
    txtBeamTilt->setAccessibleName(tr("Beam Tilt"));
    txtBeamTilt->Button()->setAccessibleName(tr("Change Beam Tilt"));
    connect(txtBeamTilt, &TButtonEdit::ButtonClick, this, &TSummaryPage::btnChangeBeamTiltClick);
    auto* tiltRow = new QHBoxLayout;
    tiltRow->setSpacing(3);
    tiltRow->addWidget(txtBeamTilt, 1);
    // 11 pixels (the glyph's own width) leaves the field the column's width
    // less 14.
    tiltRow->addWidget(Asterisk(page, tr("See the beam tilt note below"), 11));
    left->addLayout(tiltRow, 6, 2);
    txtSeries = Field(tr("Series"), QStringLiteral("txtSeries"), page, left, 8, 1);
    txtPowerHandling = Field(tr("Power Handling "), QStringLiteral("txtPowerHandling"), page, left, 10, 1);
    txtPolarization = Field(tr("Polarization"), QStringLiteral("txtPolarization"), page, left, 12, 1);
    // Its caption is lblPrice, which names it (list or reduced rear price).
    txtPrice = ReadOnlyEdit(QStringLiteral("txtPrice"), page);
    left->addWidget(txtPrice, 14, 2);
    lblPrice = new QLabel(ShownPriceLabel(QStringLiteral(" List Price")), page);
    lblPrice->setObjectName(QStringLiteral("lblPrice"));
    lblPrice->setContentsMargins(0, 0, CaptionGap, 0);
    lblPrice->setBuddy(txtPrice);
    // The session names the price later: the caption keeps room for either
    // of its names, so that the column does not change under the user.
    int priceWidth = lblPrice->sizeHint().width();
    for (const QString& pattern : {QString(), QStringLiteral("R")}) {
        TAntennaDefinition def;
        def.Pattern.Name = pattern;
        lblPrice->setText(ShownPriceLabel(PriceLabelFor(def)));
        priceWidth = qMax(priceWidth, lblPrice->sizeHint().width());
    }
    lblPrice->setText(ShownPriceLabel(QStringLiteral(" List Price")));
    lblPrice->setMinimumWidth(priceWidth);
    left->addWidget(lblPrice, 14, 0, 1, 2);

    left->addWidget(Line(page), 16, 1, 1, 2);
    QLabel* descriptionLabel = Heading(tr("Description"), page, QSize(150, 18));
    left->addWidget(descriptionLabel, 18, 1, 1, 2, Qt::AlignLeft);
    memDescription = new QPlainTextEdit(page);
    descriptionLabel->setBuddy(memDescription);
    memDescription->setObjectName(QStringLiteral("memDescription"));
    memDescription->setReadOnly(true);
    memDescription->setFixedHeight(76);
    left->addWidget(memDescription, 20, 1, 1, 2);

    // Right column: the chosen pattern.
    columns->addSpacing(16);
    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    columns->addLayout(right);
    columns->addStretch(1);
    right->addWidget(Heading(tr("Azimuth Pattern"), page, QSize(200, 21)), 0, Qt::AlignLeft);
    right->addSpacing(5);
    auto* pattern = new QGridLayout;
    pattern->setHorizontalSpacing(0);
    pattern->setVerticalSpacing(4);
    pattern->setColumnMinimumWidth(0, 84);
    pattern->setColumnMinimumWidth(1, 190);
    pattern->setColumnStretch(1, 1);
    right->addLayout(pattern);
    txtPatternName2 = Field(tr("Pattern Name"), QStringLiteral("txtPatternName2"), page, pattern, 0, 0);
    txtDirectivity2 = Field(tr("Directivity"), QStringLiteral("txtDirectivity2"), page, pattern, 1, 0);
    txtDescription2 = Field(tr("Description"), QStringLiteral("txtDescription2"), page, pattern, 2, 0);
    right->addSpacing(11);
    auto* panel = new QFrame(page);
    panel->setObjectName(QStringLiteral("pnlAzimuthPattern"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    panel->setFixedSize(135, 135); // the picture and a 5 pixel border
    right->addWidget(panel, 0, Qt::AlignHCenter);
    right->addStretch(1);
    imgAzimuthPattern = new QLabel(panel);
    imgAzimuthPattern->setObjectName(QStringLiteral("imgAzimuthPattern"));
    imgAzimuthPattern->setGeometry(5, 5, 125, 125);
    imgAzimuthPattern->setAlignment(Qt::AlignCenter);
    imgAzimuthPattern->setAccessibleName(tr("Azimuth Pattern"));

    // The beam tilt note at the bottom left, its mark two pixels lower.
    root->addSpacing(6);
    auto* note = new QHBoxLayout;
    note->setSpacing(0);
    root->addLayout(note);
    root->addStretch(1);
    auto* mark = new QVBoxLayout;
    mark->setSpacing(0);
    mark->addSpacing(2);
    mark->addWidget(Asterisk(page, tr("Beam tilt note")));
    mark->addStretch(1);
    note->addLayout(mark);
    RTFLabel3 = new TRTFLabel(page);
    RTFLabel3->setObjectName(QStringLiteral("RTFLabel3"));
    RTFLabel3->SetTransparent(true);
    const QByteArray rtf = BeamTiltNoteRtf(ProgramText(QStringLiteral("page5_note.rtf")));
    RTFLabel3->SetRichText(rtf);
    // Two lines in English; a longer text gets the lines it needs.
    constexpr int NoteWidth = 420;
    RTFLabel3->setMinimumWidth(NoteWidth);
    RTFLabel3->setFixedHeight(qMax(34, RTFLabel3->DocumentHeight(NoteWidth)));
    note->addWidget(RTFLabel3);
    note->addStretch(1);
}

// Page 5 as the session has it: every text from the one function that also
// gives the specification sheet and the copy commands theirs.
void TSummaryPage::ShowSession()
{
    const TSummaryTexts& texts = FSession.Summary();
    txtBeamTilt->setText(texts.BeamTilt);
    txtSeries->setText(texts.Series);
    txtPolarization->setText(texts.Polarization);
    txtPowerHandling->setText(texts.PowerHandling);
    txtPartNumber->setText(texts.PartNumber);
    txtPrice->setText(texts.Price);
    lblPrice->setText(FSession.SummaryShown() ? texts.ShownPriceLabel : ShownPriceLabel(QStringLiteral(" List Price")));
    txtDirectivity2->setText(texts.Directivity);
    txtDescription2->setText(texts.PatternDescription);
    txtPatternName2->setText(texts.PatternName);
    memDescription->setPlainText(texts.Description);
    if (FSession.SummaryShown())
        imgAzimuthPattern->setPixmap(FPictures.Picture(texts.PatternName));
    else
        imgAzimuthPattern->clear();
}

void TSummaryPage::btnChangeBeamTiltClick()
{
    RunHandler([this] {
        if (FSession.BeamTiltIsFixed()) {
            TMessageBox::Information(BeamTiltFixedText());
            return;
        }
        if (!FBeamTilt)
            return;
        FBeamTilt->SetCurrentBeamTilt(FSession.AntennaDefinition().DefaultBeamTilt);
        if (FBeamTilt->exec() != QDialog::Accepted)
            return;
        ApplyBeamTilt(FBeamTilt->NewBeamTilt());
    });
}

// A new beam tilt, as the dialog chose it: the field, the part number, the
// description and the price follow.
void TSummaryPage::ApplyBeamTilt(double tilt)
{
    FSession.ApplyBeamTilt(tilt);
    ShowSession();
}
