/*
 * Runs the five-page wizard on plain data. Each page's handlers update the session's state and its
 * TNavigation. Each Next handler computes the next page's data into locals, commits it only after
 * every raising step has passed, and returns a TStop explaining why a disabled Next cannot go on.
 * Configuration saves the choices as far as the current page goes. Replay rebuilds a session from
 * such a configuration by calling the same handlers page by page, stops at the first TStop, and
 * finally compares the recomputed summary with the saved result. Tables come from a TDataTables,
 * by default from disk, and pattern pictures are judged by FPictureCheck, which SetPictureCheck
 * can replace.
 */
#include "session/WizardSession.h"

#include "core/Errors.h"
#include "exchange/OrderFile.h"

#include <QLocale>

namespace {

// A value this long is cut in a message, so that the reason after it stays
// in sight.
constexpr qsizetype MaxValueChars = 40;

QString CutValue(const QString& value)
{
    // Values longer than 40 characters are cut: a 45-character value shows its first 40 characters
    // followed by "…".
    return value.size() <= MaxValueChars ? value : value.left(MaxValueChars) + QChar(0x2026);
}

QString ColumnName(int col)
{
    switch (col) {
    case TChannelPowerGrid::colFormat:
        //: A column of the power grid, named in a message.
        return TWizardSession::tr("Format");
    case TChannelPowerGrid::colPeakVisual:
        return TWizardSession::tr("Peak Visual Power");
    case TChannelPowerGrid::colAural:
        return TWizardSession::tr("%Aural");
    default:
        // colDigitalAverage and every other column land here, colChannel included.
        return TWizardSession::tr("Digital Average Power");
    }
}

// A description without the number of its beam tilt, the one part of it
// written the host's way: the tilt itself is compared as a value.
QString DescriptionWithoutTilt(const QString& description)
{
    const QString with = QStringLiteral(", with ");
    // Takes the last ", with " and the first " beam tilt" after it, keeping both and dropping what
    // lies between. "X, with 1,5 beam tilt" becomes "X, with  beam tilt". Without either marker,
    // the description is returned unchanged.
    const qsizetype at = description.lastIndexOf(with);
    const qsizetype end = at < 0 ? -1 : description.indexOf(QStringLiteral(" beam tilt"), at);
    return end < 0 ? description : description.left(at + with.size()) + description.mid(end);
}

// "channel 8, Format": a cell of the power grid, named in a stop.
QString ChannelField(const QString& channel, int col)
{
    //: A cell of the power grid: the channel, then the column.
    return TWizardSession::tr("channel %1, %2").arg(channel, ColumnName(col));
}

// A saved price label ("List Price") as the interface reads it.
QString ShownPriceKind(const QString& label)
{
    // Saved labels are trimmed, but ShownPriceLabel only knows the forms with a leading blank, so
    // the blank is added back for the lookup and trimmed again afterwards.
    return label.isEmpty() ? label : ShownPriceLabel(u' ' + label).trimmed();
}

QString AntennaName(const TAntennaKey& key)
{
    return QStringLiteral("%1 %2 %3").arg(key.Series, key.Power, key.Polarization);
}

// Whatever a step raised, as the stop of the page it was taken on.
template<typename Step>
std::optional<TStop> Guarded(int page, const QString& field, const QString& value, Step step)
{
    // Only exceptions derived from Exception become stops; any other exception propagates to the
    // caller.
    try {
        return step();
    } catch (const Exception& e) {
        return TStop{page, field, value, e.Message()};
    }
}

} // namespace

QString TStop::Text() const
{
    // A stop with no field is just its reason.
    if (Field.isEmpty())
        return Reason;
    // A null Value picks the form without a value, while an empty but non-null Value still gets
    // the quoted form.
    if (Value.isNull())
        //: A stop: the field, then why it stops.
        return QCoreApplication::translate("TStop", "%1: %2").arg(Field, Reason);
    //: A stop: the field, the value given, then why it stops.
    return QCoreApplication::translate("TStop", "%1: '%2' %3").arg(Field, CutValue(Value), Reason);
}

