/*
 * Exports QrCodePixmap under an unmangled C name, so that it can be looked up as a symbol.
 */
#include <QtGlobal>

#include "qt/QrCode.h"
#include "qt/QrCodeDrawing.h"

extern "C" Q_DECL_EXPORT void maischtakt_draw_qr_code(const std::string& text, int side, QPixmap& pixmap) {
    pixmap = maischtakt::QrCodePixmap(text, side);
}
