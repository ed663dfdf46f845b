#pragma once

#include <QObject>

#include <memory>

#include "platform/HttpPort.h"

namespace maischtakt {

class NetworkLibrary;

// The program's HTTP client from the network library, which the first
// request loads. Where the library is missing, every request fails, later as
// a reply would, with the reason that it is not installed.
class LazyHttpPort : public QObject, public HttpPort {
public:
    explicit LazyHttpPort(NetworkLibrary& library);
    ~LazyHttpPort() override;
    LazyHttpPort(const LazyHttpPort&) = delete;
    LazyHttpPort& operator=(const LazyHttpPort&) = delete;

    void Send(const HttpRequest& request, ReplyHandler handler) override;
    std::size_t InFlight() const override;

    // Loads the library now rather than at the first request; false when it
    // is missing.
    bool LoadNow();

private:
    NetworkLibrary& library_;
    std::unique_ptr<HttpPort> port_;
    // Requests failed for the missing library whose handler has not run yet.
    std::size_t failing_ = 0;
};

} // namespace maischtakt