// A null tables pointer falls back to TDiskTables.
TWizardSession::TWizardSession(std::shared_ptr<TDataTables> tables)
    : FTables(tables ? std::move(tables) : std::make_shared<TDiskTables>())
{
    // The default check raises when the picture cannot be read, through ReadPatternPicture's own
    // errors. It also raises when its GIF data is incomplete, with the reason added to the
    // message.
    FPictureCheck = [](const QString& name) {
        const TPatternPictureFile picture = ReadPatternPicture(name);
        const QString reason = GifIncompleteReason(picture.Bytes);
        if (!reason.isEmpty())
            throw EFileError(
                QCoreApplication::translate("Patterns", "Cannot read the picture %1: %2")
                    .arg(FileErrorPath(picture.File), reason));
    };
}

void TWizardSession::SetPictureCheck(TPictureCheck check)
{
    FPictureCheck = std::move(check);
}

TTxtTable TWizardSession::Table(const QString& file, bool raise)
{
    TTxtTable table = raise ? FTables->Load(file) : FTables->Create(file);
    // Both ways of reading drop the header, so row 0 is the first data row.
    table.DeleteHeader();
    return table;
}

void TWizardSession::Start()
{
    // Everything of an earlier run goes, the result of page 5 included.
    const std::shared_ptr<TDataTables> tables = FTables;
    // Assigning a fresh session resets every member, the picture check included, which the
    // constructor would set back to the default. So the tables and the check are saved first and
    // restored afterwards.
    const TPictureCheck check = FPictureCheck;
    *this = TWizardSession(tables);
    FPictureCheck = check;
    // Page 1 always starts on market 0's channel table, read with raise set.
    FChannelTable = Table(ChannelFileName(0), true);
    FFrequencyLists = FrequencyListsOf(FChannelTable);
    FChecks = QList<bool>(FChannelTable.RowCount(), false);
}

// --- page 1 -------------------------------------------------------------------

void TWizardSession::rgMarketClick(quint8 market)
{
    // The new table is read into a local first, so a failed read leaves the previous market's
    // table, checks and range in place.
    TTxtTable channels = Table(ChannelFileName(market), true);
    FFrequencyLists = FrequencyListsOf(channels);
    FChannelTable = std::move(channels);
    // The checks start over with one false per row of the new table, and both frequency edges are
    // cleared.
    FChecks = QList<bool>(FChannelTable.RowCount(), false);
    FBeginFrequency.reset();
    FEndFrequency.reset();
    FMarket = market;
    FNavigation.SetNextEnabled(1, false);
    FRangeMessage = MarketChangedRangeMessage();
}

TRangeCheck TWizardSession::RangeCheck() const
{
    // A selection type of 0 checks channels; any other value checks frequencies.
    return FSelectionType == 0 ? ::CheckChannelRange(FChecks, FChannelTable)
                               : ::CheckFrequencyRange(FBeginFrequency, FEndFrequency);
}

QString TWizardSession::rgSelectionTypeClick(quint8 selectionType)
{
    // Any value other than 1 is taken as 0, the channel selection.
    FSelectionType = selectionType == 1 ? 1 : 0;
    const TRangeCheck check = RangeCheck();
    FRangeMessage = check.Message;
    FNavigation.SetNextEnabled(1, check.Valid);
    return check.Information;
}

void TWizardSession::lbxChannelsClickCheck(int row, bool checked)
{
    // A row outside the checks is ignored, but the range is still checked again.
    if (row >= 0 && row < FChecks.size())
        FChecks[row] = checked;
    CheckRange();
}

void TWizardSession::SetChannelChecks(const QList<bool>& checked)
{
    // Entries missing from checked count as unchecked, and extra entries are ignored.
    for (qsizetype r = 0; r < FChecks.size(); ++r)
        FChecks[r] = r < checked.size() && checked[r];
    CheckRange();
}

void TWizardSession::CheckRange()
{
    // A failed check (an edge that is not a number) leaves Next as it was
    // and the range box unchanged, as the page's handler is abandoned.
    const TRangeCheck check = ::CheckChannelRange(FChecks, FChannelTable);
    FRangeMessage = check.Message;
    FNavigation.SetNextEnabled(1, check.Valid);
}

QString TWizardSession::cbxFrequencyChange(const std::optional<QString>& beginning,
                                           const std::optional<QString>& ending)
{
    // The edges are stored before the check, so they stay stored even when the check raises.
    FBeginFrequency = beginning;
    FEndFrequency = ending;
    const TRangeCheck check = ::CheckFrequencyRange(beginning, ending);
    FRangeMessage = check.Message;
    FNavigation.SetNextEnabled(1, check.Valid);
    return check.Information;
}

