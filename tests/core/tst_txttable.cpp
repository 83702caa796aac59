/*
 * Qt Test cases for TTxtTable. They check that it splits raw bytes into rows at any mix of CR, LF
 * and CRLF, writes rows back with CRLF, and reads and replaces '|'-separated fields. They also
 * cover its index errors, its loading and saving errors, and how ErrorBoxText punctuates messages.
 * Each *_data slot builds a table of rows that the slot of the same name fetches with QFETCH and
 * runs once per row. File tests work inside a TProgramFolder and get their paths from its Path.
 * Load errors are collected through a TLoadErrorCapture.
 */
#include "core/Errors.h"
#include "core/TxtTable.h"
#include "TestSupport.h"

#include <QDir>

// QtTest runs each private slot as a test function. A slot ending in _data supplies the rows for
// the test slot of the same name.
class TestTxtTable : public QObject
{
    Q_OBJECT

private slots:
    void lineEnds_data();
    void lineEnds();
    void bytesSurviveReadAndWrite();
    void writeEndsEveryRowWithCrLf();
    void getField_data();
    void getField();
    void setField_data();
    void setField();
    void setFieldOwnValueRoundTrips();
    void listIndexErrors_data();
    void listIndexErrors();
    void deleteHeader();
    void createFromMissingFileReportsOnce();
    void createFromFolderReports();
    void saveIsAtomicWhenItFails();
    void errorBoxText_data();
    void errorBoxText();
};

// CR, LF and CRLF each end a line, but LF followed by CR is two ends. A final line end adds no
// empty row, and a NUL byte ends the text.
void TestTxtTable::lineEnds_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("rows");
    const QStringList abc{"a", "b", "c"};
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\nc\r\n") << abc;
    QTest::newRow("no final line end") << QByteArray("a\r\nb\r\nc") << abc;
    QTest::newRow("lone cr") << QByteArray("a\rb\rc\r") << abc;
    QTest::newRow("lone lf") << QByteArray("a\nb\nc\n") << abc;
    QTest::newRow("mixed") << QByteArray("a\rb\nc\r\n") << abc;
    QTest::newRow("empty middle line") << QByteArray("a\r\n\r\nc") << QStringList{"a", "", "c"};
    // The first CR ends "a" and the following CRLF ends an empty line, which gives a, "", c.
    QTest::newRow("cr cr lf is two ends") << QByteArray("a\r\r\nc") << QStringList{"a", "", "c"};
    QTest::newRow("lf cr is two ends") << QByteArray("a\n\rc") << QStringList{"a", "", "c"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("only a line end") << QByteArray("\r\n") << QStringList{""};
    // The explicit length of 10 is needed because the literal holds a NUL. The row holding the NUL
    // keeps only "b", and everything after it is dropped.
    QTest::newRow("nul ends the text") << QByteArray("a\r\nb\0x\r\nc", 10) << QStringList{"a", "b"};
    QTest::newRow("nul first") << QByteArray("\0a\r\n", 4) << QStringList{};
}

void TestTxtTable::lineEnds()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, rows);
    TTxtTable table;
    table.SetText(text);
    QCOMPARE(table.Rows, rows);
    // EndedAtNul must be true exactly when the input bytes contain a NUL.
    QCOMPARE(table.EndedAtNul(), text.contains('\0'));
}

// Byte 0 is left out because it ends the text, and CR and LF are left out because they end rows.
// Every other byte must come back unchanged after the bytes are read into rows and saved.
void TestTxtTable::bytesSurviveReadAndWrite()
{
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
            all += char(b);
    TProgramFolder folder;
    const QString path = folder.Path(QStringLiteral("bytes.tbl"));
    QVERIFY(WriteBytes(path, all + "\r\n" + all + "\r\n"));
    TTxtTable table = TTxtTable::CreateFromFile(path);
    // The trailing CRLF ends the second row and does not start a third.
    QCOMPARE(table.RowCount(), 2);
    table.SaveToFile(path);
    QCOMPARE(ReadBytes(path), all + "\r\n" + all + "\r\n");
}

void TestTxtTable::writeEndsEveryRowWithCrLf()
{
    TTxtTable table;
    table.Rows = {"h", "x|y", ""};
    // CRLF follows every row, including an empty last row, so the text ends in two line ends. The
    // bar inside "x|y" is written as it is.
    QCOMPARE(table.Text(), QByteArray("h\r\nx|y\r\n\r\n"));
    table.Rows.clear();
    QCOMPARE(table.Text(), QByteArray());
}

