#pragma once

// The wizard as one session: the data tables as the pages read them, the
// user's choices, and everything the pages derive from them. The main window
// shows the session and hands it the user's edits; a configuration replays on
// it without any window; a batch caller runs it on tables read once.
//
// Each operation is one step of a page, named after the page's handler. Each
// Next either advances and returns nothing, or returns the stop as the page
// would show it (what keeps its Next disabled) and changes nothing. An
// operation that cannot go on raises (the page's error box); it then leaves
// the session as it was, except where a step is documented to have taken
// effect before the failing part, as the pages do.

#include "core/Choices.h"
#include "exchange/ConfigurationFile.h"
#include "core/KestroLib.h"
#include "core/TxtTable.h"
#include "session/AntennaLogic.h"
#include "session/ChannelLogic.h"
#include "session/ChoicesLogic.h"
#include "session/DataTables.h"
#include "session/NavigationLogic.h"
#include "session/PatternLogic.h"
#include "session/PowerLogic.h"
#include "session/SummaryLogic.h"

#include <QCoreApplication>
#include <QDateTime>

#include <functional>
#include <memory>
#include <optional>

// Where a step stopped, as the page would show it.
struct TStop
{
    int Page = 0;   // 1 to 5
    // The field and the reason as the interface reads them; the value as given.
    QString Field;  // what it concerns: "channel 8, Digital Average Power", "antenna"
    QString Value;  // the value that stopped it, as given; may be empty
    QString Reason; // "is not a number"
    // "channel 8, Digital Average Power: '1000,0' is not a number"
    QString Text() const;
    bool operator==(const TStop&) const = default;
};

// What closing the window leaves for the quoting program: the part number,
// description and price that page 5 shows, or empty texts before page 5 was
// ever shown.
struct TOrderItem
{
    QString PartNumber;
    QString Description;
    QString Price; // as page 5 shows it, in the host's money format
};

// A difference between a configuration's saved result and today's.
struct TResultDifference
{
    QString What;  // "Part number", "Price", "Price kind", as the interface reads it
    QString Saved; // plain values: "QVX8M4-HSN45R-21", "28400.00"
    QString Now;
    bool Quoted = false; // a text (the description), shown in quotes
    bool operator==(const TResultDifference&) const = default;
};

struct TReplay
{
    // The page the session is on after the replay.
    int Page = 1;
    // Set when a step the configuration asks for cannot be taken on
    // today's tables; the session then stands on the page it stopped on.
    std::optional<TStop> Stop;
    // For a configuration saved on page 5 and replayed to it: where today's
    // result differs from the one saved.
    QList<TResultDifference> Differences;
    bool Complete() const { return !Stop.has_value(); }
};

class TWizardSession
{
    Q_DECLARE_TR_FUNCTIONS(TWizardSession)

public:
    // Reads its tables through tables; by default from disk at every page
    // that is built, as the window does.
    explicit TWizardSession(std::shared_ptr<TDataTables> tables = {});

    // Checks a pattern's picture before a page shows it: the default reads
    // the file and checks that the picture in it is whole; a window decodes
    // it as well. Raises EFileError for a picture that cannot be shown.
    using TPictureCheck = std::function<void(const QString& patternName)>;
    void SetPictureCheck(TPictureCheck check);

    // The state of a fresh start: page 1, the US market by channels, its
    // channel table loaded (raises when it cannot be).
    void Start();

    // --- Navigation
    const TNavigation& Navigation() const { return FNavigation; }
    int Page() const { return FNavigation.Page(); }
    bool NextEnabled(int page) const { return FNavigation.NextEnabled(page); }
    // Back: the previous page as it was left; nothing is recomputed.
    bool Back() { return FNavigation.Back(); }
    void Close() { FNavigation.Close(); }

    // --- Page 1: channel selection
    quint8 Market() const { return FMarket; }
    quint8 SelectionType() const { return FSelectionType; }
    // The market's channel table (header removed) and the two frequency
    // lists made from it.
    const TTxtTable& ChannelTable() const { return FChannelTable; }
    const TFrequencyLists& FrequencyLists() const { return FFrequencyLists; }
    const QList<bool>& ChannelChecks() const { return FChecks; }
    std::optional<QString> BeginFrequency() const { return FBeginFrequency; }
    std::optional<QString> EndFrequency() const { return FEndFrequency; }
    const TRangeMessage& RangeMessage() const { return FRangeMessage; }

    // rgMarketClick: the market's table is loaded (raises, the session
    // unchanged), every channel unticked, both frequencies unchosen.
    void rgMarketClick(quint8 market);
    // rgSelectionTypeClick: the range of the chosen way is checked again.
    // Returns the information text the page shows first, or empty.
    QString rgSelectionTypeClick(quint8 selectionType);
    // lbxChannelsClickCheck, after row (0-based) was ticked or unticked.
    void lbxChannelsClickCheck(int row, bool checked);
    void SetChannelChecks(const QList<bool>& checked);
    // cbxFrequencyChange: returns the information text shown first, or empty.
    QString cbxFrequencyChange(const std::optional<QString>& beginning,
                               const std::optional<QString>& ending);
    // btnNextToSecondPageClick: records the channel range in the antenna
    // definition and builds the power rows of page 2.
    std::optional<TStop> btnNextToSecondPageClick();