TStop TWizardSession::RangeStop() const
{
    // The stop is built from the current state, so it explains whichever check would run for that
    // state.
    if (FSelectionType == 1) {
        if (!FBeginFrequency || !FEndFrequency)
            //: A stop names what it concerns, then why: "frequencies: are not chosen".
            return {1, tr("frequencies"), QString(), tr("are not chosen")};
        return {1, tr("frequencies"),
                QStringLiteral("%1-%2 MHz").arg(*FBeginFrequency, *FEndFrequency),
                tr("are not a range within %1 MHz").arg(MaxRangeMHz)};
    }
    const QStringList checked = CheckedChannels(FChecks, FChannelTable);
    if (checked.isEmpty())
        //: A stop names what it concerns, then why: "channels: none are chosen".
        return {1, tr("channels"), QString(), tr("none are chosen")};
    return {1, tr("channels"), checked.join(QStringLiteral(", ")),
            tr("are not within %1 MHz").arg(MaxRangeMHz)};
}

std::optional<TStop> TWizardSession::btnNextToSecondPageClick()
{
    // A disabled Next does not advance; it returns the reason.
    if (!FNavigation.NextEnabled(1))
        return RangeStop();
    // The grid is rebuilt empty below, so page 2's Next starts disabled.
    FNavigation.SetNextEnabled(2, false);
    // The choices, definition and grid are built on copies and assigned only after every raising
    // step has passed.
    TWizardChoices choices = FChoices;
    choices.Pages = 1;
    choices.Market = FMarket;
    choices.SelectionType = FSelectionType;
    // Only the active kind of selection is recorded. Frequencies clear the channel list, and
    // channels clear both frequency edges.
    choices.Channels = FSelectionType == 0 ? CheckedChannels(FChecks, FChannelTable) : QStringList();
    choices.BeginFrequency = FSelectionType == 1 ? FBeginFrequency : std::nullopt;
    choices.EndFrequency = FSelectionType == 1 ? FEndFrequency : std::nullopt;
    TAntennaDefinition definition = FDefinition;
    ::RecordChannelRange(definition, choices, FChannelTable);
    const QList<qsizetype> chosen = SelectedChannelRows(choices, FChannelTable);
    TTxtTable selected;
    TChannelPowerGrid rows;
    ::BuildChannelPowerRows(FChannelTable, chosen, choices.Market, selected, rows);

    FChoices = std::move(choices);
    FDefinition = std::move(definition);
    FSelectedChannelTable = std::move(selected);
    FPowerRows = std::move(rows);
    FNavigation.ShowPage(2);
    return std::nullopt;
}

// --- page 2 -------------------------------------------------------------------

void TWizardSession::grdChannelsCellEdit(int col, int row, const QVariant& value)
{
    // Column 1 and addresses outside the grid are ignored, and locked cells refuse edits.
    if (row < 1 || row > FPowerRows.Rows() || col < 2 || col > TChannelPowerGrid::Cols)
        return;
    if (FPowerRows.At(col, row).Locked)
        return;
    FPowerRows.At(col, row).Value = value;
    ApplyChannelFormat(FPowerRows, col, row);
    // Next is judged on the whole grid after the format rule has run, so one edit can disable it
    // again.
    FNavigation.SetNextEnabled(2, AllChannelRowsComplete(FPowerRows));
}

