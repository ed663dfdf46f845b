#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Result.h"

namespace maischtakt {

// The program's UDP sockets: one bound receiver for the device's datagrams
// and a sender for the status datagram, broadcast allowed on both. A
// received datagram arrives later, on the window's thread, as a call of the
// receive handler with its bytes and the sender's IPv4 address in dotted
// form ("192.168.178.40").
class UdpPort {
public:
    using ReceiveHandler = std::function<void(std::string_view bytes, const std::string& senderIp)>;

    virtual ~UdpPort() = default;

    // Binds the receiver to port on all interfaces, dropping any earlier
    // binding first. Fails with the reason in German when it cannot bind
    // (port in use, port 0, no permission), without naming the port, which
    // the caller's message does.
    virtual Result<void> Bind(std::uint16_t port) = 0;
    // Closes the receiver; nothing arrives until the next Bind.
    virtual void Close() = 0;
    // Sends bytes to address:port. Fails with the reason in German when the
    // datagram could not be sent.
    virtual Result<void> Send(const std::string& address, std::uint16_t port, std::string_view bytes) = 0;
    virtual void SetReceiveHandler(ReceiveHandler handler) = 0;
};

} // namespace maischtakt
