/*
 * Draws through the entry point that was looked up, keeping a missing library (nullopt) apart from
 * an undrawable text (null pixmap).
 */
#include "qt/QrCodeLibrary.h"

namespace maischtakt {

std::optional<QPixmap> QrCodeLibrary::Draw(const std::string& text, int side) {
    const DrawQrCode draw = draw_.Get();
    if (draw == nullptr) {
        return std::nullopt;
    }
    QPixmap pixmap;
    draw(text, side, pixmap);
    return pixmap;
}

} // namespace maischtakt
