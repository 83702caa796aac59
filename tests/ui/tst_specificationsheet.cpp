// The data sheet on its own, drawn from a plain record: the PDF
// read back as text (poppler's pdftotext and pdfinfo), its paper and page
// count per locale, the drawing kept inside the paper's margins, the pattern
// picture's size, and saves that fail without leaving anything behind.

#include "SheetPdf.h"
#include "TestSupport.h"

#include "core/Errors.h"
#include "session/SummaryLogic.h"
#include "ui/InterfaceLanguage.h"
#include "ui/SpecificationSheet.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif

namespace {

// The typical run: US channels 7 to 9, one analog channel of 20000 W at 15 %
// aural and two digital ones of 5000 W (130.151 kW combined), the medium
// horizontal QVX10 with pattern C10R at 1.00 tilt, 26800 + 1600 reduced rear.
// money, tilt and power are the host's texts for 28400, 1.00 and 130.151.
TSheetRecord TypicalRecord(const QString& money = QStringLiteral("$28,400.00"),
                           const QString& tilt = QStringLiteral("1.00"),
                           const QString& power = QStringLiteral("130.151"))
{
    TSheetRecord r;
    r.Date = QDate(2026, 12, 12);
    r.PartNumber = QStringLiteral("QVX10M4-HSC10R-73");
    r.ModelCode = QStringLiteral("QVX10M-H()R");
    r.Description =
        QStringLiteral(
            "QVX-Series, Medium Power, Horizontally Polarized, 10-bay, Cardioid, reduced "
            "rear, with %1 beam tilt, for North American channel(s) 7, 8, 9")
            .arg(tilt);
    r.Series = QStringLiteral("QVX10");
    r.PowerHandling = QStringLiteral("Medium");
    r.Polarization = QStringLiteral("Horizontal");
    r.BeamTilt = tilt;
    r.PatternName = QStringLiteral("C10R");
    r.PatternDescription = QStringLiteral("Cardioid, reduced rear");
    r.Directivity = QStringLiteral("2.67 (4.3 dB)");
    r.PriceLabel = QStringLiteral(" Reduced Rear Price");
    r.Price = money;
    r.Market = QStringLiteral("North America");
    r.Channels = QStringLiteral("North American channel(s) 7, 8, 9");
    r.PowerRows = {{"7", "Analog", "20000", "15", ""},
                   {"8", "Digital", "", "", "5000"},
                   {"9", "Digital", "", "", "5000"}};
    r.CombinedPower = QStringLiteral("Combined peak power: %1 kW").arg(power);
    r.Picture = QImage(QStringLiteral(QVX_SOURCE_DIR "/images/C10R.gif"));
    r.PriceSource = QStringLiteral("List prices as delivered");
    return r;
}

// The sheet drawn on an image of A4 paper at dpi.
QImage Drawn(const TSheetRecord& record, int dpi)
{
    const QSize size(qRound(210 / 25.4 * dpi), qRound(297 / 25.4 * dpi));
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    DrawSpecificationSheet(&image, record);
    return image;
}

#ifdef Q_OS_LINUX
// A read-only file system over a folder, for as long as the object lives
// (needs the right to mount, as root has).
class TReadOnlyMount
{
public:
    explicit TReadOnlyMount(const QString& dir) : FDir(QFile::encodeName(dir))
    {
        Mounted = mount("tmpfs", FDir.constData(), "tmpfs", MS_RDONLY, "size=1m") == 0;
    }
    ~TReadOnlyMount()
    {
        if (Mounted)
            umount2(FDir.constData(), MNT_DETACH);
    }
    TReadOnlyMount(const TReadOnlyMount&) = delete;
    TReadOnlyMount& operator=(const TReadOnlyMount&) = delete;
    bool Mounted = false;

private:
    QByteArray FDir;
};
#endif

QStringList FolderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

class TestSpecificationSheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RequirePdfTools(); }
    void cleanup() { PinTestLocale(); }

    void pdfReadsBack_data();
    void pdfReadsBack();
    void channelRowsStayWhole();
    void drawingStaysInsideTheMargins_data();
    void drawingStaysInsideTheMargins();
    void pictureIsAbout45mm();
    void labelsLinedUp();
    void wholeInEveryLanguage_data();
    void wholeInEveryLanguage();
    void failedSaveLeavesNothing_data();
    void failedSaveLeavesNothing();
};

