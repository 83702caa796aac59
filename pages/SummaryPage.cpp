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
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

const QColor Navy(0, 0, 128);

QLabel* Heading(const QString& text, QWidget* parent, const QRect& place)
{
    auto* label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Navy);
    label->setPalette(palette);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setGeometry(place);
    return label;
}

QLineEdit* Field(const QString& caption, const QString& name, QWidget* parent, int left, int top,
                 int captionWidth, int width)
{
    auto* label = new QLabel(caption, parent);
    label->setGeometry(left, top, captionWidth, 21);
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setGeometry(left + captionWidth, top, width, 21);
    label->setBuddy(edit);
    return edit;
}

// The mark of the beam tilt note; name: what assistive technology reads
// instead of a bare "*".
QLabel* Asterisk(QWidget* parent, const QPoint& at, const QString& name)
{
    auto* star = Heading(QStringLiteral("*"), parent, QRect(at, QSize(12, 20)));
    star->setAccessibleName(name);
    QFont font = star->font();
    font.setPointSize(14);
    star->setFont(font);
    return star;
}

} // namespace

TSummaryPage::TSummaryPage(TWizardSession& session, const TPatternPictures& pictures, QWidget* parent)
    : TWizardPage(session, parent), FPictures(pictures)
{
    Build(this);
}

void TSummaryPage::Build(QWidget* page)
{
    // Left column: part number, specifications, description.
    QLabel* partNumberLabel = Heading(QStringLiteral("QVX Part Number"), page, QRect(10, 8, 110, 21));
    txtPartNumber = new QLineEdit(page);
    txtPartNumber->setObjectName(QStringLiteral("txtPartNumber"));
    txtPartNumber->setReadOnly(true);
    txtPartNumber->setGeometry(122, 8, 198, 21);
    partNumberLabel->setBuddy(txtPartNumber);
    QFont bold = txtPartNumber->font();
    bold.setBold(true);
    txtPartNumber->setFont(bold);
    auto* line1 = new QFrame(page);
    line1->setFrameShape(QFrame::HLine);
    line1->setFrameShadow(QFrame::Sunken);
    line1->setGeometry(10, 34, 310, 4);

    Heading(QStringLiteral("Specifications"), page, QRect(10, 40, 150, 18));
    const int captionWidth = 112;
    const int fieldWidth = 198;
    // Alt+T takes the focus to the field's "..." button (Enter opens the dialog).
    auto* tiltLabel = new QLabel(QStringLiteral("Beam &Tilt"), page);
    tiltLabel->setGeometry(10, 62, captionWidth, 21);
    txtBeamTilt = new TButtonEdit(page);
    txtBeamTilt->setObjectName(QStringLiteral("txtBeamTilt"));
    txtBeamTilt->setGeometry(10 + captionWidth, 62, fieldWidth - 14, 21);
    tiltLabel->setBuddy(txtBeamTilt->Button());
    txtBeamTilt->setAccessibleName(QStringLiteral("Beam Tilt"));
    txtBeamTilt->Button()->setAccessibleName(QStringLiteral("Change Beam Tilt"));
    connect(txtBeamTilt, &TButtonEdit::ButtonClick, this, &TSummaryPage::btnChangeBeamTiltClick);
    Asterisk(page, QPoint(10 + captionWidth + fieldWidth - 11, 62), QStringLiteral("See the beam tilt note below"));
    txtSeries = Field(QStringLiteral("Series"), QStringLiteral("txtSeries"), page, 10, 87, captionWidth,
                      fieldWidth);
    txtPowerHandling = Field(QStringLiteral("Power Handling "), QStringLiteral("txtPowerHandling"), page,
                             10, 112, captionWidth, fieldWidth);
    txtPolarization = Field(QStringLiteral("Polarization"), QStringLiteral("txtPolarization"), page, 10,
                            137, captionWidth, fieldWidth);
    // Its caption is lblPrice, which names it (list or reduced rear price).
    txtPrice = new QLineEdit(page);
    txtPrice->setObjectName(QStringLiteral("txtPrice"));
    txtPrice->setReadOnly(true);
    txtPrice->setGeometry(10 + captionWidth, 162, fieldWidth, 21);
    lblPrice = new QLabel(QStringLiteral(" List Price"), page);
    lblPrice->setObjectName(QStringLiteral("lblPrice"));
    lblPrice->setGeometry(6, 162, captionWidth + 4, 21);
    lblPrice->setBuddy(txtPrice);


    auto* line2 = new QFrame(page);
    line2->setFrameShape(QFrame::HLine);
    line2->setFrameShadow(QFrame::Sunken);
    line2->setGeometry(10, 190, 310, 4);
    QLabel* descriptionLabel = Heading(QStringLiteral("Description"), page, QRect(10, 196, 150, 18));
    memDescription = new QPlainTextEdit(page);
    descriptionLabel->setBuddy(memDescription);
    memDescription->setObjectName(QStringLiteral("memDescription"));
    memDescription->setReadOnly(true);
    memDescription->setGeometry(10, 216, 310, 76);

    // Right column: the chosen pattern.
    const int right = 336;
    Heading(QStringLiteral("Azimuth Pattern"), page, QRect(right, 8, 200, 21));
    txtPatternName2 = Field(QStringLiteral("Pattern Name"), QStringLiteral("txtPatternName2"), page, right,
                            34, 84, 190);
    txtDirectivity2 = Field(QStringLiteral("Directivity"), QStringLiteral("txtDirectivity2"), page, right,
                            59, 84, 190);
    txtDescription2 = Field(QStringLiteral("Description"), QStringLiteral("txtDescription2"), page, right,
                            84, 84, 190);
    auto* panel = new QFrame(page);
    panel->setObjectName(QStringLiteral("pnlAzimuthPattern"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    panel->setGeometry(right + (274 - 135) / 2, 116, 135, 135);
    imgAzimuthPattern = new QLabel(panel);
    imgAzimuthPattern->setObjectName(QStringLiteral("imgAzimuthPattern"));
    imgAzimuthPattern->setGeometry(5, 5, 125, 125);
    imgAzimuthPattern->setAlignment(Qt::AlignCenter);
    imgAzimuthPattern->setAccessibleName(QStringLiteral("Azimuth Pattern"));

    // The beam tilt note at the bottom left.
    Asterisk(page, QPoint(4, 300), QStringLiteral("Beam tilt note"));
    RTFLabel3 = new TRTFLabel(page);
    RTFLabel3->setObjectName(QStringLiteral("RTFLabel3"));
    RTFLabel3->setGeometry(16, 298, 420, 34);
    RTFLabel3->SetTransparent(true);
    RTFLabel3->SetRichText(BeamTiltNoteRtf(ProgramText(QStringLiteral("page5_note.rtf"))));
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
    lblPrice->setText(FSession.SummaryShown() ? texts.PriceLabel : QStringLiteral(" List Price"));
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
