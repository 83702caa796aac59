// Broken data files through the real window: each case breaks one file
// beside the program, walks the wizard up to the page that reads it, and
// checks that the user sees a clear error box naming the problem (or, where
// the damage is harmless, none), that nothing crashed, and that the window
// still works afterwards.

#include "WizardDriver.h"

#include <QRadioButton>

namespace {

enum class TStage { Start, Europe, Channels, Antennas, Patterns, Summary };

QByteArray Shipped(const QString& file)
{
    return ReadBytes(QStringLiteral(QVX_SOURCE_DIR "/") + file);
}

// The shipped file with field k of every line after the header set to value.
QByteArray WithField(const QString& file, int k, const QByteArray& value)
{
    QList<QByteArray> lines = Shipped(file).split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QList<QByteArray> fields = lines[i].split('|');
        if (fields.size() >= k)
            fields[k - 1] = value;
        lines[i] = fields.join('|');
    }
    return lines.join('\n');
}

// The shipped file with text inserted at the start of its line number line.
QByteArray WithInsert(const QString& file, int line, const QByteArray& text)
{
    QByteArray bytes = Shipped(file);
    qsizetype at = 0;
    for (int i = 0; i < line; ++i)
        at = bytes.indexOf('\n', at) + 1;
    return bytes.insert(at, text);
}

QByteArray CrOnly(const QString& file)
{
    return Shipped(file).replace("\r\n", "\n").replace('\n', '\r');
}

const QByteArray Missing = "<missing>";

} // namespace

class TestBadData : public QObject, public TWindowFixture
{
    Q_OBJECT

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }
    void brokenFile_data();
    void brokenFile();

private:
    void WalkTo(TStage stage);
    void CheckUsable();
};

void TestBadData::brokenFile_data()
{
    QTest::addColumn<QString>("file");        // in the program folder
    QTest::addColumn<QByteArray>("content");  // Missing: the file is removed
    QTest::addColumn<int>("stage");           // the page that reads it
    QTest::addColumn<QString>("expected");    // the start of the box text, empty: no box

    const int start = int(TStage::Start), europe = int(TStage::Europe), channels = int(TStage::Channels),
              antennas = int(TStage::Antennas), patterns = int(TStage::Patterns);
    const QString us = QStringLiteral("data/uschannels.tbl"), ant = QStringLiteral("data/Antennas.tbl"),
                  pat = QStringLiteral("data/Patterns.tbl"), apm = QStringLiteral("data/AntennaPatternMatches.tbl");
    const QString cannotOpen = QStringLiteral("Cannot open file ");

    // Each table missing, empty, header only.
    struct TTable { QString File; int Stage; QString Missing; QString Empty; };
    const QList<TTable> tables = {
        {us, start, cannotOpen, QString()},
        {QStringLiteral("data/eurochannels.tbl"), europe, cannotOpen, QString()},
        {QStringLiteral("data/australianchannels.tbl"), int(TStage::Start) /*see WalkTo*/, cannotOpen, QString()},
        {ant, antennas, QStringLiteral("Error loading \""), QString()},
        {pat, patterns, QStringLiteral("Error loading \""), QString()},
        {apm, patterns, QStringLiteral("Error loading \""), QString()},
    };
    for (const TTable& t : tables) {
        const QString name = QFileInfo(t.File).fileName();
        const int stage = name.startsWith(u"australian") ? int(TStage::Summary) + 1 : t.Stage;
        QTest::addRow("%s missing", qPrintable(name)) << t.File << Missing << stage << t.Missing;
        QTest::addRow("%s empty", qPrintable(name)) << t.File << QByteArray() << stage << t.Empty;
        QTest::addRow("%s header only", qPrintable(name))
            << t.File << Shipped(t.File).left(Shipped(t.File).indexOf('\n') + 1) << stage << t.Empty;
    }

    // Numbers that are not numbers.
    QTest::newRow("band edge not a number") << us << WithField(us, 2, "1x4") << channels << QStringLiteral("'1x4' is not a valid integer value");
    QTest::newRow("rating not a number") << ant << WithField(ant, 7, "twelve") << antennas << QStringLiteral("'twelve' is not a valid floating point value");
    QTest::newRow("tilt not a number") << ant << WithField(ant, 6, "0,75x") << patterns << QStringLiteral("'0,75x' is not a valid floating point value");

    // Line ends, NUL bytes, long lines, bytes above 127.
    QTest::newRow("channels ended by CR only") << us << CrOnly(us) << channels << QString();
    QTest::newRow("antennas ended by CR only") << ant << CrOnly(ant) << patterns << QString();
    QTest::newRow("patterns ended by CR only") << pat << CrOnly(pat) << patterns << QString();
    QTest::newRow("NUL in the channels") << us << WithInsert(us, 20, QByteArray("3\0" "0|500|506\r\n", 12)) << channels << QString();
    QTest::newRow("NUL in the antennas") << ant << WithInsert(ant, 3, QByteArray("Low|Circ\0ular|X|1|2|0|1|1\r\n", 28)) << antennas << QStringLiteral("'Circ' is not a valid floating point value");
    QTest::newRow("1 MB channel line") << us << WithInsert(us, 8, "99|" + QByteArray(1 << 20, '5') + "|100\r\n") << channels << QString();
    QTest::newRow("1 MB antenna line") << ant << WithInsert(ant, 1, "Low|Circular|" + QByteArray(1 << 20, 'Q') + "|1|2|0|99|9\r\n") << patterns << QString();
    QTest::newRow("bytes above 127 in the channels") << us << WithInsert(us, 3, "\xe9\xff\x80|54|60\r\n") << channels << QString();
    QTest::newRow("bytes above 127 in the antennas") << ant << WithField(ant, 3, "QVX\xe9\xff") << patterns << QString();

    // Pattern pictures and names.
    QTest::newRow("picture missing") << QStringLiteral("images/OM.gif") << Missing << patterns << cannotOpen;
    QTest::newRow("picture empty") << QStringLiteral("images/OM.gif") << QByteArray() << patterns << QStringLiteral("Cannot read the picture ");
    QTest::newRow("picture not a GIF") << QStringLiteral("images/OM.gif") << QByteArray("GIF8 but not really") << patterns << QStringLiteral("Cannot read the picture ");
    for (const char* name : {"../data/Antennas", "sub/OM", "..", "a\\b"}) {
        const QByteArray n(name);
        // Allowed for the first antenna (low power, circular) as well.
        QTest::addRow("pattern name %s", name) << apm << (Shipped(apm) + "Low|Circular|" + n + "\r\n") << patterns
                                                << QStringLiteral("The pattern name \"%1\" does not name a picture").arg(QLatin1String(name));
    }

    // The quoting program's folder.
    QTest::newRow("shared folder does not exist") << QStringLiteral("<shared>/no/such/folder") << QByteArray() << start << QString();
    QTest::newRow("shared folder is a file") << QStringLiteral("<shared>data/uschannels.tbl") << QByteArray() << start << QString();
}

