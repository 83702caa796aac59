/*
 * Turns reprice rows and the show record into the text for standard output. Reprice rows come out
 * as an aligned table with amounts in the host locale's style, or as CSV or JSON with plain
 * two-decimal amounts; the show record comes out as text or JSON. Difference derives each row's
 * change from the saved and today's amounts, and RepriceTotals supplies the counts under the table
 * and in the JSON. CSV and JSON are assembled by hand: CsvField and JsonString quote the free
 * text, and PlainAmount writes the numbers.
 */
#include "cli/Format.h"

#include <QDir>
#include <QLocale>

#include <cmath>

namespace {

// Any status other than Unchanged or Changed is named "stopped".
QString StatusName(TRepriceRow::TStatus status)
{
    switch (status) {
    case TRepriceRow::Unchanged:
        return QStringLiteral("unchanged");
    case TRepriceRow::Changed:
        return QStringLiteral("changed");
    case TRepriceRow::Stopped:
        break;
    }
    return QStringLiteral("stopped");
}

std::optional<double> Difference(const TRepriceRow& row)
{
    // A row without either amount, such as a stopped row or one whose price text is not a money
    // amount, has no difference.
    if (!row.Saved || !row.Now)
        return std::nullopt;
    // Cents, so that 28400.00 - 27400.00 is exactly 1000.00.
    return (std::llround(*row.Now * 100) - std::llround(*row.Saved * 100)) / 100.0;
}

QString StopText(const TRepriceRow& row)
{
    // Gives "page 3: REASON", or the reason alone for page 0, a file that cannot be read.
    return row.Page > 0 ? QStringLiteral("page %1: %2").arg(row.Page).arg(row.Reason) : row.Reason;
}

QString HostAmount(const std::optional<double>& amount)
{
    // Uses the default locale, so the separators follow the host: in an English locale 28400 shows
    // as "28,400.00". A missing amount gives an empty cell.
    return amount ? QLocale().toString(*amount, 'f', 2) : QString();
}

QString HostDifference(const std::optional<double>& amount)
{
    if (!amount)
        return QString();
    // The sign is added by hand: "+" for a rise, the locale's minus sign for a fall, and none for
    // zero. So -1000 shows as "-1,000.00" in an English locale, and 0 as "0.00".
    const QString text = QLocale().toString(std::abs(*amount), 'f', 2);
    return *amount > 0 ? u'+' + text : *amount < 0 ? QLocale().negativeSign() + text : text;
}

QString CsvField(const QString& text)
{
    // Quotes a field only when it holds a comma, a quote or a line break, doubling any inner
    // quotes: a,"b becomes "a,""b".
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString JsonString(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            out += QStringLiteral("\\\"");
            break;
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + u'"';
}

QString JsonAmount(const std::optional<double>& amount)
{
    // A missing amount becomes JSON null rather than 0.
    return amount ? PlainAmount(*amount) : QStringLiteral("null");
}

QString Shown(const QString& file)
{
    return QDir::toNativeSeparators(file);
}

} // namespace

QString PlainAmount(double amount)
{
    // Fixed two decimals, no grouping and '.' as the point whatever the locale: 28400 gives
    // "28400.00".
    return QString::number(amount, 'f', 2);
}

QString PlainDifference(double amount)
{
    // Only positive differences get a "+"; a negative one carries its own "-", and zero is "0.00".
    return amount > 0 ? u'+' + PlainAmount(amount) : PlainAmount(amount);
}

QString RepriceTable(const QList<TRepriceRow>& rows)
{
    const QStringList headings = {QStringLiteral("File"), QStringLiteral("Part number"),
                                  QStringLiteral("Saved"), QStringLiteral("Today"),
                                  QStringLiteral("Difference"), QStringLiteral("Result")};
    QList<QStringList> cells;
    // Each row gets one cell per heading, so every line has six cells; a stopped row's result cell
    // holds its stop text.
    for (const TRepriceRow& row : rows)
        cells.append({Shown(row.File), row.PartNumber, HostAmount(row.Saved), HostAmount(row.Now),
                      HostDifference(Difference(row)),
                      row.Status == TRepriceRow::Stopped ? QStringLiteral("stopped, ") + StopText(row)
                                                         : StatusName(row.Status)});
    QList<qsizetype> widths;
    for (const QString& heading : headings)
        widths.append(heading.size());
    // Each column is as wide as its longest cell or its heading, whichever is longer.
    for (const QStringList& line : cells)
        for (qsizetype c = 0; c < line.size(); ++c)
            widths[c] = qMax(widths[c], line[c].size());
    // Text columns to the left, amounts to the right; the last column is not
    // padded.
    const auto format = [&](const QStringList& line) {
        QString text;
        for (qsizetype c = 0; c < line.size(); ++c) {
            // Columns 2 to 4 are Saved, Today and Difference.
            const bool amount = c >= 2 && c <= 4;
            if (c == line.size() - 1)
                text += line[c];
            else
                text += (amount ? line[c].rightJustified(widths[c]) : line[c].leftJustified(widths[c])) +
                        QStringLiteral("  ");
        }
        // Trailing blanks are cut, so no line ends in padding.
        while (text.endsWith(u' '))
            text.chop(1);
        return text + u'\n';
    };
    QString text = format(headings);
    for (const QStringList& line : cells)
        text += format(line);
    const TRepriceTotals t = RepriceTotals(rows);
    text += QStringLiteral("\nFiles: %1, unchanged: %2, changed: %3, stopped: %4\n")
                .arg(t.Files)
                .arg(t.Unchanged)
                .arg(t.Changed)
                .arg(t.Stopped);
    return text;
}

QString RepriceCsv(const QList<TRepriceRow>& rows)
{
    // Amounts, status names and page numbers hold no comma, so only the file, part number and
    // reason go through CsvField; every line ends in CRLF.
    QString text = QStringLiteral("file,part number,saved,today,difference,result,page,reason\r\n");
    for (const TRepriceRow& row : rows) {
        const std::optional<double> difference = Difference(row);
        // The reason column holds the stop reason for a stopped row, and for the others the
        // differences joined with "; ".
        const QString reason = row.Status == TRepriceRow::Stopped ? row.Reason
                                                                  : row.Differences.join(QStringLiteral("; "));
        text += QStringList{CsvField(Shown(row.File)), CsvField(row.PartNumber),
                            row.Saved ? PlainAmount(*row.Saved) : QString(),
                            row.Now ? PlainAmount(*row.Now) : QString(),
                            difference ? PlainDifference(*difference) : QString(), StatusName(row.Status),
                            row.Page > 0 ? QString::number(row.Page) : QString(), CsvField(reason)}
                    .join(u',') +
                QStringLiteral("\r\n");
    }
    return text;
}

QString RepriceJson(const QList<TRepriceRow>& rows)
{
    QString text = QStringLiteral("{\n  \"files\": [");
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const TRepriceRow& row = rows[i];
        QStringList differences;
        for (const QString& d : row.Differences)
            differences << JsonString(d);
        // The first row opens without a comma and later rows with ",\n". An empty part number or
        // reason and a page of 0 become null.
        text += (i ? QStringLiteral(",\n    {") : QStringLiteral("\n    {")) +
                QStringLiteral("\"file\": %1, \"result\": %2, \"partNumber\": %3, \"saved\": %4, "
                               "\"today\": %5, \"difference\": %6, \"page\": %7, \"reason\": %8, "
                               "\"differences\": [%9]}")
                    .arg(JsonString(Shown(row.File)), JsonString(StatusName(row.Status)),
                         row.PartNumber.isEmpty() ? QStringLiteral("null") : JsonString(row.PartNumber),
                         JsonAmount(row.Saved), JsonAmount(row.Now), JsonAmount(Difference(row)),
                         row.Page > 0 ? QString::number(row.Page) : QStringLiteral("null"),
                         row.Reason.isEmpty() ? QStringLiteral("null") : JsonString(row.Reason),
                         differences.join(QStringLiteral(", ")));
    }
    const TRepriceTotals t = RepriceTotals(rows);
    // The closing bracket goes on its own line only when there are rows, so an empty list prints
    // "files": [],.
    text += QStringLiteral("%1],\n  \"totals\": {\"files\": %2, \"unchanged\": %3, \"changed\": %4, "
                           "\"stopped\": %5}\n}\n")
                .arg(rows.isEmpty() ? QString() : QStringLiteral("\n  "))
                .arg(t.Files)
                .arg(t.Unchanged)
                .arg(t.Changed)
                .arg(t.Stopped);
    return text;
}