std::optional<TStop> TWizardSession::PowerRowsStop() const
{
    // Follows the same rule as AllChannelRowsComplete but names the first failing cell, rows
    // first, then columns. A row "8" set to Analog with a blank %Aural gives "channel 8, %Aural:
    // is empty".
    if (FPowerRows.Rows() == 0)
        return TStop{2, tr("channels"), QString(), tr("none are chosen")};
    for (int r = 1; r <= FPowerRows.Rows(); ++r) {
        const QString channel = FPowerRows.At(TChannelPowerGrid::colChannel, r).Text();
        const QString format = FPowerRows.At(TChannelPowerGrid::colFormat, r).Text();
        QList<int> needed;
        if (format == u"Analog")
            needed = {TChannelPowerGrid::colPeakVisual, TChannelPowerGrid::colAural};
        else if (format == u"Digital")
            needed = {TChannelPowerGrid::colDigitalAverage};
        else if (format.isEmpty())
            return TStop{2, ChannelField(channel, TChannelPowerGrid::colFormat), QString(),
                         tr("is not chosen")};
        else
            return TStop{2, ChannelField(channel, TChannelPowerGrid::colFormat), format,
                         tr("is not one the page offers (\"Analog\" or \"Digital\")")};
        for (int col : needed) {
            const QString text = FPowerRows.At(col, r).Text();
            const QString field = ChannelField(channel, col);
            if (text.trimmed().isEmpty())
                return TStop{2, field, QString(), tr("is empty")};
            if (!IsNumeric(text))
                return TStop{2, field, text, tr("is not a number")};
        }
    }
    return std::nullopt;
}

std::optional<TStop> TWizardSession::btnNextToThirdPageClick()
{
    if (!FNavigation.NextEnabled(2))
        return PowerRowsStop();
    const QList<TChannelPowerRow> rows = ChannelPowerRows(FPowerRows);
    // The combined power is computed before any member changes, so if it raises, page 2 stays as
    // it was.
    const double total = CombinedPeakPower(rows);
    FChoices.Pages = 2;
    FChoices.PowerRows = ChannelPowers(FPowerRows);
    FCombinedPower = total;
    ShowMatchingAntennas();
    FNavigation.ShowPage(3);
    return std::nullopt;
}

// --- page 3 -------------------------------------------------------------------

void TWizardSession::ShowMatchingAntennas()
{
    // Antennas.tbl is read without raise.
    const TTxtTable antennas = Table(QStringLiteral("Antennas.tbl"), false);
    TTxtTable matching = MatchingAntennas(antennas, FCombinedPower);
    QList<TUncarriedAntenna> uncarried =
        FShowUncarried ? ::UncarriedAntennas(antennas, FCombinedPower) : QList<TUncarriedAntenna>();
    const int n = int(matching.RowCount());
    FAntennaTable = std::move(matching);
    FUncarried = std::move(uncarried);
    // The highlight is kept while it is still inside the list, otherwise it moves to the first
    // row, and it is -1 for an empty list. A highlight of 4 with 3 matching rows becomes 0.
    FHighlighted = n == 0 ? -1 : (FHighlighted >= 0 && FHighlighted < n ? FHighlighted : 0);
    FNavigation.SetNextEnabled(3, n > 0);
}

void TWizardSession::chkShowUncarriedClick(bool show)
{
    FShowUncarried = show;
    // Before page 3 is reached and while its list is empty, only the flag is stored.
    if (FNavigation.Page() >= 3 || !FAntennaTable.Rows.isEmpty())
        ShowMatchingAntennas();
}

void TWizardSession::HighlightAntenna(int entry)
{
    // The lines that cannot carry the power are never highlighted.
    if (entry >= 0 && entry < FAntennaTable.RowCount())
        FHighlighted = entry;
}

std::optional<TStop> TWizardSession::btnNextToFourthPageClick()
{
    // A highlight outside the current list stops here as well, even when Next is enabled.
    if (!FNavigation.NextEnabled(3) || FHighlighted < 0 || FHighlighted >= FAntennaTable.RowCount())
        return TStop{3, tr("antenna"), QString(),
                     tr("none carries the combined peak power of %1 kW")
                         .arg(FloatToStrF(RoundedPeakPower(FCombinedPower), 3))};
    const TAntennaKey key = AntennaKeyOf(FAntennaTable, FHighlighted);
    // Patterns.tbl is read once and used both for the names and for each pattern's details.
    const TTxtTable patterns = Table(QStringLiteral("Patterns.tbl"), false);
    const QStringList names = ::PatternNames(patterns, Table(QStringLiteral("AntennaPatternMatches.tbl"), false),
                                             key.Power, key.Polarization);
    QList<TPatternInfo> infos;
    infos.reserve(names.size());
    for (const QString& name : names) {
        // Every offered picture is checked before any member changes, so one bad picture raises
        // and leaves the session on page 3.
        FPictureCheck(name);
        infos.append(LookupPattern(patterns, name));
    }
    FChoices.Pages = 3;
    FChoices.Antenna = key;
    FChoices.AntennaLine = FAntennaTable.Rows.at(FHighlighted);
    FPatternNames = names;
    FPatternInfos = std::move(infos);
    // The series, power and polarization are stored before a standard tilt
    // that is not a number raises.
    StoreSelectedAntenna(FDefinition, FAntennaTable, FHighlighted + 1);
    // A pattern from an earlier visit to page 4 is cleared, and Next stays off until one is
    // chosen.
    FHighlightedPattern.clear();
    FPatternDetails = TPatternInfo();
    FNavigation.SetNextEnabled(4, false);
    FNavigation.ShowPage(4);
    return std::nullopt;
}

