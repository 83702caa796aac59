#pragma once

// Page 5: the part number, specifications, price and description, and the
// beam tilt change.

#include "pages/WizardPage.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TButtonEdit;
class TPatternPictures;
class TRTFLabel;
class TfrmBeamTilt;

class TSummaryPage : public TWizardPage
{
    Q_OBJECT

public:
    TSummaryPage(TWizardSession& session, const TPatternPictures& pictures, QWidget* parent);
    void ShowSession() override;
    // The beam tilt dialog, created once at start-up and reused (not owned).
    void SetBeamTiltDialog(TfrmBeamTilt* dialog) { FBeamTilt = dialog; }

private:
    void Build(QWidget* page);
    void btnChangeBeamTiltClick();
    void ApplyBeamTilt(double tilt);

    const TPatternPictures& FPictures;
    TfrmBeamTilt* FBeamTilt = nullptr;
    QLineEdit* txtPartNumber = nullptr;
    TButtonEdit* txtBeamTilt = nullptr;
    QLineEdit* txtSeries = nullptr;
    QLineEdit* txtPowerHandling = nullptr;
    QLineEdit* txtPolarization = nullptr;
    QLabel* lblPrice = nullptr;
    QLineEdit* txtPrice = nullptr;
    QPlainTextEdit* memDescription = nullptr;
    QLineEdit* txtPatternName2 = nullptr;
    QLineEdit* txtDirectivity2 = nullptr;
    QLineEdit* txtDescription2 = nullptr;
    QLabel* imgAzimuthPattern = nullptr;
    TRTFLabel* RTFLabel3 = nullptr;
};
