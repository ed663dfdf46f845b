#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <QPixmap>

namespace maischtakt {

// The pictures of the installation, loaded once per path. A missing or
// unreadable file gives a null pixmap, and the control shows no picture.
class PictureCache {
public:
    explicit PictureCache(std::filesystem::path installDir) : installDir_(std::move(installDir)) {}

    // path relative to the installation directory, e.g. "Graphics/Uhr.bmp"
    const QPixmap& Get(const std::string& path);
    // The same picture with its bottom-left pixel's colour transparent, as
    // the glyphs of picture buttons and the grid's type pictures are drawn.
    const QPixmap& Glyph(const std::string& path);

private:
    std::filesystem::path installDir_;
    std::map<std::string, QPixmap> pictures_;
    std::map<std::string, QPixmap> glyphs_;
};

} // namespace maischtakt