// --- page 4 -------------------------------------------------------------------

void TWizardSession::lvPatternsSelectItem(const QString& name)
{
    // The name is stored even when it is empty.
    FHighlightedPattern = name;
    if (name.isEmpty()) {
        // The details keep showing the last pattern.
        FNavigation.SetNextEnabled(4, false);
        return;
    }
    const TPatternInfo info = LookupPattern(Table(QStringLiteral("Patterns.tbl"), false), name);
    // The picture is checked before the details and Next change, so a raise leaves both as they
    // were.
    FPictureCheck(info.Name);
    FPatternDetails = info;
    FNavigation.SetNextEnabled(4, true);
}

std::optional<TStop> TWizardSession::btnNextToFifthPageClick()
{
    if (!FNavigation.NextEnabled(4) || FHighlightedPattern.isEmpty())
        return TStop{4, tr("pattern"), QString(), tr("none is chosen")};
    TAntennaDefinition definition = FDefinition;
    // The pattern takes the highlighted name together with the details of the last pattern looked
    // up.
    definition.Pattern = {FHighlightedPattern, FPatternDetails.Description, FPatternDetails.Directivity};
    // Texts and picture first: when either fails the page stays as it was.
    TSummaryTexts summary = SummaryTexts(definition, FChoices.Market);
    // The summary texts and the picture check both run before any member changes.
    FPictureCheck(definition.Pattern.Name);
    FChoices.Pages = 4;
    FChoices.Pattern = FHighlightedPattern;
    FDefinition = std::move(definition);
    FSummary = std::move(summary);
    FSummaryShown = true;
    FNavigation.ShowPage(5);
    return std::nullopt;
}

// --- page 5 -------------------------------------------------------------------

void TWizardSession::ApplyBeamTilt(double tilt)
{
    FDefinition.BeamTilt = tilt;
    // The summary texts are computed again from the whole definition, so every shown text follows
    // the new tilt.
    FSummary = SummaryTexts(FDefinition, FChoices.Market);
}

// --- results ------------------------------------------------------------------

TWizardChoices TWizardSession::Choices() const
{
    TWizardChoices choices = FChoices;
    choices.BeamTilt = FDefinition.BeamTilt; // the one home of the tilt
    return choices;
}

TOrderItem TWizardSession::OrderItem() const
{
    // Before page 5 has been shown, the order item is empty.
    if (!FSummaryShown)
        return {};
    return {FSummary.PartNumber, FSummary.Description, FSummary.Price};
}

TConfiguration TWizardSession::Configuration(const QDateTime& saved) const
{
    TConfiguration configuration;
    // The saved page is clamped to 2 to 5, so page 1 or Closed (0) is saved as 2. Pages is the
    // number of pages before it.
    configuration.Page = qBound(2, FNavigation.Page(), 5);
    configuration.Saved = saved;
    configuration.Choices = Choices();
    TWizardChoices& c = configuration.Choices;
    c.Pages = configuration.Page - 1;
    // The page the user is on, as far as it goes.
    switch (configuration.Page) {
    case 2:
        c.PowerRows = ChannelPowers(FPowerRows);
        break;
    case 3:
        // With no highlight, an empty key is saved; ReplayPage3 accepts that on a configuration
        // saved on page 3.
        c.Antenna = FHighlighted >= 0 ? AntennaKeyOf(FAntennaTable, FHighlighted) : TAntennaKey();
        break;
    case 4:
        c.Pattern = FHighlightedPattern;
        break;
    // Only page 5 saves the result. Amount is set only when the price parses after StripMoney, and
    // the host's locale name is stored with it.
    default: {
        TSavedResult& r = configuration.Result;
        r.PartNumber = FSummary.PartNumber;
        r.Description = FSummary.Description;
        r.PriceLabel = FSummary.PriceLabel.trimmed();
        r.Price = FSummary.Price;
        double amount = 0;
        if (TryDataStrToFloat(StripMoney(FSummary.Price), amount))
            r.Amount = amount;
        r.Locale = QLocale().name();
        break;
    }
    }
    return configuration;
}

