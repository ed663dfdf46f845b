#include "qt/QtUdpPort.h"

#include <array>
#include <cerrno>
#include <optional>
#include <system_error>
#include <utility>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>

#include "platform/UdpPortHolder.h"

namespace maischtakt {

namespace {

std::string SystemReason(int error) { return std::generic_category().message(error); }

// A UDP socket that never blocks, may broadcast and is not passed on to the
// programs this one starts (its guard); -1 with errno set when the system
// has none to give.
int OpenBroadcastSocket() {
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return -1;
    }
    const int on = 1;
    if (::setsockopt(socket, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0) {
        const int error = errno;
        ::close(socket);
        errno = error;
        return -1;
    }
    return socket;
}

sockaddr_in SocketAddress(in_addr address, std::uint16_t port) {
    sockaddr_in socketAddress{};
    socketAddress.sin_family = AF_INET;
    socketAddress.sin_addr = address;
    socketAddress.sin_port = htons(port);
    return socketAddress;
}

std::string Dotted(in_addr address) {
    std::array<char, INET_ADDRSTRLEN> text{};
    return ::inet_ntop(AF_INET, &address, text.data(), text.size()) != nullptr ? std::string(text.data())
                                                                               : std::string();
}

// Only the full dotted form, as the address reads back: "192.168.178" or
// "192.168.178.040" would name a device the brewer did not mean.
std::optional<in_addr> DottedIpv4(const std::string& text) {
    in_addr address{};
    if (::inet_pton(AF_INET, text.c_str(), &address) != 1 || Dotted(address) != text) {
        return std::nullopt;
    }
    return address;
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
std::string BindFailure(int error, std::uint16_t port) {
    switch (error) {
    case EADDRINUSE: return PortInUse(port);
    case EACCES: return "keine Berechtigung für diesen Port.";
    default: return SystemReason(error);
    }
}

} // namespace

QtUdpPort::QtUdpPort() = default;

QtUdpPort::~QtUdpPort() {
    Close();
    if (sender_ >= 0) {
        ::close(sender_);
    }
}

Result<void> QtUdpPort::Bind(std::uint16_t port) {
    Close();
    if (port == 0) {
        return Failed{"bitte einen Port von 1 bis 65535 eintragen."};
    }
    const int socket = OpenBroadcastSocket();
    if (socket < 0) {
        return Failed{SystemReason(errno)};
    }
    // Not shared (no SO_REUSEADDR): a second program on the same port is
    // reported here instead of silently taking the device's datagrams away.
    const sockaddr_in any = SocketAddress(in_addr{htonl(INADDR_ANY)}, port);
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0) {
        const int error = errno;
        ::close(socket);
        return Failed{BindFailure(error, port)};
    }
    receiver_ = socket;
    readable_ = new QSocketNotifier(static_cast<qintptr>(socket), QSocketNotifier::Read, this);
    connect(readable_, &QSocketNotifier::activated, this, &QtUdpPort::ReadPending);
    return {};
}

void QtUdpPort::Close() {
    if (readable_ != nullptr) {
        readable_->setEnabled(false);
        readable_->deleteLater();
        readable_ = nullptr;
    }
    if (receiver_ >= 0) {
        ::close(receiver_);
        receiver_ = -1;
    }
}

Result<void> QtUdpPort::Send(const std::string& address, std::uint16_t port, std::string_view bytes) {
    const std::optional<in_addr> destination = DottedIpv4(address);
    if (!destination) {
        return Failed{"Keine gültige IPv4-Adresse: \"" + address + "\"."};
    }
    if (sender_ < 0) {
        sender_ = OpenBroadcastSocket();
    }
    const sockaddr_in to = SocketAddress(*destination, port);
    if (sender_ < 0 ||
        ::sendto(sender_, bytes.data(), bytes.size(), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&to),
                 sizeof to) != static_cast<ssize_t>(bytes.size())) {
        return Failed{"Senden an " + address + ":" + std::to_string(port) + " fehlgeschlagen: " + SystemReason(errno)};
    }
    return {};
}

void QtUdpPort::SetReceiveHandler(ReceiveHandler handler) { handler_ = std::move(handler); }

void QtUdpPort::ReadPending() {
    // The notifier stays off while the handler runs, also while it opens a
    // modal question; what arrives meanwhile waits in the socket, as it waits
    // for the device's receive thread.
    QSocketNotifier* const notifier = readable_;
    notifier->setEnabled(false);
    int handled = 0;
    for (int read = 0; read < kBatch && ReadOne(handled); ++read) {
    }
    // A handler that closed the port took its notifier with it.
    if (readable_ == notifier) {
        notifier->setEnabled(true);
    }
    if (handled > 0) {
        emit DatagramsHandled();
    }
}

bool QtUdpPort::ReadOne(int& handled) {
    if (receiver_ < 0) {
        return false;
    }
    // One byte more than fits shows a datagram that is too long; the rest of
    // it is dropped with it.
    std::array<char, kMaxDatagram + 1> buffer{};
    sockaddr_in sender{};
    socklen_t senderSize = sizeof sender;
    const ssize_t got = ::recvfrom(receiver_, buffer.data(), buffer.size(), MSG_DONTWAIT,
                                   reinterpret_cast<sockaddr*>(&sender), &senderSize);
    if (got < 0) {
        return false;
    }
    const auto size = static_cast<std::size_t>(got);
    if (size > kMaxDatagram || !handler_) {
        return true;
    }
    ++handled;
    handler_(std::string_view(buffer.data(), size), Dotted(sender.sin_addr));
    return true;
}

} // namespace maischtakt
