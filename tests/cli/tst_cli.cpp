// The command line for the quoting office: its arguments (hostile ones too),
// the reprice rows in every format, the order file byte for byte, the sheet,
// failures that change nothing, non-ASCII names, and the built qvx-cli run as
// a process for its exit status and standard error.

#include "cli/Commands.h"
#include "core/KestroLib.h"
#include "exchange/ConfigurationFile.h"
#include "session/WizardSession.h"
#include "sheet/SessionSheet.h"
#include "TestSupport.h"
#include "ui/SheetPdf.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace {

// The checked-in typical configuration, read from the source tree. Tests never change it in place;
// they work on copies made under q/, so every fixture starts from the same bytes.
QString Typical()
{
    return QStringLiteral(QVX_SOURCE_DIR "/tests/data/typical.qvx");
}

// The exact bytes expected in an order file for the typical configuration. It has CRLF line
// endings, empty header and site fields, and one item line. That line's '|'-separated fields carry
// the model code, the part number, the description and the price 28400.00. Tests compare whole
// files against it, so a change to spacing, field order or line endings anywhere in the written
// file fails them.
const QByteArray TypicalOrderFile =
    "[HEADER]\r\nCompany Name=\r\nAuthor=\r\nDate=\r\nJob Number=\r\nFile Name=\r\nFile Path=\r\n\r\n"
    "[SITE 001 RUR]\r\nSite Name=\r\nSite Number=\r\nShip to City=\r\nShip to State/Province=\r\n"
    "Ship to Country=\r\n"
    "1=1|each|QVX10M-H()R|QVX10M4-HSC10R-73|QVX-Series, Medium Power, Horizontally Polarized, "
    "10-bay, Cardioid, reduced rear, with 1.00 beam tilt, for North American channel(s) 7, 8, "
    "9|28400.00\r\n";

// A program folder with the shipped tables and pictures, and a folder of
// configurations beside it: the typical one, and copies of it changed.
class TCliFixture : public TShippedProgram
{
public:
    // Each fixture gets a folder q/ under its root holding only a-typical.qvx. The count of four
    // files in failedWritesKeepTheEarlierFile depends on nothing else being put there first.
    TCliFixture()
    {
        QDir(Dir.path()).mkpath(QStringLiteral("q"));
        // QFile::copy does not overwrite an existing file, which does not matter here because q/
        // was just created empty.
        QFile::copy(Typical(), Q(QStringLiteral("a-typical.qvx")));
    }
    // Paths in the configurations' folder, as opposed to Path(), which resolves from the fixture's
    // root, where the default order file is written.
    QString Q(const QString& name) const { return Path(QStringLiteral("q/") + name); }
    // A copy of the typical configuration with one change.
    QString Variant(const QString& name, const QByteArray& from, const QByteArray& to) const
    {
        // QFile::copy refuses an existing target, so each variant name must be new within one
        // fixture.
        QFile::copy(Typical(), Q(name));
        // Edit must find the text. If the typical file stops holding it, the run aborts with
        // qFatal rather than testing an unchanged copy that could pass for the wrong reason.
        if (!Edit(Q(name), from, to))
            qFatal("variant %s: text not found", qPrintable(name));
        return Q(name);
    }
    // Runs the command line with q/ as the working folder and the fixture's root as the second
    // argument to RunCli, then puts the previous working folder back. The working folder belongs
    // to the whole process, so it must be restored before the next Run or fixture relies on it.
    TCliOutput Run(QStringList arguments) const
    {
        // Relative names as a user in the configurations' folder types them.
        const QString saved = QDir::currentPath();
        // Relative names such as a-typical.qvx or "-o out.rur" resolve against q/ only while this
        // holds.
        QDir::setCurrent(Path(QStringLiteral("q")));
        const TCliOutput output = RunCli(arguments, Dir.path());
        QDir::setCurrent(saved);
        return output;
    }
};

} // namespace

// Each private slot is one test. A slot ending in _data fills the rows for the slot of the same
// name, which reads them with QFETCH.
class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void arguments_data();
    void arguments();
    void reprice_data();
    void reprice();
    void repriceFolder();
    void repriceAfterImport();
    void show();
    void orderFileAsTheWindowWrites();
    void failedWritesKeepTheEarlierFile();
    void nonAsciiNames();
    void sheet();
    void sheetRecord();
    void process_data();
    void process();
    void linksNoWidgets();
};