// --- replay -------------------------------------------------------------------

TReplay TWizardSession::Replay(const TConfiguration& configuration)
{
    TReplay replay;
    const TWizardChoices& c = configuration.Choices;
    // Start runs inside Guarded, so a failed read of the channel table becomes a page-1 stop
    // instead of an exception.
    replay.Stop = Guarded(1, QString(), QString(), [&]() -> std::optional<TStop> {
        Start();
        return ReplayPage1(c);
    });
    // Page 2 is always replayed. Each later page is replayed only when no stop came before it and
    // the saved page reaches it.
    if (!replay.Stop)
        replay.Stop = ReplayPage2(c);
    if (!replay.Stop && configuration.Page >= 3)
        replay.Stop = ReplayPage3(configuration);
    if (!replay.Stop && configuration.Page >= 4)
        replay.Stop = ReplayPage4(configuration);
    if (!replay.Stop && configuration.Page >= 5)
        replay.Stop = ReplayPage5(configuration);
    // Differences are computed only when the replay reached page 5 without a stop.
    if (!replay.Stop && configuration.Page >= 5)
        replay.Differences = Differences(configuration.Result);
    // This is the page the session ended on, which is the page of the stop when there was one.
    replay.Page = FNavigation.Page();
    return replay;
}

std::optional<TStop> TWizardSession::ReplayPage1(const TWizardChoices& c)
{
    // The table name is taken from the saved market, for use in the stop messages.
    const QString table = ChannelFileName(c.Market);
    // Start already loaded market 0's table, so only another market is loaded again.
    if (c.Market != 0)
        rgMarketClick(c.Market);
    if (c.SelectionType == 0) {
        // The selection type is set through the same handler a click uses.
        rgSelectionTypeClick(0);
        if (c.Channels.isEmpty())
            return TStop{1, tr("channels"), QString(), tr("none are chosen")};
        // A channel missing from the table is named before any checks are set.
        if (const std::optional<QString> missing = MissingChannel(c.Channels, FChannelTable))
            return TStop{1, tr("channel"), *missing, tr("is no longer in %1").arg(table)};
        SetChannelChecks(::ChannelChecks(c.Channels, FChannelTable));
        if (!FNavigation.NextEnabled(1))
            return TStop{1, tr("channels"), c.Channels.join(QStringLiteral(", ")),
                         tr("are no longer within %1 MHz").arg(MaxRangeMHz)};
    } else {
        rgSelectionTypeClick(1);
        // Each edge must be given and must still be in the current table's list for that edge.
        const std::array<std::pair<QString, std::optional<QString>>, 2> ends = {
            std::pair{tr("Beginning Frequency"), c.BeginFrequency},
            std::pair{tr("Ending Frequency"), c.EndFrequency}};
        const std::array<const QStringList*, 2> lists = {&FFrequencyLists.Beginning, &FFrequencyLists.Ending};
        for (size_t i = 0; i < ends.size(); ++i) {
            const auto& [field, value] = ends[i];
            if (!value || value->isEmpty())
                return TStop{1, field, QString(), tr("is not given")};
            if (!lists[i]->contains(*value))
                return TStop{1, field, *value + QStringLiteral(" MHz"),
                             tr("is no longer in %1").arg(table)};
        }
        // When the frequency handler returns a non-empty information text, the replay reports it
        // as the beginning not being below the ending.
        const QString information = cbxFrequencyChange(c.BeginFrequency, c.EndFrequency);
        if (!information.isEmpty())
            return TStop{1, tr("Beginning Frequency"),
                         QStringLiteral("%1 MHz").arg(*c.BeginFrequency),
                         tr("is not below the Ending Frequency of %1 MHz").arg(*c.EndFrequency)};
        if (!FNavigation.NextEnabled(1))
            return TStop{1, tr("frequencies"),
                         QStringLiteral("%1-%2 MHz").arg(*c.BeginFrequency, *c.EndFrequency),
                         tr("are no longer within %1 MHz").arg(MaxRangeMHz)};
    }
    // The replay ends with page 1's Next, so a stop from it, or page 2, is the result.
    return btnNextToSecondPageClick();
}

