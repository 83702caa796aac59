/*
 * Declares page 2's class: ShowSession sizes the grid to the session's power rows and fills them,
 * and each cell edit goes to the session before only that row is shown again.
 */
#pragma once

// Page 2: the format and transmitter power of every chosen channel.

#include "pages/WizardPage.h"

class TEditGrid;
class TRTFLabel;

class TPowerPage : public TWizardPage
{
    Q_OBJECT

public:
    TPowerPage(TWizardSession& session, QWidget* parent);
    void ShowSession() override;

private:
    void Build(QWidget* page);
    void ShowPowerRows(int fromRow, int toRow);
    void grdChannelsCellEdit(int dataCol, int dataRow, bool byUser);

    TRTFLabel* RTFLabel1 = nullptr;
    TEditGrid* grdChannels = nullptr;
    TRTFLabel* RTFLabel2 = nullptr;
};