void TestCli::arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // the start of standard output
    QTest::addColumn<QString>("err"); // standard error, whole; %1 the file below, %2 the system's reason
    QTest::addColumn<QString>("named"); // the file an error names, from the configurations' folder

    // Every usage error ends with this hint line; the runtime failures below, with status 1, carry
    // no hint.
    const QString tryHelp = QStringLiteral("Try 'qvx-cli --help' for more information.\n");
    // Builds the whole standard error of a usage error: usage("no command given") gives "qvx-cli:
    // no command given\n" followed by the hint. The rows pin status 2 for these, 1 for a file or
    // folder that fails, and 0 for help and version.
    const auto usage = [&](const char* text) { return QStringLiteral("qvx-cli: %1\n").arg(QLatin1String(text)) + tryHelp; };
    // Help and version rows compare only the start of standard output. The row "help after a file"
    // shows that --help still prints help after a file name has been given.
    QTest::newRow("overall help") << QStringList{"--help"} << 0 << "Usage: qvx-cli COMMAND" << "" << QString();
    QTest::newRow("help of reprice") << QStringList{"reprice", "-h"} << 0 << "Usage: qvx-cli reprice" << "" << QString();
    QTest::newRow("help after a file") << QStringList{"sheet", "x.qvx", "--help"} << 0 << "Usage: qvx-cli sheet" << "" << QString();
    QTest::newRow("version") << QStringList{"--version"} << 0 << "qvx-cli (QVX-Series PNB) 1.0\n" << "" << QString();
    QTest::newRow("nothing") << QStringList{} << 2 << "" << usage("no command given") << QString();
    QTest::newRow("unknown command") << QStringList{"price", "a.qvx"} << 2 << "" << usage("unknown command 'price'") << QString();
    // An empty argument is still taken as the command word and quoted as ''.
    QTest::newRow("empty command") << QStringList{""} << 2 << "" << usage("unknown command ''") << QString();
    QTest::newRow("unknown option") << QStringList{"show", "--colour", "a.qvx"} << 2 << ""
                                    << usage("unknown option '--colour'") << QString();
    // A flag such as --import rejects a value glued on with '=', and --format as the last argument
    // finds no value to take.
    QTest::newRow("value to a flag") << QStringList{"reprice", "--import=yes", "a.qvx"} << 2 << ""
                                     << usage("option '--import' takes no value") << QString();
    QTest::newRow("no value at the end") << QStringList{"reprice", "a.qvx", "--format"} << 2 << ""
                                         << usage("option '--format' needs a value") << QString();
    // An empty value after "--data=" counts as no folder given and is a usage error.
    QTest::newRow("empty data folder") << QStringList{"show", "--data=", "a.qvx"} << 2 << ""
                                       << usage("option '--data' needs a folder") << QString();
    // Each command accepts its own formats: table, csv or json for reprice, text or json for show,
    // and no --format at all for order. The message lists the accepted ones.
    QTest::newRow("unknown format") << QStringList{"reprice", "--format", "xml", "a.qvx"} << 2 << ""
                                    << usage("reprice: unknown format 'xml' (table, csv or json)") << QString();
    QTest::newRow("csv for show") << QStringList{"show", "--format=csv", "a.qvx"} << 2 << ""
                                  << usage("show: unknown format 'csv' (text or json)") << QString();
    QTest::newRow("format for order") << QStringList{"order", "--format", "json", "a.qvx"} << 2 << ""
                                      << usage("order takes no option '--format'") << QString();
    // reprice refuses -o, while order and sheet take it in other tests here.
    QTest::newRow("output for reprice") << QStringList{"reprice", "-o", "x", "a.qvx"} << 2 << ""
                                        << usage("reprice takes no option '-o'") << QString();
    QTest::newRow("no file") << QStringList{"order"} << 2 << "" << usage("order: no configuration file given") << QString();
    // show takes exactly one file and counts the files it was given in its message; sheet without
    // -o names the form it expects.
    QTest::newRow("two files to show") << QStringList{"show", "a.qvx", "b.qvx"} << 2 << ""
                                       << usage("show takes one configuration file, not 2") << QString();
    QTest::newRow("sheet without output") << QStringList{"sheet", "a.qvx"} << 2 << ""
                                          << usage("sheet: no output file given (-o FILE.pdf)") << QString();
    // Each non-printing character of the option comes back as '?' in the message, while the
    // printable characters stay as they are.
    QTest::newRow("control characters shown as ?")
        << QStringList{"show", QStringLiteral("--x\x1b[2J\u200e"), "a.qvx"} << 2 << ""
        << usage("unknown option '--x?[2J?'") << QString();
    // A 5002-character option is quoted as its first 60 characters, "--" and 58 letters, followed
    // by "...".
    QTest::newRow("a long option cut short")
        << QStringList{"show", QStringLiteral("--") + QString(5000, u'y')} << 2 << ""
        << QStringLiteral("qvx-cli: unknown option '--%1...'\n").arg(QString(58, u'y')) + tryHelp << QString();
    // Short options take no glued value: "-hx" is not read as -h, so no help is printed and the
    // whole token is unknown.
    QTest::newRow("short option with glued value") << QStringList{"show", "-hx"} << 2 << ""
                                                   << usage("unknown option '-hx'") << QString();
    // "--" ends the options: "--help" is then a file name.
    QTest::newRow("after --, a file") << QStringList{"show", "--", "--help"} << 1 << ""
                                      << QStringLiteral("qvx-cli: Cannot open file %1: %2\n") << "--help";
    // A missing file is a runtime failure with status 1. In arguments(), %1 becomes its full
    // native path from q/ and %2 the system's reason.
    QTest::newRow("missing file") << QStringList{"show", "none.qvx"} << 1 << ""
                                  << QStringLiteral("qvx-cli: Cannot open file %1: %2\n") << "none.qvx";
    // The expected folder keeps a trailing '/', so the message names the data folder with a
    // separator after it.
    QTest::newRow("missing data folder") << QStringList{"show", "--data", "/nonexistent/d", "a-typical.qvx"} << 1
                                         << "" << "qvx-cli: the data folder %1 does not exist\n" << "/nonexistent/d/";
}

