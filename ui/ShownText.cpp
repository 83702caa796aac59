/*
 * Cuts a text longer than maxChars to maxChars-1 characters plus an ellipsis: maxChars 5 makes
 * "abcdefgh" into "abcd…", and maxChars 0 gives "…" alone.
 */
#include "ui/ShownText.h"

QString ShownText(const QString& text, qsizetype maxChars)
{
    if (text.size() <= maxChars)
        return text;
    return text.left(qMax<qsizetype>(maxChars, 1) - 1) + QChar(0x2026);
}
