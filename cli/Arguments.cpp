/*
 * Turns the argument list after the program's name into a TCliParse record, and builds the help
 * texts. ParseCliArguments makes one pass that sorts each argument into either an option or an
 * operand; an option's value comes from the same argument or the next one. Afterwards the first
 * operand picks the command through the Commands table. The checks that depend on the command then
 * run in order, and the first one that fails gives the only error. Help and version requests skip
 * those checks, and CliCommandName reads the same table, so each command's spelling lives in one
 * place.
 */
#include "cli/Arguments.h"

#include <optional>

namespace {

// Pairs a command with the word that selects it on the command line.
struct TCommandName
{
    TCliCommand Command;
    const char16_t* Name;
};

// The words that ParseCliArguments matches the first operand against. None has no entry, so no
// word selects it and CliCommandName gives an empty string for it.
constexpr TCommandName Commands[] = {
    {TCliCommand::Reprice, u"reprice"},
    {TCliCommand::Order, u"order"},
    {TCliCommand::Sheet, u"sheet"},
    {TCliCommand::Show, u"show"},
};

// An option's text as given, cut short for the message when very long, and
// with control characters shown as "?", so that a hostile argument cannot
// fill or garble the terminal.
QString Shown(const QString& text)
{
    // Example: a 75-character argument is shown as its first 60 characters followed by "...", so
    // the message shows it was cut.
    constexpr qsizetype Limit = 60;
    QString shown = text.left(Limit);
    // Each UTF-16 unit of the kept part is checked; the caller's text is left as it was.
    for (QChar& c : shown)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = u'?';
    if (text.size() > Limit)
        shown += QStringLiteral("...");
    return shown;
}

// Sets format from the --format text and returns true, or returns false and leaves format
// unchanged. "json" and "table" work for every command that reaches here. "text" names Table only
// under show, and "csv" is refused under show, so "show --format=csv" fails and the error lists
// the show formats.
bool ParseFormat(const QString& text, TCliCommand command, TCliFormat& format)
{
    if (text == u"json")
        format = TCliFormat::Json;
    else if (text == u"table" || (command == TCliCommand::Show && text == u"text"))
        format = TCliFormat::Table;
    else if (text == u"csv" && command != TCliCommand::Show)
        format = TCliFormat::Csv;
    else
        return false;
    return true;
}

} // namespace

// Linear search of Commands; a command without an entry, such as None, gives an empty string.
QString CliCommandName(TCliCommand command)
{
    for (const TCommandName& c : Commands)
        if (c.Command == command)
            return QString::fromUtf16(c.Name);
    return QString();
}

