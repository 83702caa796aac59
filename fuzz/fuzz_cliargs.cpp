// The command line's arguments: any list of arguments (the input split at NUL
// bytes, each argument's bytes as the system would decode them) is parsed
// without a crash, and the parse says something sensible about it.

#include "FuzzSupport.h"

#include "cli/Arguments.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = Bytes(data, size);
    QStringList arguments;
    for (const QByteArray& part : bytes.split('\0'))
        arguments << QString::fromLocal8Bit(part);
    if (bytes.isEmpty())
        arguments.clear();

    const TCliParse parse = ParseCliArguments(arguments);
    const TCliArguments& a = parse.Arguments;
    if (!parse.Error.isEmpty()) {
        // One short line that shows no control character of the input.
        FUZZ_CHECK(!parse.Error.contains(u'\n') && !parse.Error.contains(u'\r'), "one line");
        FUZZ_CHECK(parse.Error.size() <= 200, "short");
        for (const QChar c : parse.Error)
            FUZZ_CHECK(c.category() != QChar::Other_Control, "no control characters");
    } else if (!a.Help && !a.Version) {
        // A usable command line names a command and its files.
        FUZZ_CHECK(a.Command != TCliCommand::None, "a command");
        FUZZ_CHECK(!a.Files.isEmpty(), "files");
        FUZZ_CHECK(a.Command == TCliCommand::Reprice || a.Files.size() == 1, "one file but for reprice");
        FUZZ_CHECK(a.Command != TCliCommand::Sheet || !a.Output.isEmpty(), "the sheet's output");
        FUZZ_CHECK(a.Output.isEmpty() || a.Command == TCliCommand::Order || a.Command == TCliCommand::Sheet,
                   "-o only where a file is written");
        for (const QString& file : a.Files)
            FUZZ_CHECK(arguments.contains(file), "files as given");
    }
    FUZZ_CHECK(CliHelpText(a.Command).endsWith(u'\n'), "help ends with a newline");
    return 0;
}
