/*
 * Declares page 4's class: ShowSession refills the icon list and the count from the session, and a
 * change of selection goes to the session before the pattern's details are shown again. The
 * pictures come from a TPatternPictures held by reference.
 */
#pragma once

// Page 4: the azimuth patterns allowed for the chosen antenna.

#include "pages/WizardPage.h"

class QLabel;
class QLineEdit;
class QListWidget;
class TPatternPictures;

class TPatternPage : public TWizardPage
{
    Q_OBJECT

public:
    TPatternPage(TWizardSession& session, const TPatternPictures& pictures, QWidget* parent);
    void ShowSession() override;

private:
    void Build(QWidget* page);
    void ShowPatternDetails();
    void lvPatternsSelectItem();

    const TPatternPictures& FPictures;
    QListWidget* lvPatterns = nullptr;
    QLabel* lblAvailablePatterns = nullptr;
    QLineEdit* txtPatternName = nullptr;
    QLineEdit* txtDirectivity = nullptr;
    QLineEdit* txtDescription = nullptr;
    QLabel* imgSelected = nullptr;
};