std::optional<TStop> TWizardSession::ReplayPage2(const TWizardChoices& c)
{
    return Guarded(2, QString(), QString(), [&]() -> std::optional<TStop> {
        QStringList now;
        QStringList saved;
        // The channel lists must match exactly and in order, since the saved rows are applied by
        // position.
        for (int r = 1; r <= FPowerRows.Rows(); ++r)
            now << FPowerRows.At(TChannelPowerGrid::colChannel, r).Text();
        for (const TChannelPowers& row : c.PowerRows)
            saved << row.Channel;
        if (now != saved)
            return TStop{2, tr("channels"), now.join(QStringLiteral(", ")),
                         tr("are what the choice gives now; the configuration has %1")
                             .arg(saved.join(QStringLiteral(", ")))};
        for (int r = 1; r <= FPowerRows.Rows(); ++r) {
            const TChannelPowers& row = c.PowerRows[r - 1];
            // An unknown format stops the replay, while an empty format is passed on.
            if (!row.Format.isEmpty() && row.Format != u"Analog" && row.Format != u"Digital")
                return TStop{2, ChannelField(row.Channel, TChannelPowerGrid::colFormat), row.Format,
                             tr("is not one the page offers (\"Analog\" or \"Digital\")")};
            // Format comes first, so its locks are in place before the power cells. After
            // "Digital", Peak Visual and %Aural are locked and skipped.
            const std::array<std::pair<int, QVariant>, 4> cells = {
                std::pair{int(TChannelPowerGrid::colFormat), QVariant(row.Format)},
                std::pair{int(TChannelPowerGrid::colPeakVisual), row.PeakVisualPower},
                std::pair{int(TChannelPowerGrid::colAural), row.AuralPercent},
                std::pair{int(TChannelPowerGrid::colDigitalAverage), row.DigitalAveragePower}};
            for (const auto& [col, value] : cells) {
                const QString text = PowerCellText(value);
                // Locked cells are skipped, and so are cells that are empty on both sides.
                if (FPowerRows.At(col, r).Locked || (text.isEmpty() && FPowerRows.At(col, r).Text().isEmpty()))
                    continue;
                // Values are entered as text through the edit handler. A saved %Aural of 10 is
                // entered as "10" and overwrites the 10 that "Analog" put in.
                grdChannelsCellEdit(col, r, text);
            }
        }
        return std::nullopt;
    });
}

std::optional<TStop> TWizardSession::ReplayPage3(const TConfiguration& configuration)
{
    // The first incomplete cell is reported as a page-2 stop before page 2's Next is tried.
    if (const std::optional<TStop> incomplete = PowerRowsStop())
        return incomplete;
    if (const auto stop = Guarded(2, QString(), QString(), [&] { return btnNextToThirdPageClick(); }))
        return stop;
    const TAntennaKey& key = configuration.Choices.Antenna;
    const QString antenna = AntennaName(key);
    return Guarded(3, tr("antenna"), antenna, [&]() -> std::optional<TStop> {
        // A configuration saved on page 3 with no antenna highlighted ends the replay on page 3
        // without a stop.
        if (configuration.Page == 3 && key.Series.isEmpty())
            return std::nullopt;
        const qsizetype entry = FindAntenna(FAntennaTable, key);
        if (entry < 0) {
            // An antenna not in the matching list is looked up among the uncarried ones to give
            // its reason. That list is computed here whatever FShowUncarried is.
            for (const TUncarriedAntenna& other :
                 ::UncarriedAntennas(Table(QStringLiteral("Antennas.tbl"), false), FCombinedPower)) {
                TTxtTable line;
                line.Rows = {other.Line};
                if (AntennaKeyOf(line, 0) == key)
                    return TStop{3, tr("antenna"), antenna,
                                 tr("can no longer carry the channels (%1)").arg(other.Reason)};
            }
            // An antenna found in neither list is reported as gone from Antennas.tbl.
            return TStop{3, tr("antenna"), antenna,
                         tr("is no longer in %1").arg(QStringLiteral("Antennas.tbl"))};
        }
        HighlightAntenna(int(entry));
        return std::nullopt;
    });
}

