/*
 * Turns RTF bytes into the contents of a QTextDocument, and loads bundled texts by name. ReadRtf
 * clears the document with undo off, hands bytes that start with "{\rtf" to TRtfParser and shows
 * anything else as Windows-1252 plain text. The parser makes one pass: Step sorts braces, control
 * sequences and text, and a stack of TState copies gives each group its own properties and
 * destination. Text gathers into runs of equal properties that FlushRun inserts at one cursor; the
 * font and colour tables fill FFonts and FColors for CharFormat, and EndParagraph formats each
 * finished block and links list paragraphs into QTextLists.
 */
#include "ui/RtfReader.h"
#include "ui/InterfaceLanguage.h"

#include <QFile>
#include <QFont>
#include <QHash>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <vector>

// The resource object of ui/texts.qrc lives in a static library; the linker
// keeps it only when something refers to its initialiser.
static void InitProgramTexts()
{
    Q_INIT_RESOURCE(texts);
}

QByteArray ProgramText(const QString& name)
{
    // A function-local static, so the resource initialiser runs once, on the first call, and
    // thread-safely under C++11 rules.
    static const bool initialised = (InitProgramTexts(), true);
    Q_UNUSED(initialised);
    // The text in the interface's language where it has one, else English.
    QFile translated(QStringLiteral(":/texts/%1/%2").arg(InterfaceLanguage(), name));
    if (translated.open(QIODevice::ReadOnly))
        return translated.readAll();
    QFile file(QStringLiteral(":/texts/") + name);
    // Neither the translated nor the English resource exists: an empty array tells the caller the
    // name has no text.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

namespace {

// Nesting deeper than this is read as if the inner groups were not there.
constexpr int MaxGroupDepth = 200;
// Numeric parameters saturate here; each control word clamps further.
constexpr qint64 MaxParameter = 2147483647;
// Letters of one control word (the format allows 32).
constexpr int MaxWordLength = 32;
// Indents and spacings, in twips (22 inches).
constexpr int MaxTwips = 31680;
// Items of one list. Qt marks every item of a list changed whenever one is
// added, so one longer list would take time growing with the square of its
// length; past this a new list starts (a numbered one counts from 1 again).
constexpr int MaxListItems = 1000;

// Windows-1252 where it differs from Latin-1 (0x80..0x9F).
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Maps one byte to its Windows-1252 character: bytes 0x80..0x9F go through the table, every other
// byte keeps its own code point as in Latin-1, e.g. 0x41 gives U+0041.
QChar Cp1252(uchar byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return QChar(Cp1252High[byte - 0x80]);
    return QChar(char16_t(byte));
}

// Decodes a whole byte array for the plain-text case; NUL bytes are dropped rather than put into
// the document, so the reserved size can exceed what is used.
QString DecodeCp1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes)
        if (c != '\0')
            text += Cp1252(uchar(c));
    return text;
}

// Example: 720 twips, half an inch, gives 48 pixels.
qreal TwipsToPixels(int twips)
{
    return qreal(twips) / 15.0; // 1440 twips per inch, 96 pixels per inch
}

// Narrows a 64-bit parameter to int by clamping into [low, high]; e.g. 70000 with high 65535 gives
// 65535, and -5 with low 0 gives 0.
int ClampInt(qint64 value, int low, int high)
{
    return int(std::clamp<qint64>(value, low, high));
}

// One font table entry: its name, an alternative listed after it for when the first is not
// available, and the family hint from \froman, \fswiss and the like.
struct TFontDef
{
    QString Name;
    QString AltName;
    QFont::StyleHint Hint = QFont::AnyStyle;
    int Charset = 0; // 2: symbol font
};

// Character properties a group carries; runs split wherever two of these compare unequal.
// HalfPoints 24 is 12 points, the value \fs without a parameter restores. Color indexes FColors.
struct TCharProps
{
    int Font = -1; // -1: the default font (\deff)
    int HalfPoints = 24;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strike = false;
    int Color = 0;

