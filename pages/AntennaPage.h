#pragma once

// Page 3: the antennas whose rating covers the combined peak power.

#include "pages/WizardPage.h"

class QCheckBox;
class QLabel;
class QPainter;
class QRect;
class TImpGrid;
struct TCellState;

class TAntennaPage : public TWizardPage
{
    Q_OBJECT

public:
    TAntennaPage(TWizardSession& session, QWidget* parent);
    void ShowSession() override;
    // The grid's fixed column and heading as the window's creation leaves
    // them.
    void FitGrid();

private:
    void Build(QWidget* page);
    void ShowUncarriedAntennas(int firstRow);
    void grdAntennasDrawCell(QPainter* canvas, const QRect& rect, int col, int row, const TCellState& state);

    QLabel* lblAvailableAntennas = nullptr;
    TImpGrid* grdAntennas = nullptr;
    QLabel* lblCombinedPower = nullptr;
    QCheckBox* chkShowUncarried = nullptr;
    bool FShowingSession = false; // the grid is being filled from the session
};