TCliParse ParseCliArguments(const QStringList& arguments)
{
    TCliParse result;
    TCliArguments& a = result.Arguments;
    // Stores the message and returns a copy of the record, so the caller still sees the arguments
    // gathered before the failure.
    const auto fail = [&](const QString& error) {
        result.Error = error;
        return result;
    };
    // The format text is kept until the command is known, because the accepted names depend on it.
    // formatGiven tells "--format=" (an empty, unknown format) apart from no --format at all.
    QString formatText;
    bool formatGiven = false;
    bool outputGiven = false;
    // Once "--" has been seen, every later argument is an operand, even another "--" or "-x".
    bool optionsEnded = false;
    QStringList operands;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // A lone "-" and any argument not starting with '-' are operands. The first operand is
        // taken as the command later, so options may stand before or after it.
        if (optionsEnded || arg == u"-" || !arg.startsWith(u'-')) {
            operands << arg;
            continue;
        }
        if (arg == u"--") {
            optionsEnded = true;
            continue;
        }
        // The option's name and, for "--name=value" and "-oVALUE", its value.
        QString name = arg;
        std::optional<QString> value;
        if (arg.startsWith(u"--")) {
            // The first '=' splits the argument: "--format=csv" gives name "--format" and value
            // "csv", and "--data=" gives an empty value. For a long option the index is at least
            // 2, so the test only rules out a missing '='.
            if (const qsizetype eq = arg.indexOf(u'='); eq > 0) {
                name = arg.left(eq);
                value = arg.mid(eq + 1);
            }
        } else if (arg.size() > 2) {
            // A short option longer than two characters keeps its first two as the name and the
            // rest as its value: "-oout.rur" gives "-o" and "out.rur", and "-hx" gives "-h" and
            // "x".
            name = arg.left(2);
            value = arg.mid(2);
        }
        const bool takesValue = name == u"--data" || name == u"--images" || name == u"--format" ||
                                name == u"-o" || name == u"--output";
        // The next argument is taken as the value whatever it looks like, so "-o --help" writes to
        // a file named "--help". Only running out of arguments is an error.
        if (takesValue && !value) {
            if (i + 1 >= arguments.size())
                return fail(QStringLiteral("option '%1' needs a value").arg(Shown(name)));
            value = arguments[++i];
        }
        // A long option that takes no value fails here, for example "--help=1". Two-character
        // names other than -o pass on: "-hx" is reported in the help branch, and any other "-xy"
        // reaches the last branch as an unknown option, quoted whole.
        if (!takesValue && value && !(name.size() == 2 && name != u"-o"))
            return fail(QStringLiteral("option '%1' takes no value").arg(Shown(name)));
        // Repeating an option is allowed. Flags simply stay set, and for --data, --images,
        // --format and -o the last value wins.
        if (name == u"-h" || name == u"--help") {
            if (value)
                return fail(QStringLiteral("unknown option '%1'").arg(Shown(arg)));
            a.Help = true;
        } else if (name == u"--version") {
            a.Version = true;
        } else if (name == u"--import") {
            a.Import = true;
        } else if (name == u"--data" || name == u"--images") {
            // An empty value, as from "--data=", is refused. The name here is one of two fixed
            // spellings, so it is used as it stands.
            if (value->isEmpty())
                return fail(QStringLiteral("option '%1' needs a folder").arg(name));
            (name == u"--data" ? a.DataFolder : a.ImagesFolder) = *value;
        } else if (name == u"--format") {
            formatText = *value;
            formatGiven = true;
        } else if (name == u"-o" || name == u"--output") {
            if (value->isEmpty())
                return fail(QStringLiteral("option '%1' needs a file name").arg(name));
            a.Output = *value;
            outputGiven = true;
        } else {
            return fail(QStringLiteral("unknown option '%1'").arg(Shown(arg)));
        }
    }

    // The first operand must be a command word even with --help, so "qvx-cli foo --help" fails;
    // the remaining operands are the files.
    if (!operands.isEmpty()) {
        const QString& name = operands.takeFirst();
        for (const TCommandName& c : Commands)
            if (name == QString::fromUtf16(c.Name))
                a.Command = c.Command;
        if (a.Command == TCliCommand::None)
            return fail(QStringLiteral("unknown command '%1'").arg(Shown(name)));
    }
    a.Files = operands;
    // Help and version need no command or files. They return with whatever was gathered, and
    // RunCli checks Help before Version.
    if (a.Help || a.Version)
        return result;
    if (a.Command == TCliCommand::None)
        return fail(QStringLiteral("no command given"));

    // The checks below run in this order, and only the first failure is reported; command is the
    // word used in their messages.
    const QString command = CliCommandName(a.Command);
    if (formatGiven) {
        // order and sheet refuse --format outright, even with a valid name.
        if (a.Command == TCliCommand::Order || a.Command == TCliCommand::Sheet)
            return fail(QStringLiteral("%1 takes no option '--format'").arg(command));
        if (!ParseFormat(formatText, a.Command, a.Format))
            return fail(QStringLiteral("%1: unknown format '%2' (%3)")
                            .arg(command, Shown(formatText),
                                 a.Command == TCliCommand::Show ? QStringLiteral("text or json")
                                                                : QStringLiteral("table, csv or json")));
    }
    // -o is accepted only by order, where it is optional, and by sheet, where it is required
    // below.
    if (outputGiven && (a.Command == TCliCommand::Reprice || a.Command == TCliCommand::Show))
        return fail(QStringLiteral("%1 takes no option '-o'").arg(command));
    if (a.Files.isEmpty())
        return fail(QStringLiteral("%1: no configuration file given").arg(command));
    // Only reprice takes several files; for example "order a.qvx b.qvx" fails with "order takes
    // one configuration file, not 2".
    if (a.Command != TCliCommand::Reprice && a.Files.size() > 1)
        return fail(QStringLiteral("%1 takes one configuration file, not %2")
                        .arg(command)
                        .arg(a.Files.size()));
    if (a.Command == TCliCommand::Sheet && a.Output.isEmpty())
        return fail(QStringLiteral("sheet: no output file given (-o FILE.pdf)"));
    return result;
}