    bool operator==(const TCharProps&) const = default;
};

enum class TListKind { None, Bullet, Number };

// Paragraph properties in force in a group; ApplyParagraph reads them at the paragraph's end.
// Indents may be negative here.
struct TParaProps
{
    int FirstIndent = 0; // twips
    int LeftIndent = 0;
    int RightIndent = 0;
    int SpaceBefore = 0;
    int SpaceAfter = 0;
    Qt::Alignment Align = Qt::AlignLeft;
    TListKind List = TListKind::None;
};

enum class TDest {
    Text,      // shown text
    FontTable, // \fonttbl and its entries
    FontAlt,   // {\*\falt name} inside a font entry
    ColorTable,
    Numbering, // {\*\pn ...}: the paragraph's bullet or number
    Skip,      // not shown
};

// Everything a group inherits from its parent and loses at its closing brace: OpenGroup pushes a
// copy of the parent and CloseGroup pops it.
struct TState
{
    TCharProps Char;
    TParaProps Para;
    TDest Dest = TDest::Text;
    int UnicodeSkip = 1; // \uc
};

// One pass over the bytes, writing through a cursor into the document. FIn is a reference, so the
// byte array has to outlive the parser, as it does in ReadRtf.
class TRtfParser
{
public:
    TRtfParser(const QByteArray& rtf, QTextDocument& doc) : FIn(rtf), FCursor(&doc) {}

    void Run()
    {
        // One edit for the whole document: outside an edit block the cursor
        // lays out the paragraph it is in after every insertion, which made a
        // paragraph of many runs take time growing with its square.
        FCursor.beginEditBlock();
        // Skip to the opening brace of the document.
        while (FPos < FIn.size() && FIn[FPos] != '{')
            ++FPos;
        // Stops at the brace that closes the document's outermost group; anything after it is
        // ignored.
        while (FPos < FIn.size() && !FDone)
            Step();
        // The last run has no \par after it to flush it.
        FlushRun();
        // When the document ended with \par, that paragraph was already formatted and no block was
        // opened after it; applying again would overwrite its format with the final state.
        if (!FBreakPending)
            ApplyParagraph();
        FCursor.endEditBlock();
    }

private:
    // --- reading ---------------------------------------------------------

    void Step()
    {
        // FPos now points past this character, so ControlSequence and ReadHex start at the next
        // byte.
        const char c = FIn[FPos++];
        if (FOverflow > 0) {
            // Inside groups nested too deep: count braces, ignore the rest.
            if (c == '{')
                ++FOverflow;
            else if (c == '}')
                --FOverflow;
            else if (c == '\\' && FPos < FIn.size())
                ++FPos;
            return;
        }
        switch (c) {
        case '{':
            OpenGroup();
            break;
        case '}':
            CloseGroup();
            break;
        case '\\':
            ControlSequence();
            break;
        // Line ends and NUL bytes in the source are not text; a paragraph ends only through \par
        // or a backslash before a line end.
        case '\r':
        case '\n':
        case '\0':
            break;
        default:
            // After any text byte the next control word no longer opens the group, so it cannot be
            // taken as a destination.
            FGroupStart = false;
            // Tabs become tab characters; other bytes below 0x20 are dropped and the rest are
            // decoded by TextByte.
            if (c == '\t')
                TextChar(QChar(u'\t'));
            else if (uchar(c) >= 0x20)
                TextByte(uchar(c));
            break;
        }
    }

    void OpenGroup()
    {
        FlushSkip();
        // Past MaxGroupDepth the group is not pushed: FOverflow starts at 1 for this brace and
        // Step skips everything until the matching closing brace brings it back to 0. Example: at
        // depth 200, "{a{b}}" is skipped whole.
        if (FStack.size() >= MaxGroupDepth) {
            FOverflow = 1;
            return;
        }
        // The first group starts from defaults and each later one as a copy of its parent, so
        // formatting set inside a group ends at its closing brace.
        if (FStack.empty())
            FStack.push_back(TState());
        else
            FStack.push_back(FStack.back());
        FGroupStart = true;
        // \* only counts when it directly follows the brace.
        FStarred = false;
    }

