// The quoting program's shared folder is the current user's own "Path"
// value alone: one in an organisation-wide or machine-wide settings file
// starts no price import.

#include "TestSupport.h"

#include "exchange/PriceImport.h"

#include <QSettings>

class TestSharedFolder : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheUsersOwnPath_data();
    void onlyTheUsersOwnPath();
};

void TestSharedFolder::onlyTheUsersOwnPath_data()
{
    QTest::addColumn<QString>("file"); // under the settings folders, which holds Path
    QTest::addColumn<bool>("read");
#ifdef Q_OS_WIN
    QSKIP("the registry's fallbacks are checked under Wine by tools/windows.sh");
#else
    QTest::newRow("the user's own file") << "user/Telvar/Common Files.conf" << true;
    QTest::newRow("the organisation-wide file of the user") << "user/Telvar.conf" << false;
    QTest::newRow("the system's file of the program") << "system/Telvar/Common Files.conf" << false;
    QTest::newRow("the system's organisation-wide file") << "system/Telvar.conf" << false;
#endif
}

void TestSharedFolder::onlyTheUsersOwnPath()
{
    QFETCH(QString, file);
    QFETCH(bool, read);
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath("user"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, dir.filePath("system"));
    // A shared folder with a price list in it, named in one of the files.
    const QString shared = dir.filePath("shared");
    QVERIFY(QDir().mkpath(shared));
    QVERIFY(WriteBytes(shared + "/M_RUR.dat", "x\r\n"));
    QVERIFY(QDir().mkpath(QFileInfo(dir.filePath(file)).absolutePath()));
    QVERIFY(WriteBytes(dir.filePath(file), "[General]\nPath=" + shared.toUtf8() + "\n"));
    QCOMPARE(ReadCommonFilesPath(), read ? shared : QString());
    QCOMPARE(SharedPriceListFile(), read ? shared + "/M_RUR.dat" : QString());
}

QVX_TEST_MAIN(TestSharedFolder)
#include "tst_sharedfolder.moc"
