#include "qt/QrCodeLibrary.h"

#include "qt/LibraryEntry.h"

namespace maischtakt {

std::optional<QPixmap> QrCodeLibrary::Draw(const std::string& text, int side) {
    if (!loadTried_) {
        loadTried_ = true;
        draw_ = reinterpret_cast<DrawQrCode>(LibraryEntry::Find(folders_, kLibraryName, kDrawQrCodeSymbol));
    }
    if (draw_ == nullptr) {
        return std::nullopt;
    }
    QPixmap pixmap;
    draw_(text, side, pixmap);
    return pixmap;
}

} // namespace maischtakt