    void CloseGroup()
    {
        FlushSkip();
        FGroupStart = false;
        // A closing brace with no open group is ignored.
        if (FStack.empty())
            return;
        const TState closed = FStack.back();
        // The last font entry may end at the table's closing brace without a ';'.
        if (closed.Dest == TDest::FontTable)
            StoreFont();
        FStack.pop_back();
        // The outermost group closed: its state is kept in FFinal so ApplyParagraph can still
        // format the last paragraph.
        if (FStack.empty()) {
            FDone = true; // the document's own closing brace
            FFinal = closed;
            return;
        }
        // Popping would discard the bullet or number chosen inside {\pn ...}, so the group that
        // leaves the numbering destination hands its list kind to the paragraph's group.
        if (closed.Dest == TDest::Numbering && FStack.back().Dest != TDest::Numbering)
            FStack.back().Para.List = closed.Para.List;
    }

    void ControlSequence()
    {
        if (FPos >= FIn.size())
            return;
        // A letter starts a control word; any other byte is a one-character control symbol.
        const char c = FIn[FPos];
        if (IsLetter(c)) {
            ControlWord();
            return;
        }
        ++FPos;
        if (c == '*') {
            FStarred = true; // the group is an optional destination
            return;
        }
        FGroupStart = false;
        switch (c) {
        case '\'': {
            int value = 0;
            // \'hh: two hex digits make one byte, decoded like literal text; with fewer than two
            // hex digits nothing is inserted and what follows is read as text.
            if (ReadHex(value))
                TextByte(uchar(value));
            break;
        }
        case '\\':
        case '{':
        case '}':
            TextByte(uchar(c));
            break;
        case '~':
            TextChar(QChar(0x00A0));
            break;
        case '_':
            TextChar(QChar(0x2011));
            break;
        // A backslash before a line end is read as \par.
        case '\r':
        case '\n':
            Word(QByteArrayLiteral("par"), false, 0);
            break;
        default: // \- \: \| and unknown symbols
            if (FSkipChars > 0)
                --FSkipChars;
            break;
        }
    }

    void ControlWord()
    {
        const qsizetype start = FPos;
        while (FPos < FIn.size() && IsLetter(FIn[FPos]))
            ++FPos;
        // Letters beyond MaxWordLength are consumed but dropped from the word.
        const QByteArray word = FIn.mid(start, std::min<qsizetype>(FPos - start, MaxWordLength));
        bool hasParam = false;
        bool negative = false;
        qint64 param = 0;
        // A '-' belongs to the parameter only when a digit follows it; otherwise it stays in the
        // input and is read as text.
        if (FPos < FIn.size() && FIn[FPos] == '-' && FPos + 1 < FIn.size() &&
            IsDigit(FIn[FPos + 1])) {
            negative = true;
            ++FPos;
        }
        while (FPos < FIn.size() && IsDigit(FIn[FPos])) {
            hasParam = true;
            // Saturates instead of overflowing: e.g. \fs99999999999 leaves param at 2147483647,
            // which ClampInt then lowers to 3276.
            param = std::min(param * 10 + (FIn[FPos] - '0'), MaxParameter);
            ++FPos;
        }
        if (FPos < FIn.size() && FIn[FPos] == ' ')
            ++FPos; // the delimiter belongs to the control word
        if (negative)
            param = -param;

        if (word == "bin") {
            // Binary data follows: skip it, whatever the destination.
            FPos += std::clamp<qint64>(param, 0, FIn.size() - FPos);
            FGroupStart = false;
            return;
        }
        if (FSkipChars > 0 && word != "u") {
            --FSkipChars; // a control word standing in for a \u character
            return;
        }
        // Read and reset before dispatch, so only the first control word after '{' or '{\*' can
        // name a destination.
        const bool groupStart = FGroupStart;
        const bool starred = FStarred;
        FGroupStart = false;
        FStarred = false;
        if (groupStart && Destination(word))
            return;
        if (groupStart && starred) {
            // An optional destination this reader does not know.
            Top().Dest = TDest::Skip;
            return;
        }
        Word(word, hasParam, param);
    }