// Field numbers start at 1. A field is the text between bars with blanks and control characters
// trimmed, and a number past the end gives the last field.
void TestTxtTable::getField_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("trimmed 1") << "  7 | 174 |180  " << 1 << "7";
    QTest::newRow("trimmed 2") << "  7 | 174 |180  " << 2 << "174";
    QTest::newRow("trimmed 3") << "  7 | 174 |180  " << 3 << "180";
    QTest::newRow("past the end gives the last") << "  7 | 174 |180  " << 4 << "180";
    QTest::newRow("a|b|c field 9") << "a|b|c" << 9 << "c";
    QTest::newRow("trailing bar 3") << "a|b|" << 3 << "";
    QTest::newRow("trailing bar 5") << "a|b|" << 5 << "";
    QTest::newRow("no delimiter") << " whole row " << 4 << "whole row";
    QTest::newRow("empty row") << "" << 2 << "";
    QTest::newRow("empty middle") << "a||c" << 2 << "";
    QTest::newRow("control chars trimmed") << QString::fromLatin1("\t\x01x\x1f |y") << 1 << "x";
    // Byte 0xA0 lies above the trimmed range, so it stays in the value.
    QTest::newRow("nbsp is not trimmed") << QString::fromLatin1("\xa0x|y") << 1
                                         << QString::fromLatin1("\xa0x");
}

void TestTxtTable::getField()
{
    QFETCH(QString, row);
    QFETCH(int, field);
    QFETCH(QString, value);
    TTxtTable table;
    table.Rows = {row};
    QCOMPARE(table.GetField(0, field), value);
    // All fields up to this one in one pass, each as GetField reads it.
    const QStringList fields = table.GetFields(0, field);
    // GetFields pads past the end with the last field. For example, "a|b|c" with field 9 gives
    // nine entries, with "c" filling entries 3 to 9.
    QCOMPARE(fields.size(), field);
    for (int k = 1; k <= field; ++k)
        QCOMPARE(fields[k - 1], table.GetField(0, k));
}

// SetField replaces only the raw text between two bars and does not trim the new value. Replacing
// field 2 of "A | B|C" drops " B" together with its blanks, while "A " keeps its own.
void TestTxtTable::setField_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("result");
    QTest::newRow("blanks of other fields stay") << "A | B|C" << 2 << "7" << "A |7|C";
    QTest::newRow("value untrimmed") << "x|y" << 2 << " z " << "x| z ";
    QTest::newRow("first field") << "x|y" << 1 << "" << "|y";
    QTest::newRow("empty last field") << "a|b|" << 3 << "c" << "a|b|c";
    QTest::newRow("row without delimiter") << "abc" << 1 << "d" << "d";
    QTest::newRow("empty row") << "" << 1 << "q" << "q";
}

void TestTxtTable::setField()
{
    QFETCH(QString, row);
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, result);
    TTxtTable table;
    // The "other" row makes the test prove that only row 1 changes.
    table.Rows = {QStringLiteral("other"), row};
    table.SetField(1, field, value);
    QCOMPARE(table.Rows, (QStringList{QStringLiteral("other"), result}));
}

// The row only comes back unchanged if SplitRow gives each field's raw, untrimmed text. Trimmed
// values written back by SetField would lose the blanks.
void TestTxtTable::setFieldOwnValueRoundTrips()
{
    TTxtTable table;
    table.Rows = {QStringLiteral(" Low | Circular|QVX8 |12500|  |0.50|x")};
    const QString before = table.Rows[0];
    QStringList fields;
    table.SplitRow(0, fields);
    for (int k = 1; k <= fields.size(); ++k)
        table.SetField(0, k, fields[k - 1]);
    QCOMPARE(table.Rows[0], before);
}

// A message names the index that failed. For rows this is the index as given. For fields it is the
// 0-based index into the split fields, so field 3 of "x|y" reports 2 and field 0 reports -1.
void TestTxtTable::listIndexErrors_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("set");
    QTest::addColumn<QString>("message");
    QTest::newRow("get row past end") << 2 << 1 << false << "List index out of bounds (2)";
    QTest::newRow("get row -1") << -1 << 1 << false << "List index out of bounds (-1)";
    QTest::newRow("set row past end") << 5 << 1 << true << "List index out of bounds (5)";
    // GetField would return the last field here, but SetField raises instead.
    QTest::newRow("set field past end") << 0 << 3 << true << "List index out of bounds (2)";
    QTest::newRow("set field 0") << 0 << 0 << true << "List index out of bounds (-1)";
}

