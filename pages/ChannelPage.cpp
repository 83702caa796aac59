// Page 1: the market, and the channels or the frequency range the antenna
// must carry, within 30 MHz.

#include "session/ChannelLogic.h"
#include "pages/ChannelPage.h"

#include "ui/EditGrid.h"
#include "ui/AccessibleItemView.h"
#include "ui/MPLabel.h"
#include "ui/ProgramAccessibility.h"
#include "ui/ShownText.h"
#include "ui/MessageBox.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

QColor RangeColour(TRangeColour colour)
{
    switch (colour) {
    case TRangeColour::Blue:
        return QColor(0, 0, 255);
    case TRangeColour::Red:
        return QColor(200, 0, 0); // a darker red: 6:1 on white for the small text
    default:
        return QColor(0, 0, 128);
    }
}

// A row of a channel table this long cannot be a channel, and laying out all
// of its text would stall the lists on every click: they show it cut. What
// the range checks read stays as the table gives it.
constexpr qsizetype MaxShownChars = 100;

QButtonGroup* RadioGroup(QGroupBox* box, const QStringList& items)
{
    auto* group = new QButtonGroup(box);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(12, 6, 8, 6);
    layout->setSpacing(2);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], box);
        button->setObjectName(box->objectName() + QStringLiteral("Item%1").arg(i));
        group->addButton(button, i);
        layout->addWidget(button);
    }
    group->button(0)->setChecked(true);
    return group;
}

// A tick set or cleared in a list, told to assistive technology.
void AnnounceCheck(QListWidget* list, QListWidgetItem* item)
{
    if (!QAccessible::isActive() || !item)
        return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
    QAccessibleTableInterface* table = iface ? iface->tableInterface() : nullptr;
    QAccessibleInterface* cell = table ? table->cellAt(list->row(item), 0) : nullptr;
    if (!cell)
        return;
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent event(cell, checked);
    QAccessible::updateAccessibility(&event);
}

// Why Next is unavailable, for assistive technology: the description of the
// disabled button follows the range message.
QString NextDescription(const TRangeMessage& message)
{
    switch (message.Colour) {
    case TRangeColour::Blue:
        return QString();
    case TRangeColour::Red:
        return TChannelPage::tr("Next is unavailable: the range is wider than 30 MHz");
    default:
        return TChannelPage::tr("Next is unavailable: no range has been selected");
    }
}

} // namespace

TChannelPage::TChannelPage(TWizardSession& session, QWidget* parent) : TWizardPage(session, parent)
{
    Build(this);
}

