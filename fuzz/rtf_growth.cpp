// How the time of reading and laying out a rich text grows with its size, for
// each kind of input that could make the reader slower than linear. Not a
// test: it prints figures (see docs/reliability.md). Built with the fuzz
// targets, so the figures carry the sanitizers' cost; what matters is how the
// time per kilobyte changes as an input doubles.
//
//   build-fuzz/fuzz/rtf_growth [CLASS...]     (QT_QPA_PLATFORM=offscreen)

#include "ui/RtfReader.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>

namespace {

// Each entry builds one input from a repetition count; main calls Make with BaseCount, then twice,
// four, eight and sixteen times it.
struct TInputClass
{
    const char* Name;
    int BaseCount; // repetitions at the smallest size
    std::function<QByteArray(int)> Make;
};

// An empty result comes back for a count of zero; the reserve means the input is built with one
// allocation, so building it stays out of the figures' way.
QByteArray Repeat(const QByteArray& unit, int count)
{
    QByteArray out;
    out.reserve(unit.size() * count);
    for (int i = 0; i < count; ++i)
        out += unit;
    return out;
}

// Wraps the body in one shared header (two fonts, one colour, paragraph settings) and the closing
// brace. The classes that test the header or the top group itself build their own text instead.
QByteArray Doc(const QByteArray& body)
{
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil\\fcharset2 "
           "Symbol;}}{\\colortbl ;\\red0\\green0\\blue128;}\\pard\\cf1\\f0\\fs16 " +
           body + "}";
}

// The base counts differ by class so that each smallest input is large enough to time. For
// example, deep-nesting reaches 4000 << 4 = 64000 nested groups at the last step.
const TInputClass Classes[] = {
    {"plain-text", 4000, [](int n) { return Repeat("word ", n); }},
    {"one-run", 4000, [](int n) { return Doc(Repeat("word ", n)); }},
    {"deep-nesting", 4000,
     [](int n) { return Doc(Repeat("{", n) + "x" + Repeat("}", n)); }},
    {"deep-nesting-text", 1000,
     [](int n) { return Doc(Repeat("{\\b x", n) + Repeat("}", n)); }},
    {"unclosed-groups", 4000, [](int n) { return "{\\rtf1 " + Repeat("{\\i x", n); }},
    // Runs of one letter: the paragraph is a single word.
    {"many-groups", 250, [](int n) { return Doc(Repeat("{\\b x}y", n)); }},
    {"many-groups-words", 250, [](int n) { return Doc(Repeat("{\\b x} y ", n)); }},
    {"long-word", 4000, [](int n) { return Doc(QByteArray(n, 'x')); }},
    {"long-control-word", 16000,
     [](int n) { return Doc("\\" + QByteArray(n, 'a') + " x"); }},
    {"many-control-words", 2000, [](int n) { return Doc(Repeat("\\qwertyuiop ", n)); }},
    {"huge-numbers", 16000, [](int n) { return Doc("\\fs" + QByteArray(n, '9') + " x"); }},
    {"many-huge-numbers", 500,
     [](int n) { return Doc(Repeat("\\li99999999999999999999\\u-99999999999 x", n)); }},
    {"unicode-fallbacks", 1000, [](int n) { return Doc("\\uc16" + Repeat("\\u8364\\'80\\'80x", n)); }},
    {"hex-escapes", 4000, [](int n) { return Doc(Repeat("\\'e9", n)); }},
    {"paragraphs", 500, [](int n) { return Doc(Repeat("line\\par ", n)); }},
    {"bullets", 250,
     [](int n) {
         return Doc(Repeat("{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
                           "\\fi-200\\li200 item\\par ",
                           n));
     }},
    {"numbered", 250,
     [](int n) { return Doc(Repeat("{\\*\\pn\\pnlvlbody}item\\par ", n)); }},
    {"fonts", 250,
     [](int n) {
         // There are n font entries but only seven distinct names (i % 7), and the text switches
         // to every font once, so the table and its lookups grow together.
         QByteArray table = "{\\rtf1{\\fonttbl";
         QByteArray text;
         for (int i = 0; i < n; ++i) {
             table += "{\\f" + QByteArray::number(i) + "\\fswiss Font" + QByteArray::number(i % 7) +
                      ";}";
             text += "\\f" + QByteArray::number(i) + " x";
         }
         return table + "}" + text + "}";
     }},
    {"colors", 1000,
     [](int n) {
         QByteArray table = "{\\rtf1{\\colortbl;";
         QByteArray text;
         for (int i = 0; i < n; ++i) {
             // Colour numbers in the text start at 1 because the leading semicolon in the table
             // defines entry 0; red cycles through 0 to 255.
             table += "\\red" + QByteArray::number(i % 256) + "\\green1\\blue2;";
             text += "\\cf" + QByteArray::number(i + 1) + " x";
         }
         return table + "}" + text + "}";
     }},
    {"skipped-destinations", 1000,
     [](int n) { return Doc(Repeat("{\\*\\unknown{\\info x}{\\pict 0123}}", n)); }},
    {"font-table-name", 16000,
     [](int n) { return "{\\rtf1{\\fonttbl{\\f0 " + QByteArray(n, 'N') + ";}}\\f0 x}"; }},
};

// Milliseconds since the timer started.
double Ms(const QElapsedTimer& timer)
{
    // Dividing nanoseconds by 1e6 keeps fractions, so readings below one millisecond still
    // compare.
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    // This is set before the application exists, so a run without the environment variable still
    // uses the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Arguments after the program name pick classes by exact name; with none, every class runs.
    const QStringList wanted = app.arguments().mid(1);

    std::printf("%-22s %9s %10s %10s %12s %12s\n", "class", "bytes", "read ms", "layout ms",
                "read us/KB", "layout us/KB");
    for (const TInputClass& c : Classes) {
        if (!wanted.isEmpty() && !wanted.contains(QLatin1String(c.Name)))
            continue;
        double firstRead = 0, firstLayout = 0, lastRead = 0, lastLayout = 0;
        double firstReadMs = 0, firstLayoutMs = 0;
        for (int step = 0; step < 5; ++step) {
            // Step k uses BaseCount << k repetitions. For example, one-run goes from 4000 to 64000
            // copies of the 5-byte "word ", so its body grows from 20000 to 320000 bytes.
            const QByteArray input = c.Make(c.BaseCount << step);
            // Kilobytes come from the whole input, preamble included.
            const double kb = input.size() / 1024.0;
            // Best of five: other programs share the cores.
            double read = std::numeric_limits<double>::max();
            double layout = read;
            for (int round = 0; round < 5; ++round) {
                // A fresh document each round keeps one reading from adding to the text of the
                // last.
                QTextDocument doc;
                QElapsedTimer timer;
                timer.start();
                ReadRtf(input, doc);
                read = std::min(read, Ms(timer));
                timer.restart();
                // Setting a width and then asking for the size makes the document lay itself out,
                // so the layout is what this timer measures.
                doc.setTextWidth(300);
                (void)doc.size();
                layout = std::min(layout, Ms(timer));
            }
            // Milliseconds times 1000 over kilobytes gives microseconds per kilobyte; 2 ms over 20
            // KB prints 100.0.
            const double readPerKb = read * 1000 / kb;
            const double layoutPerKb = layout * 1000 / kb;
            std::printf("%-22s %9lld %10.2f %10.2f %12.1f %12.1f\n", c.Name,
                        static_cast<long long>(input.size()), read, layout, readPerKb, layoutPerKb);
            // The smallest size is kept as the baseline that the largest is compared with.
            if (step == 0) {
                firstRead = readPerKb;
                firstLayout = layoutPerKb;
                firstReadMs = read;
                firstLayoutMs = layout;
            }
            lastRead = readPerKb;
            lastLayout = layoutPerKb;
        }
        // Linear: the time per kilobyte stays about the same over 16 times the
        // size. Below a millisecond in all there is nothing to compare.
        const auto ratio = [](double first, double last, double firstMs) {
            // For example, 100 us/KB at the first step and 250 at the last prints "2.5x". When the
            // first step's best time is under 1 ms, it prints "-" instead.
            return firstMs < 1.0 ? QByteArray("-") : QByteArray::number(last / first, 'f', 1) + "x";
        };
        std::printf("%-22s 16x the size: read %s, layout %s the time per KB\n\n", c.Name,
                    ratio(firstRead, lastRead, firstReadMs).constData(),
                    ratio(firstLayout, lastLayout, firstLayoutMs).constData());
        // Flushing after each class lets its figures show at once even when output is piped.
        std::fflush(stdout);
    }
    return 0;
}