void TestCli::arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, named);
    TCliFixture f;
    const TCliOutput output = f.Run(arguments);
    // Only rows that name a file fill placeholders: its absolute path from q/ in native
    // separators, and the system's reason when the text holds %2. The data-folder row has only %1.
    if (!named.isEmpty()) {
        const QString path = QDir::toNativeSeparators(QDir(f.Path(QStringLiteral("q"))).absoluteFilePath(named));
        err = err.contains(u"%2") ? err.arg(path, SystemReason("No such file or directory", "File not found."))
                                  : err.arg(path);
    }
#ifdef Q_OS_WIN
    if (named.startsWith(u'/')) {
        // A rooted path without a drive takes the drive of whichever folder
        // is current: compared without it.
        static const QRegularExpression drive(QStringLiteral("[A-Z]:\\\\"));
        QCOMPARE(QString(output.Err).replace(drive, QStringLiteral("\\")), QString(err).replace(drive, QStringLiteral("\\")));
    } else
#endif
        QCOMPARE(output.Err, err);
    QCOMPARE(output.Status, status);
    // An empty expected start means nothing may be written to standard output. Otherwise only the
    // beginning is checked, so help texts can grow without breaking these rows.
    if (out.isEmpty())
        QCOMPARE(output.Out, QString());
    else
        QVERIFY2(output.Out.startsWith(out), qPrintable(output.Out));
}

// Both formats list the seven files in the order given, one row per file whether it succeeds or
// stops. Differences are today's price minus the saved one: 28400.00 - 27400.00 = +1,000.00 and
// 28400.00 - 29000.00 = -600.00, and a zero difference carries no sign. %1 to %3 become the native
// paths of the failing files and %4 the system's reason.
void TestCli::reprice_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("out");

    // The table groups thousands, right-aligns amounts and ends with totals: 7 files, 1 unchanged,
    // 2 changed, 4 stopped. A stopped row leaves part number, today and difference blank. d-gone
    // still shows its saved price, while the files that cannot be opened show none.
    QTest::newRow("table")
        << "table"
        << "File           Part number            Saved      Today  Difference  Result\n"
           "a-typical.qvx  QVX10M4-HSC10R-73  28,400.00  28,400.00        0.00  unchanged\n"
           "b-dearer.qvx   QVX10M4-HSC10R-73  27,400.00  28,400.00   +1,000.00  changed\n"
           "c-cheaper.qvx  QVX10M4-HSC10R-73  29,000.00  28,400.00     -600.00  changed\n"
           "d-gone.qvx                        28,400.00                         stopped, page 4: pattern: 'ZZ9' is no longer offered for the antenna QVX10 Medium Horizontal\n"
           "e-notjson.qvx                                                       stopped, Cannot open the configuration %1: it is not a configuration file (illegal value at character 1)\n"
           "f-version.qvx                                                       stopped, Cannot open the configuration %2: it has format version 7; this program reads versions 1 to 2\n"
           "g-missing.qvx                                                       stopped, Cannot open file %3: %4\n"
           "\nFiles: 7, unchanged: 1, changed: 2, stopped: 4\n";
    // CSV rows end in CRLF, amounts lose their grouping, and the page number gets its own column.
    // A reason containing a comma is quoted, and changed rows give the price change as their
    // reason.
    QTest::newRow("csv")
        << "csv"
        << "file,part number,saved,today,difference,result,page,reason\r\n"
           "a-typical.qvx,QVX10M4-HSC10R-73,28400.00,28400.00,0.00,unchanged,,\r\n"
           "b-dearer.qvx,QVX10M4-HSC10R-73,27400.00,28400.00,+1000.00,changed,,\"Price: saved 27400.00, now 28400.00\"\r\n"
           "c-cheaper.qvx,QVX10M4-HSC10R-73,29000.00,28400.00,-600.00,changed,,\"Price: saved 29000.00, now 28400.00\"\r\n"
           "d-gone.qvx,,28400.00,,,stopped,4,pattern: 'ZZ9' is no longer offered for the antenna QVX10 Medium Horizontal\r\n"
           "e-notjson.qvx,,,,,stopped,,Cannot open the configuration %1: it is not a configuration file (illegal value at character 1)\r\n"
           "f-version.qvx,,,,,stopped,,Cannot open the configuration %2: it has format version 7; this program reads versions 1 to 2\r\n"
           "g-missing.qvx,,,,,stopped,,Cannot open file %3: %4\r\n";
}

