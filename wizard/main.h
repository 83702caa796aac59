#pragma once

// The main window: five wizard pages without tabs, driven by Next and Back.

#include "pages/PatternPictures.h"
#include "session/WizardSession.h"

#include <QDate>
#include <QMainWindow>

#include <array>

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QStackedWidget;
class TAntennaPage;
class TChannelPage;
class TPatternPage;
class TPowerPage;
class TSummaryPage;
class TWizardPage;
class TfrmBeamTilt;
struct TConfiguration;
struct TSheetRecord;

// The main window is the shell: the menus, the caption strip, the pages
// (views of the session, pages/) and the navigation between them, and what
// happens on closing.
class TfrmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // What the window shows: the tables as read, the user's choices and all
    // that the pages derive from them.
    const TWizardSession& Session() const { return FSession; }
    const TNavigation& Navigation() const { return FSession.Navigation(); }
    const TChannelPowerGrid& PowerRows() const { return FSession.PowerRows(); }
    // The user's choices as far as the pages' Next buttons took them.
    TWizardChoices Choices() const { return FSession.Choices(); }
    // Opens a configuration file: the wizard replays its choices on the
    // current data tables and stops, with a message, at the first step they
    // no longer allow. False when the file could not be read or the replay
    // stopped short; a bad file leaves the wizard as it was.
    bool OpenConfigurationFile(const QString& path);
    // Several files at once (the command line, a drop): the first is opened
    // as above, and a message names the others as not opened. False as
    // above for the first.
    bool OpenConfigurationFiles(const QStringList& paths);
    // The beam tilt dialog, created once at start-up and reused (not owned).
    void SetBeamTiltDialog(TfrmBeamTilt* dialog);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Shell.
    void FormCreate();
    bool FormClose();
    void BuildFrame();
    TWizardPage* BuildPage(int page);
    void AddNavigationButtons(TWizardPage* page, const QString& backName, const QString& nextName,
                              const QString& nextCaption);
    void SyncNavigation();
    void FitSize();
    // Every page as the session has it (after a configuration was opened).
    void ShowSession();
    void Exit1Click();
    void About2Click();

    // Next and Back.
    void btnNextToSecondPageClick();
    void btnNextToThirdPageClick();
    void btnNextToFourthPageClick();
    void btnNextToFifthPageClick();
    void btnNextToSixthPageClick();
    void BackClick();

    // Configurations.
    void BuildConfigurationMenu(QMenu* file);
    void FillRecentConfigurations();
    void RememberConfiguration(const QString& path);
    void UpdateConfigurationActions();
    void SaveConfigurationClick();
    void OpenConfigurationClick();
    void OpenRecentConfiguration(const QString& path);
    bool OpenLoadedConfiguration(const QString& path, const TConfiguration& configuration);
    bool ReplayConfiguration(const TConfiguration& configuration, const QString& name);

    // The specification sheet and the copy commands (sheet.cpp).
    void BuildSheetMenus(QMenuBar* menu, QMenu* file);
    void UpdateSheetActions();
    void RememberPriceImport(const QString& priceList);
    TSheetRecord SheetRecord() const;
    void ExportSpecificationClick();
    void PrintSpecificationClick();
    void CopyPartNumberClick();
    void CopySummaryClick();

    TWizardSession FSession;
    TPatternPictures FPictures; // as the session last checked them
    bool FClosing = false;
    int FShownPage = 0; // the page the focus was last put on
    QString FImportedPriceList; // the price list the start-up imported, or empty
    QDate FImportedPriceListDate;

    // Frame.
    QLabel* lblMainCaption = nullptr;
    QAction* actOpenConfiguration = nullptr;
    QAction* actSaveConfiguration = nullptr;
    QMenu* mnuRecentConfigurations = nullptr;
    QAction* actExportSpecification = nullptr;
    QAction* actPrintSpecification = nullptr;
    QAction* actCopyPartNumber = nullptr;
    QAction* actCopySummary = nullptr;
    QStackedWidget* Wizard = nullptr;
    QList<QPushButton*> FNextButtons; // Next of page 1 to 5 (Finish on 5)
    QList<QPushButton*> FBackButtons; // Back of page 1 to 5

    // The pages, views of the session.
    TChannelPage* FChannelPage = nullptr;
    TPowerPage* FPowerPage = nullptr;
    TAntennaPage* FAntennaPage = nullptr;
    TPatternPage* FPatternPage = nullptr;
    TSummaryPage* FSummaryPage = nullptr;
};
