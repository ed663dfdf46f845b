/*
 * Keeps datagrams in memory and reports the failures a test has set, on each call until the text
 * is cleared. Send works without a bound port; Deliver needs both a port and a handler.
 */
#include "platform/FakeUdpPort.h"

#include <utility>

namespace maischtakt {

Result<void> FakeUdpPort::Bind(std::uint16_t port) {
    // Dropped first, so a failed Bind leaves no earlier port bound.
    boundPort.reset();
    if (!bindFailure.empty()) {
        return Failed{bindFailure};
    }
    boundPort = port;
    return {};
}

void FakeUdpPort::Close() { boundPort.reset(); }

Result<void> FakeUdpPort::Send(const std::string& address, std::uint16_t port, std::string_view bytes) {
    if (!sendFailure.empty()) {
        return Failed{sendFailure};
    }
    if (keepSent) {
        sent.push_back({address, port, std::string(bytes)});
    }
    return {};
}

void FakeUdpPort::SetReceiveHandler(ReceiveHandler handler) { handler_ = std::move(handler); }

void FakeUdpPort::Deliver(std::string_view bytes, const std::string& senderIp) {
    if (boundPort && handler_) {
        handler_(bytes, senderIp);
    }
}

} // namespace maischtakt