void TestCli::reprice()
{
    QFETCH(QString, format);
    QFETCH(QString, out);
    TCliFixture f;
    // The saved amounts changed by hand: today's price is 28400.00 for all.
    f.Variant(QStringLiteral("b-dearer.qvx"), "\"priceAmount\": \"28400.00\"", "\"priceAmount\": \"27400.00\"");
    f.Variant(QStringLiteral("c-cheaper.qvx"), "\"priceAmount\": \"28400.00\"", "\"priceAmount\": \"29000.00\"");
    // An unknown pattern lets the file open but makes the replay stop on page 4.
    f.Variant(QStringLiteral("d-gone.qvx"), "\"pattern\": \"C10R\"", "\"pattern\": \"ZZ9\"");
    // Plain text instead of JSON fails when the file is opened, before any page.
    QVERIFY(WriteBytes(f.Q(QStringLiteral("e-notjson.qvx")), "not json"));
    // Format version 7 lies outside the range this program reads, 1 to 2.
    f.Variant(QStringLiteral("f-version.qvx"), "\"formatVersion\": 1", "\"formatVersion\": 7");
    // g-missing.qvx is never created, so it fails with the system's file error.
    const TCliOutput output =
        f.Run({QStringLiteral("reprice"), QStringLiteral("--format"), format, QStringLiteral("a-typical.qvx"),
               QStringLiteral("b-dearer.qvx"), QStringLiteral("c-cheaper.qvx"), QStringLiteral("d-gone.qvx"),
               QStringLiteral("e-notjson.qvx"), QStringLiteral("f-version.qvx"), QStringLiteral("g-missing.qvx")});
    // One stopped file makes the status 1, yet every file still gets its row.
    QCOMPARE(output.Status, 1);
    QCOMPARE(output.Out, out.arg(FileErrorPath(f.Q("e-notjson.qvx")), FileErrorPath(f.Q("f-version.qvx")),
                                FileErrorPath(f.Q("g-missing.qvx")),
                                SystemReason("No such file or directory", "File not found.")));
}

void TestCli::repriceFolder()
{
    TCliFixture f;
    // Only the saved price differs: 28400.00 - 28000.00 = 400.00, which JSON writes as a plain
    // number without '+'.
    f.Variant(QStringLiteral("c.qvx"), "\"priceAmount\": \"28400.00\"", "\"priceAmount\": \"28000.00\"");
    QFile::copy(Typical(), f.Q(QStringLiteral("b.qvx")));
    // Neither notes.txt nor sub/x.qvx appears in the output below, so only .qvx files at the
    // folder's top level are repriced.
    QVERIFY(WriteBytes(f.Q(QStringLiteral("notes.txt")), "not a configuration"));
    QDir(f.Path(QStringLiteral("q"))).mkpath(QStringLiteral("sub"));
    QFile::copy(Typical(), f.Q(QStringLiteral("sub/x.qvx")));
    // An empty folder under the fixture's root, given by its full path.
    QDir(f.Dir.path()).mkpath(QStringLiteral("empty"));
    // "." is q/, the working folder; its files are listed by bare name in name order. The empty
    // folder gets one stopped row of its own, so the totals count 4 files.
    const TCliOutput output = f.Run({QStringLiteral("reprice"), QStringLiteral("--format=json"),
                                     QStringLiteral("."), f.Path(QStringLiteral("empty"))});
    // The stopped folder alone makes the status 1.
    QCOMPARE(output.Status, 1);
    // The folder as the system writes paths; in JSON its backslashes escaped.
    const QString empty = QDir::toNativeSeparators(f.Path(QStringLiteral("empty")));
    QCOMPARE(output.Out,
             QStringLiteral(
                 "{\n  \"files\": [\n"
                 "    {\"file\": \"a-typical.qvx\", \"result\": \"unchanged\", \"partNumber\": \"QVX10M4-HSC10R-73\", "
                 "\"saved\": 28400.00, \"today\": 28400.00, \"difference\": 0.00, \"page\": null, \"reason\": null, "
                 "\"differences\": []},\n"
                 "    {\"file\": \"b.qvx\", \"result\": \"unchanged\", \"partNumber\": \"QVX10M4-HSC10R-73\", "
                 "\"saved\": 28400.00, \"today\": 28400.00, \"difference\": 0.00, \"page\": null, \"reason\": null, "
                 "\"differences\": []},\n"
                 "    {\"file\": \"c.qvx\", \"result\": \"changed\", \"partNumber\": \"QVX10M4-HSC10R-73\", "
                 "\"saved\": 28000.00, \"today\": 28400.00, \"difference\": 400.00, \"page\": null, \"reason\": null, "
                 "\"differences\": [\"Price: saved 28000.00, now 28400.00\"]},\n"
                 "    {\"file\": \"%1\", \"result\": \"stopped\", \"partNumber\": null, \"saved\": null, "
                 "\"today\": null, \"difference\": null, \"page\": null, \"reason\": \"the folder holds no .qvx files\", "
                 "\"differences\": []}\n"
                 "  ],\n  \"totals\": {\"files\": 4, \"unchanged\": 2, \"changed\": 1, \"stopped\": 1}\n}\n")
                 .arg(QString(empty).replace(u'\\', QStringLiteral("\\\\"))));
    // The folder's reason also goes to standard error, naming it in native form without JSON
    // escaping.
    QCOMPARE(output.Err, QStringLiteral("qvx-cli: %1: the folder holds no .qvx files\n").arg(empty));
}

