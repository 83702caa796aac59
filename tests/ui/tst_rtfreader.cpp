/*
 * Tests ReadRtf, which fills a QTextDocument from RTF bytes, and ProgramText, which returns the
 * program's stored RTF texts by name or an empty array for an unknown one. Runs flattens a
 * document into its fragments block by block, and BoldRuns joins those into bold stretches, so
 * that expected text and formatting can be compared as plain lists. The data-driven slots cover
 * the program's own texts, decoding, character and paragraph formats, the font table, malformed
 * and random input, and list splitting. Each test reads into a fresh QTextDocument.
 * layoutWhileReading installs TCountingLayout as the document's layout first, so it can count what
 * reading asks of the layout.
 */
#include "TestSupport.h"

#include "ui/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace {

// The colour that every run of the program's texts must carry, checked in programDocuments.
const QColor Navy(0, 0, 128);

// One fragment as Runs collects it: its text together with the character format shared by all of
// that text.
struct TRun
{
    QString Text;
    QTextCharFormat Format;
};

// The text fragments of a document, block by block.
QList<QList<TRun>> Runs(const QTextDocument& doc)
{
    // Every block gets an entry, even an empty line without fragments, so the outer index equals
    // the block number.
    QList<QList<TRun>> blocks;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QList<TRun> runs;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            runs.append({it.fragment().text(), it.fragment().charFormat()});
        blocks.append(runs);
    }
    return blocks;
}

// Bold stretches of text, adjacent bold fragments joined.
QStringList BoldRuns(const QTextDocument& doc)
{
    QStringList bold;
    for (const auto& runs : Runs(doc)) {
        QString current;
        for (const auto& run : runs) {
            // Any weight from QFont::Bold up counts as bold; a lighter run ends the stretch being
            // collected.
            if (run.Format.fontWeight() >= QFont::Bold) {
                current += run.Text;
            } else if (!current.isEmpty()) {
                bold << current;
                current.clear();
            }
        }
        // The stretch still open at a block's end is flushed here, so bold never joins across
        // blocks: page 5's "Beam Tilt" on each of its two lines gives two entries.
        if (!current.isEmpty())
            bold << current;
    }
    return bold;
}

// The literal is read up to its first NUL, so rows that need an embedded NUL build their
// QByteArray with an explicit length instead.
QByteArray Rtf(const char* text)
{
    return QByteArray(text);
}

// A document layout that only counts what the document asks of it.
class TCountingLayout : public QAbstractTextDocumentLayout
{
public:
    using QAbstractTextDocumentLayout::QAbstractTextDocumentLayout;
    // Raised by documentChanged, once for each change notification the document sends while its
    // content is edited.
    int Changes = 0;    // documentChanged
    int BlockRects = 0; // blockBoundingRect: a block laid out on demand

    // The remaining overrides return empty values, so nothing is ever actually laid out or drawn.
    void draw(QPainter*, const PaintContext&) override {}
    int hitTest(const QPointF&, Qt::HitTestAccuracy) const override { return -1; }
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return {}; }
    QRectF frameBoundingRect(QTextFrame*) const override { return {}; }
    QRectF blockBoundingRect(const QTextBlock&) const override
    {
        // blockBoundingRect is const in the base interface, so the counter is raised through
        // const_cast; the object is created with new in the test and is not itself const.
        ++const_cast<TCountingLayout*>(this)->BlockRects;
        return {};
    }

protected:
    void documentChanged(int, int, int) override { ++Changes; }
};

} // namespace

class TestRtfReader : public QObject
{
    Q_OBJECT

private slots:
    // Grouped as the program's stored texts, the syntax and formats the reader maps, and the
    // limits on malformed, random and large input.
    void programDocuments_data();
    void programDocuments();
    void instructionsLayout();
    void storedForm_data();
    void storedForm();
    void unknownProgramText();

    void text_data();
    void text();
    void characterFormats();
    void paragraphFormats();
    void fontTable();

