/*
 * Loads each picture on first request and keeps it, with masked copies in a second map; entries
 * are never removed, so returned references last as long as the cache.
 */
#include "qt/PictureCache.h"

#include <QBitmap>
#include <QImage>

#include "qt/Conversions.h"
#include "qt/PictureFile.h"

namespace maischtakt {

const QPixmap& PictureCache::Get(const std::string& path) {
    auto found = pictures_.find(path);
    if (found == pictures_.end()) {
        QPixmap picture;
        if (!path.empty()) {
            picture = PictureFile::Read(ToQString(installDir_ / path));
        }
        // A null picture is stored too, so a failed path is not read again.
        found = pictures_.emplace(path, picture).first;
    }
    return found->second;
}

const QPixmap& PictureCache::Glyph(const std::string& path) {
    auto found = glyphs_.find(path);
    if (found == glyphs_.end()) {
        // A copy, so the mask leaves the picture in pictures_ as it was.
        QPixmap glyph = Get(path);
        if (!glyph.isNull()) {
            const QImage image = glyph.toImage();
            glyph.setMask(
                QBitmap::fromImage(image.createMaskFromColor(image.pixel(0, image.height() - 1), Qt::MaskInColor)));
        }
        found = glyphs_.emplace(path, glyph).first;
    }
    return found->second;
}

} // namespace maischtakt
