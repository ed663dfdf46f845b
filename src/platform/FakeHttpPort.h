#pragma once

#include <cstddef>
#include <vector>

#include "platform/HttpPort.h"

namespace maischtakt {

// An HttpPort in memory for tests: it keeps each request open until the
// test answers it, in any order.
class FakeHttpPort : public HttpPort {
public:
    struct Open {
        HttpRequest request;
        ReplyHandler handler;
    };

    void Send(const HttpRequest& request, ReplyHandler handler) override;
    std::size_t InFlight() const override { return open.size(); }

    // Answers the open request at index (0 = the oldest) and removes it.
    void Answer(std::size_t index, const Result<HttpReply>& reply);

    // Every request sent, in order, answered or not.
    std::vector<HttpRequest> sent;
    std::vector<Open> open;
};

} // namespace maischtakt