    void malformed_data();
    void malformed();
    void randomInput();
    void layoutWhileReading_data();
    void layoutWhileReading();
    void longLists_data();
    void longLists();
};

// Columns: the stored text's name, its expected plain text, its bold stretches in order, and for
// each block whether it sits in a list.
void TestRtfReader::programDocuments_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("bold");
    QTest::addColumn<QList<bool>>("bulleted");

    // Four blocks: a sentence, an empty line, then two bulleted lines, so bulleted has four
    // entries.
    QTest::newRow("page 2 instructions")
        << "page2_instructions.rtf"
        << "Please enter valid input values to continue.\n"
           "\n"
           "Analog signals require Peak Visual Power(w) and %Aural input.\n"
           "Digital signals only require Digital Average Power(w) input."
        << QStringList{"Analog", "Peak Visual Power(w)", "%Aural", "Digital",
                       "Digital Average Power(w)"}
        << QList<bool>{false, false, true, true};
    QTest::newRow("page 2 note") << "page2_note.rtf"
                                 << "Note: Gray cells are disabled and do not require input."
                                 << QStringList{"Note:"} << QList<bool>{false};
    QTest::newRow("page 5 note")
        << "page5_note.rtf"
        << "Click button to modify Beam Tilt value\n"
           "Note: Any Beam Tilt change, up to 3.0, additional charge of $1600.00."
        << QStringList{"Beam Tilt", "Note", "Beam Tilt", "$1600.00"} << QList<bool>{false, false};
}

void TestRtfReader::programDocuments()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QStringList, bold);
    QFETCH(QList<bool>, bulleted);

    // An empty result would mean the name is unknown to ProgramText, so the row stops here rather
    // than comparing against an empty document.
    const QByteArray rtf = ProgramText(name);
    QVERIFY(!rtf.isEmpty());
    QTextDocument doc;
    ReadRtf(rtf, doc);

    QCOMPARE(doc.toPlainText(), text);
    QCOMPARE(BoldRuns(doc), bold);
    QCOMPARE(doc.blockCount(), bulleted.size());
    int i = 0;
    // i advances together with block, and blockCount was already compared with bulleted.size(), so
    // bulleted[i] stays in range.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next(), ++i) {
        QCOMPARE(block.textList() != nullptr, bulleted[i]);
        // Empty lines are as high as the text around them.
        QCOMPARE(block.charFormat().fontPointSize(), 8.0);
    }
    for (const auto& runs : Runs(doc))
        for (const auto& run : runs) {
            QCOMPARE(run.Format.foreground().color(), Navy);
            QCOMPARE(run.Format.fontPointSize(), 8.0);
            // value(0) gives an empty string when no family is set, so a missing family fails the
            // comparison instead of indexing an empty list.
            QCOMPARE(run.Format.fontFamilies().toStringList().value(0), QString("MS Sans Serif"));
            QVERIFY(!run.Format.fontItalic());
        }
}

// The two bullets form one list whose text lines up at the left indent, so
// that a wrapped line starts under the text, not under the bullet.
void TestRtfReader::instructionsLayout()
{
    QTextDocument doc;
    ReadRtf(ProgramText("page2_instructions.rtf"), doc);
    // Blocks 2 and 3 are the two bulleted lines, matching bulleted {false, false, true, true} in
    // programDocuments_data.
    const QTextBlock first = doc.findBlockByNumber(2);
    const QTextBlock second = doc.findBlockByNumber(3);
    QVERIFY(first.textList());
    QCOMPARE(first.textList(), second.textList());
    QCOMPARE(first.textList()->format().style(), QTextListFormat::ListDisc);
    QCOMPARE(first.textList()->count(), 2);
    // A left margin with no negative first-line indent puts the text at the margin, with the
    // bullet drawn in the space before it.
    QVERIFY(first.blockFormat().leftMargin() > 5);
    QCOMPARE(first.blockFormat().textIndent(), 0.0);
    QCOMPARE(doc.findBlockByNumber(0).blockFormat().leftMargin(), 0.0);

    // The whole text fits the label of page 2 (353 x 54) on four lines.
    if (!QFontDatabase::hasFamily("MS Sans Serif") &&
        !QFontDatabase::hasFamily("DejaVu Sans Condensed"))
        QSKIP("neither the document's font nor its alternative is installed");
    // With no document margin and a width one pixel under the label's 353, a height of at most 53
    // means the text fits the label.
    doc.setDocumentMargin(0);
    doc.setTextWidth(352);
    QCOMPARE(doc.documentLayout()->documentSize().height() <= 53, true);
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        QCOMPARE(block.lineCount(), 1);
}

