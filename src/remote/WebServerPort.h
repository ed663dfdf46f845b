#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Result.h"

namespace maischtakt {

using ConnectionId = std::uint64_t;

// What the web view hears of its connections, on the window's thread.
class WebConnectionEvents {
public:
    virtual ~WebConnectionEvents() = default;
    // peer: the address the connection comes from, as text.
    virtual void OnConnected(ConnectionId id, const std::string& peer) = 0;
    virtual void OnReceived(ConnectionId id, std::string_view bytes) = 0;
    // The peer went, or the connection was closed; nothing more comes of it.
    virtual void OnDisconnected(ConnectionId id) = 0;
};

// The listening socket and its connections, as the toolkit offers them.
// Nothing here waits: bytes sent are written as the peer takes them.
class WebServerPort {
public:
    virtual ~WebServerPort() = default;
    virtual void SetEvents(WebConnectionEvents& events) = 0;
    // address: one of this machine's addresses; empty for all of them.
    virtual Result<void> Listen(const std::string& address, int port) = 0;
    // Stops listening and drops every connection at once.
    virtual void StopListening() = 0;
    virtual void Send(ConnectionId id, const std::string& bytes) = 0;
    // Closes the connection once what was sent has gone out.
    virtual void Close(ConnectionId id) = 0;
    // Closes the connection at once, dropping what was not sent.
    virtual void Drop(ConnectionId id) = 0;
    // The bytes sent that the peer has not taken yet.
    virtual std::size_t Unsent(ConnectionId id) const = 0;
};

} // namespace maischtakt