void TestSpecificationSheet::pdfReadsBack_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("money");
    QTest::addColumn<QString>("tilt");
    QTest::addColumn<QString>("power");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("paper"); // as pdfinfo names it
    QTest::newRow("en_US: Letter") << "en_US"
                                   << "$28,400.00"
                                   << "1.00"
                                   << "130.151"
                                   << "Saturday, December 12, 2026"
                                   << "612 x 792 pts (letter)";
    QTest::newRow("en_GB: A4, English words") << "en_GB"
                                              << "$28,400.00"
                                              << "1.00"
                                              << "130.151"
                                              << "Saturday, 12 December 2026"
                                              << "595 x 842 pts (A4)";
    QTest::newRow("de_DE: A4") << "de_DE"
                               << "28.400,00 $"
                               << "1,00"
                               << "130,151"
                               << "Samstag, 12. Dezember 2026"
                               << "595 x 842 pts (A4)";
    QTest::newRow("fr_FR: A4") << "fr_FR"
                               << "28\u202f400,00 $"
                               << "1,00"
                               << "130,151"
                               << "samedi 12 d\u00e9cembre 2026"
                               << "595 x 842 pts (A4)";
}

void TestSpecificationSheet::pdfReadsBack()
{
    QFETCH(QString, locale);
    QFETCH(QString, money);
    QFETCH(QString, tilt);
    QFETCH(QString, power);
    QFETCH(QString, date);
    QFETCH(QString, paper);
    QLocale::setDefault(QLocale(locale));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    const TSheetRecord record = TypicalRecord(money, tilt, power);
    WriteSpecificationPdf(pdf, record);

    QVX_READ_PDF_OR_SKIP(pdf);
    QCOMPARE(PdfInfo(pdf, QStringLiteral("Pages:")), QStringLiteral("1"));
    QCOMPARE(PdfInfo(pdf, QStringLiteral("Page size:")), paper);
    const QString text = PdfText(pdf);
    const QStringList expected = {
        QStringLiteral("QVX-Series Antenna Specification"),
        date,
        QStringLiteral("QVX10M4-HSC10R-73"),
        QStringLiteral("QVX10M-H()R"),
        QStringLiteral("QVX-Series, Medium Power, Horizontally Polarized, 10-bay, Cardioid, "
                       "reduced rear, with ") +
            tilt + QStringLiteral(" beam tilt, for North American channel(s) 7, 8, 9"),
        QStringLiteral("Series QVX10"),
        QStringLiteral("Power Handling Medium"),
        QStringLiteral("Polarization Horizontal"),
        QStringLiteral("Beam Tilt (degrees) ") + tilt,
        QStringLiteral("Azimuth Pattern C10R"),
        QStringLiteral("Directivity 2.67 (4.3 dB)"),
        QStringLiteral("Reduced Rear Price ") + QString(money).replace(u'\u202f', u' '),
        QStringLiteral("Market North America"),
        QStringLiteral("Channels North American channel(s) 7, 8, 9"),
        QStringLiteral("Combined peak power: ") + power + QStringLiteral(" kW"),
        QStringLiteral("List prices as delivered"),
    };
    for (const QString& item : expected)
        QVERIFY2(text.contains(item), qPrintable(QStringLiteral("%1 not in: %2").arg(item, text)));
    // Nothing of the list price: the page showed the reduced rear one.
    QVERIFY(!text.contains(QStringLiteral("List Price")));
}

// Each channel's row reads across one line, the cells in order, a dash for
// the cells its format leaves empty.
void TestSpecificationSheet::channelRowsStayWhole()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    WriteSpecificationPdf(pdf, TypicalRecord());
    QVX_READ_PDF_OR_SKIP(pdf);
    const QStringList lines = PdfLines(pdf);
    const auto has = [&lines](const QString& pattern) {
        const QRegularExpression row(QStringLiteral("^\\s*") + pattern + QStringLiteral("\\s*$"));
        for (const QString& line : lines)
            if (row.match(line).hasMatch())
                return true;
        return false;
    };
    QVERIFY2(
        has(QStringLiteral("Channel\\s+Format\\s+Peak Visual Power \\(W\\)\\s+Aural \\(%\\)\\s+"
                           "Digital Average Power \\(W\\)")),
        qPrintable(lines.join(u'\n')));
    QVERIFY2(has(QStringLiteral("7\\s+Analog\\s+20000\\s+15\\s+\u2013")),
             qPrintable(lines.join(u'\n')));
    QVERIFY(has(QStringLiteral("8\\s+Digital\\s+\u2013\\s+\u2013\\s+5000")));
    QVERIFY(has(QStringLiteral("9\\s+Digital\\s+\u2013\\s+\u2013\\s+5000")));
}

