#include "ui/MPLabel.h"

#include <QPainter>

TMPLabel::TMPLabel(QWidget* parent) : TMPLabel(QString(), parent) {}

TMPLabel::TMPLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
}

void TMPLabel::SetTopColor(const QColor& color)
{
    FTopColor = color;
    update();
}

void TMPLabel::SetBottomColor(const QColor& color)
{
    FBottomColor = color;
    update();
}

void TMPLabel::SetBorderWidth(int width)
{
    FBorderWidth = width;
    update();
}

QColor TMPLabel::Color() const
{
    return palette().color(QPalette::Window);
}

void TMPLabel::SetColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
}

void TMPLabel::SetTransparent(bool transparent)
{
    setAutoFillBackground(!transparent);
    update();
}

void TMPLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    // Ring k runs on the rectangle (k, k)-(right - k, bottom - k). The right
    // and bottom edges are drawn last, so the top-right and bottom-left
    // corners of every ring end up in BottomColor.
    const int right = width() - 1;
    const int bottom = height() - 1;
    for (int k = 0; k < FBorderWidth; ++k) {
        const int l = k, t = k, r = right - k, b = bottom - k;
        if (l > r || t > b)
            break;
        painter.fillRect(QRect(l, t, 1, b - t + 1), FTopColor);
        painter.fillRect(QRect(l, t, r - l + 1, 1), FTopColor);
        painter.fillRect(QRect(r, t, 1, b - t + 1), FBottomColor);
        painter.fillRect(QRect(l, b, r - l + 1, 1), FBottomColor);
    }
}
