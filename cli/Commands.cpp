/*
 * Runs the qvx-cli commands on saved configuration files and gathers what to print, without a
 * window. RunCli parses the arguments, answers help and version, sets the data and images folders,
 * and optionally imports the shared price list. It then replays files on TWizardSession objects
 * that share one TTablesReadOnce. reprice turns each file into a TRepriceRow through RepriceFiles
 * and RepriceFile, then formats the rows; order, sheet and show replay their single file with
 * ReplayFile and hand the session to a writer or formatter. All text and the exit status are
 * collected in the returned TCliOutput rather than printed.
 */
#include "cli/Commands.h"

#include "cli/Format.h"
#include "core/Errors.h"
#include "core/KestroLib.h"
#include "core/TxtTable.h"
#include "exchange/ConfigurationFile.h"
#include "exchange/OrderFile.h"
#include "exchange/PriceImport.h"
#include "session/DataTables.h"
#include "session/WizardSession.h"
#include "sheet/SessionSheet.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

#ifndef QVX_VERSION
// Used when the build defines no version, so --version then prints 0.
#define QVX_VERSION "0"
#endif

namespace {

// A complete replay of a configuration saved on page 5, or the reason there
// is none: "FILE: page 3: antenna: ..." style texts without the file.
struct TReplayed
{
    TConfiguration Configuration;
    TReplay Replay;
    QString Failure; // empty when the session stands on page 5
};

// Loads the file and replays it on the session; an Exception from either step passes to the
// caller, which catches it. A stop during the replay wins over the page check, so a file saved
// early whose replay stops reports the stop. Example of the page case: "was saved on page 4,
// before the summary: it has no part number yet".
TReplayed ReplayFile(TWizardSession& session, const QString& file)
{
    TReplayed r;
    r.Configuration = LoadConfiguration(file);
    r.Replay = session.Replay(r.Configuration);
    if (r.Replay.Stop)
        r.Failure = QStringLiteral("stopped on page %1: %2").arg(r.Replay.Stop->Page).arg(r.Replay.Stop->Text());
    else if (r.Configuration.Page < 5)
        r.Failure = QStringLiteral("was saved on page %1, before the summary: it has no part number yet")
                        .arg(r.Configuration.Page);
    return r;
}

// Reads a money text as a number; a text that TryMoneyAmount does not accept gives no amount
// rather than 0.
std::optional<double> Amount(const QString& money)
{
    double amount = 0;
    if (TryMoneyAmount(money, amount))
        return amount;
    return std::nullopt;
}

// The path as the platform writes it, with backslashes on Windows.
QString Shown(const QString& file)
{
    return QDir::toNativeSeparators(file);
}

// The folders the program reads; a missing one is named.
QString CheckFolder(const QString& folder, const char* what)
{
    // An empty result means the folder exists; otherwise the message names it through
    // FileErrorPath.
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("the %1 folder %2 does not exist")
            .arg(QString::fromLatin1(what), FileErrorPath(folder));
    return QString();
}

// Adds a trailing separator before the value replaces DataPath or ImagesPath: "tables" becomes
// "tables/", while "tables/" and "tables\" stay as they are.
QString WithSeparator(const QString& folder)
{
    return folder.endsWith(u'/') || folder.endsWith(u'\\') ? folder : folder + u'/';
}

} // namespace

QStringList RepriceFiles(const QStringList& operands)
{
    QStringList files;
    for (const QString& operand : operands) {
        // A file operand, or one that does not exist, is kept as given, and its row reports any
        // trouble.
        if (!QFileInfo(operand).isDir()) {
            files << operand;
            continue;
        }
        QStringList names;
        // Only the folder's own entries are listed, since the iterator is not told to recurse;
        // hidden and system files are included.
        QDirIterator it(operand, {QStringLiteral("*.") + ConfigurationExtension()},
                        QDir::Files | QDir::Hidden | QDir::System);
        while (it.hasNext()) {
            it.next();
            names << it.fileName();
        }
        // A folder with no matching files stays in the list, so that RepriceFile gives it a row
        // saying so.
        if (names.isEmpty()) {
            files << operand;
            continue;
        }
        // Names are ordered by QString comparison of UTF-16 code units, which is case-sensitive:
        // "B.qvx" comes before "a.qvx".
        std::sort(names.begin(), names.end());
        const QDir dir(operand);
        // For "." the bare names are used, so rows read "a.qvx" rather than "./a.qvx".
        for (const QString& name : names)
            files << (operand == u"." ? name : dir.filePath(name));
    }
    return files;
}