void TestSpecificationSheet::drawingStaysInsideTheMargins_data()
{
    QTest::addColumn<TSheetRecord>("record");
    QTest::newRow("typical run") << TypicalRecord();
    // Texts far longer than the paper is wide, without a blank to break at,
    // and as many channels as a range can hold and more.
    TSheetRecord record = TypicalRecord();
    const QString endless = QString(400, u'W');
    record.PartNumber = endless;
    record.ModelCode = endless;
    record.Description = endless;
    record.Series = endless;
    record.Directivity = endless;
    record.Price = endless;
    record.PatternName = endless;
    record.PatternDescription = endless;
    record.Channels = endless;
    record.Market = endless;
    record.CombinedPower = endless;
    record.PriceSource = QStringLiteral("Prices imported at start-up from /") + QString(300, u'x') +
                         QStringLiteral("/M_RUR.dat (Saturday, December 12, 2026)");
    for (int i = 0; i < 20; ++i)
        record.PowerRows.append({endless, endless, endless, endless, endless});
    QTest::newRow("overlong texts, many channels") << record;
}

// Margins of 18 mm: nothing of the sheet may reach into the outer 15 mm of
// the paper.
void TestSpecificationSheet::drawingStaysInsideTheMargins()
{
    QFETCH(TSheetRecord, record);
    const int dpi = 72;
    const QImage image = Drawn(record, dpi);
    const int band = qRound(15 / 25.4 * dpi);
    const QRect inside = image.rect().adjusted(band, band, -band, -band);
    int inked = 0;
    int outside = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) > 250)
                continue;
            ++inked;
            if (!inside.contains(x, y))
                ++outside;
        }
    }
    QVERIFY(inked > 10000);
    QCOMPARE(outside, 0);
}

// The pattern picture fills a box of 45 mm at the right, its transparent
// parts white as on the page.
void TestSpecificationSheet::pictureIsAbout45mm()
{
    TSheetRecord record = TypicalRecord();
    record.Picture = QImage(125, 125, QImage::Format_ARGB32);
    record.Picture.fill(Qt::transparent);
    QPainter(&record.Picture).fillRect(0, 0, 125, 25, QColor(255, 0, 0)); // the top fifth red
    const int dpi = 100;
    const QImage image = Drawn(record, dpi);
    QRect red;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                red |= QRect(x, y, 1, 1);
        }
    // 45 mm at 100 dpi: 177.2 pixels, a fifth of it 35.4; the right edge at
    // 210 - 18 mm: 755.9.
    QVERIFY2(qAbs(red.width() - 177) <= 2, qPrintable(QString::number(red.width())));
    QVERIFY2(qAbs(red.height() - 35) <= 2, qPrintable(QString::number(red.height())));
    QVERIFY2(qAbs(red.right() + 1 - 756) <= 2, qPrintable(QString::number(red.right())));
    // Below the red band, inside the box: white.
    QCOMPARE(image.pixelColor(red.center().x(), red.bottom() + 88), QColor(Qt::white));
}

// The labels of the specifications start at one left edge, the price's too, though
// page 5 gives it a leading blank (" Reduced Rear Price").
void TestSpecificationSheet::labelsLinedUp()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    WriteSpecificationPdf(pdf, TypicalRecord());
    QVX_READ_PDF_OR_SKIP(pdf);
    // pdftotext -bbox: one <word xMin="..." ...>text</word> per word.
    const QString words = RunPdfTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const auto left = [&words](const QString& word) {
        const QRegularExpression found(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>") + word +
                                       QStringLiteral("</word>"));
        const QRegularExpressionMatch match = found.match(words);
        return match.hasMatch() ? match.captured(1).toDouble() : -1.0;
    };
    const double series = left(QStringLiteral("Series"));
    QVERIFY2(series > 0, qPrintable(words));
    for (const QString& label : {QStringLiteral("Directivity"), QStringLiteral("Reduced")})
        QVERIFY2(qAbs(left(label) - series) < 0.5,
                 qPrintable(QStringLiteral("%1 at %2 pt, Series at %3 pt").arg(label).arg(left(label)).arg(series)));
}

void TestSpecificationSheet::failedSaveLeavesNothing_data()
{
    QTest::addColumn<QString>("where"); // relative to a fresh folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder in the way") << "sheet.pdf"
                                         << "Filename refers to a directory";
    // The reason is the system's own; Windows words it otherwise.
    QTest::newRow("folder missing") << "gone/sheet.pdf"
                                    << SystemReason("No such file or directory", "Path not found.");
    QTest::newRow("read-only folder") << "locked/sheet.pdf"
                                      << "the folder %1 is read-only or not writable by this user";
#ifdef QVX_HAS_FILE_SIZE_LIMIT
    QTest::newRow("full disk, earlier file kept") << "sheet.pdf"
                                                  << "File too large";
#endif
}

