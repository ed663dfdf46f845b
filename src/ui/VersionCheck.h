#pragma once

#include <string>
#include <utility>

namespace maischtakt {

class HttpPort;
class Dialogs;
class Browser;
class WindowState;

// The optional check at start-up whether a newer program version is out:
// the version page of the program's web server is fetched without waiting,
// and its answer, when it comes, goes into VersionCheckResult on the help page.
class VersionCheck {
public:
    static constexpr const char* kVersion = "V 2.02";

    // webServer is the server's base address with its trailing "/", for
    // example "https://maischtakt.de/".
    VersionCheck(HttpPort& http, Dialogs& dialogs, Browser& browser, WindowState& window, std::string webServer)
        : http_(http), dialogs_(dialogs), browser_(browser), window_(window), webServer_(std::move(webServer)) {}

    void Run();
    // What VersionCheckResult shows when the check is switched off.
    void ShowSwitchedOff();

    // The host of an address ("maischtakt.de" of "https://maischtakt.de:8080/x").
    static std::string HostName(const std::string& url);

private:
    void TakePage(const std::string& page);

    HttpPort& http_;
    Dialogs& dialogs_;
    Browser& browser_;
    WindowState& window_;
    std::string webServer_;
};

} // namespace maischtakt
