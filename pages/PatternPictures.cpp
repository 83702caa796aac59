#include "pages/PatternPictures.h"

#include "core/Errors.h"
#include "session/PatternLogic.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace {

constexpr int PictureSize = 125;

} // namespace

QPixmap LoadPatternPicture(const QString& name)
{
    const TPatternPictureFile picture = ReadPatternPicture(name);
    QBuffer buffer;
    buffer.setData(picture.Bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    QImage image = reader.read();
    // The reader draws a cut-off picture as if whole, the missing lines
    // black; such a picture is as unreadable as any other.
    const QString reason = image.isNull() ? reader.errorString() : GifIncompleteReason(picture.Bytes);
    if (!reason.isEmpty())
        throw EFileError(QStringLiteral("Cannot read the picture %1: %2")
                             .arg(FileErrorPath(picture.File), reason));
    if (image.size() != QSize(PictureSize, PictureSize))
        image = image.scaled(PictureSize, PictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(image);
}
