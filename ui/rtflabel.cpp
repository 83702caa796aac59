#include "ui/rtflabel.h"

#include "ui/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

TRTFLabel::TRTFLabel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void TRTFLabel::SetRichText(const QByteArray& rtf)
{
    FRichText = rtf;
    update();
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
    return QSize(200, 50);
}

void TRTFLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!FTransparent)
        painter.fillRect(rect(), Color());
    if (!parentWidget())
        return;

    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setUndoRedoEnabled(false);
    ReadRtf(FRichText, doc);
    const QSizeF area(width() - 1, height() - 1);
    doc.setTextWidth(area.width());

    // The text background: the parent's colour when transparent (which is
    // what shows through), otherwise Color; so nothing needs filling here.
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.palette.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    context.palette.setColor(QPalette::Base, FTransparent ? ParentColor() : Color());
    context.clip = QRectF(QPointF(0, 0), area);
    painter.translate(1, 1);
    painter.setClipRect(context.clip);
    doc.documentLayout()->draw(&painter, context);
}