// Walks the wizard from page 1 to the given stage: US channel 7, digital
// 1000 W, the first antenna, the first pattern.
void TestBadData::WalkTo(TStage stage)
{
    Open();
    if (stage == TStage::Start)
        return;
    if (stage == TStage::Europe) {
        QTest::mouseClick(FDriver->Find<QRadioButton>(QStringLiteral("rgMarketItem1")), Qt::LeftButton);
        return;
    }
    FDriver->CheckChannel(5);
    if (stage == TStage::Channels)
        return;
    FDriver->Click("btnNextToSecondPage");
    FDriver->ChooseFormat(1, QStringLiteral("Digital"));
    FDriver->TypePower(5, 1, QStringLiteral("1000"));
    FDriver->Click("btnNextToThirdPage");
    if (stage == TStage::Antennas)
        return;
    FDriver->Click("btnNextToFourthPage");
    if (stage == TStage::Patterns)
        return;
}

// Back to page 1, another market and back, and closing writes the order file.
void TestBadData::CheckUsable()
{
    QVERIFY(FWindow->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    for (const char* back : {"btnBackToFourthPage", "btnBackToThirdPage", "btnBackToSecondPage", "btnBackToFirstPage"}) {
        QPushButton* button = FDriver->Button(back);
        if (button->isVisible() && button->isEnabled())
            QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(FDriver->Caption(), QStringLiteral("Select Channels"));
    QTest::mouseClick(FDriver->Find<QRadioButton>(QStringLiteral("rgMarketItem2")), Qt::LeftButton);
    QTest::mouseClick(FDriver->Find<QRadioButton>(QStringLiteral("rgMarketItem0")), Qt::LeftButton);
    FWindow->close();
    QVERIFY(!FWindow->isVisible());
    QVERIFY(QFileInfo(ExePath + QStringLiteral("kestro.rur")).isFile());
}

void TestBadData::brokenFile()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(int, stage);
    QFETCH(QString, expected);

    if (file.startsWith(u"<shared>")) {
        const QString folder = file.mid(8).startsWith(u'/') ? file.mid(8) : FProgram->Path(file.mid(8));
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Telvar"), QStringLiteral("Common Files"))
            .setValue(QStringLiteral("Path"), folder);
    } else if (content == Missing) {
        QVERIFY(QFile::remove(FProgram->Path(file)));
    } else {
        QVERIFY(WriteBytes(FProgram->Path(file), content));
    }
    if (QByteArray(QTest::currentDataTag()).startsWith("pattern name "))
        QVERIFY(WriteBytes(DataPath + QStringLiteral("Patterns.tbl"),
                           Shipped(QStringLiteral("data/Patterns.tbl")) + QByteArray(QTest::currentDataTag()).mid(13)
                               + "|Broken|note|1.00\r\n"));
    const QByteArray antennasBefore = ReadBytes(DataPath + QStringLiteral("Antennas.tbl"));

    const bool australia = stage > int(TStage::Summary);
    WalkTo(australia ? TStage::Start : TStage(stage));
    if (australia)
        QTest::mouseClick(FDriver->Find<QRadioButton>(QStringLiteral("rgMarketItem2")), Qt::LeftButton);
    const QStringList texts = FBoxes->Texts();
    qInfo("%s", qPrintable(texts.isEmpty() ? QStringLiteral("(no box) on page \"%1\"").arg(FDriver->Caption())
                                           : texts.join(QStringLiteral(" / ")).left(300)));
    if (expected.isEmpty())
        QCOMPARE(texts, QStringList());
    else
        QVERIFY2(!texts.isEmpty() && texts.first().startsWith(expected), qPrintable(texts.join(u'\n').left(500)));
    // A data file is never rewritten by reading it.
    if (!file.endsWith(u"Antennas.tbl"))
        QCOMPARE(ReadBytes(DataPath + QStringLiteral("Antennas.tbl")), antennasBefore);
    FBoxes->Boxes.clear();
    CheckUsable();
}

QVX_GUI_TEST_MAIN(TestBadData)
#include "tst_baddata.moc"