TRepriceRow RepriceFile(const QString& file, const std::shared_ptr<TTablesReadOnce>& tables)
{
    // A row starts as Stopped with page 0; only a full replay below moves it to Unchanged or
    // Changed.
    TRepriceRow row;
    row.File = file;
    if (QFileInfo(file).isDir()) {
        row.Reason = QStringLiteral("the folder holds no .%1 files").arg(ConfigurationExtension());
        return row;
    }
    try {
        // Each file gets a fresh session, so no choice carries over from the previous file, while
        // the tables are read once for the whole batch.
        TWizardSession session(tables);
        const TReplayed r = ReplayFile(session, file);
        // The saved amount is kept even when the replay fails, so the row still shows it.
        row.Saved = r.Configuration.Result.Amount;
        if (!r.Failure.isEmpty()) {
            // Page is the stop page, or else the page the file was saved on. The reason is kept
            // shorter than ReplayFile's text, because the formatters and RunCli add the page
            // themselves.
            row.Page = r.Replay.Stop ? r.Replay.Stop->Page : r.Configuration.Page;
            row.Reason = r.Replay.Stop ? r.Replay.Stop->Text()
                                       : QStringLiteral("saved before the summary: no part number yet");
            return row;
        }
        row.PartNumber = session.Summary().PartNumber;
        row.Now = Amount(session.Summary().Price);
        for (const TResultDifference& d : r.Replay.Differences)
            row.Differences << QStringLiteral("%1: saved %2, now %3").arg(d.What, d.Saved, d.Now);
        // Any difference the replay reports, not only one in price, makes the row Changed.
        row.Status = row.Differences.isEmpty() ? TRepriceRow::Unchanged : TRepriceRow::Changed;
    } catch (const Exception& e) {
        // A load or replay error leaves page 0, so the row is shown as a file that cannot be read,
        // without a page.
        row.Reason = e.Message();
    }
    return row;
}

TRepriceTotals RepriceTotals(const QList<TRepriceRow>& rows)
{
    TRepriceTotals t;
    t.Files = int(rows.size());
    // Each row counts in exactly one of the three totals, so Unchanged + Changed + Stopped equals
    // Files.
    for (const TRepriceRow& row : rows)
        ++(row.Status == TRepriceRow::Unchanged ? t.Unchanged
           : row.Status == TRepriceRow::Changed ? t.Changed
                                                : t.Stopped);
    return t;
}

