// A table loaded from arbitrary bytes: one row per line (counted apart from
// the reader), nothing from after a NUL byte, every field can be read, a row
// written back with its own untrimmed field value is unchanged, and the only
// error a read or write may raise is the list-index error.

#include "FuzzSupport.h"

#include "core/Errors.h"
#include "core/TxtTable.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TFuzzInput in(data, size);
    // Two signed field numbers to poke at, then the file's bytes.
    const int probeA = int(int8_t(in.Byte()));
    const int probeB = int(int8_t(in.Byte()));
    const QByteArray bytes = in.Rest();

    TTxtTable table;
    table.SetText(bytes);
    FUZZ_CHECK(table.EndedAtNul() == bytes.contains('\0'), "NUL byte seen");

    // A NUL ends the text: the rows are the bytes before it, less the line
    // ends, and nothing after it.
    const qsizetype nul = bytes.indexOf('\0');
    const QByteArray text = nul < 0 ? bytes : bytes.left(nul);
    QByteArray joined;
    for (const QString& row : table.Rows)
        joined += row.toLatin1();
    FUZZ_CHECK(joined == QByteArray(text).replace('\r', QByteArray()).replace('\n', QByteArray()),
               "the rows hold the text before the NUL, nothing after it");
    // Counted apart from the reader: a line ends at CR LF, a lone CR or a
    // lone LF; text after the last line end is one more row, and a line end
    // at the very end adds none.
    const qsizetype crlf = text.count("\r\n");
    qsizetype lines = crlf + (text.count('\r') - crlf) + (text.count('\n') - crlf);
    if (!text.isEmpty() && !text.endsWith('\r') && !text.endsWith('\n'))
        ++lines;
    FUZZ_CHECK(table.RowCount() == lines, "one row per line");

    // What is written reads back as the same rows.
    TTxtTable again;
    again.SetText(table.Text());
    FUZZ_CHECK(again.Rows == table.Rows, "rows survive a write and a read");

    for (qsizetype r = 0; r < table.RowCount(); ++r) {
        const QString row = table.Rows.at(r);
        FUZZ_CHECK(!row.contains(u'\r') && !row.contains(u'\n'), "a row holds no line end");
        QStringList fields;
        table.SplitRow(r, fields);
        FUZZ_CHECK(table.JoinFields(fields) == row, "split and join give the row");
        // Every field of a short row; the first and last ones of a long row
        // (each access walks the row from its start).
        for (qsizetype k = 1; k <= fields.size(); ++k) {
            if (k > 32 && k < fields.size() - 32)
                k = fields.size() - 32;
            FUZZ_CHECK(table.GetField(r, k) == TrimControl(fields.at(k - 1)), "field read");
            table.SetField(r, k, fields.at(k - 1));
            FUZZ_CHECK(table.Rows.at(r) == row, "own value written back");
        }
        // Past the last field: the last field again.
        FUZZ_CHECK(table.GetField(r, fields.size() + 1) == TrimControl(fields.last()), "past the end");
        if (r >= 4)
            continue; // errors are slow to raise: probe the first rows only
        for (int k : {probeA, probeB, int(fields.size()) + 1}) {
            try {
                table.SetField(r, k, QStringLiteral("x"));
                FUZZ_CHECK(k >= 1 && k <= fields.size(), "write to a field the row has");
                table.SetField(r, k, fields.at(k - 1));
                FUZZ_CHECK(table.Rows.at(r) == row, "restored");
            } catch (const EListError& e) {
                FUZZ_CHECK(k < 1 || k > fields.size(), "list error only for a missing field");
                FUZZ_CHECK(e.Message() == QStringLiteral("List index out of bounds (%1)").arg(k - 1),
                           "list error text");
                FUZZ_CHECK(table.Rows.at(r) == row, "failed write leaves the row");
            }
            if (k >= 1)
                (void)table.GetField(r, k);
        }
    }
    // Rows that are not there.
    for (qsizetype r : {qsizetype(-1), table.RowCount()}) {
        bool raised = false;
        try {
            (void)table.GetField(r, 1);
        } catch (const EListError&) {
            raised = true;
        }
        FUZZ_CHECK(raised, "bad row raises");
    }
    return 0;
}
