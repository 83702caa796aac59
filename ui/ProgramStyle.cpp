/*
 * Wraps the style in use in a proxy that draws every focus mark in one solid colour, and sets the
 * palette's highlight. UseProgramStyle builds the proxy over a fresh copy of the running style, so
 * controls keep that style's look. drawControl, drawPrimitive and drawComplexControl each replace
 * or add the focus frame of one kind of control: push buttons, check box and radio button
 * captions, and drop-down lists. All three paint through FillFrame in FocusMarkColor, inside the
 * option's rect, with the painter saved and restored around the fills.
 */
#include "ui/ProgramStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// Ring geometry for push buttons: the rect shrinks by RingInset on every side and the ring is
// RingWidth thick, so on a 75x23 button it covers the pixels 3 and 4 in from each edge.
constexpr int RingWidth = 2;
constexpr int RingInset = 3;

// Paints a frame of the given width along the inside of rect as four filled bars; top and bottom
// span the full width and left and right the full height, so the corners are filled twice, which
// looks the same with an opaque colour. For a 10x10 rect at the origin and width 2, the bars are
// rows 0-1 and 8-9 and columns 0-1 and 8-9, since QRect's bottom() and right() are the last pixel
// inside.
void FillFrame(QPainter* painter, const QRect& rect, int width, const QColor& color)
{
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), width), color);
    painter->fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), color);
    painter->fillRect(QRect(rect.left(), rect.top(), width, rect.height()), color);
    painter->fillRect(QRect(rect.right() - width + 1, rect.top(), width, rect.height()), color);
}

class TProgramStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_PushButton && (option->state & State_HasFocus)) {
            // The style would mark the focus with the frame of the default
            // button: drawn without it, then the ring.
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                // A copy with only State_HasFocus cleared, so the base style paints the button as
                // if unfocused while keeping the rest of its state and features.
                QStyleOptionButton plain = *button;
                plain.state &= ~State_HasFocus;
                QProxyStyle::drawControl(element, &plain, painter, widget);
                // Brackets the fills so the painter goes back to the caller as it came.
                painter->save();
                FillFrame(painter, option->rect.adjusted(RingInset, RingInset, -RingInset, -RingInset),
                          RingWidth, FocusMarkColor());
                painter->restore();
                // Returning here stops the base call below from drawing the button a second time,
                // with its focus frame.
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // The caption frame of a check box or radio button, also when the
        // focus did not come by the keyboard, and never a faint one.
        if (element == PE_FrameFocusRect && qobject_cast<const QAbstractButton*>(widget)) {
            painter->save();
            FillFrame(painter, option->rect, 1, FocusMarkColor());
            painter->restore();
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        // The base draws the whole drop-down list first, so the frame lands on top of it;
        // adjusted(1, 1, -1, -1) keeps the frame one pixel inside the outer edge.
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ComboBox && (option->state & State_HasFocus)) {
            painter->save();
            FillFrame(painter, option->rect.adjusted(1, 1, -1, -1), RingWidth, FocusMarkColor());
            painter->restore();
        }
    }
};

} // namespace

QColor ProgramHighlight()
{
    return QColor(38, 112, 158);
}

QColor FocusMarkColor()
{
    return Qt::black;
}

void UseProgramStyle()
{
    // Already installed: wrapping again would stack one proxy over another and set the palette
    // twice.
    if (dynamic_cast<TProgramStyle*>(QApplication::style()))
        return;
    // A fresh copy of the style in use, which the proxy owns.
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    // QApplication takes ownership of the proxy and drops the style it had, which is why the proxy
    // is built over a fresh copy rather than over the style object in use.
    QApplication::setStyle(new TProgramStyle(base));
    // The palette is set after the style, since changing the application style can reset the
    // palette.
    QPalette palette = QApplication::palette();
    // Only the Active and Inactive groups change, so a selection looks the same whether or not its
    // window has the focus; Disabled keeps the style's colours.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, ProgramHighlight());
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    QApplication::setPalette(palette);
}
