/*
 * Sizes a push button to the program's standard 75 by 25 pixels, widening it only when the style
 * says its caption needs more room.
 */
#include "ui/ButtonSize.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

void FitButton(QPushButton* button)
{
    constexpr QSize Standard(75, 25);
    QStyleOptionButton option;
    option.initFrom(button);
    option.features = button->autoDefault() ? QStyleOptionButton::AutoDefaultButton : QStyleOptionButton::None;
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    const QSize needed = button->style()->sizeFromContents(QStyle::CT_PushButton, &option, text, button);
    // Only the width can grow: the needed height is dropped, so the button stays 25 pixels high.
    button->setFixedSize(Standard.expandedTo(QSize(needed.width(), 0)));
}