// The shared price list imported first, as the window does at start-up: the
// typical configuration's reduced-rear price goes from 26800 to the sample's
// 27875, plus 1600 for the raised tilt.
void TestCli::repriceAfterImport()
{
    TCliFixture f;
    // Stands for the user's configuration folder for the length of the test.
    const QTemporaryDir config;
    const QString shared = config.filePath(QStringLiteral("shared"));
    QDir().mkpath(shared);
    // The sample price list is placed in a shared folder, which the settings file below points to.
    QVERIFY(QFile::copy(QStringLiteral(QVX_SOURCE_DIR "/samples/M_RUR.dat"), shared + QStringLiteral("/M_RUR.dat")));
    QDir().mkpath(config.filePath(QStringLiteral("Telvar")));
    // An INI-style settings file whose Path names the shared folder; on Linux it is found through
    // XDG_CONFIG_HOME.
    QVERIFY(WriteBytes(config.filePath(QStringLiteral("Telvar/Common Files.conf")),
                       "[General]\nPath=" + shared.toUtf8() + "\n"));
    // Kept so that the variable can be put back as it was.
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
#ifdef Q_OS_WIN
    // The quoting program's own place there: the user's registry.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Telvar"), QStringLiteral("Common Files"))
        .setValue(QStringLiteral("Path"), QDir::toNativeSeparators(shared));
#endif
    // Both runs below see only the temporary configuration folder.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    // Without --import, the price stays at the saved 28400.00.
    const TCliOutput before = f.Run({QStringLiteral("reprice"), QStringLiteral("--format=csv"), QStringLiteral("a-typical.qvx")});
    // With --import, the list is taken in first: 27875 + 1600 = 29475.00, so the difference is
    // 29475.00 - 28400.00 = +1075.00.
    const TCliOutput after =
        f.Run({QStringLiteral("reprice"), QStringLiteral("--import"), QStringLiteral("--format=csv"), QStringLiteral("a-typical.qvx")});
    // The environment and the registry entry are restored before any check. A failing QCOMPARE
    // returns from the test and would otherwise leave them changed for the tests after it.
    qputenv("XDG_CONFIG_HOME", savedConfig);
#ifdef Q_OS_WIN
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Telvar"), QStringLiteral("Common Files"))
        .remove(QStringLiteral("Path"));
#endif
    const QString header = QStringLiteral("file,part number,saved,today,difference,result,page,reason\r\n");
    QCOMPARE(before.Out, header + "a-typical.qvx,QVX10M4-HSC10R-73,28400.00,28400.00,0.00,unchanged,,\r\n");
    QCOMPARE(after.Out, header + "a-typical.qvx,QVX10M4-HSC10R-73,28400.00,29475.00,+1075.00,changed,,"
                                 "\"Price: saved 28400.00, now 29475.00\"\r\n");
    QCOMPARE(after.Status, 0);
    // The import rewrites the table in the fixture's data folder, so the reduced-rear price
    // 27875.00 is found there afterwards.
    QVERIFY(ReadBytes(f.Data(QStringLiteral("Antennas.tbl"))).contains("Medium|Horizontal|QVX10|25795.00|27875.00|"));
}

void TestCli::show()
{
    TCliFixture f;
    // Text format is one "label: value" line per field, with the price followed by its label in
    // brackets.
    const TCliOutput text = f.Run({QStringLiteral("show"), QStringLiteral("a-typical.qvx")});
    QCOMPARE(text.Status, 0);
    QCOMPARE(text.Err, QString());
    const QString description = QStringLiteral(
        "QVX-Series, Medium Power, Horizontally Polarized, 10-bay, Cardioid, reduced rear, with 1.00 beam tilt, "
        "for North American channel(s) 7, 8, 9");
    QCOMPARE(text.Out, QStringLiteral("Part number: QVX10M4-HSC10R-73\nDescription: %1\n"
                                      "Price: 28400.00 (Reduced Rear Price)\nAntenna: QVX10, Medium Power, Horizontal\n"
                                      "Pattern: C10R\nBeam tilt: 1.00\n")
                           .arg(description));
    // The JSON holds the same fields, with the price and the tilt as numbers with two decimals.
    const TCliOutput json = f.Run({QStringLiteral("show"), QStringLiteral("--format"), QStringLiteral("json"),
                                   QStringLiteral("a-typical.qvx")});
    QCOMPARE(json.Out, QStringLiteral("{\n  \"file\": \"a-typical.qvx\",\n  \"partNumber\": \"QVX10M4-HSC10R-73\",\n"
                                      "  \"description\": \"%1\",\n  \"price\": 28400.00,\n"
                                      "  \"priceLabel\": \"Reduced Rear Price\",\n"
                                      "  \"antenna\": \"QVX10, Medium Power, Horizontal\",\n  \"pattern\": \"C10R\",\n"
                                      "  \"beamTilt\": 1.00\n}\n")
                           .arg(description));
    // A saved result that differs is named on standard error.
    f.Variant(QStringLiteral("old.qvx"), "\"partNumber\": \"QVX10M4-HSC10R-73\"", "\"partNumber\": \"QVX10M4-HSC10R-72\"");
    // The saved part number ends in -72 while today's ends in -73. show still succeeds with status
    // 0 and reports the difference on standard error.
    const TCliOutput old = f.Run({QStringLiteral("show"), QStringLiteral("old.qvx")});
    QCOMPARE(old.Status, 0);
    QCOMPARE(old.Err, QStringLiteral("qvx-cli: old.qvx: Part number: saved QVX10M4-HSC10R-72, now QVX10M4-HSC10R-73\n"));
}

