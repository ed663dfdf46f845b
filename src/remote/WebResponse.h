#pragma once

#include <string>
#include <utility>
#include <vector>

namespace maischtakt {

// One answer to a browser. Every answer closes its connection after it, so
// no connection stays open beyond the request it came for; the event
// stream, which stays open, writes its head with StreamHead.
struct WebResponse {
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // Status line, headers and body, as they go over the wire.
    std::string Bytes() const;
    // The status alone, nothing else: what a request without the right key
    // gets, so that it learns nothing of what lies behind.
    static WebResponse StatusOnly(int status);
    static WebResponse Text(int status, std::string text);
    static WebResponse Json(int status, std::string json);
    // The head of a Server-Sent Events stream, which stays open.
    static std::string StreamHead();
};

// "OK", "Forbidden", ...: the reason phrase of a status the server answers.
const char* ReasonPhrase(int status);

} // namespace maischtakt