    // A control word that opens a group; true when it was one.
    bool Destination(const QByteArray& word)
    {
        static const QList<QByteArray> skipped = {"info",
                                                  "stylesheet",
                                                  "pict",
                                                  "object",
                                                  "header",
                                                  "headerl",
                                                  "headerr",
                                                  "headerf",
                                                  "footer",
                                                  "footerl",
                                                  "footerr",
                                                  "footerf",
                                                  "footnote",
                                                  "annotation",
                                                  "fldinst",
                                                  "listtable",
                                                  "listoverridetable",
                                                  "filetbl",
                                                  "revtbl",
                                                  "rsidtbl",
                                                  "xmlnstbl",
                                                  "generator",
                                                  "themedata",
                                                  "colorschememapping",
                                                  "latentstyles",
                                                  "datastore",
                                                  "pntext",
                                                  "pntxta",
                                                  "pntxtb",
                                                  "panose",
                                                  "bkmkstart",
                                                  "bkmkend",
                                                  "nonshppict",
                                                  "shppict",
                                                  "template",
                                                  "userprops",
                                                  "comment",
                                                  "author",
                                                  "title",
                                                  "subject",
                                                  "operator",
                                                  "keywords",
                                                  "doccomm",
                                                  "company",
                                                  "buptim",
                                                  "creatim",
                                                  "revtim",
                                                  "printim"};
        // Inside a skipped group known destinations still return true, so their words never reach
        // Word, and the state stays Skip, so an inner \fonttbl or \colortbl cannot replace the
        // real tables.
        TState& state = Top();
        if (state.Dest == TDest::Skip)
            return skipped.contains(word) || word == "fonttbl" || word == "colortbl";
        if (word == "fonttbl") {
            state.Dest = TDest::FontTable;
            return true;
        }
        if (word == "colortbl") {
            state.Dest = TDest::ColorTable;
            // -1 marks a component not yet given; StoreColor turns an entry with none of them into
            // the default colour.
            FRed = FGreen = FBlue = -1;
            return true;
        }
        if (word == "pn") {
            state.Dest = TDest::Numbering;
            return true;
        }
        if (word == "falt") {
            // \falt outside a font table is skipped.
            state.Dest = state.Dest == TDest::FontTable ? TDest::FontAlt : TDest::Skip;
            return true;
        }
        if (word == "fldrslt")
            return true; // the shown result of a field: ordinary text
        if (skipped.contains(word)) {
            state.Dest = TDest::Skip;
            return true;
        }
        return false;
    }