void TChannelPage::Build(QWidget* page)
{
    // Three columns: the market and the way of choosing; the channel list or
    // the frequency lists; the range. Each as wide as designed, or as its
    // texts need.
    auto* columns = new QGridLayout;
    columns->setContentsMargins(12, 10, 13, 9);
    columns->setHorizontalSpacing(12);
    columns->setVerticalSpacing(0);
    columns->setColumnMinimumWidth(0, 190);
    columns->setColumnMinimumWidth(1, 196);
    columns->setColumnMinimumWidth(2, 190);
    columns->setColumnStretch(1, 1);
    Body()->addLayout(columns, 1);
    auto* left = new QVBoxLayout;
    left->setSpacing(10);
    columns->addLayout(left, 0, 0);

    rgMarket = new QGroupBox(tr(" Select Broadcast Market "), page);
    rgMarket->setObjectName(QStringLiteral("rgMarket"));
    rgMarket->setMinimumHeight(96);
    FMarketButtons = RadioGroup(rgMarket, {tr("US (6 MHz ea.)"), tr("Europe (8 MHz ea.)"),
                                           tr("Australia (7 MHz ea.)")});
    left->addWidget(rgMarket);
    connect(FMarketButtons, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            rgMarketClick(id);
    });

    rgSelectionType = new QGroupBox(tr(" Channel Selection Type "), page);
    rgSelectionType->setObjectName(QStringLiteral("rgSelectionType"));
    rgSelectionType->setMinimumHeight(74);
    FSelectionTypeButtons = RadioGroup(rgSelectionType, {tr("Choose by Channel(s)"), tr("Choose by Frequency")});
    left->addWidget(rgSelectionType);
    left->addStretch(1);
    connect(FSelectionTypeButtons, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            rgSelectionTypeClick(id);
    });

    // The two ways of choosing stand in the same place; the chosen one is in
    // front. The lists take the width the column has: their items are data.
    FChoice = new QStackedLayout;
    columns->addLayout(FChoice, 0, 1);
    pnlChannels = new QGroupBox(tr(" Select Channels "), page);
    pnlChannels->setObjectName(QStringLiteral("pnlChannels"));
    auto* channelsLayout = new QVBoxLayout(pnlChannels);
    channelsLayout->setContentsMargins(8, 6, 8, 8);
    lbxChannels = new QListWidget(pnlChannels);
    MarkAsCheckList(lbxChannels); // each channel a check box, ticked or not
    lbxChannels->setObjectName(QStringLiteral("lbxChannels"));
    lbxChannels->setAccessibleName(tr("Select Channels"));
    lbxChannels->setItemDelegate(new TFocusFrameDelegate(lbxChannels));
    lbxChannels->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    channelsLayout->addWidget(lbxChannels);
    FChoice->addWidget(pnlChannels);
    connect(lbxChannels, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        AnnounceCheck(lbxChannels, item);
        lbxChannelsClickCheck(item);
    });

    pnlFrequency = new QGroupBox(tr(" Select Frequencys "), page);
    pnlFrequency->setObjectName(QStringLiteral("pnlFrequency"));
    auto* frequencyLayout = new QVBoxLayout(pnlFrequency);
    frequencyLayout->setContentsMargins(12, 10, 12, 8);
    auto* begLabel = new QLabel(tr("Beginning Frequency"), pnlFrequency);
    cbxBegFrequency = new QComboBox(pnlFrequency);
    cbxBegFrequency->setObjectName(QStringLiteral("cbxBegFrequency"));
    begLabel->setBuddy(cbxBegFrequency);
    auto* endLabel = new QLabel(tr("Ending Frequency"), pnlFrequency);
    cbxEndFrequency = new QComboBox(pnlFrequency);
    cbxEndFrequency->setObjectName(QStringLiteral("cbxEndFrequency"));
    endLabel->setBuddy(cbxEndFrequency);
    for (QComboBox* list : {cbxBegFrequency, cbxEndFrequency}) {
        // A list of about twelve entries with a scroll bar, never a menu as
        // tall as the screen, whatever the style.
        list->setMaxVisibleItems(12);
        list->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
        list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        connect(list, &QComboBox::activated, this, [this] { cbxFrequencyChange(); });
    }
    frequencyLayout->addWidget(begLabel);
    frequencyLayout->addWidget(cbxBegFrequency);
    frequencyLayout->addSpacing(12);
    frequencyLayout->addWidget(endLabel);
    frequencyLayout->addWidget(cbxEndFrequency);
    frequencyLayout->addStretch(1);
    FChoice->addWidget(pnlFrequency);

    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    columns->addLayout(right, 0, 2);
    right->addSpacing(6);
    MPLabel1 = new TMPLabel(page);
    MPLabel1->setObjectName(QStringLiteral("MPLabel1"));
    MPLabel1->setText(tr(" Max Range = 30 MHz"));
    MPLabel1->setFixedHeight(24);
    MPLabel1->setAutoFillBackground(true);
    QPalette grey = MPLabel1->palette();
    grey.setColor(QPalette::Window, QColor(105, 105, 105)); // white on it: 5.5:1
    grey.setColor(QPalette::WindowText, Qt::white);
    MPLabel1->setPalette(grey);
    QFont bold = MPLabel1->font();
    bold.setBold(true);
    MPLabel1->setFont(bold);
    right->addWidget(MPLabel1);
    right->addSpacing(10);

    // The range box: rich text the user cannot edit, on a raised panel, as
    // wide as the strip above it.
    auto* panel1 = new QFrame(page);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel1->setFixedHeight(110);
    panel1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* panelLayout = new QVBoxLayout(panel1);
    panelLayout->setContentsMargins(3, 3, 3, 3);
    lblRange = new QTextEdit(panel1);
    MarkAsStatus(lblRange); // before any change would ask for its interface
    lblRange->setObjectName(QStringLiteral("lblRange"));
    lblRange->setReadOnly(true);
    lblRange->setTextInteractionFlags(Qt::NoTextInteraction);
    lblRange->setFocusPolicy(Qt::NoFocus);
    lblRange->setFrameShape(QFrame::NoFrame);
    lblRange->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lblRange->viewport()->setCursor(Qt::ArrowCursor);
    // Read as a status line: its name is the message, and each new message
    // is announced.
    lblRange->setAccessibleDescription(MPLabel1->text().trimmed());
    panelLayout->addWidget(lblRange);
    right->addWidget(panel1);
    right->addStretch(1);
    ShowRange(StartRangeMessage());
}