void TestRtfReader::storedForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("page 2 instructions") << "page2_instructions.rtf";
    QTest::newRow("page 2 note") << "page2_note.rtf";
    QTest::newRow("page 5 note") << "page5_note.rtf";
}

void TestRtfReader::storedForm()
{
    QFETCH(QString, name);
    const QByteArray rtf = ProgramText(name);
    // The stored form ends in a closing brace, CR LF and a NUL; the explicit length 4 keeps that
    // NUL, which a bare literal would cut off.
    QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
    QVERIFY(rtf.endsWith(QByteArray("}\r\n\0", 4)));
}

void TestRtfReader::unknownProgramText()
{
    QVERIFY(ProgramText("no_such_text.rtf").isEmpty());
}

void TestRtfReader::text_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    // The first space after \b0 only ends the control word and is dropped, and the second one is
    // text, giving "bold plain".
    QTest::newRow("space ends a control word")
        << Rtf("{\\rtf1\\b bold\\b0  plain}") << "bold plain";
    QTest::newRow("Windows-1252 escapes")
        << Rtf("{\\rtf1 caf\\'e9 \\'93q\\'94 \\'80}") << QString::fromUtf8("café “q” €");
    QTest::newRow("escaped braces and backslash") << Rtf("{\\rtf1 a\\\\b\\{c\\}}") << "a\\b{c}";
    QTest::newRow("unicode with one fallback")
        << Rtf("{\\rtf1\\uc1 x\\u8364?y}") << QString::fromUtf8("x€y");
    QTest::newRow("unicode with two fallbacks")
        << Rtf("{\\rtf1\\uc2 x\\u8364\\'80\\'80y}") << QString::fromUtf8("x€y");
    QTest::newRow("negative unicode") << Rtf("{\\rtf1 \\u-4064?}") << QString(QChar(0xF020));
    QTest::newRow("line breaks ignored") << Rtf("{\\rtf1 a\r\nb\rc\nd}") << "abcd";
    QTest::newRow("tab") << Rtf("{\\rtf1 a\\tab b}") << "a\tb";
    QTest::newRow("paragraphs") << Rtf("{\\rtf1 a\\par b}") << "a\nb";
    QTest::newRow("empty paragraph") << Rtf("{\\rtf1 a\\par\\par b\\par}") << "a\n\nb";
    QTest::newRow("final par adds no line") << Rtf("{\\rtf1 a\\par}") << "a";
    QTest::newRow("unknown control word") << Rtf("{\\rtf1 a\\foo12 b\\bar c}") << "abc";
    QTest::newRow("unknown optional destination")
        << Rtf("{\\rtf1 a{\\*\\unknown hidden {nested}}b}") << "ab";
    QTest::newRow("generator") << Rtf("{\\rtf1{\\*\\generator Msftedit 5.41.21.2510;}a}") << "a";
    QTest::newRow("info") << Rtf("{\\rtf1{\\info{\\title T}{\\author A}}a}") << "a";
    QTest::newRow("stylesheet") << Rtf("{\\rtf1{\\stylesheet{\\s0 Normal;}}a}") << "a";
    QTest::newRow("bullet fallback text") << Rtf("{\\rtf1{\\pntext\\f1\\'B7\\tab}a}") << "a";
    QTest::newRow("numbering group")
        << Rtf("{\\rtf1{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}a}") << "a";
    // After \bin3 and its delimiting space the next three bytes "{}\" are raw data and skipped, so
    // only "b" reaches the text.
    QTest::newRow("binary data") << Rtf("{\\rtf1 a\\bin3 {}\\b}") << "ab";
    QTest::newRow("field result shown")
        << Rtf("{\\rtf1{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}}") << "link";
    // Font 1 has \fcharset2, so its \'B7 is expected to come out as the bullet U+2022.
    QTest::newRow("symbol font bullet")
        << Rtf("{\\rtf1{\\fonttbl{\\f1\\fnil\\fcharset2 Symbol;}}\\f1\\'B7}")
        << QString(QChar(0x2022));
    QTest::newRow("named characters")
        << Rtf("{\\rtf1\\lquote\\rquote\\ldblquote\\rdblquote\\emdash\\endash\\bullet}")
        << QString::fromUtf8("‘’“”—–•");
    // Anything after the outermost group closes is ignored, including the trailing CR LF.
    QTest::newRow("text after the document") << Rtf("{\\rtf1 a}b\r\n") << "a";
    // The explicit length 14 keeps both NUL bytes, the inner one and the trailing one.
    QTest::newRow("NUL ignored") << QByteArray("{\\rtf1 a\0b}\r\n\0", 14) << "ab";
    // Without an RTF header, the bytes are expected to read as Windows-1252 text, so 0x93 and 0x94
    // become curly quotes.
    QTest::newRow("not RTF: plain text")
        << QByteArray("plain \x93text\x94") << QString::fromUtf8("plain “text”");
    QTest::newRow("empty") << QByteArray() << "";
}