    // Applies one control word according to the destination in force: in the tables it fills the
    // font or colour entry, in {\pn ...} it picks the list kind, and in text it changes character
    // or paragraph state or inserts a character.
    void Word(const QByteArray& word, bool hasParam, qint64 param)
    {
        TState& state = Top();
        switch (state.Dest) {
        case TDest::Skip:
        case TDest::FontAlt:
            return;
        case TDest::FontTable:
            FontTableWord(word, param);
            return;
        case TDest::ColorTable:
            // Components reset at each ';', so one left out of an entry that gives another counts
            // as 0.
            if (word == "red")
                FRed = ClampInt(param, 0, 255);
            else if (word == "green")
                FGreen = ClampInt(param, 0, 255);
            else if (word == "blue")
                FBlue = ClampInt(param, 0, 255);
            return;
        case TDest::Numbering:
            // \pnlvlblt makes a bullet list; \pnlvlbody and \pnlvlcont a numbered one.
            if (word == "pnlvlblt")
                state.Para.List = TListKind::Bullet;
            else if (word == "pnlvlbody" || word == "pnlvlcont")
                state.Para.List = TListKind::Number;
            return;
        case TDest::Text:
            break;
        }

        TCharProps& ch = state.Char;
        TParaProps& para = state.Para;
        // A toggle such as \b is on without a parameter or with any nonzero one; \b0 turns it off.
        const bool on = !hasParam || param != 0;
        if (word == "par") {
            EndParagraph();
        } else if (word == "line") {
            TextChar(QChar::LineSeparator);
        } else if (word == "tab") {
            TextChar(QChar(u'\t'));
        } else if (word == "u") {
            long code = long(std::clamp<qint64>(param, -32768, 65535));
            if (code < 0)
                code += 65536;
            const QChar unicode{char16_t(code)};
            TextChar(unicode.isSurrogate() ? QChar(QChar::ReplacementCharacter) : unicode);
            FSkipChars = state.UnicodeSkip;
        } else if (word == "uc") {
            state.UnicodeSkip = ClampInt(param, 0, 16);
        } else if (word == "deff") {
            FDefaultFont = ClampInt(param, 0, 65535);
        } else if (word == "plain") {
            ch = TCharProps();
        } else if (word == "pard") {
            para = TParaProps();
        } else if (word == "f") {
            ch.Font = ClampInt(param, 0, 65535);
        } else if (word == "fs") {
            // \fs alone restores 24 half-points; otherwise the size is kept within 2..3276
            // half-points, 1 to 1638 points.
            ch.HalfPoints = hasParam ? ClampInt(param, 2, 3276) : 24;
        } else if (word == "b") {
            ch.Bold = on;
        } else if (word == "i") {
            ch.Italic = on;
        } else if (word == "ul") {
            ch.Underline = on;
        } else if (word == "ulnone") {
            ch.Underline = false;
        } else if (word == "strike") {
            ch.Strike = on;
        } else if (word == "cf") {
            ch.Color = ClampInt(param, 0, 65535);
        } else if (word == "fi") {
            // Indents keep their sign here; ApplyParagraph raises left and right ones to zero but
            // uses a negative \fi as a hanging first line.
            para.FirstIndent = ClampInt(param, -MaxTwips, MaxTwips);
        } else if (word == "li") {
            para.LeftIndent = ClampInt(param, -MaxTwips, MaxTwips);
        } else if (word == "ri") {
            para.RightIndent = ClampInt(param, -MaxTwips, MaxTwips);
        } else if (word == "sb") {
            para.SpaceBefore = ClampInt(param, 0, MaxTwips);
        } else if (word == "sa") {
            para.SpaceAfter = ClampInt(param, 0, MaxTwips);
        } else if (word == "ql") {
            para.Align = Qt::AlignLeft;
        } else if (word == "qc") {
            para.Align = Qt::AlignHCenter;
        } else if (word == "qr") {
            para.Align = Qt::AlignRight;
        } else if (word == "qj") {
            para.Align = Qt::AlignJustify;
        } else if (word == "bullet") {
            TextChar(QChar(0x2022));
        } else if (word == "emdash") {
            TextChar(QChar(0x2014));
        } else if (word == "endash") {
            TextChar(QChar(0x2013));
        } else if (word == "lquote") {
            TextChar(QChar(0x2018));
        } else if (word == "rquote") {
            TextChar(QChar(0x2019));
        } else if (word == "ldblquote") {
            TextChar(QChar(0x201C));
        } else if (word == "rdblquote") {
            TextChar(QChar(0x201D));
        }
        // Anything else (\rtf, \ansi, \ansicpg, \viewkind, \lang, ...) has no
        // effect on what is shown.
    }

