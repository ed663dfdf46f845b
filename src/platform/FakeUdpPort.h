#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/UdpPort.h"

namespace maischtakt {

// A UdpPort in memory for tests and tools: it records what is sent and
// bound, and Deliver hands a datagram to the receive handler as the socket
// would.
class FakeUdpPort : public UdpPort {
public:
    struct Sent {
        std::string address;
        std::uint16_t port = 0;
        std::string bytes;
    };

    Result<void> Bind(std::uint16_t port) override;
    void Close() override;
    Result<void> Send(const std::string& address, std::uint16_t port, std::string_view bytes) override;
    void SetReceiveHandler(ReceiveHandler handler) override;

    // A datagram from senderIp, delivered only while bound.
    void Deliver(std::string_view bytes, const std::string& senderIp);

    std::optional<std::uint16_t> boundPort;
    std::vector<Sent> sent;
    // Off where nothing reads what was sent (a dry run's status datagram,
    // once a second for hours): sending then keeps no copy.
    bool keepSent = true;
    // What the next Bind and Send report; empty for success.
    std::string bindFailure;
    std::string sendFailure;

private:
    ReceiveHandler handler_;
};

} // namespace maischtakt
