// Every file the program writes (Antennas.tbl by the price import, kestro.rur
// by the order file) survives a write that fails and a process killed in the
// middle of a write: the old file stays whole, and the error names the file
// and the reason.

#include "core/Errors.h"
#include "exchange/OrderFile.h"
#include "exchange/PriceImport.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int AntennaLines = 6000; // about 240 kB, so a write takes a while
constexpr int DescriptionBytes = 256 * 1024;

// A program folder with a large Antennas.tbl and kestro.rur, and what the
// writer helper rewrites them with in turn: each file is always one of two
// known contents.
class TFaultFolder
{
public:
    explicit TFaultFolder(const QString& root)
        : Root(root.endsWith(u'/') ? root : root + u'/')
    {
        QDir().mkpath(Root + QStringLiteral("data"));
        SetExePath(Root);
        QByteArray table = "Power|Polarization|Series|List|Reduced|Tilt|Rating|Average\r\n";
        for (int i = 0; i < AntennaLines; ++i)
            table += "Low|Circular|S" + QByteArray::number(i % 6 + 1) + "|1|2|0.75|12|6.6\r\n";
        for (int n = 1; n <= 2; ++n) {
            QByteArray prices = "^Low Power, Circularly Polarized^|||||\r\n";
            for (int s = 1; s <= 6; ++s)
                prices += "1|each|S" + QByteArray::number(s) + "L-C()|d|LP|" + QByteArray::number(n * 1111) + "\r\n";
            WriteBytes(Root + QStringLiteral("prices%1.dat").arg(n), prices);
            WriteBytes(Root + QStringLiteral("description%1.txt").arg(n), QByteArray(DescriptionBytes, char('a' + n)));
        }
        WriteBytes(Antennas(), table);
        for (int n = 1; n <= 2; ++n) {
            ImportPrices(Root + QStringLiteral("prices%1.dat").arg(n));
            AntennaStates << ReadBytes(Antennas());
            WriteOrderFile(Order(), QStringLiteral("QVX8M4-HSN45R-21E3"),
                           QString(DescriptionBytes, QLatin1Char(char('a' + n))), QStringLiteral("$1,000.00"));
            OrderStates << ReadBytes(Order());
        }
    }
    QString Antennas() const { return Root + QStringLiteral("data/Antennas.tbl"); }
    QString Order() const { return Root + QStringLiteral("kestro.rur"); }
    QString Target(const QString& kind) const { return kind == u"antennas" ? Antennas() : Order(); }
    QList<QByteArray> States(const QString& kind) const { return kind == u"antennas" ? AntennaStates : OrderStates; }
    // Files left beside the target by a writer that never finished.
    QStringList Leftovers(const QString& kind) const
    {
        const QFileInfo target(Target(kind));
        return target.dir().entryList({target.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
    }

    QString Root;
    QList<QByteArray> AntennaStates; // after prices1.dat, after prices2.dat
    QList<QByteArray> OrderStates;   // with description1.txt, with description2.txt
};

// One write through the program's code, in this process; the error text, or
// empty when it succeeded.
QString WriteOnce(const TFaultFolder& folder, const QString& kind, int state)
{
    try {
        if (kind == u"antennas") {
            TLoadErrorCapture loadErrors;
            ImportPrices(folder.Root + QStringLiteral("prices%1.dat").arg(state + 1));
            return loadErrors.Texts.join(u'\n');
        }
        WriteOrderFile(folder.Order(), QStringLiteral("QVX8M4-HSN45R-21E3"),
                       QString(DescriptionBytes, QLatin1Char(char('b' + state))), QStringLiteral("$1,000.00"));
    } catch (const EFileError& e) {
        return e.Message();
    }
    return QString();
}

// A folder with a file system of its own mounted on it, unmounted at the end.
class TMount
{
public:
    TMount(const QString& dir, const QByteArray& options)
        : FDir(dir.toLocal8Bit())
    {
        Mounted = mount("tmpfs", FDir.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    bool MakeReadOnly()
    {
        return mount("tmpfs", FDir.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    ~TMount()
    {
        if (Mounted)
            umount2(FDir.constData(), MNT_DETACH);
    }
    bool Mounted = false;

private:
    QByteArray FDir;
};

const char* const Writer = QVX_FAULT_WRITER;

} // namespace

class TestFaultInjection : public QObject
{
    Q_OBJECT

private slots:
    void failedWrite_data();
    void failedWrite();
    void killedInTheMiddle_data();
    void killedInTheMiddle();
};

void TestFaultInjection::failedWrite_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("fault");
    for (const char* kind : {"antennas", "order"})
        for (const char* fault : {"read-only folder", "read-only mount", "folder in the way",
                                  "size limit", "full tmpfs"})
            QTest::addRow("%s, %s", kind, fault) << QString::fromLatin1(kind) << QString::fromLatin1(fault);
}

void TestFaultInjection::failedWrite()
{
    QFETCH(QString, kind);
    QFETCH(QString, fault);
    QTemporaryDir tmp;
    const QString root = tmp.filePath(QStringLiteral("program"));
    QVERIFY(QDir().mkpath(root));

    std::unique_ptr<TMount> mounted;
    if (fault.contains(u"mount") || fault.contains(u"tmpfs")) {
        // Room for the two old files and little more.
        mounted = std::make_unique<TMount>(root, "size=8m");
        if (!mounted->Mounted)
            QSKIP("mount is refused here (not root, or no mount rights in this container)");
    }
    TFaultFolder folder(root);
    const QString target = folder.Target(kind);
    const QByteArray old = ReadBytes(target);
    QVERIFY(!old.isEmpty());

    QString error;
    if (fault == u"read-only folder") {
        // Root writes anywhere, so the writer runs as an unprivileged user.
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (getuid() != 0 || setpriv.isEmpty())
            QSKIP("needs root and setpriv to run the writer as nobody");
        QVERIFY(chmod(QFile::encodeName(tmp.path()).constData(), 0755) == 0);
        QProcess p;
        p.start(setpriv, {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                          QStringLiteral("--clear-groups"), QString::fromLocal8Bit(Writer),
                          QStringLiteral("once"), kind, root});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 1);
        error = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    } else if (fault == u"read-only mount") {
        QVERIFY(mounted->MakeReadOnly());
        error = WriteOnce(folder, kind, 0);
    } else if (fault == u"folder in the way") {
        // A folder stands where the file should be, holding a file of its
        // own: the write must fail and leave the folder and its file as they
        // were (there is no old file to keep).
        QVERIFY(QFile::remove(target));
        QVERIFY(QDir().mkpath(target));
        QVERIFY(WriteBytes(target + QStringLiteral("/inside"), old));
        error = WriteOnce(folder, kind, 0);
        QVERIFY(QFileInfo(target).isDir());
        QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("inside")});
        QCOMPARE(ReadBytes(target + QStringLiteral("/inside")), old);
    } else if (fault == u"size limit") {
        TFileSizeLimit limit(64 * 1024);
        error = WriteOnce(folder, kind, 0);
        QVERIFY2(error.contains(QStringLiteral("File too large")), qPrintable(error));
    } else if (fault == u"full tmpfs") {
        // Fill the disk up, then write.
        QFile filler(root + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(64 * 1024, 'x');
        while (filler.write(block) == block.size()) {
        }
        filler.close();
        error = WriteOnce(folder, kind, 0);
        QVERIFY2(error.contains(QStringLiteral("No space left on device")), qPrintable(error));
    }

    if (fault.startsWith(u"read-only"))
        QVERIFY2(error.endsWith(QStringLiteral(" is read-only or not writable by this user")), qPrintable(error));

    // Told which file and why; the old file whole; no half-written file left.
    QVERIFY2(error.contains(FileErrorPath(target)), qPrintable(error));
    QVERIFY2(!error.section(FileErrorPath(target), 1).remove(u'"').trimmed().isEmpty() || error.startsWith(u"Error loading"),
             qPrintable(error));
    if (fault != u"folder in the way")
        QCOMPARE(ReadBytes(target), old);
    QCOMPARE(folder.Leftovers(kind), QStringList());
    qInfo("%s", qPrintable(error));
}

void TestFaultInjection::killedInTheMiddle_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("Antennas.tbl") << QStringLiteral("antennas");
    QTest::newRow("kestro.rur") << QStringLiteral("order");
}

void TestFaultInjection::killedInTheMiddle()
{
    QFETCH(QString, kind);
    const int kills = qEnvironmentVariableIntValue("QVX_FAULT_KILLS") > 0
                          ? qEnvironmentVariableIntValue("QVX_FAULT_KILLS") : 200;
    QTemporaryDir tmp;
    TFaultFolder folder(tmp.path());
    const QString target = folder.Target(kind);
    const QList<QByteArray> states = folder.States(kind);
    QRandomGenerator random(20240611);

    // What each kill left, counted: the file whole (one of the two known
    // contents), torn (anything else) or gone.
    int whole = 0;
    int torn = 0;
    int missing = 0;
    QString firstDamage;
    int completed = 0; // writes the helpers finished before they were killed
    for (int i = 0; i < kills; ++i) {
        QProcess p;
        p.start(QString::fromLocal8Bit(Writer), {QStringLiteral("loop"), kind, folder.Root});
        QVERIFY(p.waitForStarted());
        QVERIFY(p.waitForReadyRead(30000));
        // After the first complete rewrite, anywhere within the next few:
        // the helper is then always in the middle of rewriting the file.
        QElapsedTimer first;
        first.start();
        while (!p.readAllStandardOutput().contains("w\n"))
            QVERIFY(p.waitForReadyRead(30000));
        QThread::usleep(random.bounded(quint32(qMax<qint64>(3 * first.nsecsElapsed() / 1000, 1000))));
        ::kill(pid_t(p.processId()), SIGKILL);
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);
        completed += 1 + int(p.readAllStandardOutput().count("w\n"));
        if (!QFileInfo(target).isFile()) {
            ++missing;
            if (firstDamage.isEmpty())
                firstDamage = QStringLiteral("kill %1: %2 is gone").arg(i).arg(target);
            continue;
        }
        const QByteArray now = ReadBytes(target);
        if (states.contains(now)) {
            ++whole;
        } else {
            ++torn;
            if (firstDamage.isEmpty())
                firstDamage = QStringLiteral("kill %1: %2 is torn (%3 bytes)").arg(i).arg(target).arg(now.size());
        }
    }
    qInfo("%s: %d kills during rewriting (%d rewrites completed in all): %d files whole, %d torn, "
          "%d missing",
          qPrintable(QFileInfo(target).fileName()), kills, completed, whole, torn, missing);
    QVERIFY2(torn == 0 && missing == 0, qPrintable(firstDamage));
    QCOMPARE(whole, kills);
    // Where the file system has no unnamed temporary files, a kill between
    // creating the temporary file and renaming it over the target leaves that
    // temporary file behind. The program opens files only
    // by their own names, so it is never confused by them: the next write
    // works and the file reads back as before.
    const QStringList leftovers = folder.Leftovers(kind);
    QCOMPARE(WriteOnce(folder, kind, 0), QString());
    QCOMPARE(ReadBytes(target), states[0]);
    if (kind == u"antennas") {
        TTxtTable table = TTxtTable::CreateFromFile(target);
        QCOMPARE(table.RowCount(), AntennaLines + 1);
    }
    for (const QString& name : leftovers)
        QFile::remove(QFileInfo(target).dir().filePath(name));
    qInfo("%s: %lld temporary files left by the kills", qPrintable(QFileInfo(target).fileName()),
          qsizetype(leftovers.size()));
}

QVX_TEST_MAIN(TestFaultInjection)
#include "tst_faultinjection.moc"
