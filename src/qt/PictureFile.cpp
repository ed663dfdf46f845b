/*
 * Decodes a picture file, trying the format its extension names first.
 */
#include "qt/PictureFile.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace maischtakt {

QPixmap PictureFile::Read(const QString& path) {
    QImageReader named(path, QFileInfo(path).suffix().toLatin1());
    named.setAutoDetectImageFormat(false);
    QImage image = named.read();
    if (image.isNull()) {
        // A PNG named .bmp fails above and is recognised here by its content.
        QImageReader any(path);
        image = any.read();
    }
    return QPixmap::fromImage(image);
}

} // namespace maischtakt
