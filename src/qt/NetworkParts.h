#pragma once

#include <memory>

#include "platform/HttpPort.h"
#include "qt/MachineAddresses.h"
#include "remote/WebServerPort.h"

namespace maischtakt {

// What the program does over Qt Network, made by a library of its own,
// maischtakt-network.so: the HTTP client of the Tasmota devices, the Edimax
// plugs and the version check, the web view's server socket and this
// machine's addresses. A start-up whose settings need none of them loads
// no Qt Network; the program loads the library when one is first used.
class NetworkParts {
public:
    virtual ~NetworkParts() = default;
    virtual std::unique_ptr<HttpPort> MakeHttpPort() = 0;
    virtual std::unique_ptr<WebServerPort> MakeWebServerPort() = 0;
    virtual std::unique_ptr<MachineAddresses> MakeLocalAddresses() = 0;
};

// The library's one entry point, with the signature of MakeNetworkParts.
using MakeNetworkParts = NetworkParts* (*)();
inline constexpr const char* kMakeNetworkPartsSymbol = "maischtakt_make_network_parts";

} // namespace maischtakt

extern "C" maischtakt::NetworkParts* maischtakt_make_network_parts();