void TestSpecificationSheet::failedSaveLeavesNothing()
{
    QFETCH(QString, where);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(where);
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
#ifdef QVX_HAS_FILE_SIZE_LIMIT
    std::unique_ptr<TFileSizeLimit> full;
#endif
    if (tag.startsWith(u"a folder"))
        QVERIFY(QDir().mkpath(path));
#ifdef Q_OS_LINUX
    std::unique_ptr<TReadOnlyMount> readOnly;
#endif
    if (tag.startsWith(u"read-only")) {
        const QString locked = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(locked));
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
#ifdef Q_OS_LINUX
        // Root writes into any folder; a read-only file system stops it.
        if (QFileInfo(locked).isWritable())
            readOnly = std::make_unique<TReadOnlyMount>(locked);
#endif
        if (QFileInfo(locked).isWritable())
            QSKIP("this user writes into read-only folders and cannot mount a read-only one");
        reason = reason.arg(QDir::toNativeSeparators(locked));
    }
#ifdef QVX_HAS_FILE_SIZE_LIMIT
    if (tag.startsWith(u"full disk")) {
        QVERIFY(WriteBytes(path, "the earlier sheet"));
        full = std::make_unique<TFileSizeLimit>(4096);
    }
#endif
    const QStringList before = FolderEntries(dir.path());
    const QStringList beforeInside = FolderEntries(QFileInfo(path).absolutePath());

    QString message;
    try {
        WriteSpecificationPdf(path, TypicalRecord());
    } catch (const EFileError& e) {
        message = e.Message();
    }
#ifdef QVX_HAS_FILE_SIZE_LIMIT
    full.reset();
#endif
    QCOMPARE(FolderEntries(dir.path()), before);
    QCOMPARE(FolderEntries(QFileInfo(path).absolutePath()), beforeInside);
#ifdef Q_OS_LINUX
    readOnly.reset();
#endif
    QCOMPARE(
        message,
        QStringLiteral("Cannot write file %1: %2").arg(QDir::toNativeSeparators(path), reason));
    if (tag.startsWith(u"full disk"))
        QCOMPARE(ReadBytes(path), QByteArray("the earlier sheet"));
    QFile::setPermissions(dir.filePath(QStringLiteral("locked")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The sheet in each language: longer captions widen their column and longer
// headings of the channel table wrap, so that no text is cut short.
void TestSpecificationSheet::wholeInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts"); // that the narrow columns used to cut
    QTest::newRow("de") << QStringLiteral("de")
                        << QStringList{QStringLiteral("Preis mit reduzierter R\u00fcckstrahlung $28,400.00"),
                                       QStringLiteral("Bildtr\u00e4ger"), QStringLiteral("Spitzenleistung (W)")};
    QTest::newRow("fr") << QStringLiteral("fr")
                        << QStringList{QStringLiteral("Prix ray. arri\u00e8re r\u00e9duit $28,400.00"),
                                       QStringLiteral("Puissance moyenne"), QStringLiteral("num\u00e9rique (W)")};
    QTest::newRow("es") << QStringLiteral("es")
                        << QStringList{QStringLiteral("C\u00f3digo de modelo QVX10M-H()R"),
                                       QStringLiteral("Inclinaci\u00f3n del haz (grados)"),
                                       QStringLiteral("Precio rad. trasera red. $28,400.00")};
}

void TestSpecificationSheet::wholeInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    QCOMPARE(UseInterfaceLanguage(language, QStringLiteral(QVX_TRANSLATIONS_DIR)), language);
    QLocale::setDefault(QLocale::c()); // the record's amounts are given as they are
    TSheetRecord record = TypicalRecord();
    record.PriceLabel = ShownPriceLabel(record.PriceLabel);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    WriteSpecificationPdf(pdf, record);
    UseInterfaceLanguage(QStringLiteral("en"), QString());
    QVX_READ_PDF_OR_SKIP(pdf);
    const QString text = PdfText(pdf).simplified();
    QVERIFY2(!text.contains(QChar(0x2026)), qPrintable(text));
    for (const QString& whole : texts)
        QVERIFY2(text.contains(whole), qPrintable(whole + QStringLiteral(" in: ") + text));
}

QVX_GUI_TEST_MAIN(TestSpecificationSheet)
#include "tst_specificationsheet.moc"
