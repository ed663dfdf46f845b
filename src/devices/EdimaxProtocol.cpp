/*
 * Builds the HTTP request that switches a plug and condenses the replies to its two forms into one
 * fault text. SwitchRequest gets its target from Url, while Fault reads the reply bodies through
 * SetupResult. Nothing is stored between calls, so the caller keeps the first reply until the
 * second is there.
 */
#include "devices/EdimaxProtocol.h"

#include "platform/HttpPort.h"

namespace maischtakt {

namespace {

constexpr std::string_view kSetupOpen = "<CMD id=\"setup\">";
constexpr std::string_view kSetupClose = "</CMD>";
// The plug answers within a second or two; Digest takes two round trips.
constexpr int kPlugTimeoutMs = 2000;

// HTTP 200 alone is not enough: the plug can answer 200 and still say FAILED in the body.
bool Switched(const Result<HttpReply>& reply) {
    return reply && reply->status == 200 && EdimaxProtocol::SetupResult(reply->body) == "OK";
}

bool Refused(const Result<HttpReply>& reply) {
    return reply && reply->status == 200 && EdimaxProtocol::SetupResult(reply->body) == "FAILED";
}

} // namespace

std::string EdimaxProtocol::Url(const std::string& address) {
    const bool hasPort = address.find(':') != std::string::npos;
    return "http://" + address + (hasPort ? "" : ":10000") + "/smartplug.cgi";
}

HttpRequest EdimaxProtocol::SwitchRequest(const std::string& address, const std::string& body,
                                          HttpRequest::Authentication how, const std::string& user,
                                          const std::string& password) {
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = Url(address);
    request.body = body;
    request.timeoutMs = kPlugTimeoutMs;
    request.authentication = how;
    request.user = user;
    request.password = password;
    return request;
}

std::string EdimaxProtocol::SetupResult(std::string_view body) {
    const std::size_t open = body.find(kSetupOpen);
    if (open == std::string_view::npos) {
        return {};
    }
    const std::size_t start = open + kSetupOpen.size();
    // Searching from start skips a closing mark that belongs to an earlier element.
    const std::size_t close = body.find(kSetupClose, start);
    if (close == std::string_view::npos) {
        return {};
    }
    std::string_view result = body.substr(start, close - start);
    const std::size_t first = result.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    // A character other than white space exists here, so both searches succeed. For " OK\r\n"
    // first is 1 and the last is 2, which leaves two characters.
    result = result.substr(first, result.find_last_not_of(" \t\r\n") - first + 1);
    return std::string(result);
}

// The order of the checks decides the text. Success in either reply outweighs a failure in the
// other, and a 401 counts as a wrong password only from Digest, since a plug that wants Digest may
// refuse Basic that way.
std::string EdimaxProtocol::Fault(const Result<HttpReply>& basic, const Result<HttpReply>& digest) {
    if (Switched(basic) || Switched(digest)) {
        return {};
    }
    if (digest && digest->status == 401) {
        return "Passwort falsch";
    }
    if (Refused(basic) || Refused(digest)) {
        return "Steckdose hat nicht geschaltet (FAILED)";
    }
    if (!basic && !digest) {
        return "keine Antwort (" + digest.Error() + ")";
    }
    // At least one reply exists here, because the case without any has returned above; Digest is
    // preferred when both do.
    const HttpReply& answered = digest ? *digest : *basic;
    if (answered.status == 200) {
        return "unverständliche Antwort";
    }
    return "unerwartete Antwort (HTTP " + std::to_string(answered.status) + ")";
}

} // namespace maischtakt
