#include "qt/QtWebServerPort.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <sys/socket.h>

namespace maischtakt {

QtWebServerPort::QtWebServerPort() {
    connect(&server_, &QTcpServer::newConnection, this, &QtWebServerPort::TakeConnections);
}

QtWebServerPort::~QtWebServerPort() { StopListening(); }

void QtWebServerPort::SetEvents(WebConnectionEvents& events) { events_ = &events; }

Result<void> QtWebServerPort::Listen(const std::string& address, int port) {
    const QHostAddress host =
        address.empty() ? QHostAddress(QHostAddress::Any) : QHostAddress(QString::fromStdString(address));
    if (host.isNull()) {
        return Failed{"keine Adresse: " + address};
    }
    if (!server_.listen(host, static_cast<quint16>(port))) {
        return Failed{server_.errorString().toStdString()};
    }
    return {};
}

void QtWebServerPort::StopListening() {
    server_.close();
    const auto sockets = std::move(sockets_);
    sockets_.clear();
    for (const auto& [id, socket] : sockets) {
        // Gone without a word to the web view, which drops its own records.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

void QtWebServerPort::TakeConnections() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        const ConnectionId id = nextId_++;
        sockets_[id] = socket;
        socket->setReadBufferSize(kReadBuffer);
        connect(socket, &QTcpSocket::readyRead, this, [this, id, socket] { ReadFrom(id, socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, id] { Forget(id); });
        if (events_ != nullptr) {
            QHostAddress peer = socket->peerAddress();
            // An IPv4 peer on a socket that listens on every address reads
            // "::ffff:192.168.1.20"; the lock-out and the message log take
            // the plain form.
            bool isV4 = false;
            const quint32 v4 = peer.toIPv4Address(&isV4);
            if (isV4) {
                peer = QHostAddress(v4);
            }
            events_->OnConnected(id, peer.toString().toStdString());
        }
    }
}

void QtWebServerPort::ReadFrom(ConnectionId id, QTcpSocket* socket) {
    const QByteArray bytes = socket->readAll();
    if (events_ != nullptr && !bytes.isEmpty()) {
        events_->OnReceived(id, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
}

void QtWebServerPort::Forget(ConnectionId id) {
    const auto found = sockets_.find(id);
    if (found == sockets_.end()) {
        return;
    }
    found->second->deleteLater();
    sockets_.erase(found);
    if (events_ != nullptr) {
        events_->OnDisconnected(id);
    }
}

QTcpSocket* QtWebServerPort::Socket(ConnectionId id) const {
    const auto found = sockets_.find(id);
    return found == sockets_.end() ? nullptr : found->second;
}

void QtWebServerPort::Send(ConnectionId id, const std::string& bytes) {
    if (QTcpSocket* socket = Socket(id)) {
        socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
}

void QtWebServerPort::Close(ConnectionId id) {
    QTcpSocket* socket = Socket(id);
    if (socket == nullptr) {
        return;
    }
    // Only the sending side closes: a socket closed with bytes of the peer
    // still unread resets the connection, and the peer, still sending an
    // over-long request, would lose the answer that says why. What it sends
    // on is read and dropped until it closes its side; the web view drops a
    // peer that never does.
    connect(socket, &QTcpSocket::bytesWritten, this, [socket] { EndSending(socket); });
    // Handed to the kernel now, without waiting: the answer to a request
    // that came as the program closes goes out before its end.
    socket->flush();
    EndSending(socket);
}

void QtWebServerPort::EndSending(QTcpSocket* socket) {
    if (socket->bytesToWrite() == 0) {
        ::shutdown(static_cast<int>(socket->socketDescriptor()), SHUT_WR);
    }
}

void QtWebServerPort::Drop(ConnectionId id) {
    QTcpSocket* socket = Socket(id);
    if (socket == nullptr) {
        return;
    }
    sockets_.erase(id);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

std::size_t QtWebServerPort::Unsent(ConnectionId id) const {
    const QTcpSocket* socket = Socket(id);
    return socket == nullptr ? 0 : static_cast<std::size_t>(socket->bytesToWrite());
}

} // namespace maischtakt
