#pragma once

#include <QObject>
#include <QTcpServer>

#include <map>

#include "remote/WebServerPort.h"

class QTcpSocket;

namespace maischtakt {

// The web view's listening socket and its connections over QTcpServer. It
// only carries bytes: reading requests, the key rules and the limits are the
// web view's. Each socket buffers at most kReadBuffer bytes of what its peer
// sends; beyond that the kernel holds the rest back.
class QtWebServerPort final : public QObject, public WebServerPort {
public:
    static constexpr qint64 kReadBuffer = 16 * 1024;

    QtWebServerPort();
    ~QtWebServerPort() override;
    QtWebServerPort(const QtWebServerPort&) = delete;
    QtWebServerPort& operator=(const QtWebServerPort&) = delete;

    void SetEvents(WebConnectionEvents& events) override;
    Result<void> Listen(const std::string& address, int port) override;
    void StopListening() override;
    void Send(ConnectionId id, const std::string& bytes) override;
    void Close(ConnectionId id) override;
    void Drop(ConnectionId id) override;
    std::size_t Unsent(ConnectionId id) const override;

private:
    void TakeConnections();
    void ReadFrom(ConnectionId id, QTcpSocket* socket);
    void Forget(ConnectionId id);
    // Closes the sending side once everything sent has been written.
    static void EndSending(QTcpSocket* socket);
    QTcpSocket* Socket(ConnectionId id) const;

    QTcpServer server_;
    std::map<ConnectionId, QTcpSocket*> sockets_;
    ConnectionId nextId_ = 1;
    WebConnectionEvents* events_ = nullptr;
};

} // namespace maischtakt
