#pragma once

// A page of the wizard as a view of the session: it shows what the session
// has for its page and hands the user's edits on this page to the session.
// The main window makes one of each and puts the navigation buttons on it.

#include "session/WizardSession.h"

#include <QWidget>

class QPushButton;

class TWizardPage : public QWidget
{
    Q_OBJECT

public:
    TWizardPage(TWizardSession& session, QWidget* parent) : QWidget(parent), FSession(session) {}

    // Everything of the page as the session has it now.
    virtual void ShowSession() = 0;

    // The page's Back and Next (Finish) buttons, which the main window makes.
    void SetNavigationButtons(QPushButton* back, QPushButton* next)
    {
        FBack = back;
        FNext = next;
    }

signals:
    // The user changed something on the page: the main window brings its
    // navigation (the Next buttons, the caption strip, the menus) up to date.
    void Changed();

protected:
    TWizardSession& FSession;
    QPushButton* FBack = nullptr;
    QPushButton* FNext = nullptr;
};
