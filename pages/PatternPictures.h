#pragma once

// The patterns' pictures as the pages show them: each decoded once when the
// session checks it (page 4's list, the highlighted pattern, page 5), and
// kept for the pages and the data sheet until the pattern page is built
// again.

#include <QHash>
#include <QPixmap>
#include <QString>

// The picture of a pattern, 125 x 125 pixels (others are scaled to fit). A
// file that is missing, empty, cut short or not a GIF picture raises
// EFileError naming it.
QPixmap LoadPatternPicture(const QString& name);

class TPatternPictures
{
public:
    // Reads and decodes the pattern's picture and keeps it; raises as
    // LoadPatternPicture does, and then keeps nothing new.
    void Check(const QString& name) { FPictures.insert(name, LoadPatternPicture(name)); }
    // The picture last checked for the name; a null pixmap when none was.
    QPixmap Picture(const QString& name) const { return FPictures.value(name); }
    void Clear() { FPictures.clear(); }

private:
    QHash<QString, QPixmap> FPictures;
};