void TestCli::orderFileAsTheWindowWrites()
{
    TCliFixture f;
    // Beside the program by default.
    TCliOutput output = f.Run({QStringLiteral("order"), QStringLiteral("a-typical.qvx")});
    QCOMPARE(output.Err, QString());
    QCOMPARE(output.Status, 0);
    // Without -o, the order file lands in the fixture's root, not in the working folder q/.
    QCOMPARE(ReadBytes(f.Path(QStringLiteral("kestro.rur"))), TypicalOrderFile);
    // A relative -o resolves against the working folder, and both runs must write the same bytes.
    output = f.Run({QStringLiteral("order"), QStringLiteral("a-typical.qvx"), QStringLiteral("-o"), QStringLiteral("out.rur")});
    QCOMPARE(output.Status, 0);
    QCOMPARE(ReadBytes(f.Q(QStringLiteral("out.rur"))), TypicalOrderFile);
}

void TestCli::failedWritesKeepTheEarlierFile()
{
    TCliFixture f;
    // Both targets start with known content, so any partial or replacing write would show.
    const QByteArray earlier = "the earlier order\r\n";
    QVERIFY(WriteBytes(f.Q(QStringLiteral("k.rur")), earlier));
    QVERIFY(WriteBytes(f.Q(QStringLiteral("s.pdf")), earlier));
    // A configuration that stops writes nothing.
    f.Variant(QStringLiteral("gone.qvx"), "\"series\": \"QVX10\"", "\"series\": \"QVX99\"");
    // Series QVX99 is not offered, so the replay stops on page 3 before anything is written.
    TCliOutput output = f.Run({QStringLiteral("order"), QStringLiteral("gone.qvx"), QStringLiteral("-o"), QStringLiteral("k.rur")});
    QCOMPARE(output.Status, 1);
    QVERIFY2(output.Err.startsWith(QStringLiteral("qvx-cli: gone.qvx: stopped on page 3: antenna: ")), qPrintable(output.Err));
    // The earlier order must be left byte for byte.
    QCOMPARE(ReadBytes(f.Q(QStringLiteral("k.rur"))), earlier);
    // A folder in the way of the new file.
    QDir(f.Path(QStringLiteral("q"))).mkpath(QStringLiteral("dir.rur"));
    // The error names the path that could not be written.
    output = f.Run({QStringLiteral("order"), QStringLiteral("a-typical.qvx"), QStringLiteral("-o"), QStringLiteral("dir.rur")});
    QCOMPARE(output.Status, 1);
    QVERIFY2(output.Err.contains(FileErrorPath(f.Q(QStringLiteral("dir.rur")))), qPrintable(output.Err));
#ifdef QVX_HAS_FILE_SIZE_LIMIT
    // A full disk.
    for (const QString& command : {QStringLiteral("order"), QStringLiteral("sheet")}) {
        // Each command writes to the target seeded above, so its earlier content can be checked
        // afterwards.
        const QString target = command == u"order" ? QStringLiteral("k.rur") : QStringLiteral("s.pdf");
        {
            // The limit lasts only for this block, so it is gone before the checks read files and
            // before the next run.
            const TFileSizeLimit limit(64);
            output = f.Run({command, QStringLiteral("a-typical.qvx"), QStringLiteral("-o"), target});
        }
        QCOMPARE(output.Status, 1);
        QVERIFY2(output.Err.contains(FileErrorPath(f.Q(target))), qPrintable(output.Err));
        QCOMPARE(ReadBytes(f.Q(target)), earlier);
        // q/ must hold exactly a-typical.qvx, gone.qvx, k.rur and s.pdf. dir.rur is a folder and
        // is not counted, so any fifth file would be left over from the failed write.
        QCOMPARE(QDir(f.Path(QStringLiteral("q"))).entryList(QDir::Files).size(), 4); // no temporary left
    }
#endif
}

