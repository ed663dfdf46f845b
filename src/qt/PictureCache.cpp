#include "qt/PictureCache.h"

#include "qt/Conversions.h"

namespace maischtakt {

const QPixmap& PictureCache::Get(const std::string& path) {
    auto found = pictures_.find(path);
    if (found == pictures_.end()) {
        QPixmap picture;
        if (!path.empty()) {
            picture.load(ToQString(installDir_ / path));
        }
        found = pictures_.emplace(path, picture).first;
    }
    return found->second;
}

} // namespace maischtakt
