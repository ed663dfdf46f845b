#pragma once

#include <string>

#include <QPixmap>

namespace maischtakt {

// The text as a QR code to scan with a phone: black modules on white, with
// the quiet zone of four modules around them that the standard asks for, each
// module a whole number of pixels, as large as fits into side × side. A null
// pixmap for an empty text or one too long.
QPixmap QrCodePixmap(const std::string& text, int side);

} // namespace maischtakt
