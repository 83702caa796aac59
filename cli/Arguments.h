#pragma once

// The command line of qvx-cli as a plain record: which command, its files
// and its options. Parsing never touches a file.

#include <QString>
#include <QStringList>

enum class TCliCommand { None, Reprice, Order, Sheet, Show };
enum class TCliFormat { Table, Csv, Json };

struct TCliArguments
{
    TCliCommand Command = TCliCommand::None;
    bool Help = false;    // --help / -h: the command's help, or the overall one
    bool Version = false; // --version
    QStringList Files;    // the operands, as given
    QString Output;       // -o / --output; empty when not given
    TCliFormat Format = TCliFormat::Table;
    bool Import = false;  // --import
    QString DataFolder;   // --data; empty: data/ beside the program
    QString ImagesFolder; // --images; empty: images/ beside the program
};

struct TCliParse
{
    TCliArguments Arguments;
    // Empty when the arguments are usable; else what is wrong with them, one
    // line without the program's name ("unknown option '--x'").
    QString Error;
};

// The arguments after the program's name. Options may stand before or after
// the command and its files; "--" ends the options; "--opt=VALUE" and
// "-oFILE" are accepted as well as "--opt VALUE" and "-o FILE".
TCliParse ParseCliArguments(const QStringList& arguments);

QString CliCommandName(TCliCommand command); // "reprice", ... ; "" for None

// The help text of a command, or the overall one for None; ends with a
// newline.
QString CliHelpText(TCliCommand command);