void TestTxtTable::listIndexErrors()
{
    QFETCH(int, row);
    QFETCH(int, field);
    QFETCH(bool, set);
    QFETCH(QString, message);
    TTxtTable table;
    table.Rows = {QStringLiteral("x|y"), QStringLiteral("z")};
    const QStringList before = table.Rows;
    try {
        if (set)
            table.SetField(row, field, QStringLiteral("v"));
        else
            table.GetField(row, field);
        QFAIL("no error raised");
    } catch (const EListError& e) {
        QCOMPARE(e.Message(), message);
    }
    // A failed get or set must leave every row as it was.
    QCOMPARE(table.Rows, before);
}

void TestTxtTable::deleteHeader()
{
    TTxtTable table;
    table.SetText("Channel|Low|High\r\n");
    QCOMPARE(table.RowCount(), 1);
    // DeleteHeader removes the first row, which here is the only row.
    table.DeleteHeader();
    QCOMPARE(table.RowCount(), 0);
    table.DeleteHeader(); // an empty table stays empty and raises nothing
    QCOMPARE(table.RowCount(), 0);
}

void TestTxtTable::createFromMissingFileReportsOnce()
{
    TLoadErrorCapture errors;
    TProgramFolder folder;
    const QString path = folder.Path(QStringLiteral("missing.tbl"));
    bool loaded = true;
    // The loaded flag is cleared when the file cannot be read, and the table comes back empty.
    const TTxtTable table = TTxtTable::CreateFromFile(path, &loaded);
    QVERIFY(!loaded);
    QCOMPARE(table.RowCount(), 0);
    // Exactly one error text is reported, and it holds the native-separator path twice.
    QCOMPARE(errors.Texts.size(), 1);
    QCOMPARE(errors.Texts[0], QStringLiteral("Error loading \"%1\" with error message, "
                                             "\"Cannot open file %2\".")
                                  .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(path)));
}

void TestTxtTable::createFromFolderReports()
{
    TLoadErrorCapture errors;
    TProgramFolder folder;
    // A folder at the file's path is reported the same way as a file that cannot be opened.
    const TTxtTable table = TTxtTable::CreateFromFile(folder.Path(QStringLiteral("data")));
    QCOMPARE(table.RowCount(), 0);
    QCOMPARE(errors.Texts.size(), 1);
    QVERIFY(errors.Texts[0].contains(QStringLiteral("Cannot open file")));
}

void TestTxtTable::saveIsAtomicWhenItFails()
{
    TProgramFolder folder;
    // A folder standing where the file should go: the save fails, names the
    // file, and what was there is untouched.
    const QString path = folder.Path(QStringLiteral("data"));
    TTxtTable table;
    table.Rows = {QStringLiteral("x")};
    try {
        table.SaveToFile(path);
        QFAIL("no error raised");
    } catch (const EFileError& e) {
        QVERIFY2(e.Message().contains(QDir::toNativeSeparators(path)), qPrintable(e.Message()));
    }
    // The folder at the target path is still there, and no file, temporary or final, is left in
    // the program folder.
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(QDir(folder.Dir.path()).entryList(QDir::Files), QStringList());
}

// ErrorBoxText adds a full stop after a message, except when it is empty or already ends in '.',
// ')' or a blank.
void TestTxtTable::errorBoxText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "Cannot open" << "Cannot open.";
    QTest::newRow("already a full stop") << "Done." << "Done.";
    QTest::newRow("ends in a closing parenthesis") << "List index out of bounds (3)"
                                                   << "List index out of bounds (3)";
    QTest::newRow("ends in a quote") << "'x' is not a valid integer value"
                                     << "'x' is not a valid integer value.";
    QTest::newRow("ends in a blank") << "x " << "x ";
    QTest::newRow("empty") << "" << "";
}

void TestTxtTable::errorBoxText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(message), shown);
}

// The moc output is included because the Q_OBJECT class is declared in this .cpp file.
QVX_TEST_MAIN(TestTxtTable)
#include "tst_txttable.moc"
