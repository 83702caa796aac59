/*
 * Builds the beam tilt dialog, whose controls are all made in the constructor and then fixed in
 * size. FormCreate selects the first listed tilt, and it runs only once, from the constructor. A
 * dialog that is shown again therefore keeps whatever was chosen before. The caller writes the
 * standard tilt in with SetCurrentBeamTilt, which uses the host's number format. After the dialog
 * closes, the caller reads the choice back as text or as a number. The number is parsed with a
 * decimal point, matching how the items are written.
 */
#include "ui/dlgbeamtilt.h"

#include "ui/ButtonSize.h"
#include "ui/ProgramFont.h"
#include "ui/ProgramAccessibility.h"
#include "ui/ProgramStyle.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
const QColor Navy(0, 0, 128);

// The buddy ties the caption to its control, so the caption names that control for assistive
// technology.
QLabel* NavyLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Navy);
    label->setPalette(p);
    label->setBuddy(buddy);
    return label;
}

} // namespace

TfrmBeamTilt::TfrmBeamTilt(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBeamTilt"));
    setWindowTitle(tr("Change Beam Tilt"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // A window of its own does not take the main window's font: it is set.
    setFont(ProgramFont());
    UseProgramStyle(); // its focus marks
    UseProgramAccessibility(); // the list named by its caption

    txtCurrentBeamTilt = new QLineEdit(this);
    txtCurrentBeamTilt->setObjectName(QStringLiteral("txtCurrentBeamTilt"));
    txtCurrentBeamTilt->setReadOnly(true);
    // Only this box is bold; the captions and the list keep the program font.
    QFont bold = txtCurrentBeamTilt->font();
    bold.setBold(true);
    txtCurrentBeamTilt->setFont(bold);

    cbxNewBeamTilt = new QComboBox(this);
    cbxNewBeamTilt->setObjectName(QStringLiteral("cbxNewBeamTilt"));
    cbxNewBeamTilt->setEditable(false);
    // Every item is written with a decimal point, because NewBeamTilt reads them with the C
    // locale. An item written any other way would read as 0.
    cbxNewBeamTilt->addItems(
        {QStringLiteral("0.25"), QStringLiteral("0.50"), QStringLiteral("0.75"),
         QStringLiteral("1.00"), QStringLiteral("1.25"), QStringLiteral("1.50"),
         QStringLiteral("1.75"), QStringLiteral("2.00"), QStringLiteral("2.25"),
         QStringLiteral("2.50"), QStringLiteral("2.75"), QStringLiteral("3.00")});

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* btnOK = new QPushButton(tr("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // As the default button, OK takes Enter from the list, so choosing a tilt and pressing Enter
    // accepts it.
    btnOK->setDefault(true);
    FitButton(btnOK);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* btnCancel = new QPushButton(tr("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    FitButton(btnCancel);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(4);
    layout->addWidget(NavyLabel(tr("Default Beam Tilt"), txtCurrentBeamTilt, this));
    layout->addWidget(txtCurrentBeamTilt);
    layout->addSpacing(6);
    layout->addWidget(NavyLabel(tr("Select New Beam Tilt"), cbxNewBeamTilt, this));
    layout->addWidget(cbxNewBeamTilt);
    layout->addSpacing(8);
    layout->addWidget(line);
    layout->addSpacing(4);
    layout->addLayout(buttons);
    // The minimum widths are set before the size hint is taken, so the fixed size includes them.
    txtCurrentBeamTilt->setMinimumWidth(180);
    cbxNewBeamTilt->setMinimumWidth(180);
    // A fixed dialog border: the dialog keeps the size its contents need.
    setFixedSize(sizeHint());

    // This runs only here and not on each showing, so a reused dialog opens with its last
    // selection.
    FormCreate();
}

void TfrmBeamTilt::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The list is what the dialog is for: it has the focus each time.
    cbxNewBeamTilt->setFocus(Qt::OtherFocusReason);
}

void TfrmBeamTilt::FormCreate()
{
    cbxNewBeamTilt->setCurrentIndex(0);
}

void TfrmBeamTilt::SetCurrentBeamTilt(double defaultTilt)
{
    // Shortest form up to 15 significant digits, without grouping. So 0.5 shows as "0.5" (or "0,5"
    // where the host uses a decimal comma), 1 as "1", and 1000 as "1000" rather than "1,000".
    QLocale host;
    host.setNumberOptions(QLocale::OmitGroupSeparator);
    txtCurrentBeamTilt->setText(host.toString(defaultTilt, 'g', 15));
}

QString TfrmBeamTilt::NewBeamTiltText() const
{
    return cbxNewBeamTilt->currentText();
}

double TfrmBeamTilt::NewBeamTilt() const
{
    // For example, "0.50" gives 0.5 and "2.25" gives 2.25, whatever the host's settings.
    return QLocale::c().toDouble(NewBeamTiltText());
}
