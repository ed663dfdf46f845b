#pragma once

#include <map>
#include <string>
#include <vector>

#include "remote/WebServerPort.h"

namespace maischtakt::test {

// The server socket as the web view sees it: what went out to each
// connection and whether it was closed.
class FakeWebServerPort final : public WebServerPort {
public:
    struct Peer {
        std::string sent;
        bool closed = false;
        bool dropped = false;
        std::size_t unsent = 0;
    };

    void SetEvents(WebConnectionEvents& events) override { events_ = &events; }
    Result<void> Listen(const std::string& address, int port) override {
        listens.push_back(address + ":" + std::to_string(port));
        if (refuse) {
            return Failed{"Adresse wird bereits verwendet"};
        }
        listening = true;
        return {};
    }
    void StopListening() override {
        listening = false;
        peers.clear();
    }
    void Send(ConnectionId id, const std::string& bytes) override { peers[id].sent += bytes; }
    // As a socket with nothing left to write does, at once.
    void Close(ConnectionId id) override {
        peers[id].closed = true;
        if (closeTellsAtOnce) {
            events_->OnDisconnected(id);
        }
    }
    void Drop(ConnectionId id) override { peers[id].dropped = true; }
    std::size_t Unsent(ConnectionId id) const override { return peers.contains(id) ? peers.at(id).unsent : 0; }

    ConnectionId Connect(const std::string& peer = "192.168.1.20") {
        const ConnectionId id = next++;
        peers[id];
        events_->OnConnected(id, peer);
        return id;
    }
    // A whole request on a connection of its own; what came back.
    const Peer& Request(const std::string& bytes, const std::string& peer = "192.168.1.20") {
        const ConnectionId id = Connect(peer);
        events_->OnReceived(id, bytes);
        return peers[id];
    }

    WebConnectionEvents* events_ = nullptr;
    std::map<ConnectionId, Peer> peers;
    std::vector<std::string> listens;
    bool listening = false;
    bool refuse = false;
    bool closeTellsAtOnce = true;
    ConnectionId next = 1;
};

} // namespace maischtakt::test