void TestCli::nonAsciiNames()
{
    TCliFixture f;
    // A folder with non-ASCII letters and a space, under the fixture's root and outside q/.
    const QString folder = f.Path(QStringLiteral("Größe Ü"));
    QDir().mkpath(folder);
    QVERIFY(QFile::copy(Typical(), folder + QStringLiteral("/Station é.qvx")));
    // Given an absolute folder, reprice names each file by its full native path, not its bare
    // name.
    const TCliOutput reprice = f.Run({QStringLiteral("reprice"), QStringLiteral("--format=csv"), folder});
    QCOMPARE(reprice.Status, 0);
    // section(u'\n', 1, 1) takes the line after the header. It ends in '\r' because CSV rows end
    // in CRLF and only '\n' splits them.
    QCOMPARE(reprice.Out.section(u'\n', 1, 1),
             QStringLiteral("%1,QVX10M4-HSC10R-73,28400.00,28400.00,0.00,unchanged,,\r")
                 .arg(QDir::toNativeSeparators(folder + QStringLiteral("/Station é.qvx"))));
    const QString order = folder + QStringLiteral("/Bestellung ö.rur");
    // Both the input and the output path carry non-ASCII letters, and the written bytes must still
    // match the typical order.
    const TCliOutput written = f.Run({QStringLiteral("order"), folder + QStringLiteral("/Station é.qvx"), QStringLiteral("-o"), order});
    QCOMPARE(written.Status, 0);
    QCOMPARE(ReadBytes(order), TypicalOrderFile);
}

void TestCli::sheet()
{
    TCliFixture f;
    // The output name holds a non-ASCII letter and is relative to q/.
    const TCliOutput output =
        f.Run({QStringLiteral("sheet"), QStringLiteral("a-typical.qvx"), QStringLiteral("-o"), QStringLiteral("Blatt ä.pdf")});
    QCOMPARE(output.Err, QString());
    QCOMPARE(output.Status, 0);
    const QString pdf = f.Q(QStringLiteral("Blatt ä.pdf"));

    // A picture that cannot be read stops the sheet, naming it (the replay
    // checks it on page 4, as the window does).
    TCliFixture g;
    // Overwrites the pattern's picture with six bytes that begin like a GIF but hold no image.
    QVERIFY(WriteBytes(g.Path(QStringLiteral("images/C10R.gif")), "GIF89a"));
    const TCliOutput broken =
        g.Run({QStringLiteral("sheet"), QStringLiteral("a-typical.qvx"), QStringLiteral("-o"), QStringLiteral("b.pdf")});
    QCOMPARE(broken.Status, 1);
    QVERIFY2(broken.Err.contains(FileErrorPath(g.Path(QStringLiteral("images/C10R.gif")))), qPrintable(broken.Err));
    // A stopped sheet leaves no PDF behind.
    QVERIFY(!QFile::exists(g.Q(QStringLiteral("b.pdf"))));

    // The sheet read back as a reader does.
    RequirePdfTools();
    QVX_READ_PDF_OR_SKIP(pdf);
    const QString text = PdfText(pdf);
    // Text the sheet must show, among it the description's channel list, the combined power and
    // the price source.
    for (const char* expected :
         {"QVX10M4-HSC10R-73", "QVX10M-H()R", "$28,400.00", "North American channel(s) 7, 8, 9",
          "Combined peak power: 130.151 kW", "List prices as delivered", "Cardioid, reduced rear"})
        QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(QLatin1String(expected) + u'\n' + text));
    // pdfinfo must report a document title naming the part number.
    QVERIFY(RunPdfTool(QStringLiteral("pdfinfo"), {pdf})
                .contains(QStringLiteral("QVX-Series Antenna Specification QVX10M4-HSC10R-73")));
}

// The record the window's sheet is drawn from, built from a replayed session
// by the function the window calls.
void TestCli::sheetRecord()
{
    TCliFixture f;
    TWizardSession session(std::make_shared<TDiskTables>());
    // The replay must complete before a record is built from the session.
    QVERIFY(session.Replay(LoadConfiguration(Typical())).Complete());
    // Given an empty text and a null date, the record carries today's date, as the next check
    // shows.
    const TSheetRecord r = SessionSheetRecord(session, QString(), QDate());
    QCOMPARE(r.Date, QDate::currentDate());
    QCOMPARE(r.PartNumber, QStringLiteral("QVX10M4-HSC10R-73"));
    QCOMPARE(r.ModelCode, QStringLiteral("QVX10M-H()R"));
    QCOMPARE(r.Series, QStringLiteral("QVX10"));
    QCOMPARE(r.BeamTilt, QStringLiteral("1.00"));
    QCOMPARE(r.PatternName, QStringLiteral("C10R"));
    QCOMPARE(r.PatternDescription, QStringLiteral("Cardioid, reduced rear"));
    // The label keeps its leading space as the record holds it.
    QCOMPARE(r.PriceLabel, QStringLiteral(" Reduced Rear Price"));
    QCOMPARE(r.Price, QStringLiteral("$28,400.00"));
    QCOMPARE(r.Market, QStringLiteral("North America"));
    QCOMPARE(r.Channels, QStringLiteral("North American channel(s) 7, 8, 9"));
    // One analog row with peak and aural values, and two digital rows with only an average, in
    // channel order 7, 8, 9.
    QCOMPARE(r.PowerRows, (QList<TChannelPowerRow>{{"7", "Analog", "20000", "15", ""},
                                                   {"8", "Digital", "", "", "5000"},
                                                   {"9", "Digital", "", "", "5000"}}));
    QCOMPARE(r.CombinedPower, QStringLiteral("Combined peak power: 130.151 kW"));
    QCOMPARE(r.PriceSource, QStringLiteral("List prices as delivered"));
    // The shipped picture, loaded from the source tree as the reference.
    const QImage shipped(QStringLiteral(QVX_SOURCE_DIR "/images/C10R.gif"));
    QCOMPARE(r.Picture.size(), QSize(125, 125));
    // Both images are converted to RGB32 before comparing, so only the pixels have to match, not
    // the image format.
    QCOMPARE(r.Picture.convertToFormat(QImage::Format_RGB32), shipped.convertToFormat(QImage::Format_RGB32));
}

