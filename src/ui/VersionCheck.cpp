/*
 * Fetches the version page, looks for kVersion in its first lines and tells the brewer the
 * outcome. Run sends the request with a handler, which gives a good reply to TakePage and reports
 * anything else as an unreachable host. TakePage sets the result text and, when no line matches,
 * offers the download page.
 */
#include "ui/VersionCheck.h"

#include <sstream>

#include "platform/Browser.h"
#include "platform/Dialogs.h"
#include "platform/HttpPort.h"
#include "window/WindowState.h"

namespace maischtakt {

namespace {

// Only the head of the page counts: the version stands in one of its first lines.
constexpr int kLinesLookedAt = 4;
// A slow server must not leave the check hanging for long.
constexpr int kReadTimeoutMs = 1000;

// The page's line, without the CR of a CR LF line end.
bool LineIsVersion(std::string line) {
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    // The whole line has to match: a trailing blank already makes it a different version.
    return line == VersionCheck::kVersion;
}

} // namespace

void VersionCheck::Run() {
    HttpRequest request;
    request.url = webServer_ + "Help/version.html";
    request.timeoutMs = kReadTimeoutMs;
    // The handler captures this, so the VersionCheck must still exist when it runs.
    http_.Send(request, [this](const Result<HttpReply>& reply) {
        const bool fetched = reply && reply->status >= 200 && reply->status < 300;
        if (fetched) {
            TakePage(reply->body);
        } else {
            dialogs_.ShowQuestion(HostName(webServer_) + " nicht erreichbar!", DialogKind::Information,
                                  DialogButtons::Ok, DialogAnswer::Ok);
        }
    });
}

void VersionCheck::ShowSwitchedOff() { window_[ControlId::VersionCheckResult].text = "Versionsprüfung aus"; }

void VersionCheck::TakePage(const std::string& page) {
    std::istringstream lines(page);
    std::string line;
    bool current = false;
    // A shorter page ends the loop early; an empty one leaves current false and so counts as not
    // current.
    for (int n = 0; n < kLinesLookedAt && std::getline(lines, line); ++n) {
        current = current || LineIsVersion(line);
    }
    if (current) {
        window_[ControlId::VersionCheckResult].text = "Version aktuell";
        return;
    }
    window_[ControlId::VersionCheckResult].text = "Version nicht aktuell";
    const DialogAnswer answer = dialogs_.ShowQuestion("Neue Version verfügbar! Zur Downloadseite wechseln?",
                                                      DialogKind::Information, DialogButtons::YesNo, DialogAnswer::Yes);
    if (answer == DialogAnswer::Yes) {
        browser_.OpenUrl(webServer_ + "Download.html");
    }
}

std::string VersionCheck::HostName(const std::string& url) {
    const std::size_t scheme = url.find("://");
    const std::size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    // The search begins behind "://", or the scheme's own colon would end the host. After "https",
    // found at 5, the host starts at 8.
    const std::size_t end = url.find_first_of(":/", start);
    return url.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

} // namespace maischtakt
