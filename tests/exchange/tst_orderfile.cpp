/*
 * Tests the order file that hands a configured antenna to a quoting program. ModelCode derives a
 * short code from the part number, and StripMoney turns a price in the host's money format into a
 * plain amount. OrderFileLines and OrderFileText build fixed header and site lines plus one item
 * line, and WriteOrderFile puts that text at OrderFilePath. The write tests check that a
 * successful write replaces the whole earlier file. They also check that after a failed or refused
 * write the earlier file is unchanged byte for byte, with no other file left in the folder.
 */
#include "core/Errors.h"
#include "exchange/OrderFile.h"
#include "TestSupport.h"

#include <QScopeGuard>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The fourteen header and site lines that every order file starts with, all values empty and all
// lines ending in CR LF. Together with the item line they make the 15 lines that fileText counts.
const QByteArray FixedLines = "[HEADER]\r\n"
                              "Company Name=\r\n"
                              "Author=\r\n"
                              "Date=\r\n"
                              "Job Number=\r\n"
                              "File Name=\r\n"
                              "File Path=\r\n"
                              "\r\n"
                              "[SITE 001 RUR]\r\n"
                              "Site Name=\r\n"
                              "Site Number=\r\n"
                              "Ship to City=\r\n"
                              "Ship to State/Province=\r\n"
                              "Ship to Country=\r\n";

} // namespace

class TestOrderFile : public QObject
{
    Q_OBJECT

private slots:
    void modelCode_data();
    void modelCode();
    void stripMoney_data();
    void stripMoney();
    void fileText_data();
    void fileText();
    void writeReplacesTheEarlierFile();
    void failedWritesKeepTheEarlierFile();
    void fileHeldByAnotherProgram();
};

void TestOrderFile::modelCode_data()
{
    QTest::addColumn<QString>("partNumber");
    QTest::addColumn<QString>("code");
    // With a dash, the part before the first dash loses its last character, followed by a dash,
    // the first character after the dash, "()", and an R when one follows the dash.
    QTest::newRow("reduced rear pattern") << "QVX8M4-HSN45R-21E3" << "QVX8M-H()R";
    QTest::newRow("no R anywhere") << "QVX8M4-HSN45-213" << "QVX8M-H()";
    QTest::newRow("R elsewhere") << "QVX8M4-CSRAD-14" << "QVX8M-C()R";
    // Because only the last character is dropped, a tilt code of 10 keeps its 1.
    QTest::newRow("two-digit tilt code keeps its first digit") << "QVX8M10-HSN45-14" << "QVX8M1-H()";
    QTest::newRow("blank") << "   " << "";
    QTest::newRow("empty") << "" << "";
    // Part numbers with no dash, or ending in a dash, still give a code with "()"; these rows pin
    // those outputs.
    QTest::newRow("no dash") << "AB" << "-A()";
    QTest::newRow("ends in dash") << "QVX8M4-" << "QVX8M-()";
}

void TestOrderFile::modelCode()
{
    QFETCH(QString, partNumber);
    QFETCH(QString, code);
    QCOMPARE(ModelCode(partNumber), code);
}

void TestOrderFile::stripMoney_data()
{
    // The quoting program reads the plain amount whatever the host's money
    // looks like; under US settings that is what stripping "$" and "," gave.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("stripped");
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale fr(QLocale::French, QLocale::France);
    QTest::newRow("US money") << us << "$13,725.00" << "13725.00";
    QTest::newRow("US millions") << us << "$1,234,567.00" << "1234567.00";
    QTest::newRow("US cents") << us << "$12,500.50" << "12500.50";
    // A negative amount comes out with a leading minus, whether it was shown in parentheses or
    // with a minus sign.
    QTest::newRow("US negative") << us << "($5.00)" << "-5.00";
    QTest::newRow("German money") << de << "37.500,00\u00a0$" << "37500.00";
    QTest::newRow("German cents") << de << "12.500,50\u00a0$" << "12500.50";
    QTest::newRow("German negative") << de << "-5,00\u00a0$" << "-5.00";
    // French groups digits with a narrow no-break space and German with a period; both come out
    // with no group separator and a decimal point.
    QTest::newRow("French money") << fr << "37\u202f500,00\u00a0$" << "37500.00";
    QTest::newRow("no locale") << QLocale::c() << "37500.00$" << "37500.00";
    QTest::newRow("zero") << de << "0,00\u00a0$" << "0.00";
    QTest::newRow("error") << de << "ERROR" << "ERROR";
    QTest::newRow("empty") << us << "" << "";
    // In the host's format this is not money: only the first "$" and the commas are removed.
    QTest::newRow("not money: first dollar, commas") << us << "$$5,0" << "$50";
}

void TestOrderFile::stripMoney()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, price);
    QFETCH(QString, stripped);
    QLocale::setDefault(locale);
    const QString got = StripMoney(price);
    // The locale is pinned again before QCOMPARE, because a failing comparison returns from the
    // slot and would leave this row's locale as the default for later tests.
    PinTestLocale();
    QCOMPARE(got, stripped);
}

