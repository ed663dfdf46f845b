#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "remote/WebRequest.h"

namespace maischtakt {

// Reads one request from the bytes a connection brings, as they come, and
// holds no more of it than the limits allow: a browser's request is small,
// and a peer that sends more is refused with the status that says why
// before its bytes fill the memory.
class WebRequestParser {
public:
    // A request line longer than this: 414.
    static constexpr std::size_t kMaxRequestLine = 2048;
    // All header lines together: 431.
    static constexpr std::size_t kMaxHeaderBytes = 8192;
    static constexpr std::size_t kMaxHeaders = 64;
    // A body longer than this: 413. The commands carry a few bytes.
    static constexpr std::size_t kMaxBody = 1024;

    enum class State { NeedMore, Complete, Refused };

    // Takes the next bytes of the connection; more bytes after a complete or
    // refused request are ignored.
    State Feed(std::string_view bytes);
    State Current() const { return state_; }
    // Only when Complete.
    const WebRequest& Request() const { return request_; }
    // Only when Refused: 400, 413, 414, 431, 501 or 505.
    int RefusalStatus() const { return refusal_; }

private:
    void TakeLines();
    bool TakeRequestLine(std::string_view line);
    bool TakeHeaderLine(std::string_view line);
    void HeadersEnded();
    void TakeBody();
    void Refuse(int status);

    enum class Part { RequestLine, Headers, Body };
    State state_ = State::NeedMore;
    Part part_ = Part::RequestLine;
    std::string pending_;
    std::size_t headerBytes_ = 0;
    std::size_t bodyLength_ = 0;
    WebRequest request_;
    int refusal_ = 0;
};

} // namespace maischtakt
