#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/Result.h"

namespace maischtakt {

// One HTTP request of the program: to a Tasmota device, an Edimax plug or
// the version check. The URL never holds credentials; they travel in the
// request's authentication only.
struct HttpRequest {
    enum class Method { Get, Post };
    enum class Authentication {
        None,
        // The credentials go along with the first request.
        Basic,
        // The credentials answer the server's Digest challenge.
        Digest,
    };

    Method method = Method::Get;
    std::string url;
    // The body of a POST.
    std::string body;
    Authentication authentication = Authentication::None;
    std::string user;
    std::string password;
    // The longest wait for the reply, in ms.
    int timeoutMs = 1000;
};

// What came back, whatever its status.
struct HttpReply {
    int status = 0;
    std::string body;
};

// The program's HTTP client. Send never blocks: the reply arrives later, on
// the window's thread, as one call of the handler, or the reason in German
// why none arrived (time-out, refused, unknown host). A port that is
// destroyed with requests still open drops them without calling their
// handlers.
class HttpPort {
public:
    using ReplyHandler = std::function<void(const Result<HttpReply>&)>;

    virtual ~HttpPort() = default;

    virtual void Send(const HttpRequest& request, ReplyHandler handler) = 0;
    // Requests sent whose handler has not run yet. A handler that sends the
    // next request does so before this count goes down, so zero means that
    // nothing more is on its way.
    virtual std::size_t InFlight() const = 0;
};

} // namespace maischtakt
