// The interface's language: chosen from the host's display languages, its
// catalogues (the program's and Qt's) loaded from the translations folder
// beside the program, English when none fits or a catalogue is missing.

#include "TestSupport.h"

#include "ui/InterfaceLanguage.h"

#include <QApplication>

class TestInterfaceLanguage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { UseInterfaceLanguage(QStringLiteral("en"), QString()); }

    void chosenFromDisplayLanguages_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("language");
        QTest::newRow("German (Germany)") << QStringList{QStringLiteral("de-DE")} << QStringLiteral("de");
        QTest::newRow("German (Austria), underscore") << QStringList{QStringLiteral("de_AT")} << QStringLiteral("de");
        QTest::newRow("French (Canada)") << QStringList{QStringLiteral("fr-CA"), QStringLiteral("en-CA")}
                                         << QStringLiteral("fr");
        QTest::newRow("Latin American Spanish") << QStringList{QStringLiteral("es-419")} << QStringLiteral("es");
        QTest::newRow("upper case") << QStringList{QStringLiteral("ES-MX")} << QStringLiteral("es");
        // English first wins over a translation further down the list.
        QTest::newRow("English before German") << QStringList{QStringLiteral("en-US"), QStringLiteral("de-DE")}
                                               << QStringLiteral("en");
        // A language without a translation is passed over for the next.
        QTest::newRow("Dutch, then French") << QStringList{QStringLiteral("nl-NL"), QStringLiteral("fr-FR")}
                                            << QStringLiteral("fr");
        QTest::newRow("only untranslated ones") << QStringList{QStringLiteral("pt-BR"), QStringLiteral("ja")}
                                                << QStringLiteral("en");
        QTest::newRow("the C locale") << QStringList{QStringLiteral("C")} << QStringLiteral("en");
        QTest::newRow("none") << QStringList() << QStringLiteral("en");
    }
    void chosenFromDisplayLanguages()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, language);
        QCOMPARE(ChooseInterfaceLanguage(uiLanguages), language);
    }

    // The program's catalogue and Qt's own one for its standard buttons.
    void catalogues_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel"); // Qt's standard button
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Abbrechen");
        QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("Annuler");
        QTest::newRow("es") << QStringLiteral("es") << QStringLiteral("Cancelar");
    }
    void catalogues()
    {
        QFETCH(QString, language);
        QFETCH(QString, cancel);
        QCOMPARE(UseInterfaceLanguage(language, QStringLiteral(QVX_TRANSLATIONS_DIR)), language);
        QCOMPARE(InterfaceLanguage(), language);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        // The program's own texts, and the regional settings left alone:
        // numbers follow them, not the display language.
        QVERIFY(QCoreApplication::translate("TfrmMain", "&File") != QStringLiteral("&File"));
        QCOMPARE(QLocale().name(), QStringLiteral("en_US"));
        // Back to English: both catalogues are gone again.
        QCOMPARE(UseInterfaceLanguage(QStringLiteral("en"), QStringLiteral(QVX_TRANSLATIONS_DIR)),
                 QStringLiteral("en"));
        QCOMPARE(InterfaceLanguage(), QStringLiteral("en"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    // Without the program's catalogue the interface stays English, Qt's
    // buttons too, rather than half translated.
    void missingCatalogue()
    {
        QTemporaryDir empty;
        QVERIFY(QFile::copy(QStringLiteral(QVX_TRANSLATIONS_DIR "/qtbase_de.qm"), empty.filePath(QStringLiteral("qtbase_de.qm"))));
        QCOMPARE(UseInterfaceLanguage(QStringLiteral("de"), empty.path()), QStringLiteral("en"));
        QCOMPARE(InterfaceLanguage(), QStringLiteral("en"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        QCOMPARE(UseInterfaceLanguage(QStringLiteral("nl"), QStringLiteral(QVX_TRANSLATIONS_DIR)),
                 QStringLiteral("en"));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PinTestLocale();
    TestInterfaceLanguage tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_interfacelanguage.moc"