void TChannelPage::ShowRange(const TRangeMessage& message)
{
    const bool changed = lblRange->toPlainText() != message.Text;
    lblRange->clear();
    lblRange->setTextColor(RangeColour(message.Colour));
    lblRange->setPlainText(QString());
    lblRange->insertPlainText(message.Text);
    if (changed)
        AnnounceStatus(lblRange, message.Text);
    if (FNext && FNext->accessibleDescription() != NextDescription(message))
        FNext->setAccessibleDescription(NextDescription(message));
}

// Page 1 as the session has it: the market and the way of choosing, the
// lists with what is ticked and chosen, the range box.
void TChannelPage::ShowSession()
{
    {
        const QSignalBlocker quietMarket(FMarketButtons);
        const QSignalBlocker quietType(FSelectionTypeButtons);
        if (QAbstractButton* market = FMarketButtons->button(FSession.Market()))
            market->setChecked(true);
        if (QAbstractButton* type = FSelectionTypeButtons->button(FSession.SelectionType()))
            type->setChecked(true);
    }
    ShowSelectionType();
    ShowChannelLists();
    ShowRange(FSession.RangeMessage());
}

void TChannelPage::ShowSelectionType()
{
    FChoice->setCurrentWidget(FSession.SelectionType() == 0 ? pnlChannels : pnlFrequency);
}

void TChannelPage::ShowChannelLists()
{
    const QStringList items = ChannelListItems(FSession.ChannelTable());
    const QList<bool>& checks = FSession.ChannelChecks();
    {
        const QSignalBlocker quiet(lbxChannels);
        lbxChannels->setUpdatesEnabled(false);
        lbxChannels->clear();
        for (qsizetype i = 0; i < items.size(); ++i) {
            auto* item = new QListWidgetItem(ShownText(items[i], MaxShownChars), lbxChannels);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(i < checks.size() && checks[i] ? Qt::Checked : Qt::Unchecked);
        }
        lbxChannels->setUpdatesEnabled(true);
    }
    const QSignalBlocker quietBeg(cbxBegFrequency);
    const QSignalBlocker quietEnd(cbxEndFrequency);
    // Each entry keeps the whole text for the range checks.
    const auto fill = [](QComboBox* list, const QStringList& texts, const std::optional<QString>& chosen) {
        list->clear();
        for (const QString& text : texts)
            list->addItem(ShownText(text, MaxShownChars), text);
        list->setCurrentIndex(chosen ? list->findData(*chosen) : -1);
    };
    fill(cbxBegFrequency, FSession.FrequencyLists().Beginning, FSession.BeginFrequency());
    fill(cbxEndFrequency, FSession.FrequencyLists().Ending, FSession.EndFrequency());
}

void TChannelPage::rgMarketClick(int index)
{
    RunHandler([this, index] {
        FSession.rgMarketClick(quint8(index));
        ShowChannelLists();
    });
    ShowRange(FSession.RangeMessage());
    emit Changed();
}

void TChannelPage::rgSelectionTypeClick(int index)
{
    RunHandler([this, index] {
        const QString information = FSession.rgSelectionTypeClick(quint8(index));
        ShowSelectionType();
        if (!information.isEmpty())
            TMessageBox::Information(information);
    });
    ShowSelectionType();
    ShowRange(FSession.RangeMessage());
    emit Changed();
}

void TChannelPage::lbxChannelsClickCheck(QListWidgetItem* item)
{
    RunHandler([this, item] {
        FSession.lbxChannelsClickCheck(lbxChannels->row(item), item->checkState() == Qt::Checked);
    });
    ShowRange(FSession.RangeMessage());
    emit Changed();
}

void TChannelPage::cbxFrequencyChange()
{
    RunHandler([this] {
        const QString information =
            FSession.cbxFrequencyChange(ChosenText(cbxBegFrequency), ChosenText(cbxEndFrequency));
        if (!information.isEmpty())
            TMessageBox::Information(information);
    });
    ShowRange(FSession.RangeMessage());
    emit Changed();
}

std::optional<QString> TChannelPage::ChosenText(const QComboBox* list) const
{
    if (list->currentIndex() < 0)
        return std::nullopt;
    return list->currentData().toString();
}