void TestCli::process_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err"); // the start of standard error
    QTest::newRow("help") << QStringList{"--help"} << 0 << "";
    QTest::newRow("usage") << QStringList{"reprice"} << 2 << "qvx-cli: reprice: no configuration file given\n";
    // %1 stands for the temporary folder that process() creates. The order row writes to a
    // non-ASCII name there.
    QTest::newRow("missing") << QStringList{"show", "%1/none.qvx"} << 1 << "qvx-cli: Cannot open file ";
    QTest::newRow("order") << QStringList{"order", "%1/typical.qvx", "-o", "%1/Auftrag ü.rur"} << 0 << "";
    // The process runs with the display variables removed, so the sheet must be drawn without a
    // display.
    QTest::newRow("sheet, no display") << QStringList{"sheet", "%1/typical.qvx", "-o", "%1/s.pdf"} << 0 << "";
}

// The built program, as the office runs it, beside the shipped data.
void TestCli::process()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, err);
    const QTemporaryDir dir;
    // Each run gets its own folder holding only a copy of the typical configuration.
    QVERIFY(QFile::copy(Typical(), dir.filePath(QStringLiteral("typical.qvx"))));
    // Puts that folder into every argument that holds %1.
    for (QString& a : arguments)
        a.replace(QStringLiteral("%1"), dir.path());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child starts without these two variables, so neither a platform chosen by the test
    // environment nor a display reaches it.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QVX_CLI), arguments);
    // Allows 60 seconds, so a hang fails the test instead of blocking it.
    QVERIFY(p.waitForFinished(60000));
    const QString stderrText = QString::fromUtf8(p.readAllStandardError());
    // A crash shows up here as an abnormal exit, before the exit code is compared.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    // The platform may warn about its runtime folder when drawing the sheet.
    if (!err.isEmpty())
        QVERIFY2(stderrText.startsWith(err), qPrintable(stderrText));
    else if (arguments.first() != u"sheet")
        QCOMPARE(stderrText, QString());
    QCOMPARE(p.exitCode(), status);
    // A failed run must name the file that was missing.
    if (status == 1)
        QVERIFY2(stderrText.contains(QStringLiteral("none.qvx")), qPrintable(stderrText));
    if (arguments.first() == u"order")
        QCOMPARE(ReadBytes(dir.filePath(QStringLiteral("Auftrag ü.rur"))), TypicalOrderFile);
    if (arguments.first() == u"sheet")
        QVERIFY(ReadBytes(dir.filePath(QStringLiteral("s.pdf"))).startsWith("%PDF-"));
}

// qvx-cli links QtCore and QtGui, never the widgets.
void TestCli::linksNoWidgets()
{
#ifdef Q_OS_LINUX
    const QString objdump = QStandardPaths::findExecutable(QStringLiteral("objdump"));
    if (objdump.isEmpty())
        QSKIP("objdump is not installed");
    QProcess p;
    // objdump -p prints the dynamic section, where each needed library has a NEEDED line.
    p.start(objdump, {QStringLiteral("-p"), QStringLiteral(QVX_CLI)});
    QVERIFY(p.waitForFinished(60000));
    QStringList needed;
    // Keeps the second word, the library's file name, of each NEEDED line that mentions Qt.
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        if (line.trimmed().startsWith("NEEDED") && line.contains("Qt"))
            needed << QString::fromUtf8(line.simplified().split(' ').value(1));
    needed.sort();
    // Exactly these two; any other Qt library, widgets included, fails the comparison.
    QCOMPARE(needed, (QStringList{"libQt6Core.so.6", "libQt6Gui.so.6"}));
#else
    QSKIP("objdump -p on the Linux build");
#endif
}

int main(int argc, char** argv)
{
    // A GUI application object, for the tests that draw sheets and load pictures in this process.
    QGuiApplication app(argc, argv);
    // Set once before any test runs, so every slot starts with the same locale setting.
    PinTestLocale();
    TestCli tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_cli.moc"
