#pragma once

#include <functional>
#include <memory>

#include "qt/MachineAddresses.h"
#include "qt/QrCodeDrawing.h"

namespace maischtakt {

// What the page "Netzwerk" draws with beyond its own widgets; the program
// takes both from libraries that it loads when the page first needs them.
struct NetworkPageParts {
    // The web view's link as a QR code.
    QrCodeDrawer drawQrCode;
    // This machine's addresses, read whenever the page is shown.
    std::function<std::unique_ptr<MachineAddresses>()> makeAddresses;
};

} // namespace maischtakt
