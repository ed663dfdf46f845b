#pragma once

#include <cstdint>
#include <string>

#include "remote/WebRequest.h"
#include "remote/WebResponse.h"
#include "remote/WrongKeyLockOut.h"
#include "settings/NetworkSettings.h"

namespace maischtakt {

class RemoteCommands;
class MessageLog;
class Clock;

// What the web view answers to one request: the key rules first, then the
// page, the brew as JSON, the event stream and the three commands. Only the
// page built into the program is served; no path reaches a file.
class WebRoutes {
public:
    struct Answer {
        WebResponse response;
        // The request asked for the event stream, and may have it: the
        // connection stays open and gets every new snapshot.
        bool opensStream = false;
    };

    WebRoutes(RemoteCommands& commands, MessageLog& messages, const Clock& clock)
        : commands_(commands), messages_(messages), clock_(clock) {}

    void Apply(const WebViewSettings& settings) { settings_ = settings; }
    // The brew as the page reads it, refreshed by the server.
    void SetSnapshotJson(std::string json) { snapshotJson_ = std::move(json); }
    void SetBrewLog(std::string logFile) { brewLogFile_ = std::move(logFile); }
    const std::string& SnapshotJson() const { return snapshotJson_; }

    Answer Handle(const WebRequest& request, const std::string& peer);

private:
    enum class Access { Granted, Denied };
    Access CheckKey(const WebRequest& request, const std::string& peer);
    Answer Route(const WebRequest& request);
    WebResponse Page(const WebRequest& request) const;
    WebResponse Command(const WebRequest& request);

    RemoteCommands& commands_;
    MessageLog& messages_;
    const Clock& clock_;
    WebViewSettings settings_;
    WrongKeyLockOut lockOut_;
    std::string snapshotJson_;
    std::string brewLogFile_;
};

} // namespace maischtakt
