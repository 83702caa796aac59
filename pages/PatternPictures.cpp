#include "pages/PatternPictures.h"

#include "sheet/SessionSheet.h"

QPixmap LoadPatternPicture(const QString& name)
{
    // Decoded as the data sheet decodes it: the same checks, the same size.
    return QPixmap::fromImage(DecodePatternPicture(name));
}