// Each command's text is its own part, followed by the shared options and the exit statuses;
// reprice adds one more line after the statuses. None, or any value outside the switch, gets the
// overall text, which also lists --version.
QString CliHelpText(TCliCommand command)
{
    const QString common = QStringLiteral(
        "  --data DIR      read the tables from DIR (default: data/ beside qvx-cli)\n"
        "  --images DIR    read the pattern pictures from DIR (default: images/ beside qvx-cli)\n"
        "  --import        first import the quoting program's shared price list (M_RUR.dat)\n"
        "                  into the tables, as the window does at start-up\n"
        "  -h, --help      show this help\n");
    const QString status = QStringLiteral(
        "\nExit status: 0 all well, 1 some input failed, 2 wrong usage.\n");
    switch (command) {
    case TCliCommand::Reprice:
        return QStringLiteral(
                   "Usage: qvx-cli reprice [OPTION]... FILE.qvx|FOLDER...\n"
                   "Replay each configuration on today's tables and print one row per file: the\n"
                   "file, today's part number, the saved amount, today's amount and the difference,\n"
                   "or the page and the reason where the replay stopped. A FOLDER stands for the\n"
                   "*.qvx files in it (not in its subfolders), sorted by name. A file that cannot be\n"
                   "read is reported in its row; the others go on.\n"
                   "\n"
                   "  --format FORMAT table (default: aligned, amounts in the host's way, with the\n"
                   "                  totals of files, unchanged, changed and stopped), csv or json\n"
                   "                  (plain amounts such as 28400.00)\n") +
               common + status +
               QStringLiteral("A file whose replay stops, or that cannot be read, counts as stopped and\n"
                              "gives status 1.\n");
    case TCliCommand::Order:
        return QStringLiteral(
                   "Usage: qvx-cli order [OPTION]... FILE.qvx [-o FILE]\n"
                   "Write the order file the window writes on Finish for the configuration:\n"
                   "kestro.rur beside qvx-cli, or FILE. The earlier file is replaced only when\n"
                   "the new one is written whole.\n"
                   "\n"
                   "  -o, --output FILE  the order file to write\n") +
               common + status;
    case TCliCommand::Sheet:
        return QStringLiteral(
                   "Usage: qvx-cli sheet [OPTION]... FILE.qvx -o FILE.pdf\n"
                   "Write the specification sheet of the configuration as a PDF file, as\n"
                   "File > Export Specification as PDF does. No display is needed.\n"
                   "\n"
                   "  -o, --output FILE  the PDF file to write\n") +
               common + status;
    case TCliCommand::Show:
        return QStringLiteral(
                   "Usage: qvx-cli show [OPTION]... FILE.qvx\n"
                   "Print the configuration's part number, description, price, antenna, pattern\n"
                   "and beam tilt on today's tables, one per line.\n"
                   "\n"
                   "  --format FORMAT text (default) or json\n") +
               common + status;
    case TCliCommand::None:
        break;
    }
    return QStringLiteral(
               "Usage: qvx-cli COMMAND [OPTION]... FILE...\n"
               "Re-price saved QVX-Series configurations (.qvx), write their order files and\n"
               "specification sheets, without the window.\n"
               "\n"
               "Commands:\n"
               "  reprice FILE.qvx|FOLDER...   today's price of each configuration beside the saved one\n"
               "  order FILE.qvx [-o FILE]     the order file (kestro.rur) the window writes\n"
               "  sheet FILE.qvx -o FILE.pdf   the specification sheet as PDF\n"
               "  show FILE.qvx                part number, description, price, antenna, pattern, tilt\n"
               "\n"
               "Options:\n") +
           common +
           QStringLiteral("  --version       show the version\n"
                          "\n"
                          "'qvx-cli COMMAND --help' describes each command.\n") +
           status;
}
