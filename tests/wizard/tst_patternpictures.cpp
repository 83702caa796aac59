/*
 * Each row writes its bytes over C10R.gif in the images folder of a fresh program folder, then
 * asks LoadPatternPicture for "C10R". The loader must either return a whole 125 x 125 pixmap or
 * throw EFileError, whose message starts with "Cannot read the picture", the native path and a
 * colon.
 */
#include "core/Errors.h"
#include "wizard/main.h"
#include "TestSupport.h"

#include <QPixmap>

// Pattern pictures as the pages draw them: a picture that cannot be read
// whole is an error that names the file, never half a picture.
class TestPatternPictures : public QObject
{
    Q_OBJECT

private slots:
    void pictures_data();
    void pictures();
};

void TestPatternPictures::pictures_data()
{
    const QByteArray shipped = ReadBytes(QStringLiteral(QVX_SOURCE_DIR "/images/C10R.gif"));
    // The truncation rows cut this file, so it must be a real picture of some size.
    QVERIFY(shipped.size() > 1000);
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error"); // empty: drawn, 125 x 125
    QTest::newRow("shipped picture") << shipped << QString();
    // Losing only the final byte still counts as a whole picture, so the loader must accept it.
    QTest::newRow("trailer lost, picture whole") << shipped.left(shipped.size() - 1) << QString();
    QTest::newRow("cut in half") << shipped.left(shipped.size() / 2)
                                 << QStringLiteral("the file ends before its picture is complete");
    QTest::newRow("cut near the end") << shipped.left(shipped.size() - 4)
                                      << QStringLiteral("the file ends before its picture is complete");
    // "*" accepts any reason after the prefix, so only the prefix is compared.
    QTest::newRow("a PNG named .gif") << QByteArray("\x89PNG\r\n\x1a\n", 8) << QStringLiteral("*");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("*");
}

void TestPatternPictures::pictures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    TProgramFolder program;
    QVERIFY(WriteBytes(ImagesPath + "C10R.gif", bytes));
    const QString prefix = QStringLiteral("Cannot read the picture %1: ")
                               .arg(QDir::toNativeSeparators(ImagesPath + "C10R.gif"));
    try {
        const QPixmap picture = LoadPatternPicture(QStringLiteral("C10R"));
        // Reaching here with an error expected means the loader accepted a bad file.
        QVERIFY2(error.isEmpty(), "no error raised");
        QCOMPARE(picture.size(), QSize(125, 125));
    } catch (const EFileError& e) {
        QVERIFY2(!error.isEmpty(), qPrintable(e.Message()));
        if (error == u"*")
            QVERIFY2(e.Message().startsWith(prefix), qPrintable(e.Message()));
        else
            QCOMPARE(e.Message(), prefix + error);
    }
}

QVX_GUI_TEST_MAIN(TestPatternPictures)
#include "tst_patternpictures.moc"