void TestRtfReader::text()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QTextDocument doc;
    ReadRtf(rtf, doc);
    QCOMPARE(doc.toPlainText(), text);
}

void TestRtfReader::characterFormats()
{
    QTextDocument doc;
    // Colour entry 0 is empty (auto), 1 is red and 2 is green; \fs counts half points, so 17 gives
    // 8.5 pt and 16 gives 8 pt.
    ReadRtf("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}"
            "\\fs17 a\\fs16\\b\\i\\ul\\cf2 b\\plain c\\cf1{\\cf2\\b d}e\\cf9 f\\cf0 g}",
            doc);
    const QList<TRun> runs = Runs(doc).value(0);
    QStringList texts;
    for (const auto& run : runs)
        texts << run.Text;
    // "f" and "g" look the same, so the document keeps them as one fragment.
    QCOMPARE(texts, (QStringList{"a", "b", "c", "d", "e", "fg"}));

    QCOMPARE(runs[0].Format.fontPointSize(), 8.5);
    QCOMPARE(runs[1].Format.fontPointSize(), 8.0);
    QVERIFY(runs[1].Format.fontWeight() >= QFont::Bold);
    QVERIFY(runs[1].Format.fontItalic());
    QVERIFY(runs[1].Format.fontUnderline());
    QCOMPARE(runs[1].Format.foreground().color(), QColor(0, 128, 0));
    // \plain: back to 12 points, nothing set
    QCOMPARE(runs[2].Format.fontPointSize(), 12.0);
    QVERIFY(runs[2].Format.fontWeight() < QFont::Bold);
    QVERIFY(!runs[2].Format.fontItalic());
    QVERIFY(!runs[2].Format.hasProperty(QTextFormat::ForegroundBrush));
    // a group's formatting ends with the group
    QCOMPARE(runs[3].Format.foreground().color(), QColor(0, 128, 0));
    QVERIFY(runs[3].Format.fontWeight() >= QFont::Bold);
    // "e" follows the group, so it is back to \cf1, red, and not bold, because the \b was set
    // inside the group.
    QCOMPARE(runs[4].Format.foreground().color(), QColor(255, 0, 0));
    QVERIFY(runs[4].Format.fontWeight() < QFont::Bold);
    // no such colour, and the "auto" entry 0: the default text colour
    QVERIFY(!runs[5].Format.hasProperty(QTextFormat::ForegroundBrush));
}

