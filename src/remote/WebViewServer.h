#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "remote/BrewSnapshot.h"
#include "remote/WebRequestParser.h"
#include "remote/WebRoutes.h"
#include "remote/WebServerPort.h"
#include "settings/NetworkSettings.h"

namespace maischtakt {

class Clock;
class Scheduler;
class Timer;
class MessageLog;
class RemoteCommands;

// The web view in the home network: listens while the settings switch it
// on, answers each connection's one request by the routes, and keeps the
// event streams of the open pages fed with every new snapshot. Everything
// it holds is bounded: the connections, what each has sent and what waits
// to go out to it; a peer that takes too long is answered and dropped.
class WebViewServer final : public WebConnectionEvents {
public:
    // More requests at once are answered 503 and closed.
    static constexpr std::size_t kMaxConnections = 32;
    // Connections that have had their answer and wait for their peer to
    // close count apart, up to this many, each for at most twice the
    // request time; beyond it a new connection is dropped unanswered.
    static constexpr std::size_t kMaxKeptConnections = 512;
    // Open pages; each holds one stream.
    static constexpr std::size_t kMaxStreams = 8;
    // A request not complete by then is answered 408.
    static constexpr std::int64_t kRequestTimeMs = 10'000;
    // A stream whose page takes no more than this has fallen behind and is dropped.
    static constexpr std::size_t kMaxUnsentBytes = 256 * 1024;
    // A comment line keeps an idle stream from being cut by the network.
    static constexpr std::int64_t kKeepAliveMs = 15'000;

    struct Ports {
        const Clock& clock;
        Scheduler& scheduler;
        MessageLog& messages;
        RemoteCommands& commands;
        WebServerPort& server;
    };

    explicit WebViewServer(Ports ports);

    // At start and after every change of the page "Netzwerk": listens,
    // stops, or listens anew on another address or port.
    void Apply(const WebViewSettings& settings);
    void ShowSnapshot(const BrewSnapshot& snapshot);
    // The program ends: whatever comes now is answered 503, and the open
    // pages' streams end.
    void ProgramClosing();
    bool Listening() const { return listening_; }

    void OnConnected(ConnectionId id, const std::string& peer) override;
    void OnReceived(ConnectionId id, std::string_view bytes) override;
    void OnDisconnected(ConnectionId id) override;

private:
    struct Connection {
        std::string peer;
        std::int64_t openedMs = 0;
        WebRequestParser parser;
        bool answered = false;
        bool streaming = false;
    };

    void Answer(ConnectionId id, Connection& connection, const WebResponse& response);
    void OpenStream(ConnectionId id, Connection& connection);
    void SendToStream(ConnectionId id, const std::string& bytes);
    void PushSnapshot();
    void OnTick();
    void StopListening();
    // Closes at once, whatever still waits to go out.
    void Drop(ConnectionId id);
    std::vector<ConnectionId> StreamIds() const;

    Ports p_;
    WebRoutes routes_;
    WebViewSettings settings_;
    BrewSnapshot snapshot_;
    std::map<ConnectionId, Connection> connections_;
    bool listening_ = false;
    bool closing_ = false;
    std::int64_t lastKeepAliveMs_ = 0;
    Timer& tick_;
};

} // namespace maischtakt
