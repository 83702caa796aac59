/*
 * Derives the program's font from the application font and installs it application-wide.
 */
#include "ui/ProgramFont.h"

#include <QApplication>

QFont ProgramFont()
{
    QFont font = QApplication::font();
    font.setPointSize(8);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

void UseProgramFont()
{
    QApplication::setFont(ProgramFont());
}