void TestRtfReader::paragraphFormats()
{
    QTextDocument doc;
    // Block a sets first-line, left and right indents and centring; b opens a bullet list with
    // \pn; c has no \pard and so stays in it; d starts over after \pard.
    ReadRtf("{\\rtf1\\pard\\fi-150\\li300\\ri150\\qc a\\par"
            "\\pard{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}\\fi-300\\li300 b\\par "
            "c\\par "
            "\\pard d\\par}",
            doc);
    QCOMPARE(doc.blockCount(), 4);
    const QTextBlockFormat a = doc.findBlockByNumber(0).blockFormat();
    QCOMPARE(a.leftMargin(), 20.0); // 300 twips at 96 pixels per inch
    // -150 twips of first-line indent at 96 pixels per inch: -150 / 1440 * 96 = -10.
    QCOMPARE(a.textIndent(), -10.0);
    QCOMPARE(a.rightMargin(), 10.0);
    QCOMPARE(a.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(!doc.findBlockByNumber(0).textList());

    // Bullets last until \pard.
    const QTextBlock b = doc.findBlockByNumber(1);
    const QTextBlock c = doc.findBlockByNumber(2);
    QVERIFY(b.textList());
    QCOMPARE(c.textList(), b.textList());
    QCOMPARE(b.blockFormat().leftMargin(), 20.0);
    QVERIFY(!doc.findBlockByNumber(3).textList());
    QCOMPARE(doc.findBlockByNumber(3).blockFormat().leftMargin(), 0.0);
}

void TestRtfReader::fontTable()
{
    QTextDocument doc;
    // \deff1 makes font 1 the default, so "a" gets MS Sans Serif with its \falt alternative as a
    // second family; the panose group must not enter Symbol's name.
    ReadRtf("{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}"
            "{\\f1\\fswiss\\fcharset0 MS Sans Serif{\\*\\falt Arial};}"
            "{\\f2\\fnil\\fcharset2{\\*\\panose 05050102010706020507}Symbol;}}"
            "a\\f0 b\\f2 c\\f7 d}",
            doc);
    const QList<TRun> runs = Runs(doc).value(0);
    QCOMPARE(runs.size(), 4);
    QCOMPARE(runs[0].Format.fontFamilies().toStringList(), (QStringList{"MS Sans Serif", "Arial"}));
    // The family class maps to the style hint: \fswiss to SansSerif and \froman to Serif.
    QCOMPARE(runs[0].Format.fontStyleHint(), QFont::SansSerif);
    QCOMPARE(runs[1].Format.fontFamilies().toStringList(), QStringList{"Times New Roman"});
    QCOMPARE(runs[1].Format.fontStyleHint(), QFont::Serif);
    QCOMPARE(runs[2].Format.fontFamilies().toStringList(), QStringList{"Symbol"});
    // a font missing from the table: no family given
    QVERIFY(!runs[3].Format.hasProperty(QTextFormat::FontFamilies));
}

void TestRtfReader::malformed_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    // Input that stops inside the document still keeps everything read so far, including the
    // second paragraph.
    QTest::newRow("missing closing brace") << Rtf("{\\rtf1 abc\\par def") << "abc\ndef";
    QTest::newRow("extra closing braces") << Rtf("{\\rtf1 a}}}}b") << "a";
    // An escape without two hex digits is not decoded, and its characters are kept as text.
    QTest::newRow("truncated hex escape") << Rtf("{\\rtf1 a\\'4") << "a4";
    QTest::newRow("bad hex escape") << Rtf("{\\rtf1 a\\'zzb}") << "azzb";
    QTest::newRow("backslash at the end") << Rtf("{\\rtf1 a\\") << "a";
    QTest::newRow("star at the end") << Rtf("{\\rtf1 a{\\*") << "a";
    // Parameters past the range of int must be handled without a failure; the text reads as usual.
    QTest::newRow("huge font size") << Rtf("{\\rtf1\\fs99999999999 x}") << "x";
    QTest::newRow("huge negative indent")
        << Rtf("{\\rtf1\\li-99999999999\\fi99999999999 x\\par}") << "x";
    // The expected code point is 0xFFFF, and the default single fallback character then swallows
    // "a" after the delimiting space.
    QTest::newRow("huge unicode") << Rtf("{\\rtf1\\u99999999999 ab}")
                                  << QString(QChar(0xFFFF)) + "b";
    // A fallback count larger than the rest of the text skips all of "abc" after the "A".
    QTest::newRow("huge fallback count") << Rtf("{\\rtf1\\uc99999999999\\u65 abc}") << "A";
    QTest::newRow("huge binary length") << Rtf("{\\rtf1 a\\bin99999999999 xyz}") << "a";
    QTest::newRow("negative binary length") << Rtf("{\\rtf1 a\\bin-5 b}") << "ab";
    QTest::newRow("huge colour") << Rtf("{\\rtf1{\\colortbl;\\red99999999999;}\\cf1 x}") << "x";
    QTest::newRow("huge colour index") << Rtf("{\\rtf1\\cf99999999999 x}") << "x";
    // A font table that never closes leaves no text at all, since the font name is not document
    // text.
    QTest::newRow("unterminated font table") << Rtf("{\\rtf1{\\fonttbl{\\f0 Arial") << "";
    QTest::newRow("font entry without semicolon")
        << Rtf("{\\rtf1{\\fonttbl{\\f0 Arial}}\\f0 x}") << "x";
    // A control word of 100000 letters is dropped like any unknown word, and its delimiting space
    // goes with it.
    QTest::newRow("overlong control word")
        << QByteArray("{\\rtf1 a\\") + QByteArray(100000, 'x') + QByteArray(" b}") << "ab";
    QTest::newRow("overlong number")
        << QByteArray("{\\rtf1 a\\fs") + QByteArray(100000, '9') + QByteArray(" b}") << "ab";
    // The text at the deepest level is not expected in the result, but the "y" after every group
    // has closed is.
    QTest::newRow("deep nesting") << QByteArray("{\\rtf1 ") + QByteArray(100000, '{') + "deep" +
                                         QByteArray(100000, '}') + "y}"
                                  << "y";
    QTest::newRow("deep unclosed nesting")
        << QByteArray("{\\rtf1 a") + QByteArray(100000, '{') << "a";
    // 20000 \par give 19999 line breaks, because the final \par adds no line.
    QTest::newRow("many paragraphs")
        << QByteArray("{\\rtf1 ") + QByteArray("\\par ").repeated(20000) + "}"
        << QString(19999, QChar(u'\n'));
    QTest::newRow("only NUL") << QByteArray(1, '\0') << "";
}