    // \fN stores any pending entry and starts a new one; the family and charset words fill the
    // current entry, and other words here are ignored.
    void FontTableWord(const QByteArray& word, qint64 param)
    {
        if (word == "f") {
            StoreFont();
            FFontNumber = ClampInt(param, 0, 65535);
            FFontEntry = TFontDef();
        } else if (word == "froman") {
            FFontEntry.Hint = QFont::Serif;
        } else if (word == "fswiss") {
            FFontEntry.Hint = QFont::SansSerif;
        } else if (word == "fmodern") {
            FFontEntry.Hint = QFont::Monospace;
        } else if (word == "fscript") {
            FFontEntry.Hint = QFont::Cursive;
        } else if (word == "fdecor") {
            FFontEntry.Hint = QFont::Decorative;
        } else if (word == "fcharset") {
            FFontEntry.Charset = ClampInt(param, 0, 255);
        }
    }

    // --- text ------------------------------------------------------------

    void TextByte(uchar byte)
    {
        if (FSkipChars > 0) {
            --FSkipChars;
            return;
        }
        const TState& state = Top();
        if (state.Dest == TDest::FontTable || state.Dest == TDest::FontAlt) {
            FontNameByte(byte, state.Dest == TDest::FontAlt);
            return;
        }
        if (state.Dest == TDest::ColorTable) {
            // In the colour table only ';' matters, ending one entry; e.g.
            // {\colortbl;\red255\green0\blue0;} gives entry 0 the default colour and entry 1 red.
            if (byte == ';')
                StoreColor();
            return;
        }
        if (state.Dest != TDest::Text)
            return;
        // Font -1 falls back to \deff; byte 0xB7 is remapped only in a font whose charset is 2,
        // every other byte goes through Cp1252.
        const TFontDef* font = Font(state.Char.Font);
        if (font && font->Charset == 2 && byte == 0xB7)
            TextChar(QChar(0x2022)); // the bullet of the symbol font
        else
            TextChar(Cp1252(byte));
    }

    void TextChar(QChar c)
    {
        // Characters outside the Text destination are dropped.
        if (FStack.empty() || Top().Dest != TDest::Text)
            return;
        const TCharProps& props = Top().Char;
        // A change of character properties ends the run: e.g. "a{\b b}c" gives three runs, each
        // inserted with its own format.
        if (!FRun.isEmpty() && !(props == FRunProps))
            FlushRun();
        if (FRun.isEmpty())
            FRunProps = props;
        FRun += c;
    }

    void FlushRun()
    {
        if (FRun.isEmpty())
            return;
        // The run opens any pending paragraph block first, with the run's format as that block's
        // character format.
        EnsureBlock(FRunProps);
        FCursor.insertText(FRun, CharFormat(FRunProps));
        FRun.clear();
    }

    // A \u character's fallback ends at a group boundary.
    void FlushSkip() { FSkipChars = 0; }

    // ';' ends a font name, or only the alternative inside {\*\falt ...}; other bytes are
    // appended, so a name with \'hh escapes stays one name.
    void FontNameByte(uchar byte, bool alternative)
    {
        if (byte == ';') {
            if (!alternative)
                StoreFont();
            return;
        }
        (alternative ? FFontEntry.AltName : FFontEntry.Name) += Cp1252(byte);
        // Marks that the entry has text worth storing; StoreFont does nothing until then.
        FFontPending = true;
    }

    void StoreFont()
    {
        if (!FFontPending)
            return;
        FFontEntry.Name = FFontEntry.Name.trimmed();
        FFontEntry.AltName = FFontEntry.AltName.trimmed();
        // A later entry with the same number replaces an earlier one.
        FFonts.insert(FFontNumber, FFontEntry);
        FFontPending = false;
        // Only the names are cleared; Hint and Charset stay until the next \f resets the whole
        // entry.
        FFontEntry.Name.clear();
        FFontEntry.AltName.clear();
    }

    void StoreColor()
    {
        // No component given: an invalid QColor, which CharFormat skips, so the text keeps the
        // document's default colour.
        if (FRed < 0 && FGreen < 0 && FBlue < 0)
            FColors.append(QColor()); // "auto": the default text colour
        else
            FColors.append(QColor(std::max(FRed, 0), std::max(FGreen, 0), std::max(FBlue, 0)));
        FRed = FGreen = FBlue = -1;
    }

