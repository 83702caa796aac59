/*
 * Draws the one-page specification sheet from a TSheetRecord on any paint device, and renders it
 * as a PDF. TSheetPainter turns positions in millimetres from the page's top left into device
 * pixels, and measures and draws single lines and wrapped paragraphs. DrawSpecificationSheet walks
 * down the page with a running y, in this order: title, part number, the specifications table
 * beside the pattern picture, then the footer pinned to the bottom margin, and last the channel
 * table, which shrinks or drops rows to stay above that footer. SpecificationPdfOnPaper drives the
 * same drawing into a QPdfWriter that writes to a memory buffer.
 */
#include "sheet/SpecificationSheet.h"

#include "core/Errors.h"
#include "core/TxtTable.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QLocale>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <QTextOption>

namespace {

const QColor Navy(0, 0, 128);
const QColor Ink(20, 20, 20);
const QColor Grey(90, 90, 90);
const QColor RuleGrey(170, 170, 180);
const QColor Shade(236, 239, 247);

// The same margin is kept on all four sides of the paper.
constexpr qreal MarginMm = 18;
// The side of the square box that holds the pattern picture.
constexpr qreal PictureMm = 45;
constexpr int PictureDpiLimit = 300; // the picture is scaled to at most this resolution

QFont SheetFont(qreal points, bool bold = false)
{
    // The first of these families the system has is used; the SansSerif style hint covers a system
    // with none of them.
    QFont font(QStringList{QStringLiteral("Arial"), QStringLiteral("Helvetica"),
                           QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    // No ligatures: "fi" drawn as one glyph reads back from the PDF as one
    // odd character.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The sheet's drawing: positions in millimetres from the paper's top left,
// turned into device pixels here.
class TSheetPainter
{
public:
    TSheetPainter(QPainter& painter, const QRectF& page, qreal dotsPerMm)
        : P(painter), Page(page), Dots(dotsPerMm)
    {
    }

    // Rect adds Page's top left, so a page rectangle that does not start at the device's origin is
    // drawn in the right place.
    qreal Mm(qreal mm) const { return mm * Dots; }
    qreal ToMm(qreal px) const { return px / Dots; }
    qreal WidthMm() const { return ToMm(Page.width()); }
    qreal HeightMm() const { return ToMm(Page.height()); }
    QRectF Rect(qreal x, qreal y, qreal w, qreal h) const
    {
        return QRectF(Page.left() + Mm(x), Page.top() + Mm(y), Mm(w), Mm(h));
    }

    // The height in mm of one line of font.
    qreal LineMm(const QFont& font) const { return ToMm(QFontMetricsF(font, P.device()).height()); }
    // The width in mm of a text on one line.
    qreal TextMm(const QString& text, const QFont& font) const
    {
        return ToMm(QFontMetricsF(font, P.device()).horizontalAdvance(text));
    }
    // The width of the widest of the texts, at least least: a column of
    // captions as wide as the interface's language needs.
    qreal WidestMm(const QStringList& texts, const QFont& font, qreal least) const
    {
        qreal widest = least;
        for (const QString& text : texts)
            widest = qMax(widest, TextMm(text, font));
        return widest;
    }

    // Text from (x, y), w wide, wrapped at words (or anywhere, for a word
    // longer than the line), at most maxLines lines, the last cut short with
    // "..." when the text needs more. Returns the height in mm; draws only
    // when draw is set.
    qreal Paragraph(const QString& text, const QFont& font, const QColor& colour, qreal x, qreal y,
                    qreal w, int maxLines, Qt::Alignment align = Qt::AlignLeft, bool draw = true)
    {
        QTextLayout layout(text, font, P.device());
        QTextOption option(align);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        const qreal widthPx = Mm(w);
        qreal height = 0;
        int count = 0;
        layout.beginLayout();
        // Every line of the text is laid out, not only the first maxLines, so that count shows
        // whether the text needs more lines than are drawn; each line is placed directly below the
        // one before.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(widthPx);
            line.setPosition(QPointF(0, height));
            height += line.height();
            ++count;
        }
        layout.endLayout();
        const int shown = qMin(count, maxLines);
        if (draw) {
            P.setFont(font);
            P.setPen(colour);
            const QPointF origin = Rect(x, y, 0, 0).topLeft();
            for (int i = 0; i < shown; ++i) {
                const QTextLine line = layout.lineAt(i);
                // On the last shown line of a text that needs more, the rest of the text from that
                // line's start is drawn on one line and elided, so "..." stands for everything
                // that does not fit.
                if (i == shown - 1 && shown < count) {
                    const QString rest = text.mid(line.textStart());
                    const QRectF box(origin + line.position(), QSizeF(widthPx, line.height()));
                    P.drawText(
                        box, int(align | Qt::AlignTop | Qt::TextSingleLine),
                        QFontMetricsF(font, P.device()).elidedText(rest, Qt::ElideRight, widthPx));
                } else {
                    line.draw(&P, origin);
                }
            }
        }
        // The height runs from the top of the first line to the bottom of the last shown line.
        // When no line is laid out, or maxLines is 0, it is 0.
        return shown == 0 ? 0 : ToMm(layout.lineAt(shown - 1).rect().bottom());
    }

    // One line of text in the box, cut short with "..." when it is too wide.
    void Line(const QString& text, const QFont& font, const QColor& colour, const QRectF& box,
              Qt::Alignment align)
    {
        P.setFont(font);
        P.setPen(colour);
        const QString shown =
            QFontMetricsF(font, P.device()).elidedText(text, Qt::ElideRight, box.width());
        // The text is centred vertically in the box, so rows taller than the font keep their text
        // in the middle.
        P.drawText(box, int(align | Qt::AlignVCenter | Qt::TextSingleLine), shown);
    }

    void Fill(const QRectF& box, const QColor& colour) { P.fillRect(box, colour); }

    void HorizontalRule(qreal x, qreal y, qreal w, qreal thicknessMm, const QColor& colour)
    {
        // A rule is a filled rectangle thicknessMm high whose top edge lies at y.
        P.fillRect(Rect(x, y, w, thicknessMm), colour);
    }

    QPainter& P;
    QRectF Page;
    qreal Dots;
};

// The picture scaled smoothly to the box at the device's resolution (at most
// PictureDpiLimit), so that the document carries a sharp picture of a fair
// size whatever the device.
QImage ScaledPicture(const QImage& picture, const QSizeF& boxPx, qreal dotsPerMm)
{
    // Example: at 600 dpi a mm is about 23.6 pixels, so the limit is 300 / 25.4 / 23.6, about 0.5.
    // A 45 mm box of about 1063 pixels then gets a picture of about 531 pixels. At 72 dpi the
    // ratio is above 1, so the limit is 1 and the picture matches the box.
    const qreal limit = qMin<qreal>(1.0, PictureDpiLimit / 25.4 / dotsPerMm);
    const QSize target = (boxPx * limit).toSize();
    // A missing picture or an empty box gives a null image; the caller then draws only the empty
    // frame.
    if (picture.isNull() || target.isEmpty())
        return QImage();
    // On white, as the page shows it: a transparent background would turn
    // black in an opaque copy.
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(0, 0, picture);
    return opaque.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QString OrDash(const QString& text)
{
    // Blank or whitespace-only text becomes an en dash, so an empty power cell does not read as a
    // missing column.
    return text.trimmed().isEmpty() ? QStringLiteral("\u2013") : text;
}

} // namespace

QPageSize SheetPageSize(const QLocale& locale)
{
    // Only the US measurement system gets Letter; imperial UK and metric locales get A4.
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

QPageSize SheetPageSize()
{
    // This uses the default locale, which QLocale::setDefault can change; the tests pin it to US
    // English, so they get Letter.
    return SheetPageSize(QLocale());
}

void DrawSpecificationSheet(QPaintDevice* device, const TSheetRecord& record)
{
    QPainter painter(device);
    // The horizontal logical resolution divided by 25.4 gives dots per mm, and it is used for both
    // directions.
    DrawSpecificationSheet(painter, QRectF(0, 0, device->width(), device->height()),
                           device->logicalDpiX() / 25.4, record);
}

void DrawSpecificationSheet(QPainter& painter, const QRectF& page, qreal dotsPerMm,
                            const TSheetRecord& record)
{
    // Saving here and restoring at the end leaves the caller's pen, brush, font and render hints
    // as they were.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The page is painted white first, so a device that starts transparent or uninitialised shows
    // only the sheet.
    painter.fillRect(page, Qt::white);
    TSheetPainter s(painter, page, dotsPerMm);

    const qreal left = MarginMm;
    // width is the usable width between the side margins; bottom is the lowest y the content may
    // reach.
    const qreal width = s.WidthMm() - 2 * MarginMm;
    const qreal bottom = s.HeightMm() - MarginMm;
    // y is the top in mm of the next block; each block draws at y and then moves it down past
    // itself and its gap.
    qreal y = MarginMm;

    // Title and date.
    const QFont title = SheetFont(20, true);
    s.Line(QCoreApplication::translate("SpecificationSheet", "QVX-Series Antenna Specification"),
           title, Navy, s.Rect(left, y, width, s.LineMm(title)), Qt::AlignLeft);
    y += s.LineMm(title) + 0.5;
    const QFont small = SheetFont(10);
    s.Line(QLocale().toString(record.Date, QLocale::LongFormat), small, Grey,
           s.Rect(left, y, width, s.LineMm(small)), Qt::AlignLeft);
    y += s.LineMm(small) + 2;
    s.HorizontalRule(left, y, width, 0.6, Navy);
    y += 5;

    // Part number, model code, description.
    const QFont caption = SheetFont(8.5, true);
    s.Line(QCoreApplication::translate("SpecificationSheet", "PART NUMBER"), caption, Grey,
           s.Rect(left, y, width, s.LineMm(caption)), Qt::AlignLeft);
    y += s.LineMm(caption);
    const QFont partNumber = SheetFont(26, true);
    s.Line(record.PartNumber, partNumber, Ink, s.Rect(left, y, width, s.LineMm(partNumber)),
           Qt::AlignLeft);
    y += s.LineMm(partNumber) + 0.5;
    const QFont body = SheetFont(11);
    const QFont bodyBold = SheetFont(11, true);
    const QString modelCode = QCoreApplication::translate("SpecificationSheet", "Model Code");
    const QString description = QCoreApplication::translate("SpecificationSheet", "Description");
    const QString market = QCoreApplication::translate("SpecificationSheet", "Market");
    const QString channels = QCoreApplication::translate("SpecificationSheet", "Channels");
    // 34 mm, or the longest caption and a gap.
    const qreal captionWidth = s.WidestMm({modelCode, description, market, channels}, bodyBold, 31) + 3;
    s.Line(modelCode, bodyBold, Grey,
           s.Rect(left, y, captionWidth, s.LineMm(body)), Qt::AlignLeft);
    s.Line(record.ModelCode, body, Ink,
           s.Rect(left + captionWidth, y, width - captionWidth, s.LineMm(body)), Qt::AlignLeft);
    y += s.LineMm(body) + 1.5;
    s.Line(description, bodyBold, Grey, s.Rect(left, y, captionWidth, s.LineMm(body)), Qt::AlignLeft);
    // The description wraps to at most 4 lines beside its caption; Paragraph returns the height it
    // used, and a 7 mm gap follows.
    y += s.Paragraph(record.Description, body, Ink, left + captionWidth, y, width - captionWidth,
                     4) +
         7;

    // The lambda captures y by reference, so each heading drawn through it moves the shared
    // position down past the heading and its rule.
    const auto section = [&](const QString& heading) {
        const QFont font = SheetFont(13, true);
        s.Line(heading, font, Navy, s.Rect(left, y, width, s.LineMm(font)), Qt::AlignLeft);
        y += s.LineMm(font) + 0.8;
        s.HorizontalRule(left, y, width, 0.3, RuleGrey);
        y += 3;
    };

    // Specifications beside the pattern picture.
    section(QCoreApplication::translate("SpecificationSheet", "Specifications"));
    // The table leaves the picture's width and a 10 mm gap at the right.
    const qreal tableWidth = width - PictureMm - 10;
    const qreal rowMm = 7.5;
    const QList<std::pair<QString, QString>> specifications = {
        {QCoreApplication::translate("SpecificationSheet", "Series"), record.Series},
        {QCoreApplication::translate("SpecificationSheet", "Power Handling"), record.PowerHandling},
        {QCoreApplication::translate("SpecificationSheet", "Polarization"), record.Polarization},
        {QCoreApplication::translate("SpecificationSheet", "Beam Tilt (degrees)"), record.BeamTilt},
        {QCoreApplication::translate("SpecificationSheet", "Azimuth Pattern"), record.PatternName},
        {QCoreApplication::translate("SpecificationSheet", "Directivity"), record.Directivity},
        // Page 5's label keeps its leading blank; the sheet lines it up with
        // the others.
        {record.PriceLabel.trimmed(), record.Price},
    };
    // 48 mm, or the longest label and its margins, leaving the values room.
    QStringList labels;
    for (const auto& row : specifications)
        labels << row.first;
    // Example on A4: width is 210 - 36 = 174 mm and tableWidth is 174 - 45 - 10 = 119 mm. The
    // label column is therefore at least 48 mm and at most 89 mm, leaving the values 30 mm or
    // more.
    const qreal labelWidth = qMin(s.WidestMm(labels, bodyBold, 44) + 4, tableWidth - 30);
    const qreal tableTop = y;
    for (qsizetype i = 0; i < specifications.size(); ++i) {
        // The last row is the price, and it is drawn in bold in both columns.
        const bool price = i == specifications.size() - 1;
        // Shading starts with the first row and falls on every other row.
        if (i % 2 == 0)
            s.Fill(s.Rect(left, y, tableWidth, rowMm), Shade);
        s.Line(specifications[i].first, price ? bodyBold : body, Grey,
               s.Rect(left + 2, y, labelWidth - 2, rowMm), Qt::AlignLeft);
        s.Line(specifications[i].second, price ? bodyBold : body, Ink,
               s.Rect(left + labelWidth, y, tableWidth - labelWidth - 2, rowMm), Qt::AlignLeft);
        y += rowMm;
    }
    s.HorizontalRule(left, y, tableWidth, 0.3, RuleGrey);
    const qreal tableBottom = y;

    // The picture box sits against the right edge of the usable width, with its top level with the
    // table's first row.
    const qreal pictureLeft = left + width - PictureMm;
    const QRectF pictureBox = s.Rect(pictureLeft, tableTop, PictureMm, PictureMm);
    const QImage picture = ScaledPicture(record.Picture, pictureBox.size(), dotsPerMm);
    if (!picture.isNull()) {
        // ScaledPicture may return fewer pixels than the box has; this size fits the picture into
        // the box, keeping its shape, and it is centred there.
        QSizeF shown = QSizeF(picture.size()).scaled(pictureBox.size(), Qt::KeepAspectRatio);
        QRectF target(QPointF(), shown);
        target.moveCenter(pictureBox.center());
        painter.drawImage(target, picture);
    }
    // The frame is drawn even when there is no picture, so the layout stays the same.
    painter.setPen(QPen(RuleGrey, s.Mm(0.3)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(pictureBox);
    // The picture's caption starts 1.5 mm below the box, then the pattern description follows in
    // up to 2 centred lines.
    qreal pictureBottom = tableTop + PictureMm + 1.5;
    const QFont pictureCaption = SheetFont(9, true);
    s.Line(record.PatternName, pictureCaption, Ink,
           s.Rect(pictureLeft, pictureBottom, PictureMm, s.LineMm(pictureCaption)),
           Qt::AlignHCenter);
    pictureBottom += s.LineMm(pictureCaption);
    pictureBottom += s.Paragraph(record.PatternDescription, SheetFont(8.5), Grey, pictureLeft,
                                 pictureBottom, PictureMm, 2, Qt::AlignHCenter);
    // The channel section starts 7 mm below whichever is taller: the table or the picture with its
    // caption.
    y = qMax(tableBottom, pictureBottom) + 7;

    // The footer first, so that the channel table knows where to stop.
    const QFont footer = SheetFont(8.5);
    const int footerLines = 3;
    // A first pass with draw off and y at 0 gives the footer's height in up to 3 lines;
    // subtracting it from bottom makes the footer's last line end at the bottom margin.
    const qreal footerTop = bottom - s.Paragraph(record.PriceSource, footer, Grey, left, 0, width,
                                                 footerLines, Qt::AlignLeft, false);
    s.HorizontalRule(left, footerTop - 2.5, width, 0.3, RuleGrey);
    s.Paragraph(record.PriceSource, footer, Grey, left, footerTop, width, footerLines);

    // Market, channels and their powers.
    section(channels);
    s.Line(market, bodyBold, Grey,
           s.Rect(left, y, captionWidth, s.LineMm(body)), Qt::AlignLeft);
    s.Line(record.Market, body, Ink,
           s.Rect(left + captionWidth, y, width - captionWidth, s.LineMm(body)), Qt::AlignLeft);
    y += s.LineMm(body) + 1.5;
    s.Line(channels, bodyBold, Grey, s.Rect(left, y, captionWidth, s.LineMm(body)), Qt::AlignLeft);
    // The channel list is cut to 2 lines, leaving as much room as possible for the power table.
    y += s.Paragraph(record.Channels, body, Ink, left + captionWidth, y, width - captionWidth, 2) +
         4;

    struct TColumn
    {
        QString Heading;
        qreal Share;
        Qt::Alignment Align;
    };
    // The shares add up to 1.00, so the five columns fill the usable width exactly; each cell's
    // text is inset 2 mm on each side.
    const QList<TColumn> columns = {
        {QCoreApplication::translate("SpecificationSheet", "Channel"), 0.13, Qt::AlignLeft},
        {QCoreApplication::translate("SpecificationSheet", "Format"), 0.14, Qt::AlignLeft},
        {QCoreApplication::translate("SpecificationSheet", "Peak Visual Power (W)"), 0.27,
         Qt::AlignRight},
        {QCoreApplication::translate("SpecificationSheet", "Aural (%)"), 0.13, Qt::AlignRight},
        {QCoreApplication::translate("SpecificationSheet", "Digital Average Power (W)"), 0.33,
         Qt::AlignRight},
    };
    const QFont headingFont = SheetFont(9, true);
    const QFont cellFont = SheetFont(10);
    const QFont combinedFont = SheetFont(11, true);
    // The headings on one line; where one of them needs more room than its
    // column has, all of them wrap at their words, the heading row as high
    // as the most lines.
    bool headingsFit = true;
    qreal headingLinesMm = 0;
    for (const TColumn& column : columns) {
        // The same 4 mm of padding that the cells use is taken off here, so this test matches what
        // is drawn.
        const qreal w = width * column.Share - 4;
        headingsFit = headingsFit && s.TextMm(column.Heading, headingFont) <= w;
        // Each heading is also measured wrapped to at most 3 lines, without drawing;
        // headingLinesMm keeps the deepest one.
        headingLinesMm = qMax(headingLinesMm, s.Paragraph(column.Heading, headingFont, Qt::white, 0, 0, w, 3,
                                                          column.Align, false));
    }
    // Rows of 7 mm, down to 5 mm when many rows would reach the footer; rows
    // that fit even so are left out, and a last row says how many.
    const qreal headingExtraMm = headingsFit ? 0 : headingLinesMm + 2 - 7;
    // room is the space from y to 6 mm above the footer's top, less the combined-power line with
    // its 3 mm gap, less any extra height of the heading row.
    const qreal room = footerTop - 6 - y - (3 + s.LineMm(combinedFont)) - qMax<qreal>(0, headingExtraMm);
    const qsizetype rows = record.PowerRows.size();
    // rows + 1 counts the heading row. Example: with room of 100 mm, 10 rows give 100 / 11, about
    // 9.1, clamped to 7 mm. 30 rows give about 3.2, raised to 5 mm.
    const qreal gridRowMm = qBound<qreal>(5.0, room / qreal(rows + 1), 7.0);
    qsizetype shownRows = rows;
    if ((rows + 1) * gridRowMm > room)
        shownRows = qMax<qsizetype>(0, qsizetype(room / gridRowMm) - 2);
    // The lambda draws one grid row across the columns. texts.value gives an empty string for a
    // column without text, and the shared y moves down by one row.
    const auto cells = [&](const QStringList& texts, const QFont& font, const QColor& colour) {
        qreal x = left;
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const qreal w = width * columns[c].Share;
            s.Line(texts.value(c), font, colour, s.Rect(x + 2, y, w - 4, gridRowMm),
                   columns[c].Align);
            x += w;
        }
        y += gridRowMm;
    };
    if (headingsFit) {
        s.Fill(s.Rect(left, y, width, gridRowMm), Navy);
        QStringList headings;
        for (const TColumn& column : columns)
            headings << column.Heading;
        cells(headings, headingFont, Qt::white);
    } else {
        // The heading row is as tall as a grid row, or as tall as the wrapped headings plus 1 mm
        // of padding above and below, whichever is more.
        const qreal headingRowMm = qMax(gridRowMm, headingLinesMm + 2);
        s.Fill(s.Rect(left, y, width, headingRowMm), Navy);
        qreal x = left;
        for (const TColumn& column : columns) {
            const qreal w = width * column.Share;
            s.Paragraph(column.Heading, headingFont, Qt::white, x + 2, y + 1, w - 4, 3, column.Align);
            x += w;
        }
        y += headingRowMm;
    }
    for (qsizetype r = 0; r < shownRows; ++r) {
        const TChannelPowerRow& row = record.PowerRows[r];
        // Shading falls on the second, fourth and further data rows, so the first data row under
        // the navy heading row stays white.
        if (r % 2 == 1)
            s.Fill(s.Rect(left, y, width, gridRowMm), Shade);
        cells({row.Channel, row.Format, OrDash(row.PeakVisualPower), OrDash(row.AuralPercent),
               OrDash(row.DigitalAveragePower)},
              cellFont, Ink);
    }
    // When rows were left out, one more row in italic gives their number in place of the hidden
    // rows.
    if (shownRows < rows) {
        QFont note = cellFont;
        note.setItalic(true);
        s.Line(QCoreApplication::translate("SpecificationSheet", "... and %1 more channels")
                   .arg(rows - shownRows),
               note, Grey, s.Rect(left + 2, y, width - 4, gridRowMm), Qt::AlignLeft);
        y += gridRowMm;
    }
    // A rule closes the table, and the combined peak power follows 3 mm below it, right-aligned.
    s.HorizontalRule(left, y, width, 0.3, RuleGrey);
    y += 3;
    s.Line(record.CombinedPower, combinedFont, Ink, s.Rect(left, y, width, s.LineMm(combinedFont)),
           Qt::AlignRight);

    painter.restore();
}

QByteArray SpecificationPdfOnPaper(const TSheetRecord& record, const QPageSize& paper,
                                   QPageLayout::Orientation orientation, int resolution)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(paper);
        writer.setPageOrientation(orientation);
        // With no margins the device's area is the whole paper; DrawSpecificationSheet then
        // applies its own 18 mm margins.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // The resolution sets the device's pixels per inch, so the drawing works at resolution /
        // 25.4 dots per mm.
        writer.setResolution(resolution);
        writer.setTitle(
            QCoreApplication::translate("SpecificationSheet", "QVX-Series Antenna Specification %1")
                .arg(record.PartNumber));
        writer.setCreator(QStringLiteral("QVX-Series PNB"));
        DrawSpecificationSheet(&writer, record);
    }
    return buffer.data();
}

QByteArray SpecificationPdf(const TSheetRecord& record)
{
    // The paper depends on the default locale, and 600 dpi gives the picture at its 300 dpi limit.
    return SpecificationPdfOnPaper(record, SheetPageSize(), QPageLayout::Portrait, 600);
}

void WriteSpecificationPdf(const QString& path, const TSheetRecord& record)
{
    // The whole PDF is built in memory first; WriteWholeFile's errors reach the caller as they
    // are.
    WriteWholeFile(path, SpecificationPdf(record));
}