    // --- Page 2: channel power entry
    const TTxtTable& SelectedChannelTable() const { return FSelectedChannelTable; }
    const TChannelPowerGrid& PowerRows() const { return FPowerRows; }
    // grdChannelsCellEdit: a cell as the user left it (the format's rule
    // follows); rows and columns from 1.
    void grdChannelsCellEdit(int col, int row, const QVariant& value);
    // The first cell that keeps Next disabled, named; none when complete.
    std::optional<TStop> PowerRowsStop() const;
    // btnNextToThirdPageClick: the combined peak power, and the antennas
    // that carry it.
    std::optional<TStop> btnNextToThirdPageClick();

    // --- Page 3: antenna matching
    double CombinedPower() const { return FCombinedPower; }
    // The antennas that carry the combined power (FAntennaTable).
    const TTxtTable& AntennaTable() const { return FAntennaTable; }
    // The rest of the catalogue with the reason, when asked for.
    const QList<TUncarriedAntenna>& UncarriedAntennas() const { return FUncarried; }
    bool ShowUncarried() const { return FShowUncarried; }
    void chkShowUncarriedClick(bool show);
    // The highlighted entry of AntennaTable (0-based), -1 when there is none.
    int HighlightedAntenna() const { return FHighlighted; }
    void HighlightAntenna(int entry);
    // btnNextToFourthPageClick: the highlighted antenna into the antenna
    // definition (StoreSelectedAntenna), and its patterns.
    std::optional<TStop> btnNextToFourthPageClick();

    // --- Page 4: azimuth pattern selection
    const QStringList& PatternNames() const { return FPatternNames; }
    // The table's details of each of them, in the same order.
    const QList<TPatternInfo>& PatternInfos() const { return FPatternInfos; }
    // The pattern highlighted in the list, empty when none is.
    const QString& HighlightedPattern() const { return FHighlightedPattern; }
    // The details shown of the last pattern looked up (they stay when the
    // list loses its highlight).
    const TPatternInfo& PatternDetails() const { return FPatternDetails; }
    // lvPatternsSelectItem: a pattern highlighted (looked up, its picture
    // checked: raises, and Next stays disabled) or none (empty name).
    void lvPatternsSelectItem(const QString& name);
    // btnNextToFifthPageClick: the pattern into the antenna definition, and
    // the summary.
    std::optional<TStop> btnNextToFifthPageClick();

    // --- Page 5: summary and beam tilt
    const TAntennaDefinition& AntennaDefinition() const { return FDefinition; }
    // What page 5 shows; empty texts before it was first shown.
    const TSummaryTexts& Summary() const { return FSummary; }
    bool SummaryShown() const { return FSummaryShown; }
    // An antenna whose standard tilt is 0 keeps it.
    bool BeamTiltIsFixed() const { return FDefinition.DefaultBeamTilt == 0; }
    // ApplyBeamTilt: the tilt the dialog chose; the summary follows.
    void ApplyBeamTilt(double tilt);

    // --- Results
    // The user's choices as far as the pages' Next buttons took them.
    TWizardChoices Choices() const;
    TOrderItem OrderItem() const;
    // The configuration to save: the choices up to the current page and,
    // on page 5, the result.
    TConfiguration Configuration(const QDateTime& saved) const;
    // Starts afresh and takes the configuration's steps on today's tables.
    TReplay Replay(const TConfiguration& configuration);

private:
    TTxtTable Table(const QString& file, bool raise);
    void CheckRange();
    TRangeCheck RangeCheck() const;
    TStop RangeStop() const;
    void ShowMatchingAntennas();
    std::optional<TStop> ReplayPage1(const TWizardChoices& c);
    std::optional<TStop> ReplayPage2(const TWizardChoices& c);
    std::optional<TStop> ReplayPage3(const TConfiguration& configuration);
    std::optional<TStop> ReplayPage4(const TConfiguration& configuration);
    std::optional<TStop> ReplayPage5(const TConfiguration& configuration);
    QList<TResultDifference> Differences(const TSavedResult& saved) const;

    std::shared_ptr<TDataTables> FTables;
    TPictureCheck FPictureCheck;
    TNavigation FNavigation;
    TWizardChoices FChoices;

    // Page 1.
    quint8 FMarket = 0;
    quint8 FSelectionType = 0;
    TTxtTable FChannelTable;
    TFrequencyLists FFrequencyLists;
    QList<bool> FChecks;
    std::optional<QString> FBeginFrequency;
    std::optional<QString> FEndFrequency;
    TRangeMessage FRangeMessage = StartRangeMessage();

    // Page 2.
    TTxtTable FSelectedChannelTable;
    TChannelPowerGrid FPowerRows;

    // Page 3.
    double FCombinedPower = 0;
    TTxtTable FAntennaTable;
    QList<TUncarriedAntenna> FUncarried;
    bool FShowUncarried = false;
    int FHighlighted = -1;

    // Page 4.
    QStringList FPatternNames;
    QList<TPatternInfo> FPatternInfos;
    QString FHighlightedPattern;
    TPatternInfo FPatternDetails;

    // Page 5.
    TAntennaDefinition FDefinition;
    TSummaryTexts FSummary;
    bool FSummaryShown = false;
};
