#pragma once

// The main window: five wizard pages without tabs, driven by Next and Back.

#include "core/TxtTable.h"
#include "wizard/AntennaLogic.h"
#include "wizard/ChoicesLogic.h"
#include "wizard/NavigationLogic.h"
#include "wizard/PowerLogic.h"

#include <QDate>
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

    const TNavigation& Navigation() const { return FNavigation; }
    const TChannelPowerGrid& PowerRows() const { return FPowerRows; }
    // The user's choices as far as the pages' Next buttons took them.
    const TWizardChoices& Choices() const { return FChoices; }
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
    void LoadChannelList(quint8 market);
    void LoadFrequencyLists(quint8 market);
    void rgMarketClick(int index);
    void rgSelectionTypeClick(int index);
    void lbxChannelsClickCheck();
    void cbxFrequencyChange();
    void ShowRange(const TRangeMessage& message);
    QList<bool> ChannelChecks() const;
    std::optional<QString> ChosenText(const QComboBox* list) const;
    bool CheckChannelRange();
    bool CheckFrequencyRange();
    void TakeChannelChoices();
    void RecordChannelRange();

    // Page 2: channel power entry.
    void BuildPowerPage(QWidget* page);
    void BuildChannelPowerRows();
    void grdChannelsCellEdit(int dataCol, int dataRow, bool byUser);
    void ShowPowerRows(int fromRow, int toRow);

    // Page 3: antenna matching.
    void BuildAntennaPage(QWidget* page);
    void ShowMatchingAntennas(double minKw);
    void ShowUncarriedAntennas(int firstRow);
    void grdAntennasDrawCell(QPainter* canvas, const QRect& rect, int col, int row,
                             const TCellState& state);

    // Page 4: azimuth pattern selection.
    void BuildPatternPage(QWidget* page);
    void BuildPatternList();
    void ResetPatternDetails();
    void lvPatternsSelectItem();
    bool TakePatternChoice();

    // Page 5: summary and beam tilt.
    void BuildSummaryPage(QWidget* page);
    void FillSummaryPage();
    void ShowSummaryTexts(const TSummaryTexts& texts);
    void btnChangeBeamTiltClick();
    void ApplyBeamTilt(double tilt);

    // Configurations.
    void BuildConfigurationMenu(QMenu* file);
    void FillRecentConfigurations();
    void RememberConfiguration(const QString& path);
    void UpdateConfigurationActions();
    TConfiguration CurrentConfiguration() const;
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

    TTxtTable FChannelTable;
    TTxtTable FSelectedChannelTable;
    TTxtTable FAntennaTable;
    TNavigation FNavigation;
    TWizardChoices FChoices;
    TChannelPowerGrid FPowerRows;
    bool FClosing = false;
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
    double FCombinedPower = 0;
    QList<TUncarriedAntenna> FUncarried;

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
