#pragma once

// A page of the wizard as a view of the session: it shows what the session
// has for its page and hands the user's edits on this page to the session.
// The main window makes one of each and puts the navigation buttons on it.

#include "session/WizardSession.h"

#include <QBoxLayout>
#include <QFrame>
#include <QPushButton>
#include <QWidget>

class TWizardPage : public QWidget
{
    Q_OBJECT

public:
    // The page is a column: its own controls (Body), a separator line and
    // the row of the navigation buttons at the bottom. Laid out, so that
    // longer texts of another language widen their controls.
    TWizardPage(TWizardSession& session, QWidget* parent)
        : QWidget(parent), FSession(session), FColumn(new QVBoxLayout(this)), FBody(new QVBoxLayout),
          FLineRow(new QHBoxLayout), FNavigationRow(new QHBoxLayout)
    {
        FColumn->setContentsMargins(0, 0, 0, 9);
        FColumn->setSpacing(0);
        FBody->setContentsMargins(0, 0, 0, 0);
        FBody->setSpacing(0);
        FColumn->addLayout(FBody, 1);
        FLineRow->setContentsMargins(4, 0, 4, 0);
        FColumn->addLayout(FLineRow);
        FColumn->addSpacing(6);
        FNavigationRow->setContentsMargins(8, 0, 21, 0);
        FNavigationRow->setSpacing(0);
        FColumn->addLayout(FNavigationRow);
    }

    // Everything of the page as the session has it now.
    virtual void ShowSession() = 0;

    // The separator line and the page's Back and Next (Finish) buttons,
    // which the main window makes: the buttons at the right end of the
    // navigation row, after what the page put there.
    void SetNavigationButtons(QFrame* line, QPushButton* back, QPushButton* next)
    {
        FBack = back;
        FNext = next;
        if (FBody->isEmpty())
            FBody->addStretch(1); // the line and the buttons at the bottom all the same
        FLineRow->addWidget(line);
        FNavigationRow->addSpacing(7);
        FNavigationRow->addStretch(1);
        FNavigationRow->addWidget(back);
        FNavigationRow->addSpacing(5);
        FNavigationRow->addWidget(next);
    }

signals:
    // The user changed something on the page: the main window brings its
    // navigation (the Next buttons, the caption strip, the menus) up to date.
    void Changed();

protected:
    // Where the page lays out its own controls, above the separator line.
    QVBoxLayout* Body() const { return FBody; }
    // The row of the navigation buttons: a page may put controls at its
    // left end (from x = 8).
    QHBoxLayout* NavigationRow() const { return FNavigationRow; }

    TWizardSession& FSession;
    QPushButton* FBack = nullptr;
    QPushButton* FNext = nullptr;

private:
    QVBoxLayout* FColumn;
    QVBoxLayout* FBody;
    QHBoxLayout* FLineRow;
    QHBoxLayout* FNavigationRow;
};