TCliOutput RunCli(const QStringList& arguments, const QString& programFolder)
{
    TCliOutput output;
    // Sets the status, appends one prefixed line to standard error and returns a copy of the
    // output gathered so far.
    const auto error = [&](int status, const QString& text) {
        output.Status = status;
        output.Err += QStringLiteral("qvx-cli: ") + text + u'\n';
        return output;
    };
    const TCliParse parse = ParseCliArguments(arguments);
    if (!parse.Error.isEmpty()) {
        // Wrong usage gives status 2, with a hint line after the message.
        error(2, parse.Error);
        output.Err += QStringLiteral("Try 'qvx-cli --help' for more information.\n");
        return output;
    }
    const TCliArguments& a = parse.Arguments;
    // Help wins over version when both are given.
    if (a.Help) {
        output.Out = CliHelpText(a.Command);
        return output;
    }
    if (a.Version) {
        output.Out = QStringLiteral("qvx-cli (QVX-Series PNB) %1\n").arg(QStringLiteral(QVX_VERSION));
        return output;
    }

    SetExePath(programFolder);
    if (!a.DataFolder.isEmpty())
        DataPath = WithSeparator(a.DataFolder);
    if (!a.ImagesFolder.isEmpty())
        ImagesPath = WithSeparator(a.ImagesFolder);
    // Only the data folder is checked before work starts, and it is checked after any --data value
    // has replaced DataPath.
    if (const QString missing = CheckFolder(DataPath, "data"); !missing.isEmpty())
        return error(1, missing);
    // A table that cannot be read is named on standard error, and the run
    // then fails.
    bool loadFailed = false;
    // The reporter captures loadFailed and output by reference. The destructor of reset below
    // clears it on every return, so it is never called after these locals are gone.
    SetLoadErrorReporter([&](const QString& text) {
        loadFailed = true;
        output.Err += QStringLiteral("qvx-cli: ") + text + u'\n';
    });
    struct TReporterReset
    {
        ~TReporterReset() { SetLoadErrorReporter(nullptr); }
    } reset;

    QString imported;
    QDate importedDate;
    // imported and importedDate stay empty unless the import wrote something; they are used only
    // for the specification sheet.
    if (a.Import) {
        const QString priceList = SharedPriceListFile();
        if (priceList.isEmpty())
            return error(1, QStringLiteral("--import: no shared price list: the quoting program's shared "
                                           "folder is not set, or holds no M_RUR.dat"));
        try {
            if (ImportPrices(priceList).Written) {
                imported = QFileInfo(priceList).absoluteFilePath();
                importedDate = QFileInfo(priceList).lastModified().date();
            }
        } catch (const Exception& e) {
            return error(1, QStringLiteral("--import: %1: %2").arg(Shown(priceList), e.Message()));
        }
    }

    // One table set serves every session of this run.
    auto tables = std::make_shared<TTablesReadOnce>();
    if (a.Command == TCliCommand::Reprice) {
        QList<TRepriceRow> rows;
        for (const QString& file : RepriceFiles(a.Files))
            rows.append(RepriceFile(file, tables));
        output.Out = a.Format == TCliFormat::Csv    ? RepriceCsv(rows)
                     : a.Format == TCliFormat::Json ? RepriceJson(rows)
                                                    : RepriceTable(rows);
        // After the table, CSV or JSON on standard output comes one standard-error line per
        // stopped row, so failures still appear when standard output is redirected.
        for (const TRepriceRow& row : rows)
            if (row.Status == TRepriceRow::Stopped)
                output.Err += QStringLiteral("qvx-cli: %1: %2\n")
                                  .arg(Shown(row.File),
                                       row.Page > 0 ? QStringLiteral("stopped on page %1: %2").arg(row.Page).arg(row.Reason)
                                                    : row.Reason);
        // Status 1 when any row stopped or any table failed to load; changed rows alone still give
        // 0.
        output.Status = RepriceTotals(rows).Stopped > 0 || loadFailed ? 1 : 0;
        return output;
    }

    // Parsing has made sure that order, sheet and show have exactly one file here.
    const QString& file = a.Files.first();
    TWizardSession session(tables);
    TReplayed r;
    try {
        r = ReplayFile(session, file);
    } catch (const Exception& e) {
        // An error while loading or replaying gives status 1, with the error's message as it
        // stands.
        return error(1, e.Message());
    }
    if (!r.Failure.isEmpty())
        return error(1, QStringLiteral("%1: %2").arg(Shown(file), r.Failure));
    // Differences against the saved result are warnings only: they go to standard error and leave
    // the status at 0.
    for (const TResultDifference& d : r.Replay.Differences)
        output.Err += QStringLiteral("qvx-cli: %1: %2: saved %3, now %4\n").arg(Shown(file), d.What, d.Saved, d.Now);

    try {
        switch (a.Command) {
        case TCliCommand::Order: {
            const TOrderItem item = session.OrderItem();
            // Without -o, the order file goes to OrderFilePath().
            WriteOrderFile(a.Output.isEmpty() ? OrderFilePath() : a.Output, item.PartNumber,
                           item.Description, item.Price);
            break;
        }
        case TCliCommand::Sheet:
            // Parsing makes sure -o is given for sheet; the import path and date, if any, go into
            // the sheet record.
            WriteSpecificationPdf(a.Output, SessionSheetRecord(session, imported, importedDate));
            break;
        case TCliCommand::Show: {
            const TWizardChoices choices = session.Choices();
            TShowRecord record;
            record.File = file;
            record.PartNumber = session.Summary().PartNumber;
            record.Description = session.Summary().Description;
            record.Price = Amount(session.Summary().Price);
            record.PriceLabel = session.Summary().PriceLabel.trimmed();
            record.Antenna = QStringLiteral("%1, %2 Power, %3")
                                 .arg(choices.Antenna.Series, choices.Antenna.Power, choices.Antenna.Polarization);
            record.Pattern = session.Summary().PatternName;
            record.BeamTilt = session.AntennaDefinition().BeamTilt;
            output.Out = a.Format == TCliFormat::Json ? ShowJson(record) : ShowText(record);
            break;
        }
        // reprice has already returned above and parsing rejects None, so these cases do nothing.
        case TCliCommand::Reprice:
        case TCliCommand::None:
            break;
        }
    } catch (const Exception& e) {
        return error(1, e.Message());
    }
    // A table load failure fails the run even though the output was produced.
    if (loadFailed)
        output.Status = 1;
    return output;
}
