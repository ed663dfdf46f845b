#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QPixmap>

#include "qt/OnceFoundEntry.h"
#include "qt/QrCodeDrawing.h"

namespace maischtakt {

// The QR code's library, loaded when the first link is drawn.
class QrCodeLibrary {
public:
    // The folders to look for the library in, in order.
    explicit QrCodeLibrary(std::vector<std::filesystem::path> folders)
        : draw_(std::move(folders), kLibraryName, kDrawQrCodeSymbol) {}

    // The code as QrCodePixmap draws it; nothing when the library is missing.
    std::optional<QPixmap> Draw(const std::string& text, int side);

    // The file name of the QR code's library.
    static constexpr const char* kLibraryName = "maischtakt-qrcode.so";

private:
    OnceFoundEntry<DrawQrCode> draw_;
};

} // namespace maischtakt