QString ShowText(const TShowRecord& r)
{
    // A missing price prints as ERROR; the beam tilt has two decimals, so 1.5 prints as "1.50".
    return QStringLiteral("Part number: %1\nDescription: %2\nPrice: %3 (%4)\nAntenna: %5\nPattern: %6\n"
                          "Beam tilt: %7\n")
        .arg(r.PartNumber, r.Description, r.Price ? PlainAmount(*r.Price) : QStringLiteral("ERROR"),
             r.PriceLabel, r.Antenna, r.Pattern, PlainAmount(r.BeamTilt));
}

QString ShowJson(const TShowRecord& r)
{
    // The JSON gives the beam tilt as a bare number and a missing price as null.
    return QStringLiteral("{\n  \"file\": %1,\n  \"partNumber\": %2,\n  \"description\": %3,\n"
                          "  \"price\": %4,\n  \"priceLabel\": %5,\n  \"antenna\": %6,\n"
                          "  \"pattern\": %7,\n  \"beamTilt\": %8\n}\n")
        .arg(JsonString(Shown(r.File)), JsonString(r.PartNumber), JsonString(r.Description),
             JsonAmount(r.Price), JsonString(r.PriceLabel), JsonString(r.Antenna), JsonString(r.Pattern),
             PlainAmount(r.BeamTilt));
}
