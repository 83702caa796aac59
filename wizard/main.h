#pragma once

// The main window: five wizard pages without tabs, driven by Next and Back.

#include "session/WizardSession.h"

#include <QDate>
#include <QHash>
#include <QMainWindow>
#include <QPixmap>

#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QAction;
class QDragEnterEvent;
class QDropEvent;
struct TConfiguration;
class QPainter;
class QPlainTextEdit;
class QRect;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTextEdit;
class QToolButton;
class TButtonEdit;
class TEditGrid;
class TImpGrid;
struct TCellState;
class TMPLabel;
class TRTFLabel;
class TfrmBeamTilt;
struct TRangeMessage;
struct TSummaryTexts;
struct TSheetRecord;
class QMenuBar;

// The picture of a pattern, 125 x 125 pixels (others are scaled to fit). A
// file that is missing, empty, cut short or not a GIF picture raises
// EFileError naming it.
QPixmap LoadPatternPicture(const QString& name);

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
    void SetBeamTiltDialog(TfrmBeamTilt* dialog) { FBeamTilt = dialog; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Shell.
    void FormCreate();
    bool FormClose();
    void BuildFrame();
    QWidget* BuildPage(int page);
    QPushButton* AddNavigationButtons(QWidget* page, QPushButton*& back, QPushButton*& next,
                                      const QString& backName, const QString& nextName,
                                      const QString& nextCaption);
    void SyncNavigation();
    // Every page as the session has it (after a configuration was opened).
    void ShowSession();
    // Decodes a pattern's picture and keeps it for the pages; raises.
    void CheckPatternPicture(const QString& name);
    QPixmap PatternPicture(const QString& name) const;
    void Exit1Click();
    void About2Click();

    // Next and Back.
    void btnNextToSecondPageClick();
    void btnNextToThirdPageClick();
    void btnNextToFourthPageClick();
    void btnNextToFifthPageClick();
    void btnNextToSixthPageClick();
    void BackClick();

    // Page 1: channel selection.
    void BuildChannelPage(QWidget* page);
    void ShowChannelPage();
    void ShowChannelLists();
    void ShowSelectionType();
    void rgMarketClick(int index);
    void rgSelectionTypeClick(int index);
    void lbxChannelsClickCheck(QListWidgetItem* item);
    void cbxFrequencyChange();
    void ShowRange(const TRangeMessage& message);
    std::optional<QString> ChosenText(const QComboBox* list) const;

    // Page 2: channel power entry.
    void BuildPowerPage(QWidget* page);
    void ShowPowerPage();
    void grdChannelsCellEdit(int dataCol, int dataRow, bool byUser);
    void ShowPowerRows(int fromRow, int toRow);

    // Page 3: antenna matching.
    void BuildAntennaPage(QWidget* page);
    void ShowMatchingAntennas();
    void ShowUncarriedAntennas(int firstRow);
    void grdAntennasDrawCell(QPainter* canvas, const QRect& rect, int col, int row,
                             const TCellState& state);

    // Page 4: azimuth pattern selection.
    void BuildPatternPage(QWidget* page);
    void ShowPatternPage();
    void ShowPatternDetails();
    void lvPatternsSelectItem();

    // Page 5: summary and beam tilt.
    void BuildSummaryPage(QWidget* page);
    void ShowSummaryPage();
    void btnChangeBeamTiltClick();
    void ApplyBeamTilt(double tilt);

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
    QHash<QString, QPixmap> FPictures; // the patterns' pictures, as last read
    bool FClosing = false;
    bool FShowingSession = false; // a page is being filled from the session
    int FShownPage = 0; // the page the focus was last put on
    TfrmBeamTilt* FBeamTilt = nullptr;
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

    // Page 1.
    QGroupBox* rgMarket = nullptr;
    QButtonGroup* FMarketButtons = nullptr;
    QGroupBox* rgSelectionType = nullptr;
    QButtonGroup* FSelectionTypeButtons = nullptr;
    QGroupBox* pnlChannels = nullptr;
    QListWidget* lbxChannels = nullptr;
    QGroupBox* pnlFrequency = nullptr;
    QComboBox* cbxBegFrequency = nullptr;
    QComboBox* cbxEndFrequency = nullptr;
    TMPLabel* MPLabel1 = nullptr;
    QTextEdit* lblRange = nullptr;

    // Page 2.
    TRTFLabel* RTFLabel1 = nullptr;
    TEditGrid* grdChannels = nullptr;
    TRTFLabel* RTFLabel2 = nullptr;

    // Page 3.
    QLabel* lblAvailableAntennas = nullptr;
    TImpGrid* grdAntennas = nullptr;
    QLabel* lblCombinedPower = nullptr;
    QCheckBox* chkShowUncarried = nullptr;

    // Page 4.
    QListWidget* lvPatterns = nullptr;
    QLabel* lblAvailablePatterns = nullptr;
    QLineEdit* txtPatternName = nullptr;
    QLineEdit* txtDirectivity = nullptr;
    QLineEdit* txtDescription = nullptr;
    QLabel* imgSelected = nullptr;

    // Page 5.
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
