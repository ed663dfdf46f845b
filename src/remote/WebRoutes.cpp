/*
 * Decides what one browser request gets. Handle has CheckKey look at the key first, so a request
 * without the right one gets a bare 403 whatever its path; then it refuses climbing paths, and
 * Route picks the answer by exact path and method. Command paths lead on to Command, which sets
 * further conditions before it runs anything. The answers draw on members filled beforehand
 * through Apply, SetSnapshotJson and SetBrewLog, while lockOut_ carries the wrong keys from one
 * request to the next.
 */
#include "remote/WebRoutes.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "platform/Clock.h"
#include "platform/MessageLog.h"
#include "remote/BrewHistory.h"
#include "remote/ConstantTimeEqual.h"
#include "remote/RemoteCommands.h"
#include "remote/WebPage.h"

namespace maischtakt {

namespace {

constexpr const char* kCookieName = "maischtakt_key";
constexpr const char* kKeyHeader = "x-maischtakt-key";

// The value of name in "a=1&b=2" or "a=1; b=2"; none when it is not there.
std::optional<std::string> NamedValue(std::string_view list, std::string_view name, char separator) {
    while (!list.empty()) {
        const std::size_t end = std::min(list.find(separator), list.size());
        std::string_view pair = list.substr(0, end);
        while (!pair.empty() && pair.front() == ' ') {
            pair.remove_prefix(1);
        }
        // The size test comes first so that pair[name.size()] lies inside the pair. For the name
        // "key", "keys=1" does not match, while "key=" does and gives an empty value, which
        // differs from none. The first match wins.
        if (pair.size() > name.size() && pair.substr(0, name.size()) == name && pair[name.size()] == '=') {
            return std::string(pair.substr(name.size() + 1));
        }
        // Without a further separator end is the list's size, and min keeps remove_prefix within
        // it: "a=1&b=2" leaves "b=2", and that leaves an empty list, which ends the loop.
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return std::nullopt;
}

// "%2e%2E" is "..", as a server behind us would read it.
std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits are checked here, so stoi gets nothing it would throw on; a cut-off "%2" at
        // the end stays as it is.
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            decoded += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

bool ClimbsUp(std::string_view path) {
    const std::string decoded = PercentDecoded(path);
    return decoded.find("..") != std::string::npos || decoded.find('\\') != std::string::npos;
}

// "automatik=ja,nein": the answers to the automatic-mode questions, in order.
std::optional<std::vector<bool>> Answers(std::string_view body) {
    std::vector<bool> answers;
    const std::optional<std::string> list = NamedValue(body, "automatik", '&');
    if (!list) {
        // An empty body is a command without answers and valid; a body that says something else is
        // an error.
        return body.empty() ? std::optional(answers) : std::nullopt;
    }
    std::string_view rest = *list;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(','), rest.size());
        const std::string_view word = rest.substr(0, end);
        if (word != "ja" && word != "nein") {
            return std::nullopt;
        }
        // "ja,nein" becomes true, false. "automatik=" alone gives no answers, the same as an empty
        // body.
        answers.push_back(word == "ja");
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return answers;
}

std::optional<RemoteCommand> CommandAt(std::string_view path) {
    if (path == "/api/ok") {
        return RemoteCommand::AcknowledgeBrewerCall;
    }
    if (path == "/api/pause") {
        return RemoteCommand::Pause;
    }
    if (path == "/api/start") {
        return RemoteCommand::Start;
    }
    return std::nullopt;
}

} // namespace

WebRoutes::Answer WebRoutes::Handle(const WebRequest& request, const std::string& peer) {
    if (CheckKey(request, peer) == Access::Denied) {
        return {WebResponse::StatusOnly(403)};
    }
    if (ClimbsUp(request.path)) {
        return {WebResponse::Text(400, "Ungültiger Pfad.")};
    }
    return Route(request);
}

WebRoutes::Access WebRoutes::CheckKey(const WebRequest& request, const std::string& peer) {
    const std::int64_t nowMs = clock_.TickMs();
    // Comes before any key is looked at: during a lock even the right key is denied.
    if (lockOut_.Locked(peer, nowMs)) {
        return Access::Denied;
    }
    std::optional<std::string> given;
    // The first place that carries a key decides, so a wrong key in the header is not made good by
    // a right cookie.
    if (!request.Header(kKeyHeader).empty()) {
        given = request.Header(kKeyHeader);
    } else if (auto fromQuery = NamedValue(request.query, "key", '&')) {
        given = std::move(fromQuery);
    } else {
        given = NamedValue(request.Header("cookie"), kCookieName, ';');
    }
    if (!given) {
        // A request that brings no key is no guess and does not count towards the lock.
        return Access::Denied;
    }
    // No key made yet: nothing can match, not even an empty one.
    if (!settings_.accessKey.empty() && ConstantTimeEqual(*given, settings_.accessKey)) {
        return Access::Granted;
    }
    // True only for the wrong key that starts a lock, so each lock writes one message and not one
    // per try.
    if (lockOut_.RecordWrongKey(peer, nowMs)) {
        messages_.Append("Web-Ansicht: " + std::to_string(WrongKeyLockOut::kWrongKeys) + " falsche Schlüssel von " +
                         peer + ", diese Adresse ist für eine Minute gesperrt.");
    }
    return Access::Denied;
}

WebRoutes::Answer WebRoutes::Route(const WebRequest& request) {
    const bool get = request.method == "GET";
    if (request.path == "/") {
        return {get ? Page(request) : WebResponse::StatusOnly(405)};
    }
    if (request.path == "/api/zustand") {
        return {get ? WebResponse::Json(200, snapshotJson_) : WebResponse::StatusOnly(405)};
    }
    if (request.path == "/api/verlauf") {
        return {get ? WebResponse::Json(200, BrewHistory::Json(brewLogFile_, clock_.Now()))
                    : WebResponse::StatusOnly(405)};
    }
    if (request.path == "/api/ereignisse") {
        if (!get) {
            return {WebResponse::StatusOnly(405)};
        }
        // Only opensStream matters here: the server sends the stream's own head in place of this
        // response.
        return {WebResponse::StatusOnly(200), true};
    }
    if (CommandAt(request.path)) {
        return {request.method == "POST" ? Command(request) : WebResponse::StatusOnly(405)};
    }
    return {WebResponse::Text(404, "Nicht gefunden.")};
}

WebResponse WebRoutes::Page(const WebRequest& request) const {
    WebResponse page;
    page.contentType = "text/html; charset=utf-8";
    // The page is given the key because its script cannot read an HttpOnly cookie, and Command
    // insists on the key in a header.
    page.body = WebPageHtml(settings_.accessKey);
    page.headers.emplace_back("Content-Security-Policy",
                              "default-src 'none'; script-src 'self' 'unsafe-inline'; style-src 'unsafe-inline'; "
                              "connect-src 'self'; img-src data:; frame-ancestors 'none'");
    // The key came in the link: from now on the browser brings it itself,
    // and only to this server, never from another site's page.
    if (NamedValue(request.query, "key", '&')) {
        // Written from the settings and not from the query, whose value went unchecked if the
        // header brought the key. Max-Age is 365 days in seconds.
        page.headers.emplace_back("Set-Cookie", std::string(kCookieName) + "=" + settings_.accessKey +
                                                    "; Path=/; Max-Age=31536000; HttpOnly; SameSite=Strict");
    }
    return page;
}

WebResponse WebRoutes::Command(const WebRequest& request) {
    if (!settings_.allowControl) {
        return WebResponse::Text(403, "Bedienung über Web ist nicht erlaubt.");
    }
    // The key must come in the header: a page of another site can make a
    // browser send its cookie with a form, never a header of ours.
    if (request.Header(kKeyHeader).empty()) {
        // A header that gets past this test is the very key CheckKey compared, since it looks
        // there first.
        return WebResponse::StatusOnly(403);
    }
    const std::optional<std::vector<bool>> answers = Answers(request.body);
    if (!answers) {
        return WebResponse::Text(400, "Ungültige Antwort: erwartet wird automatik=ja oder automatik=nein.");
    }
    // Route calls this only for paths CommandAt knows, so the optional holds a command.
    // AnswerMissing leaves the switch for the 428 below, which tells the page to ask the brewer
    // and send the command again with answers.
    switch (commands_.Run(*CommandAt(request.path), *answers)) {
    case RemoteOutcome::Done: return WebResponse::Json(200, "{\"result\":\"ok\"}");
    case RemoteOutcome::NotAllowed: return WebResponse::Text(409, "Das ist gerade nicht möglich.");
    case RemoteOutcome::AnswerMissing: break;
    }
    return WebResponse::Text(428, "Die Frage nach dem Automatik-Betrieb ist nicht beantwortet.");
}

} // namespace maischtakt
