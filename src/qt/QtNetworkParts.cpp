/*
 * Makes the Qt network parts, a new object owned by the caller for each call.
 */
#include "qt/QtNetworkParts.h"

#include <QtGlobal>

#include "qt/QtHttpPort.h"
#include "qt/QtLocalAddresses.h"
#include "qt/QtWebServerPort.h"

namespace maischtakt {

std::unique_ptr<HttpPort> QtNetworkParts::MakeHttpPort() { return std::make_unique<QtHttpPort>(); }

std::unique_ptr<WebServerPort> QtNetworkParts::MakeWebServerPort() { return std::make_unique<QtWebServerPort>(); }

std::unique_ptr<MachineAddresses> QtNetworkParts::MakeLocalAddresses() { return std::make_unique<QtLocalAddresses>(); }

} // namespace maischtakt

// C linkage keeps the name unmangled, so the symbol can be looked up by it; the caller owns the
// object.
extern "C" Q_DECL_EXPORT maischtakt::NetworkParts* maischtakt_make_network_parts() {
    return new maischtakt::QtNetworkParts;
}
