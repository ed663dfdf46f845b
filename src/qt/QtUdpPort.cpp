#include "qt/QtUdpPort.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <utility>

#include "platform/UdpPortHolder.h"
#include "qt/Conversions.h"

namespace maischtakt {

namespace {

// The sender in dotted IPv4 form, also when the socket reports it as an
// IPv4-mapped IPv6 address (::ffff:192.168.178.40).
std::string DottedIpv4(const QHostAddress& address) {
    bool isIpv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIpv4);
    return ToStdString(isIpv4 ? QHostAddress(ipv4).toString() : address.toString());
}

// The program that holds the port, when the system tells it: a second
// installation of this one, for example.
std::string PortInUse(std::uint16_t port) {
    if (const std::optional<UdpPortHolder> holder = FindUdpPortHolder(port)) {
        return "er ist schon von „" + holder->name + "“ (PID " + std::to_string(holder->pid) + ") belegt.";
    }
    return "er ist schon von einem anderen Programm belegt.";
}

// Why the port cannot be opened; the link names the port in front of it.
std::string BindFailure(const QUdpSocket& socket, std::uint16_t port) {
    switch (socket.error()) {
    case QAbstractSocket::AddressInUseError: return PortInUse(port);
    case QAbstractSocket::SocketAccessError: return "keine Berechtigung für diesen Port.";
    default: return ToStdString(socket.errorString());
    }
}

// Only the full dotted form: Qt would also take "192.168.178" as
// 192.168.0.178, a device the brewer did not mean.
bool IsDottedIpv4(const QHostAddress& parsed, const QString& text) {
    return parsed.protocol() == QAbstractSocket::IPv4Protocol && parsed.toString() == text;
}

} // namespace

QtUdpPort::QtUdpPort() {
    // The controller device is on the local network, where no proxy has a
    // say; asking the system for one would start its lookup thread at every
    // start, when the receiver is bound.
    receiver_.setProxy(QNetworkProxy::NoProxy);
    sender_.setProxy(QNetworkProxy::NoProxy);
    connect(&receiver_, &QUdpSocket::readyRead, this, &QtUdpPort::ReadPending);
}

Result<void> QtUdpPort::Bind(std::uint16_t port) {
    Close();
    if (port == 0) {
        return Failed{"bitte einen Port von 1 bis 65535 eintragen."};
    }
    // Not shared: a second program on the same port is reported here
    // instead of silently taking the device's datagrams away.
    if (!receiver_.bind(QHostAddress::AnyIPv4, port, QAbstractSocket::DontShareAddress)) {
        std::string reason = BindFailure(receiver_, port);
        receiver_.close();
        return Failed{std::move(reason)};
    }
    return {};
}

void QtUdpPort::Close() { receiver_.close(); }

Result<void> QtUdpPort::Send(const std::string& address, std::uint16_t port, std::string_view bytes) {
    const QString text = ToQString(address);
    const QHostAddress destination(text);
    if (!IsDottedIpv4(destination, text)) {
        return Failed{"Keine gültige IPv4-Adresse: \"" + address + "\"."};
    }
    const QByteArray datagram(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (sender_.writeDatagram(datagram, destination, port) != datagram.size()) {
        return Failed{ToStdString(QStringLiteral("Senden an %1:%2 fehlgeschlagen: %3")
                                      .arg(destination.toString())
                                      .arg(port)
                                      .arg(sender_.errorString()))};
    }
    return {};
}

void QtUdpPort::SetReceiveHandler(ReceiveHandler handler) { handler_ = std::move(handler); }

void QtUdpPort::ReadPending() {
    // Qt does not emit readyRead again while this runs, not even when the
    // handler opens a modal question; what arrives meanwhile waits in the
    // socket, as it waits for the device's receive thread.
    int handled = 0;
    for (int read = 0; read < kBatch && receiver_.hasPendingDatagrams(); ++read) {
        // One byte more than fits shows a datagram that is too long.
        const QNetworkDatagram datagram = receiver_.receiveDatagram(kMaxDatagram + 1);
        const QByteArray& data = datagram.data();
        if (!datagram.isValid() || data.size() > kMaxDatagram || !handler_) {
            continue;
        }
        ++handled;
        handler_(std::string_view(data.constData(), static_cast<std::size_t>(data.size())),
                 DottedIpv4(datagram.senderAddress()));
    }
    if (handled > 0) {
        emit DatagramsHandled();
    }
}

} // namespace maischtakt