void TestRtfReader::malformed()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QTextDocument doc;
    ReadRtf(rtf, doc);
    QCOMPARE(doc.toPlainText(), text);
    // Laying the result out must not fail either.
    doc.setTextWidth(300);
    QVERIFY(doc.documentLayout()->documentSize().height() >= 0);
}

// Random mixtures of RTF syntax: reading and laying out must always finish.
void TestRtfReader::randomInput()
{
    static const char alphabet[] = "{}\\\\\\'*abcdefpnlrtuisxB0123456789- ;\r\n";
    // The fixed seed makes every run draw the same 400 inputs, and a failure prints its input in
    // hex.
    QRandomGenerator random(20240611);
    for (int round = 0; round < 400; ++round) {
        QByteArray rtf("{\\rtf1");
        // Each input is 1 to 599 bytes after the header, since the upper bound of bounded is
        // exclusive.
        const int length = int(random.bounded(1, 600));
        for (int i = 0; i < length; ++i) {
            // One byte in eight is any byte value at all, NUL and bytes above 127 included.
            if (random.bounded(8) == 0)
                rtf += char(random.bounded(256));
            else
                rtf += alphabet[random.bounded(int(sizeof(alphabet) - 1))];
        }
        QTextDocument doc;
        ReadRtf(rtf, doc);
        doc.setTextWidth(200);
        QVERIFY2(doc.documentLayout()->documentSize().height() >= 0, rtf.toHex().constData());
    }
}