std::optional<TStop> TWizardSession::ReplayPage4(const TConfiguration& configuration)
{
    const TWizardChoices& c = configuration.Choices;
    const QString antenna = AntennaName(c.Antenna);
    if (const auto stop =
            Guarded(3, tr("antenna"), antenna, [&] { return btnNextToFourthPageClick(); }))
        return stop;
    // A configuration saved on page 4 with no pattern chosen ends the replay on page 4.
    if (configuration.Page == 4 && c.Pattern.isEmpty())
        return std::nullopt;
    // The pattern is checked against the names that page 3's Next just computed.
    if (!FPatternNames.contains(c.Pattern))
        return TStop{4, tr("pattern"), c.Pattern,
                     tr("is no longer offered for the antenna %1").arg(antenna)};
    return Guarded(4, tr("pattern"), c.Pattern, [&]() -> std::optional<TStop> {
        lvPatternsSelectItem(c.Pattern);
        return std::nullopt;
    });
}

std::optional<TStop> TWizardSession::ReplayPage5(const TConfiguration& configuration)
{
    const double tilt = configuration.Choices.BeamTilt;
    if (const auto stop = Guarded(4, tr("pattern"), configuration.Choices.Pattern,
                                  [&] { return btnNextToFifthPageClick(); }))
        return stop;
    // The tilt is compared exactly; a saved tilt equal to the default needs nothing more.
    if (tilt == FDefinition.DefaultBeamTilt)
        return std::nullopt;
    const QString field = tr("Beam Tilt");
    // A saved tilt that differs from a fixed default cannot be applied, so it becomes a stop.
    if (BeamTiltIsFixed())
        return TStop{5, field, BeamTiltFieldText(tilt),
                     tr("cannot be kept: %1").arg(BeamTiltFixedText())};
    // The tilt must be within 0 to 3 and must have a code. NaN fails the range test, because every
    // comparison with it is false.
    if (!(tilt >= 0 && tilt <= 3) || BeamTiltCode(tilt) == u"ERROR")
        return TStop{5, field, BeamTiltFieldText(tilt),
                     tr("is not one the beam tilt dialog offers")};
    ApplyBeamTilt(tilt);
    return std::nullopt;
}

QList<TResultDifference> TWizardSession::Differences(const TSavedResult& saved) const
{
    QList<TResultDifference> differences;
    // A saved result with no part number, no price label and no amount has nothing to compare.
    if (saved.PartNumber.isEmpty() && saved.PriceLabel.isEmpty() && !saved.Amount)
        return differences; // nothing was saved to compare with
    if (saved.PartNumber != FSummary.PartNumber)
        differences.append({tr("Part number"), saved.PartNumber, FSummary.PartNumber});
    // Descriptions are compared without their tilt numbers. An empty saved description is not
    // compared.
    if (!saved.Description.isEmpty()
        && DescriptionWithoutTilt(saved.Description) != DescriptionWithoutTilt(FSummary.Description))
        differences.append({tr("Description"), saved.Description, FSummary.Description, true});
    // Price kinds are compared trimmed, in English, and shown as the interface reads them.
    const QString kind = FSummary.PriceLabel.trimmed();
    if (!saved.PriceLabel.isEmpty() && saved.PriceLabel != kind)
        differences.append(
            {tr("Price kind"), ShownPriceKind(saved.PriceLabel), ShownPriceKind(kind)});
    double amount = 0;
    const std::optional<double> now =
        TryDataStrToFloat(StripMoney(FSummary.Price), amount) ? std::optional<double>(amount) : std::nullopt;
    // Prices are compared as numbers written with two decimals, so 1234.5 and 1234.50 both give
    // "1234.50" and match. A price that does not parse shows as "ERROR" on either side, so two
    // such prices match.
    const auto plain = [](const std::optional<double>& value) {
        return value ? QString::number(*value, 'f', 2) : QStringLiteral("ERROR");
    };
    if (plain(saved.Amount) != plain(now))
        differences.append({tr("Price"), plain(saved.Amount), plain(now)});
    return differences;
}
