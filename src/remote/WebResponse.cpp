/*
 * Puts HTTP answers into the bytes that go over the wire. StatusOnly, Text and Json fill a
 * WebResponse, and Bytes writes it out as status line, headers, blank line and body. StreamHead
 * stands apart: it gives only the head of an event stream, whose events follow later on the same
 * connection. Both forms share kCommonHeaders and announce that the connection closes, so each
 * connection carries one answer.
 */
#include "remote/WebResponse.h"

namespace maischtakt {

namespace {

// No answer is kept by a browser or a proxy: the brew changes by the second,
// and none of it belongs in a cache.
constexpr const char* kCommonHeaders = "Cache-Control: no-store\r\n"
                                       "X-Content-Type-Options: nosniff\r\n"
                                       "Referrer-Policy: no-referrer\r\n";

} // namespace

// Covers the statuses WebRequestParser refuses with; an unlisted one still gets a well-formed
// status line.
const char* ReasonPhrase(int status) {
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 413: return "Content Too Large";
    case 414: return "URI Too Long";
    case 428: return "Precondition Required";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    default: return "Status";
    }
}

std::string WebResponse::Bytes() const {
    std::string bytes = "HTTP/1.1 " + std::to_string(status) + " " + ReasonPhrase(status) + "\r\n";
    if (!body.empty()) {
        bytes += "Content-Type: " + contentType + "\r\n";
    }
    // Counts bytes, not characters: "ü" in UTF-8 counts as 2. It is sent for an empty body too, so
    // the browser knows that nothing follows.
    bytes += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    bytes += kCommonHeaders;
    for (const auto& [name, value] : headers) {
        // Names and values are written as they are and must contain no line break.
        bytes += name + ": " + value + "\r\n";
    }
    bytes += "Connection: close\r\n\r\n";
    bytes += body;
    return bytes;
}

WebResponse WebResponse::StatusOnly(int status) {
    WebResponse response;
    response.status = status;
    return response;
}

WebResponse WebResponse::Text(int status, std::string text) {
    WebResponse response;
    response.status = status;
    response.body = std::move(text);
    return response;
}

WebResponse WebResponse::Json(int status, std::string json) {
    WebResponse response;
    response.status = status;
    response.contentType = "application/json; charset=utf-8";
    response.body = std::move(json);
    return response;
}

// Carries no Content-Length, since the length is unknown beforehand: the stream ends when the
// connection closes.
std::string WebResponse::StreamHead() {
    return std::string("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream; charset=utf-8\r\n") + kCommonHeaders +
           "Connection: close\r\n\r\n";
}

} // namespace maischtakt
