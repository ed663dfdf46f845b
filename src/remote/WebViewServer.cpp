/*
 * Runs the web view's connections, from the first byte to the close. OnReceived feeds a
 * connection's parser until the request is complete, has routes_ decide, and then either answers
 * and closes or turns the connection into a stream. PushSnapshot renders the brew once, for later
 * requests and for the open streams alike. OnTick ends what takes too long and keeps idle streams
 * alive. All of them share connections_, whose entries can vanish when a connection is dropped, so
 * loops that send or drop work on copied ids.
 */
#include "remote/WebViewServer.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/MessageLog.h"
#include "platform/Scheduler.h"
#include "platform/Timer.h"
#include "remote/SnapshotJson.h"

namespace maischtakt {

WebViewServer::WebViewServer(Ports ports)
    : p_(ports), routes_(ports.commands, ports.messages, ports.clock),
      tick_(ports.scheduler.AddTimer("WebViewTick", 1000, false, [this] { OnTick(); })) {
    // Set before Apply can listen, so that no connection arrives without a receiver.
    p_.server.SetEvents(*this);
    // Gives a page that asks before the first ShowSnapshot valid JSON to read.
    routes_.SetSnapshotJson(SnapshotJson(snapshot_, false));
}

void WebViewServer::Apply(const WebViewSettings& settings) {
    const bool rebind = settings.enabled != settings_.enabled || settings.port != settings_.port ||
                        settings.listenAddress != settings_.listenAddress;
    // A new key shuts out every page opened with the old one.
    const bool newKey = settings.accessKey != settings_.accessKey;
    // The comparisons above need the old settings, so they must stay ahead of the assignment
    // below.
    const bool newControl = settings.allowControl != settings_.allowControl;
    settings_ = settings;
    routes_.Apply(settings);
    // While the program closes, the new settings are kept but the socket is left as it is.
    if (closing_) {
        return;
    }
    if (rebind || newKey) {
        StopListening();
    }
    // Also reached without a change: after a failed Listen listening_ is still false, so the next
    // Apply tries again.
    if (!listening_ && settings_.enabled) {
        const Result<void> listened = p_.server.Listen(settings_.listenAddress, settings_.port);
        if (!listened) {
            p_.messages.Append("Web-Ansicht: Port " + std::to_string(settings_.port) +
                               " kann nicht geöffnet werden: " + listened.Error());
            return;
        }
        listening_ = true;
        tick_.SetEnabled(true);
        p_.messages.Append("Web-Ansicht: erreichbar auf Port " + std::to_string(settings_.port));
    }
    // The snapshot's JSON depends on allowControl, so open pages learn of the change at once.
    if (newControl) {
        PushSnapshot();
    }
}

void WebViewServer::ShowSnapshot(const BrewSnapshot& snapshot) {
    snapshot_ = snapshot;
    routes_.SetBrewLog(snapshot.brewLogFile);
    PushSnapshot();
}

void WebViewServer::PushSnapshot() {
    routes_.SetSnapshotJson(SnapshotJson(snapshot_, settings_.allowControl));
    // The blank line ends the event. The JSON must hold no line break, which would cut the data
    // line short.
    const std::string event = "data: " + routes_.SnapshotJson() + "\n\n";
    for (const ConnectionId id : StreamIds()) {
        SendToStream(id, event);
    }
}

void WebViewServer::ProgramClosing() {
    closing_ = true;
    // The socket keeps listening until the program is gone, so that what
    // comes in the meantime hears why nothing answers it.
    std::vector<ConnectionId> open;
    for (const auto& [id, connection] : connections_) {
        open.push_back(id);
    }
    for (const ConnectionId id : open) {
        // Looked up anew for each id, since an entry may have gone while an earlier one was being
        // closed.
        const auto found = connections_.find(id);
        if (found == connections_.end()) {
            continue;
        }
        if (found->second.streaming) {
            p_.server.Close(id);
        } else if (!found->second.answered) {
            Answer(id, found->second, WebResponse::StatusOnly(503));
        }
    }
}

void WebViewServer::StopListening() {
    if (!listening_) {
        return;
    }
    p_.server.StopListening();
    // The port drops the connections itself when it stops listening, so only the entries remain to
    // be cleared.
    connections_.clear();
    listening_ = false;
    tick_.SetEnabled(false);
}

void WebViewServer::OnConnected(ConnectionId id, const std::string& peer) {
    Connection& connection = connections_[id];
    connection.peer = peer;
    connection.openedMs = p_.clock.TickMs();
    if (closing_) {
        Answer(id, connection, WebResponse::StatusOnly(503));
        return;
    }
    // The new connection is already in the map and counts: with 32 active ones it is the 33rd and
    // gets the 503. Answered ones that only wait for their close are left out.
    const std::size_t active =
        static_cast<std::size_t>(std::count_if(connections_.begin(), connections_.end(),
                                               [](const auto& c) { return !c.second.answered || c.second.streaming; }));
    if (connections_.size() > kMaxKeptConnections) {
        // A flood beyond every bound: not even an answer is buffered for it.
        Drop(id);
    } else if (active > kMaxConnections) {
        Answer(id, connection, WebResponse::Text(503, "Zu viele Verbindungen."));
    }
}

void WebViewServer::OnReceived(ConnectionId id, std::string_view bytes) {
    const auto found = connections_.find(id);
    // Once answered, a connection's further bytes are ignored; this holds for streams too.
    if (found == connections_.end() || found->second.answered) {
        return;
    }
    Connection& connection = found->second;
    switch (connection.parser.Feed(bytes)) {
    case WebRequestParser::State::NeedMore: return;
    case WebRequestParser::State::Refused:
        Answer(id, connection, WebResponse::StatusOnly(connection.parser.RefusalStatus()));
        return;
    case WebRequestParser::State::Complete: break;
    }
    if (closing_) {
        Answer(id, connection, WebResponse::StatusOnly(503));
        return;
    }
    const WebRoutes::Answer answer = routes_.Handle(connection.parser.Request(), connection.peer);
    if (!answer.opensStream) {
        Answer(id, connection, answer.response);
    } else if (StreamIds().size() >= kMaxStreams) {
        // This connection is not marked as streaming yet, so eight open streams make it the ninth.
        Answer(id, connection, WebResponse::Text(503, "Zu viele offene Seiten."));
    } else {
        OpenStream(id, connection);
    }
}

void WebViewServer::OnDisconnected(ConnectionId id) { connections_.erase(id); }

void WebViewServer::Answer(ConnectionId id, Connection& connection, const WebResponse& response) {
    // The entry stays after the answer, so that OnTick can still find a peer that never takes it.
    connection.answered = true;
    p_.server.Send(id, response.Bytes());
    p_.server.Close(id);
}

void WebViewServer::OpenStream(ConnectionId id, Connection& connection) {
    // Counting as answered spares the stream the 408, and streaming spares it the drop for stuck
    // peers.
    connection.answered = true;
    connection.streaming = true;
    // The browser tries again a second after a cut.
    p_.server.Send(id, WebResponse::StreamHead() + "retry: 1000\n\ndata: " + routes_.SnapshotJson() + "\n\n");
}

void WebViewServer::SendToStream(ConnectionId id, const std::string& bytes) {
    // Measured before sending, so one more message may go beyond the bound; the next call then
    // drops the stream.
    if (p_.server.Unsent(id) > kMaxUnsentBytes) {
        Drop(id);
        return;
    }
    p_.server.Send(id, bytes);
}

void WebViewServer::OnTick() {
    const std::int64_t now = p_.clock.TickMs();
    std::vector<ConnectionId> late;
    std::vector<ConnectionId> stuck;
    for (const auto& [id, connection] : connections_) {
        const std::int64_t age = now - connection.openedMs;
        if (!connection.answered && age >= kRequestTimeMs) {
            // Age runs from the connection's opening, not from its answer: one that sends nothing
            // gets its 408 after 10 seconds and is dropped after 20 if it is still there.
            late.push_back(id);
        } else if (connection.answered && !connection.streaming && age >= 2 * kRequestTimeMs) {
            stuck.push_back(id);
        }
    }
    for (const ConnectionId id : late) {
        const auto found = connections_.find(id);
        if (found != connections_.end()) {
            Answer(id, found->second, WebResponse::StatusOnly(408));
        }
    }
    // Answered long ago and still not gone: a peer that takes none of its answer.
    for (const ConnectionId id : stuck) {
        Drop(id);
    }
    if (now - lastKeepAliveMs_ >= kKeepAliveMs) {
        lastKeepAliveMs_ = now;
        for (const ConnectionId id : StreamIds()) {
            // A line starting with a colon is a comment to the browser and raises no event. It
            // goes through SendToStream, so a stream that has fallen behind is noticed even when
            // no snapshot comes.
            SendToStream(id, ":\n\n");
        }
    }
}

void WebViewServer::Drop(ConnectionId id) {
    // Erased first, so an OnDisconnected that follows finds nothing. References to the entry are
    // invalid from here on.
    connections_.erase(id);
    p_.server.Drop(id);
}

std::vector<ConnectionId> WebViewServer::StreamIds() const {
    std::vector<ConnectionId> streams;
    for (const auto& [id, connection] : connections_) {
        if (connection.streaming) {
            streams.push_back(id);
        }
    }
    return streams;
}

} // namespace maischtakt
