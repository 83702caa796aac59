// Broken data files through the real window: each case breaks one file
// beside the program, walks the wizard up to the page that reads it, and
// checks that the user sees a clear error box naming the problem (or, where
// the damage is harmless, none), what that page then lists, that nothing
// crashed, that the window still works afterwards, and that no data file
// was rewritten along the way.

#include "WizardDriver.h"

#include <QRadioButton>

#include <sys/stat.h>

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

// What a file is on disk: its bytes, and the inode and modification time
// that any rewrite (in place or by renaming a new file over it) changes.
struct TFileState
{
    QByteArray Bytes;
    quint64 Inode = 0;
    qint64 ModifiedNs = 0;
    bool operator==(const TFileState&) const = default;
};

// Every file of the program folder's data/ and images/.
QMap<QString, TFileState> DataFiles(const TProgramFolder& program)
{
    QMap<QString, TFileState> files;
    for (const char* folder : {"data", "images"}) {
        const QDir dir(program.Path(QLatin1String(folder)));
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
            const QString path = dir.filePath(name);
#ifdef Q_OS_WIN
            // No inode here: the content and the time of the last write
            // (to the millisecond) tell a rewritten file.
            const QFileInfo info(path);
            files.insert(QLatin1String(folder) + u'/' + name,
                         {ReadBytes(path), 0, info.lastModified().toMSecsSinceEpoch() * 1000000});
#else
            struct stat st {};
            if (::stat(QFile::encodeName(path).constData(), &st) != 0)
                continue;
            files.insert(QLatin1String(folder) + u'/' + name,
                         {ReadBytes(path), quint64(st.st_ino), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec});
#endif
        }
    }
    return files;
}

QStringList Changed(const QMap<QString, TFileState>& before, const QMap<QString, TFileState>& after)
{
    QStringList names;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!after.contains(it.key()) || after.value(it.key()) != it.value())
            names << it.key();
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!before.contains(it.key()))
            names << it.key() + QStringLiteral(" (new)");
    return names;
}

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
    int Listed(TStage stage) const;
    void CheckUsable(bool australiaWhole);
};

