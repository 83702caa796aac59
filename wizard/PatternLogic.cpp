/*
 * Looks up the azimuth patterns that fit a power class and polarization. Each call reads both
 * tables from DataPath again. A pattern name is kept once for each line of Patterns.tbl that
 * carries it. PatternImageFile turns a name into a picture path and refuses names that could point
 * outside ImagesPath.
 */
#include "wizard/PatternLogic.h"

#include "core/Errors.h"
#include "core/TxtTable.h"

QStringList PatternNames(const QString& power, const QString& polarization)
{
    TTxtTable patterns = TTxtTable::CreateFromFile(DataPath + QStringLiteral("Patterns.tbl"));
    TTxtTable matches = TTxtTable::CreateFromFile(DataPath + QStringLiteral("AntennaPatternMatches.tbl"));
    // The header rows go first, so they are never matched as data.
    patterns.DeleteHeader();
    matches.DeleteHeader();
    QStringList names;
    for (qsizetype m = 0; m < matches.RowCount(); ++m) {
        if (matches.GetField(m, 1) != power || matches.GetField(m, 2) != polarization)
            continue;
        const QString name = matches.GetField(m, 3);
        // There is no early break, so a name on two lines of Patterns.tbl is added twice.
        for (qsizetype p = 0; p < patterns.RowCount(); ++p)
            if (patterns.GetField(p, 1) == name)
                names << name;
    }
    return names;
}

QString PatternImageFile(const QString& name)
{
    // Separators, drive colons, NUL and dot names are all refused before the name is joined to the
    // folder path.
    const bool unsafe = name.isEmpty() || name == u"." || name == u".." || name.contains(u'/')
                        || name.contains(u'\\') || name.contains(u':') || name.contains(QChar(0));
    if (unsafe)
        throw EFileError(QStringLiteral("The pattern name \"%1\" does not name a picture in the "
                                        "images folder %2")
                             .arg(name, FileErrorPath(ImagesPath)));
    return ImagesPath + name + QStringLiteral(".gif");
}

QString PatternCountText(qsizetype count)
{
    return QStringLiteral("No. of Patterns Available: ") + QString::number(count);
}