    const TFontDef* Font(int number) const
    {
        // -1 looks up the \deff font; a number with no table entry gives nullptr.
        const auto it = FFonts.constFind(number < 0 ? FDefaultFont : number);
        return it == FFonts.constEnd() ? nullptr : &it.value();
    }

    QTextCharFormat CharFormat(const TCharProps& props) const
    {
        QTextCharFormat format;
        // A font without a name leaves the family unset, so the text keeps the document's default
        // font.
        if (const TFontDef* font = Font(props.Font); font && !font->Name.isEmpty()) {
            QStringList families{font->Name};
            if (!font->AltName.isEmpty())
                families << font->AltName;
            format.setFontFamilies(families);
            format.setFontStyleHint(font->Hint);
        }
        // Half-points to points, e.g. \fs17 gives 8.5.
        format.setFontPointSize(props.HalfPoints / 2.0);
        format.setFontWeight(props.Bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(props.Italic);
        format.setFontUnderline(props.Underline);
        format.setFontStrikeOut(props.Strike);
        // An index past the table, or to a default-colour entry, leaves the foreground unset.
        if (props.Color >= 0 && props.Color < FColors.size() && FColors[props.Color].isValid())
            format.setForeground(FColors[props.Color]);
        return format;
    }

    // --- paragraphs ------------------------------------------------------

    // The block of a new paragraph is made when its first content arrives,
    // so the \par that ends the document leaves no empty paragraph behind.
    void EnsureBlock(const TCharProps& props)
    {
        if (!FBreakPending)
            return;
        // The new block takes the format of its first content, so an empty paragraph still gets
        // the size of the font in force.
        FCursor.insertBlock(QTextBlockFormat(), CharFormat(props));
        FBreakPending = false;
    }

    void EndParagraph()
    {
        // Flushed first so the pending text lands in the paragraph being ended, not the next.
        FlushRun();
        // For an empty paragraph, two \par in a row, this opens its block, so blank lines are
        // kept.
        EnsureBlock(Current().Char);
        ApplyParagraph();
        // The next block waits for content; see EnsureBlock.
        FBreakPending = true;
    }

    // The paragraph properties in force at its end apply to the whole paragraph.
    void ApplyParagraph()
    {
        // Current(), not Top(): after the document's closing brace the stack is empty and FFinal
        // holds the properties, where Top() would push a default state.
        const TState& state = Current();
        const TParaProps& para = state.Para;
        QTextBlockFormat format;
        format.setAlignment(para.Align);
        format.setTopMargin(TwipsToPixels(para.SpaceBefore));
        format.setBottomMargin(TwipsToPixels(para.SpaceAfter));
        // Negative right and left indents are raised to zero; e.g. \li-360 puts the text at the
        // left edge.
        format.setRightMargin(TwipsToPixels(std::max(para.RightIndent, 0)));
        if (para.List == TListKind::None) {
            format.setLeftMargin(TwipsToPixels(std::max(para.LeftIndent, 0)));
            // \fi may be negative, giving a hanging first line: \li720\fi-360 gives a 48-pixel
            // margin with the first line starting 24 pixels further left.
            format.setTextIndent(TwipsToPixels(para.FirstIndent));
        } else {
            // The bullet hangs in the left indent; the text lines up at it.
            format.setLeftMargin(TwipsToPixels(std::max(para.LeftIndent, 0)));
        }
        FCursor.setBlockFormat(format);
        FCursor.setBlockCharFormat(CharFormat(state.Char));

        // A plain paragraph ends the list, so a later list paragraph starts a new one, and a
        // numbered one counts from 1 again.
        if (para.List == TListKind::None) {
            FList = nullptr;
            return;
        }
        const QTextListFormat::Style style = para.List == TListKind::Bullet
                                                 ? QTextListFormat::ListDisc
                                                 : QTextListFormat::ListDecimal;
        const QTextBlock block = FCursor.block();
        // The paragraph joins the current list only when it directly follows one of that list's
        // items, the style matches and the list holds fewer than MaxListItems; otherwise
        // createList makes this block the first item of a new list.
        if (FList && FListItems < MaxListItems && block.previous().isValid() &&
            block.previous().textList() == FList && FList->format().style() == style) {
            FList->add(block);
            ++FListItems;
            return;
        }
        QTextListFormat list;
        list.setStyle(style);
        // Indent 0 leaves the horizontal place to the block's left margin set above.
        list.setIndent(0);
        FList = FCursor.createList(list);
        FListItems = 1;
    }

    // The innermost group's state; after the document's closing brace, the
    // state it had.
    const TState& Current() const { return FStack.empty() ? FFinal : FStack.back(); }

    TState& Top()
    {
        if (FStack.empty())
            FStack.push_back(TState()); // text outside any group: read as in the root
        return FStack.back();
    }

    bool ReadHex(int& value)
    {
        // Needs two hex digits; on failure FPos stays where it was.
        if (FPos + 1 >= FIn.size() || !IsHex(FIn[FPos]) || !IsHex(FIn[FPos + 1]))
            return false;
        value = HexValue(FIn[FPos]) * 16 + HexValue(FIn[FPos + 1]);
        FPos += 2;
        return true;
    }

    static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static bool IsHex(char c)
    {
        return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }
    static int HexValue(char c)
    {
        if (IsDigit(c))
            return c - '0';
        // OR-ing 0x20 lowercases an ASCII letter, e.g. 'B' becomes 'b', giving 11.
        return (c | 0x20) - 'a' + 10;
    }

    const QByteArray& FIn;
    QTextCursor FCursor;
    qsizetype FPos = 0;
    bool FDone = false;
    // Depth of the skipped groups beyond MaxGroupDepth; 0 while reading normally.
    int FOverflow = 0;
    std::vector<TState> FStack;
    // State of the outermost group when it closed, read by Current().
    TState FFinal;
    // True from '{' until the first token after it; with FStarred it decides whether a control
    // word can be a destination.
    bool FGroupStart = false;
    bool FStarred = false;
    int FSkipChars = 0;

    QString FRun;
    TCharProps FRunProps;
    // A \par ended the last block; the next one is made only when content arrives.
    bool FBreakPending = false;
    // The list the last paragraph joined, or nullptr; the document owns it.
    QTextList* FList = nullptr;
    int FListItems = 0; // in FList

    QHash<int, TFontDef> FFonts;
    // Font number from \deff, used for character properties with font -1.
    int FDefaultFont = 0;
    // Number of the font table entry being read, set by \f.
    int FFontNumber = 0;
    TFontDef FFontEntry;
    bool FFontPending = false;

    QList<QColor> FColors;
    // -1: this component was not given in the current colour entry.
    int FRed = -1;
    int FGreen = -1;
    int FBlue = -1;
};

// True when the bytes, after leading spaces, tabs and line ends, begin with "{\rtf"; anything
// else, the empty array included, is read as plain text.
bool LooksLikeRtf(const QByteArray& bytes)
{
    qsizetype i = 0;
    while (i < bytes.size() &&
           (bytes[i] == ' ' || bytes[i] == '\r' || bytes[i] == '\n' || bytes[i] == '\t'))
        ++i;
    return bytes.mid(i, 5) == "{\\rtf";
}

} // namespace

void ReadRtf(const QByteArray& rtf, QTextDocument& doc)
{
    // Undo is off while loading so the load leaves no undo steps, then set back to what it was.
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    // Cleared before either branch, so no old content survives into the new text.
    doc.clear();
    if (LooksLikeRtf(rtf)) {
        TRtfParser parser(rtf, doc);
        parser.Run();
    } else {
        doc.setPlainText(DecodeCp1252(rtf));
    }
    doc.setUndoRedoEnabled(undo);
}
