#include "qt/QrCode.h"

#include <algorithm>
#include <memory>

#include <qrencode.h>

#include <QPainter>

namespace maischtakt {
namespace {

constexpr int kQuietZoneModules = 4;

struct QrCodeFree {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

} // namespace

QPixmap QrCodePixmap(const std::string& text, int side) {
    if (text.empty()) {
        return {};
    }
    // Version 0: as small as the text allows; medium error correction still
    // reads from a screen at an angle.
    const std::unique_ptr<QRcode, QrCodeFree> code(QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M));
    if (!code) {
        return {};
    }
    const int modules = code->width;
    const int moduleSize = std::max(1, side / (modules + 2 * kQuietZoneModules));
    const int drawn = (modules + 2 * kQuietZoneModules) * moduleSize;
    QPixmap pixmap(drawn, drawn);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) {
            // The lowest bit of each byte says whether the module is dark.
            if ((code->data[y * modules + x] & 1U) != 0) {
                painter.fillRect((x + kQuietZoneModules) * moduleSize, (y + kQuietZoneModules) * moduleSize, moduleSize,
                                 moduleSize, Qt::black);
            }
        }
    }
    return pixmap;
}

} // namespace maischtakt
