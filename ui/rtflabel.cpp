/*
 * Shows an RTF byte string as a painted label. Each paint, and each call to DocumentHeight or
 * PlainText, builds a fresh QTextDocument through ReadRtf. Nothing laid out is kept between them.
 * DocumentHeight lays the document out exactly as paintEvent does, so the two agree on the height.
 * The accessibility factory is installed once for all labels and reports each label as static text
 * named by its plain text. The background colour comes from the label's own colour when one is
 * set, and otherwise from the parent's window colour.
 */
#include "ui/rtflabel.h"

#include "ui/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QPainter>
#include <QTextDocument>
#include <QtMath>

namespace {

// What assistive technology sees: static text, its name the document's
// plain text (an accessible name set on the label wins).
class TRTFLabelAccessible : public QAccessibleWidget
{
public:
    explicit TRTFLabelAccessible(TRTFLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* label = static_cast<const TRTFLabel*>(widget());
        // An accessible name set by hand is returned only for Name; Value still gives the
        // document's text.
        if (t == QAccessible::Name && !label->accessibleName().isEmpty())
            return label->accessibleName();
        if (t == QAccessible::Name || t == QAccessible::Value)
            return label->PlainText();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* RTFLabelAccessibleFactory(const QString& className, QObject* object)
{
    // Other classes get null, which leaves them to the other factories.
    if (className == QLatin1String("TRTFLabel") && object && object->isWidgetType())
        return new TRTFLabelAccessible(static_cast<TRTFLabel*>(object));
    return nullptr;
}

} // namespace

TRTFLabel::TRTFLabel(QWidget* parent) : QWidget(parent)
{
    // The lambda runs once per process, at the first label made, so the factory is installed only
    // once.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(RTFLabelAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // An opaque label fills its whole rectangle on each paint, so nothing beneath it needs
    // painting first.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void TRTFLabel::SetRichText(const QByteArray& rtf)
{
    FRichText = rtf;
    update();
    if (QAccessible::isActive()) {
        // The accessible name is derived from the text, so a new text changes the name.
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QString TRTFLabel::PlainText() const
{
    QTextDocument doc;
    ReadRtf(FRichText, doc);
    // Formatting is dropped and runs of white space collapse: "Line one\n\n  two" becomes "Line
    // one two".
    return doc.toPlainText().simplified();
}

void TRTFLabel::SetTransparent(bool transparent)
{
    FTransparent = transparent;
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent);
    update();
}

QColor TRTFLabel::ParentColor() const
{
    const QWidget* parent = parentWidget();
    // Without a parent, the label's own palette stands in.
    return (parent ? parent->palette() : palette()).color(QPalette::Window);
}

QColor TRTFLabel::Color() const
{
    return FColor ? *FColor : ParentColor();
}

void TRTFLabel::SetColor(const QColor& color)
{
    FColor = color;
    update();
}

void TRTFLabel::ResetColor()
{
    FColor.reset();
    update();
}

QSize TRTFLabel::sizeHint() const
{
    // A fixed hint; the height that fits the text comes from DocumentHeight.
    return QSize(200, 50);
}

int TRTFLabel::DocumentHeight(int width) const
{
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setDefaultFont(font()); // what the document does not set, in the label's font
    ReadRtf(FRichText, doc);
    // These match paintEvent's one-pixel offset. At width 200 the text is laid out 199 wide, and a
    // layout 40.3 high gives 41 + 1 = 42.
    doc.setTextWidth(width - 1);
    return qCeil(doc.size().height()) + 1;
}

void TRTFLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!FTransparent)
        painter.fillRect(rect(), Color());
    // Without a parent the text is not drawn at all, only the background.
    if (!parentWidget())
        return;

    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setDefaultFont(font()); // what the document does not set, in the label's font
    doc.setUndoRedoEnabled(false);
    ReadRtf(FRichText, doc);
    // The area is one pixel smaller each way because the painter is moved one pixel right and down
    // below.
    const QSizeF area(width() - 1, height() - 1);
    doc.setTextWidth(area.width());

    // The text background: the parent's colour when transparent (which is
    // what shows through), otherwise Color; so nothing needs filling here.
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    // The text colour follows the palette's WindowText, as a plain label's does.
    context.palette.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    context.palette.setColor(QPalette::Base, FTransparent ? ParentColor() : Color());
    // Text below the area is clipped, not shrunk to fit.
    context.clip = QRectF(QPointF(0, 0), area);
    painter.translate(1, 1);
    painter.setClipRect(context.clip);
    doc.documentLayout()->draw(&painter, context);
}
