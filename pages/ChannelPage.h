/*
 * Declares the wizard page that holds a market radio group, a selection-type radio group and,
 * stacked in FChoice, either a channel list or a pair of begin and end frequency combo boxes, with
 * a text box for the range. ShowSession overrides the base page to show the shared session's
 * state, and the private handlers answer clicks and changes on those widgets.
 */
#pragma once

// Page 1: the market, and the channels or the frequency range the antenna
// must carry, within 30 MHz.

#include "pages/WizardPage.h"

#include <optional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QStackedLayout;
class QTextEdit;
class TMPLabel;

class TChannelPage : public TWizardPage
{
    Q_OBJECT

public:
    TChannelPage(TWizardSession& session, QWidget* parent);
    void ShowSession() override;

private:
    void Build(QWidget* page);
    void ShowChannelLists();
    void ShowSelectionType();
    void ShowRange(const TRangeMessage& message);
    std::optional<QString> ChosenText(const QComboBox* list) const;
    void rgMarketClick(int index);
    void rgSelectionTypeClick(int index);
    void lbxChannelsClickCheck(QListWidgetItem* item);
    void cbxFrequencyChange();

    QGroupBox* rgMarket = nullptr;
    QButtonGroup* FMarketButtons = nullptr;
    QGroupBox* rgSelectionType = nullptr;
    QButtonGroup* FSelectionTypeButtons = nullptr;
    QStackedLayout* FChoice = nullptr; // pnlChannels or pnlFrequency in front
    QGroupBox* pnlChannels = nullptr;
    QListWidget* lbxChannels = nullptr;
    QGroupBox* pnlFrequency = nullptr;
    QComboBox* cbxBegFrequency = nullptr;
    QComboBox* cbxEndFrequency = nullptr;
    TMPLabel* MPLabel1 = nullptr;
    QTextEdit* lblRange = nullptr;
};
