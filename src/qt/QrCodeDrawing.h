#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QPixmap>

namespace maischtakt {

// Draws the text as a QR code into side × side pixels (QrCodePixmap), a null
// pixmap for an empty text or one too long; nothing at all where the QR
// code's library is missing. The library lives beside the program and is
// loaded when the page "Netzwerk" first draws a link, so a start-up does not
// load the QR code's encoder.
using QrCodeDrawer = std::function<std::optional<QPixmap>(const std::string& text, int side)>;

// The library's one entry point, with the signature of DrawQrCode.
using DrawQrCode = void (*)(const std::string& text, int side, QPixmap& pixmap);
inline constexpr const char* kDrawQrCodeSymbol = "maischtakt_draw_qr_code";

} // namespace maischtakt

extern "C" void maischtakt_draw_qr_code(const std::string& text, int side, QPixmap& pixmap);