void TestBadData::brokenFile_data()
{
    QTest::addColumn<QString>("file");        // in the program folder
    QTest::addColumn<QByteArray>("content");  // Missing: the file is removed
    QTest::addColumn<int>("stage");           // the page that reads it
    QTest::addColumn<QString>("expected");    // the box text, %1 the file's full path: the
                                              // whole text, else its start; empty: no box
    QTest::addColumn<QString>("title");       // the box's title, empty: not checked
    QTest::addColumn<int>("listed");          // entries on that page afterwards, -1: not checked

    const int start = int(TStage::Start), europe = int(TStage::Europe), channels = int(TStage::Channels),
              antennas = int(TStage::Antennas), patterns = int(TStage::Patterns);
    const QString us = QStringLiteral("data/uschannels.tbl"), ant = QStringLiteral("data/Antennas.tbl"),
                  pat = QStringLiteral("data/Patterns.tbl"), apm = QStringLiteral("data/AntennaPatternMatches.tbl");
    const QString cannotOpen = QStringLiteral("Cannot open file ");
    const QString program = QStringLiteral("QVX-Series PNB"), error = QStringLiteral("Error");
    const QString loadError = QStringLiteral("Error loading \"%1\" with error message, \"Cannot open file %1\".");

    // Each table missing, empty, header only: an empty list on its page, but
    // a market whose table is missing leaves the 35 US channels listed.
    struct TTable { QString File; int Stage; QString Missing; QString Title; int MissingListed; };
    const QList<TTable> tables = {
        {us, start, QStringLiteral("Cannot open file %1."), program, 0},
        {QStringLiteral("data/eurochannels.tbl"), europe, QStringLiteral("Cannot open file %1."), program, 35},
        {QStringLiteral("data/australianchannels.tbl"), int(TStage::Start) /*see WalkTo*/, QStringLiteral("Cannot open file %1."), program, 35},
        {ant, antennas, loadError, error, 0},
        {pat, patterns, loadError, error, 0},
        {apm, patterns, loadError, error, 0},
    };
    for (const TTable& t : tables) {
        const QString name = QFileInfo(t.File).fileName();
        const int stage = name.startsWith(u"australian") ? int(TStage::Summary) + 1 : t.Stage;
        QTest::addRow("%s missing", qPrintable(name)) << t.File << Missing << stage << t.Missing << t.Title << t.MissingListed;
        QTest::addRow("%s empty", qPrintable(name)) << t.File << QByteArray() << stage << QString() << QString() << 0;
        QTest::addRow("%s header only", qPrintable(name))
            << t.File << Shipped(t.File).left(Shipped(t.File).indexOf('\n') + 1) << stage << QString() << QString() << 0;
    }

    // Numbers that are not numbers.
    QTest::newRow("band edge not a number") << us << WithField(us, 2, "1x4") << channels << QStringLiteral("'1x4' is not a valid integer value.") << program << -1;
    QTest::newRow("rating not a number") << ant << WithField(ant, 7, "twelve") << antennas << QStringLiteral("'twelve' is not a valid floating point value.") << program << -1;
    QTest::newRow("tilt not a number") << ant << WithField(ant, 6, "0,75x") << patterns << QStringLiteral("'0,75x' is not a valid floating point value.") << program << -1;

    // Line ends, NUL bytes, long lines, bytes above 127. The shipped tables
    // list 35 US channels, and 5 patterns for the first antenna (low power,
    // circular: OM, OV3, C10, C10R, SK).
    QTest::newRow("channels ended by CR only") << us << CrOnly(us) << channels << QString() << QString() << 35;
    QTest::newRow("antennas ended by CR only") << ant << CrOnly(ant) << patterns << QString() << QString() << 5;
    QTest::newRow("patterns ended by CR only") << pat << CrOnly(pat) << patterns << QString() << QString() << 5;
    // Channels 2 to 20, then the "3" before the NUL; channel 30 and the rest are gone.
    QTest::newRow("NUL in the channels") << us << WithInsert(us, 20, QByteArray("3\0" "0|500|506\r\n", 13)) << channels << QString() << QString() << 20;
    QTest::newRow("NUL in the antennas") << ant << WithInsert(ant, 3, QByteArray("Low|Circ\0ular|X|1|2|0|1|1\r\n", 27)) << antennas << QStringLiteral("'Circ' is not a valid floating point value.") << program << -1;
    QTest::newRow("1 MB channel line") << us << WithInsert(us, 8, "99|" + QByteArray(1 << 20, '5') + "|100\r\n") << channels << QString() << QString() << 36;
    QTest::newRow("1 MB antenna line") << ant << WithInsert(ant, 1, "Low|Circular|" + QByteArray(1 << 20, 'Q') + "|1|2|0|99|9\r\n") << patterns << QString() << QString() << 5;
    QTest::newRow("bytes above 127 in the channels") << us << WithInsert(us, 3, "\xe9\xff\x80|54|60\r\n") << channels << QString() << QString() << 36;
    QTest::newRow("bytes above 127 in the antennas") << ant << WithField(ant, 3, "QVX\xe9\xff") << patterns << QString() << QString() << 5;

    // Pattern pictures and names.
    QTest::newRow("picture missing") << QStringLiteral("images/OM.gif") << Missing << patterns << cannotOpen << program << -1;
    QTest::newRow("picture empty") << QStringLiteral("images/OM.gif") << QByteArray() << patterns << QStringLiteral("Cannot read the picture ") << program << -1;
    QTest::newRow("picture not a GIF") << QStringLiteral("images/OM.gif") << QByteArray("GIF8 but not really") << patterns << QStringLiteral("Cannot read the picture ") << program << -1;
    for (const char* name : {"../data/Antennas", "sub/OM", "..", "a\\b"}) {
        const QByteArray n(name);
        // Allowed for the first antenna (low power, circular) as well.
        QTest::addRow("pattern name %s", name) << apm << (Shipped(apm) + "Low|Circular|" + n + "\r\n") << patterns
                                                << QStringLiteral("The pattern name \"%1\" does not name a picture").arg(QLatin1String(name))
                                                << program << -1;
    }

    // The quoting program's folder.
    QTest::newRow("shared folder does not exist") << QStringLiteral("<shared>/no/such/folder") << QByteArray() << start << QString() << QString() << 35;
    QTest::newRow("shared folder is a file") << QStringLiteral("<shared>data/uschannels.tbl") << QByteArray() << start << QString() << QString() << 35;
    // A price list to import, and a NUL byte in Antennas.tbl: rewriting the
    // table would lose everything after the NUL, so the import refuses.
    QTest::newRow("NUL in the antennas, price list connected")
        << QStringLiteral("<prices>data/Antennas.tbl") << WithInsert(ant, 3, QByteArray("Low|Circular|X|1|2|0|1|1\0\r\n", 27))
        << start << QStringLiteral("Prices were not imported: \"%1\" holds a NUL byte, and rewriting it would lose "
                                   "everything after it.")
        << QString() << 35;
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

// The caption of the page that the stage reads, and its entries: channels,
// antennas or patterns.
static QString StageCaption(TStage stage)
{
    return stage == TStage::Antennas   ? QStringLiteral("Select Antenna")
           : stage == TStage::Patterns ? QStringLiteral("Select Azimuth Pattern")
                                       : QStringLiteral("Select Channels");
}

int TestBadData::Listed(TStage stage) const
{
    if (stage == TStage::Antennas) {
        TImpGrid* grid = FDriver->AntennaGrid();
        int rows = 0;
        for (int r = 1; r < grid->RowCount(); ++r)
            rows += grid->Cells(1, r).isEmpty() ? 0 : 1;
        return rows;
    }
    if (stage == TStage::Patterns)
        return FDriver->Patterns()->count();
    return FDriver->Find<QListWidget>(QStringLiteral("lbxChannels"))->count();
}

// Back to page 1, another market and back, and closing writes the order file.
void TestBadData::CheckUsable(bool australiaWhole)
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
    if (australiaWhole) // the shipped table: 31 channels
        QCOMPARE(FDriver->Find<QListWidget>(QStringLiteral("lbxChannels"))->count(), 31);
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
    QFETCH(QString, title);
    QFETCH(int, listed);

    if (file.startsWith(u"<shared>")) {
        const QString folder = file.mid(8).startsWith(u'/') ? file.mid(8) : FProgram->Path(file.mid(8));
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Telvar"), QStringLiteral("Common Files"))
            .setValue(QStringLiteral("Path"), folder);
    } else {
        if (file.startsWith(u"<prices>")) {
            file = file.mid(8);
            FProgram->ConnectSamplePriceList();
        }
        if (content == Missing)
            QVERIFY(QFile::remove(FProgram->Path(file)));
        else
            QVERIFY(WriteBytes(FProgram->Path(file), content));
    }
    if (QByteArray(QTest::currentDataTag()).startsWith("pattern name "))
        QVERIFY(WriteBytes(DataPath + QStringLiteral("Patterns.tbl"),
                           Shipped(QStringLiteral("data/Patterns.tbl")) + QByteArray(QTest::currentDataTag()).mid(13)
                               + "|Broken|note|1.00\r\n"));
    const QMap<QString, TFileState> filesBefore = DataFiles(*FProgram);

    const bool australia = stage > int(TStage::Summary);
    WalkTo(australia ? TStage::Start : TStage(stage));
    if (australia)
        QTest::mouseClick(FDriver->Find<QRadioButton>(QStringLiteral("rgMarketItem2")), Qt::LeftButton);
    const QStringList texts = FBoxes->Texts();
    qInfo("%s", qPrintable(texts.isEmpty() ? QStringLiteral("(no box) on page \"%1\"").arg(FDriver->Caption())
                                           : texts.join(QStringLiteral(" / ")).left(300)));
    if (expected.isEmpty()) {
        QCOMPARE(texts, QStringList());
    } else if (expected.contains(QStringLiteral("%1"))) {
        QVERIFY2(!texts.isEmpty(), "no box");
        QCOMPARE(texts.first(),
                 expected.arg(QDir::toNativeSeparators(QFileInfo(FProgram->Path(file)).absoluteFilePath())));
    } else {
        QVERIFY2(!texts.isEmpty() && texts.first().startsWith(expected), qPrintable(texts.join(u'\n').left(500)));
    }
    if (!title.isEmpty())
        QCOMPARE(FBoxes->Boxes.first().Title, title);
    if (listed >= 0) {
        const TStage page = australia ? TStage::Start : TStage(stage);
        QCOMPARE(FDriver->Caption(), StageCaption(page));
        QCOMPARE(Listed(page), listed);
    }
    FBoxes->Boxes.clear();
    CheckUsable(!file.endsWith(u"australianchannels.tbl"));
    // Reading the data files, on every page and at closing, never rewrites
    // any of them (nor does a refused price import).
    QCOMPARE(Changed(filesBefore, DataFiles(*FProgram)), QStringList());
}

QVX_GUI_TEST_MAIN(TestBadData)
#include "tst_baddata.moc"