// A label's document already has a layout when it gets its text. The reader
// hands the whole document over in one change: laying out the paragraph after
// every run made a paragraph of n runs cost n times its own layout.
void TestRtfReader::layoutWhileReading_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("blocks");

    // 1000 repeats of a bold "x" and a plain "y" give 2000 runs in a single block.
    QTest::newRow("2000 runs in one paragraph")
        << QByteArray("{\\rtf1 ") + QByteArray("{\\b x}y").repeated(1000) + "}" << 1;
    QTest::newRow("500 paragraphs")
        << QByteArray("{\\rtf1 ") + QByteArray("a\\par ").repeated(500) + "}" << 500;
    QTest::newRow("300 bullets")
        << QByteArray("{\\rtf1 ") +
               QByteArray("{\\pntext\\bullet\\tab}{\\*\\pn\\pnlvlblt}item\\par ").repeated(300) +
               "}"
        << 300;
    QTest::newRow("program text") << ProgramText("page2_instructions.rtf") << 4;
}

void TestRtfReader::layoutWhileReading()
{
    QFETCH(QByteArray, rtf);
    QFETCH(int, blocks);
    QTextDocument doc;
    // The earlier text means ReadRtf has to clear the document first, and that clearing is counted
    // too.
    doc.setPlainText("earlier text");
    // Created with the document as its parent, so the document owns the layout and deletes it.
    auto* layout = new TCountingLayout(&doc);
    doc.setDocumentLayout(layout);
    // Installing the layout may already trigger calls, so the counters are reset here and count
    // only what ReadRtf causes.
    layout->Changes = 0;
    layout->BlockRects = 0;
    ReadRtf(rtf, doc);
    QCOMPARE(doc.blockCount(), blocks);
    // A few changes whatever the size (clearing the old text takes two), and
    // no block laid out while reading: the first row took 2004 changes and
    // laid its paragraph out 2000 times.
    QCOMPARE_LE(layout->Changes, 3);
    QCOMPARE(layout->BlockRects, 0);
}

// Qt marks every item of a list changed whenever one is added, so one list of
// n items cost time growing with n squared: a list ends after 1000 items and
// the next item starts another.
void TestRtfReader::longLists_data()
{
    // item is one list paragraph: \pnlvlblt is expected to give a disc list, \pnlvlbody a decimal
    // one.
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<int>("style");

    QTest::newRow("bullets") << QByteArray("{\\pntext\\bullet\\tab}{\\*\\pn\\pnlvlblt}item\\par ")
                             << int(QTextListFormat::ListDisc);
    QTest::newRow("numbered") << QByteArray("{\\*\\pn\\pnlvlbody}item\\par ")
                              << int(QTextListFormat::ListDecimal);
}

void TestRtfReader::longLists()
{
    QFETCH(QByteArray, item);
    QFETCH(int, style);
    QTextDocument doc;
    // 2500 items split at 1000 give lists of 1000, 1000 and 500.
    ReadRtf("{\\rtf1 " + item.repeated(2500) + "}", doc);
    QCOMPARE(doc.blockCount(), 2500);
    QList<int> sizes;
    const QTextList* list = nullptr;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QVERIFY(block.textList());
        // A new list starts whenever a block's list differs from the previous one; the first block
        // always does, since list starts null and every block has a list.
        if (block.textList() != list) {
            list = block.textList();
            QCOMPARE(int(list->format().style()), style);
            sizes << 0;
        }
        ++sizes.last();
    }
    QCOMPARE(sizes, (QList<int>{1000, 1000, 500}));
}

QVX_GUI_TEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
