#pragma once

#include <QString>

// A text as a control shows it: one longer than maxChars (at least 1) is cut
// to maxChars characters, the last of them an ellipsis. A text of several
// megabytes (a broken line of a data file) would otherwise take a list or a
// message box many seconds to lay out. For display only: what the program
// works with stays whole.
QString ShownText(const QString& text, qsizetype maxChars);
