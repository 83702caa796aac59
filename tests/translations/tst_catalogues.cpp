// The translation catalogues as committed: lupdate finds them up to date
// with the sources, and every entry is finished and keeps what the program
// fills in or acts on (the %1 places, the line breaks, the Alt key mark,
// the spaces at either end).

#include "TestSupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// Each language code gives one data row of entriesAreFinishedAndFaithful and one -ts file for
// lupdate.
const QStringList Languages = {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
// The folders whose texts the window shows, as CMakeLists.txt gives them
// to lupdate.
const QStringList SourceFolders = {QStringLiteral("core"),  QStringLiteral("exchange"), QStringLiteral("session"),
                                   QStringLiteral("sheet"), QStringLiteral("ui"),       QStringLiteral("pages"),
                                   QStringLiteral("wizard")};

struct TEntry
{
    QString Context;
    QString Source;
    QString Translation;
    QString Type; // "unfinished", "vanished", "obsolete" or empty
};

// A <message> starts a fresh entry under the last <name> seen, and the entry is stored only when
// its <translation> is read, so a message without one is never listed. A file that cannot be
// opened sets the error and returns an empty list; an XML error sets it too, but the entries read
// so far are still returned.
QList<TEntry> ReadCatalogue(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return {};
    }
    QList<TEntry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    TEntry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            entry = TEntry{context, {}, {}, {}};
        else if (xml.name() == u"source")
            entry.Source = xml.readElementText();
        else if (xml.name() == u"translation") {
            // The attribute is read first because readElementText moves the reader past the start
            // element.
            entry.Type = xml.attributes().value(QStringLiteral("type")).toString();
            entry.Translation = xml.readElementText();
            entries.append(entry);
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return entries;
}

// Sorted, so the order of places may change in a translation, while repeats still count: "%2 of %1
// (%1)" gives %1 %1 %2. "%L1" is kept apart from "%1".
QStringList Places(const QString& text)
{
    static const QRegularExpression place(QStringLiteral("%L?[0-9]+"));
    QStringList found;
    for (const QRegularExpressionMatch& m : place.globalMatch(text))
        found << m.captured();
    found.sort();
    return found;
}

// An Alt key mark: "&" before a letter, not "&&".
bool HasMnemonic(const QString& text)
{
    // The lookarounds skip an escaped "&&", and the next character must be neither a blank nor
    // "&": "&Save" matches, "Fish && Chips" and "A & B" do not.
    static const QRegularExpression mark(QStringLiteral("(?<!&)&(?!&)[^\\s&]"));
    return mark.match(text).hasMatch();
}

// Counts only U+0020, not tabs; for a text made only of spaces, both counts equal its length.
int LeadingSpaces(const QString& text)
{
    int n = 0;
    while (n < text.size() && text[n] == u' ')
        ++n;
    return n;
}

int TrailingSpaces(const QString& text)
{
    int n = 0;
    while (n < text.size() && text[text.size() - 1 - n] == u' ')
        ++n;
    return n;
}

QString CataloguePath(const QString& language)
{
    // Built from QVX_SOURCE_DIR at compile time, so the test reads the catalogues in the source
    // folder.
    return QStringLiteral(QVX_SOURCE_DIR "/translations/qvx_%1.ts").arg(language);
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void entriesAreFinishedAndFaithful_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : Languages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void entriesAreFinishedAndFaithful()
    {
        QFETCH(QString, language);
        QString error;
        const QList<TEntry> entries = ReadCatalogue(CataloguePath(language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // A catalogue with no translation element at all fails here too.
        QVERIFY(!entries.isEmpty());
        QStringList faults;
        for (const TEntry& e : entries) {
            const QString where = e.Context + QStringLiteral(" \"") + e.Source + QStringLiteral("\": ");
            // A set type is reported whatever the text says, and the content checks are skipped
            // for it.
            if (!e.Type.isEmpty())
                faults << where + e.Type;
            else if (e.Translation.isEmpty())
                faults << where + QStringLiteral("no translation");
            else {
                if (Places(e.Translation) != Places(e.Source))
                    faults << where + QStringLiteral("places %1 in \"%2\"")
                                          .arg(Places(e.Source).join(u' '), e.Translation);
                if (e.Translation.count(u'\n') != e.Source.count(u'\n'))
                    faults << where + QStringLiteral("line breaks differ in \"%1\"").arg(e.Translation);
                // Only presence is compared, so a translation may put the mark on another letter.
                if (HasMnemonic(e.Translation) != HasMnemonic(e.Source))
                    faults << where + QStringLiteral("Alt key mark differs in \"%1\"").arg(e.Translation);
                if (LeadingSpaces(e.Translation) != LeadingSpaces(e.Source)
                    || TrailingSpaces(e.Translation) != TrailingSpaces(e.Source))
                    faults << where + QStringLiteral("spaces at the ends differ in \"%1\"").arg(e.Translation);
            }
        }
        // All faults from every entry are reported together, one per line.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // lupdate run over the sources changes nothing in the committed
    // catalogues: no text is missing, none is left over.
    void upToDateWithTheSources()
    {
        // Working copies keep lupdate away from the catalogues in the source folder.
        QTemporaryDir work;
        QVERIFY(work.isValid());
        // These options must be the ones that produced the catalogues, since the comparison below
        // is byte for byte.
        QStringList arguments = {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-ui-lines")};
        for (const QString& folder : SourceFolders)
            arguments << QStringLiteral(QVX_SOURCE_DIR "/") + folder;
        arguments << QStringLiteral("-ts");
        for (const QString& language : Languages) {
            const QString copy = work.filePath(QStringLiteral("qvx_%1.ts").arg(language));
            QVERIFY(QFile::copy(CataloguePath(language), copy));
            // Lets lupdate write the copy even when the copied file came out read-only.
            QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            arguments << copy;
        }
        QProcess lupdate;
        lupdate.start(QStringLiteral(QVX_LUPDATE), arguments);
        // False on a two-minute timeout or if the program failed to start.
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);
        for (const QString& language : Languages) {
            const QByteArray committed = ReadBytes(CataloguePath(language));
            const QByteArray updated = ReadBytes(work.filePath(QStringLiteral("qvx_%1.ts").arg(language)));
            // The first catalogue that differs fails the test and shows what lupdate printed.
            if (committed != updated) {
                const QString output = QString::fromLocal8Bit(lupdate.readAllStandardOutput());
                QFAIL(qPrintable(QStringLiteral("translations/qvx_%1.ts is not up to date with the sources "
                                                "(build the target update_translations):\n%2")
                                     .arg(language, output)));
            }
        }
    }
};

QVX_TEST_MAIN(TestCatalogues)

#include "tst_catalogues.moc"