void TestOrderFile::fileText_data()
{
    QTest::addColumn<QString>("partNumber");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QByteArray>("itemLine");
    // With nothing from the summary, the item line keeps its fixed fields and leaves code, part
    // number, description and price empty.
    QTest::newRow("never reached the summary") << "" << "" << "" << QByteArray("1=1|each||||");
    QTest::newRow("configured antenna")
        << "QVX8M4-HSN45R-21E3" << "QVX-Series, Medium Power, for European channel(s) 21E, 22E, 23E"
        << "$15,325.00"
        << QByteArray("1=1|each|QVX8M-H()R|QVX8M4-HSN45R-21E3|QVX-Series, Medium Power, for "
                      "European channel(s) 21E, 22E, 23E|15325.00");
    // The non-ASCII character is written as a single 8-bit byte, not as UTF-8, and the price
    // "ERROR" passes through unchanged.
    QTest::newRow("8-bit text") << "X" << QString::fromLatin1("0.75\xb0 tilt") << "ERROR"
                                << QByteArray("1=1|each|-X()|X|0.75\xb0 tilt|ERROR");
}

void TestOrderFile::fileText()
{
    QFETCH(QString, partNumber);
    QFETCH(QString, description);
    QFETCH(QString, price);
    QFETCH(QByteArray, itemLine);
    QCOMPARE(OrderFileLines(partNumber, description, price).size(), 15);
    QCOMPARE(OrderFileText(partNumber, description, price), FixedLines + itemLine + "\r\n");
}

void TestOrderFile::writeReplacesTheEarlierFile()
{
    TProgramFolder folder;
    QCOMPARE(OrderFilePath(), folder.Path(QStringLiteral("kestro.rur")));
    // The earlier file is 5000 bytes, longer than the new text, so any leftover tail would show in
    // the comparison.
    QVERIFY(WriteBytes(OrderFilePath(), QByteArray(5000, 'x')));
    WriteOrderFile(OrderFilePath(), QStringLiteral("P"), QStringLiteral("D"), QStringLiteral("$1.00"));
    QCOMPARE(ReadBytes(OrderFilePath()), FixedLines + "1=1|each|-P()|P|D|1.00\r\n");
}

void TestOrderFile::failedWritesKeepTheEarlierFile()
{
    TProgramFolder folder;
    const QByteArray earlier = FixedLines + "1=1|each|A-B()|A1-B|old order|9.00\r\n";
    QVERIFY(WriteBytes(OrderFilePath(), earlier));
#ifdef Q_OS_UNIX
    try {
        // A 100-byte limit is far below what 5000 description characters need. It is declared
        // inside the try block, so its scope ends before the checks below.
        TFileSizeLimit full(100); // the disk fills up halfway through
        WriteOrderFile(OrderFilePath(), QStringLiteral("P"), QString(5000, u'd'), QString());
        QFAIL("no error raised");
    } catch (const EFileError& e) {
        QVERIFY2(e.Message().startsWith(QStringLiteral("Cannot write file ") +
                                        QDir::toNativeSeparators(OrderFilePath())),
                 qPrintable(e.Message()));
    }
    QCOMPARE(ReadBytes(OrderFilePath()), earlier);
    // Only the order file remains; nothing written part way is left beside it.
    QCOMPARE(QDir(folder.Dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kestro.rur")});
#endif
    // A folder where the folder of the file should be.
    const QString blocked = folder.Path(QStringLiteral("kestro.rur/kestro.rur"));
    QVERIFY_THROWS_EXCEPTION(EFileError, WriteOrderFile(blocked, QString(), QString(), QString()));
    QCOMPARE(ReadBytes(OrderFilePath()), earlier);
}

// The quoting program may hold kestro.rur open while the program closes.
// Windows then refuses to replace it: the error says so, the earlier file and
// the folder stay as they were, and the next try, once the file is let go,
// writes it.
void TestOrderFile::fileHeldByAnotherProgram()
{
#ifdef Q_OS_WIN
    TProgramFolder folder;
    const QByteArray earlier = FixedLines + "1=1|each|A-B()|A1-B|old order|9.00\r\n";
    QVERIFY(WriteBytes(OrderFilePath(), earlier));
    // Opened as a program that reads it and lets nobody delete or rename it.
    HANDLE held = CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(OrderFilePath()).utf16()),
                              GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    QVERIFY(held != INVALID_HANDLE_VALUE);
    // Closes the handle if a check below returns early.
    auto release = qScopeGuard([&] { CloseHandle(held); });
    try {
        WriteOrderFile(OrderFilePath(), QStringLiteral("P"), QStringLiteral("D"), QStringLiteral("$1.00"));
        QFAIL("no error raised while the file is held");
    } catch (const EFileError& e) {
        QVERIFY2(e.Message().startsWith(QStringLiteral("Cannot write file ") +
                                        QDir::toNativeSeparators(OrderFilePath()) + u':'),
                 qPrintable(e.Message()));
        QVERIFY2(e.Message().endsWith(QStringLiteral("Another program may have the file open: close it there and try again.")),
                 qPrintable(e.Message()));
    }
    // The guard is dismissed and the handle closed here, so the retry below runs after the file
    // has been let go.
    release.dismiss();
    CloseHandle(held);
    QCOMPARE(ReadBytes(OrderFilePath()), earlier);
    QCOMPARE(QDir(folder.Dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kestro.rur")});
    WriteOrderFile(OrderFilePath(), QStringLiteral("P"), QStringLiteral("D"), QStringLiteral("$1.00"));
    QCOMPARE(ReadBytes(OrderFilePath()), FixedLines + "1=1|each|-P()|P|D|1.00\r\n");
#else
    QSKIP("only Windows refuses to replace a file that another program holds open");
#endif
}

QVX_TEST_MAIN(TestOrderFile)
#include "tst_orderfile.moc"
