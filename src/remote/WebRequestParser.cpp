/*
 * Cuts one request out of bytes that may arrive in pieces of any size. Feed gathers them in
 * pending_, and TakeLines works through the finished lines there: the request line, then the
 * headers. The empty line after them leads to HeadersEnded, which completes the request or turns
 * to the body that TakeBody waits for. part_ only moves forward, and state_ leaves NeedMore once,
 * so a parser serves a single request.
 */
#include "remote/WebRequestParser.h"

#include <algorithm>
#include <cctype>

namespace maischtakt {

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Header compares names exactly, so Content-Length and content-length must be stored alike to be
// found.
std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return lower;
}

// The cast keeps bytes beyond ASCII from reaching isalnum as negative values. A blank is no token
// character, so "Host : x" is refused.
bool IsToken(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
    });
}

// Visible ASCII only: a target with a blank, a control character or a byte
// beyond ASCII is no target a browser sends.
bool IsTarget(std::string_view text) {
    // Only targets that begin with a slash pass, not a full URL or "*". Bytes beyond ASCII fail
    // whether char is signed or not: they are either negative or above 127.
    return !text.empty() && text.front() == '/' &&
           std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 127; });
}

// Checked before std::stoul, which would also accept a sign or leading blanks.
bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

WebRequestParser::State WebRequestParser::Feed(std::string_view bytes) {
    if (state_ != State::NeedMore) {
        return state_;
    }
    if (part_ == Part::Body) {
        // pending_ is shorter than the body here, or the state would be Complete, so the
        // subtraction cannot wrap.
        pending_.append(bytes.substr(0, bodyLength_ - pending_.size()));
        TakeBody();
        return state_;
    }
    pending_.append(bytes);
    TakeLines();
    return state_;
}

void WebRequestParser::TakeLines() {
    std::size_t start = 0;
    while (state_ == State::NeedMore && part_ != Part::Body) {
        const std::size_t end = pending_.find('\n', start);
        const std::size_t limit = part_ == Part::RequestLine ? kMaxRequestLine : kMaxHeaderBytes - headerBytes_;
        if (end == std::string::npos) {
            if (pending_.size() - start > limit) {
                Refuse(part_ == Part::RequestLine ? 414 : 431);
            }
            break;
        }
        if (end - start > limit) {
            Refuse(part_ == Part::RequestLine ? 414 : 431);
            break;
        }
        std::string_view line(pending_.data() + start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (part_ == Part::RequestLine) {
            // False means an empty line, after which the loop tries the next line as the request
            // line, or a refusal, which ends the loop through state_.
            if (TakeRequestLine(line)) {
                part_ = Part::Headers;
            }
        } else if (line.empty()) {
            HeadersEnded();
        } else {
            headerBytes_ += end + 1 - start;
            TakeHeaderLine(line);
        }
        start = end + 1;
    }
    // Erased only now because line points into pending_. What remains is an unfinished line or the
    // start of the body.
    pending_.erase(0, start);
    if (state_ == State::NeedMore && part_ == Part::Body) {
        // The body may have come in the same piece as the headers. Bytes beyond its length are
        // dropped, and TakeBody runs at once, as no further Feed may follow; a length of 0
        // completes here as well.
        pending_.resize(std::min(pending_.size(), bodyLength_));
        TakeBody();
    }
}

bool WebRequestParser::TakeRequestLine(std::string_view line) {
    // Browsers may send an empty line before a request.
    if (line.empty()) {
        return false;
    }
    const std::size_t firstBlank = line.find(' ');
    const std::size_t lastBlank = line.rfind(' ');
    if (firstBlank == std::string_view::npos || firstBlank == lastBlank) {
        Refuse(400);
        return false;
    }
    const std::string_view method = line.substr(0, firstBlank);
    // With more than two blanks the surplus ends up in the target, where IsTarget refuses it.
    const std::string_view target = line.substr(firstBlank + 1, lastBlank - firstBlank - 1);
    const std::string_view version = line.substr(lastBlank + 1);
    if (!IsToken(method) || !IsTarget(target)) {
        Refuse(400);
        return false;
    }
    if (version != "HTTP/1.1" && version != "HTTP/1.0") {
        Refuse(505);
        return false;
    }
    request_.method = method;
    const std::size_t question = target.find('?');
    // "/api/ok?a=1" gives the path "/api/ok" and the query "a=1"; without a question mark, npos
    // takes the whole target.
    request_.path = target.substr(0, question);
    if (question != std::string_view::npos) {
        request_.query = target.substr(question + 1);
    }
    return true;
}

bool WebRequestParser::TakeHeaderLine(std::string_view line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) {
        Refuse(400);
        return false;
    }
    if (request_.headers.size() == kMaxHeaders) {
        Refuse(431);
        return false;
    }
    request_.headers.emplace_back(LowerCase(line.substr(0, colon)), std::string(Trimmed(line.substr(colon + 1))));
    return true;
}

void WebRequestParser::HeadersEnded() {
    // A body of unknown length could be any length: none is taken.
    if (!request_.Header("transfer-encoding").empty()) {
        Refuse(501);
        return;
    }
    const std::string& length = request_.Header("content-length");
    if (length.empty()) {
        state_ = State::Complete;
        return;
    }
    if (!AllDigits(length)) {
        Refuse(400);
        return;
    }
    // Digits beyond the limit's own are a body beyond it, however many.
    if (length.size() > 6 || std::stoul(length) > kMaxBody) {
        Refuse(413);
        return;
    }
    bodyLength_ = std::stoul(length);
    part_ = Part::Body;
}

void WebRequestParser::TakeBody() {
    if (pending_.size() < bodyLength_) {
        return;
    }
    request_.body = std::move(pending_);
    // A moved-from string has no specified content, so it is emptied explicitly.
    pending_.clear();
    state_ = State::Complete;
}

// Empties the buffer that the callers' line views point into, so they must return without reading
// them again.
void WebRequestParser::Refuse(int status) {
    state_ = State::Refused;
    refusal_ = status;
    pending_.clear();
}

} // namespace maischtakt
