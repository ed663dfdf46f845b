#pragma once

#include "qt/NetworkParts.h"

namespace maischtakt {

// The network library's parts over Qt Network.
class QtNetworkParts : public NetworkParts {
public:
    std::unique_ptr<HttpPort> MakeHttpPort() override;
    std::unique_ptr<WebServerPort> MakeWebServerPort() override;
    std::unique_ptr<MachineAddresses> MakeLocalAddresses() override;
};

} // namespace maischtakt
