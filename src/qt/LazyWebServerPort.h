#pragma once

#include <memory>

#include "remote/WebServerPort.h"

namespace maischtakt {

class NetworkLibrary;

// The web view's server socket from the network library, which the first
// Listen loads, when the web view is switched on. Where the library is
// missing, Listen fails with the reason that it is not installed.
class LazyWebServerPort : public WebServerPort {
public:
    explicit LazyWebServerPort(NetworkLibrary& library);
    ~LazyWebServerPort() override;
    LazyWebServerPort(const LazyWebServerPort&) = delete;
    LazyWebServerPort& operator=(const LazyWebServerPort&) = delete;

    void SetEvents(WebConnectionEvents& events) override;
    Result<void> Listen(const std::string& address, int port) override;
    void StopListening() override;
    void Send(ConnectionId id, const std::string& bytes) override;
    void Close(ConnectionId id) override;
    void Drop(ConnectionId id) override;
    std::size_t Unsent(ConnectionId id) const override;

private:
    NetworkLibrary& library_;
    WebConnectionEvents* events_ = nullptr;
    // Until the first Listen there is no connection to act on.
    std::unique_ptr<WebServerPort> port_;
};

} // namespace maischtakt
