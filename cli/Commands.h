#pragma once

// The commands of qvx-cli on plain data: each replays configurations on a
// session without a window and gives rows and records; Run ties the parsed
// arguments, the commands and the formatting together.

#include "cli/Arguments.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class TTablesReadOnce;

// One reprice row.
struct TRepriceRow
{
    enum TStatus { Unchanged, Changed, Stopped };
    QString File;          // as given on the command line, or folder/name
    TStatus Status = Stopped;
    QString PartNumber;    // today's; empty when stopped
    std::optional<double> Saved; // the amount saved in the file
    std::optional<double> Now;   // today's amount; none when stopped or priced "ERROR"
    int Page = 0;          // where the replay stopped; 0 for a file that cannot be read
    QString Reason;        // why it stopped or cannot be read
    QStringList Differences; // "Price: saved 28400.00, now 29400.00", for a changed row
};

struct TRepriceTotals
{
    int Files = 0;
    int Unchanged = 0;
    int Changed = 0;
    int Stopped = 0;
};

// The files to reprice: each operand as it stands, a folder by its *.qvx
// files (not those of subfolders), sorted by name. An operand that is a
// folder without any is given as it stands, so that its row says so.
QStringList RepriceFiles(const QStringList& operands);

// Replays one configuration file on tables (read once for the whole batch).
TRepriceRow RepriceFile(const QString& file, const std::shared_ptr<TTablesReadOnce>& tables);
TRepriceTotals RepriceTotals(const QList<TRepriceRow>& rows);

// What `show` prints.
struct TShowRecord
{
    QString File;
    QString PartNumber;
    QString Description;
    std::optional<double> Price; // none when priced "ERROR"
    QString PriceLabel;          // "Reduced Rear Price"
    QString Antenna;             // "QVX10, Medium Power, Horizontal"
    QString Pattern;             // "C10R"
    double BeamTilt = 0;
};

// The output of one run.
struct TCliOutput
{
    int Status = 0;  // 0 all well, 1 some input failed, 2 wrong usage
    QString Out;     // standard output
    QString Err;     // standard error
};

// Runs the command line: arguments after the program's name; programFolder
// the folder of the executable (data/, images/ and kestro.rur beside it).
// The sheet command needs a QGuiApplication, the others a QCoreApplication.
TCliOutput RunCli(const QStringList& arguments, const QString& programFolder);
