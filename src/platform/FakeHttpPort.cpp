#include "platform/FakeHttpPort.h"

#include <utility>

namespace maischtakt {

void FakeHttpPort::Send(const HttpRequest& request, ReplyHandler handler) {
    sent.push_back(request);
    open.push_back({request, std::move(handler)});
}

void FakeHttpPort::Answer(std::size_t index, const Result<HttpReply>& reply) {
    // Taken out first: the handler may send the next request.
    Open answered = std::move(open.at(index));
    open.erase(open.begin() + static_cast<std::ptrdiff_t>(index));
    answered.handler(reply);
}

} // namespace maischtakt
