/*
 * Wraps one IPv4 datagram socket used for both directions. The constructor opens and binds it or
 * throws, so a finished object owns a descriptor until its destructor closes it. Later failures do
 * not throw: SendTo returns a text and Receive an empty optional.
 */
#include "kettle-emulator/UdpSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace maischtakt {

namespace {

// Larger than any datagram of the protocol, so an oversized one arrives
// whole and can be told apart.
constexpr std::size_t kReceiveBuffer = 2048;

// Reads errno, so it has to be called before anything else can change it.
std::string Reason() { return std::strerror(errno); }

} // namespace

UdpSocket::UdpSocket(std::uint16_t port) {
    fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd_ < 0) {
        throw std::runtime_error("no UDP socket: " + Reason());
    }
    const int on = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    ::setsockopt(fd_, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(port);
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // The reason is saved first because close may overwrite errno. The descriptor is closed by
        // hand since the destructor does not run when a constructor throws.
        const std::string reason = Reason();
        ::close(fd_);
        throw std::runtime_error("cannot listen on UDP port " + std::to_string(port) + ": " + reason);
    }
    // For port 0 the system picks the port at bind, and asking for the bound address is how Port()
    // learns the real number.
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
}

UdpSocket::~UdpSocket() { ::close(fd_); }

std::string UdpSocket::SendTo(const std::string& host, std::uint16_t port, std::string_view bytes) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    // Only numeric addresses pass; no name is looked up.
    if (::inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) {
        return "not an IPv4 address: " + host;
    }
    const ssize_t sent =
        ::sendto(fd_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return sent < 0 ? Reason() : std::string();
}

std::optional<UdpSocket::Datagram> UdpSocket::Receive(int timeoutMs) {
    pollfd waiting{fd_, POLLIN, 0};
    // To poll a negative timeout means waiting without end, so it is turned into 0.
    if (::poll(&waiting, 1, timeoutMs < 0 ? 0 : timeoutMs) <= 0 || (waiting.revents & POLLIN) == 0) {
        return std::nullopt;
    }
    Datagram datagram{std::string(kReceiveBuffer, '\0'), {}};
    sockaddr_in from{};
    socklen_t length = sizeof from;
    const ssize_t received =
        ::recvfrom(fd_, datagram.bytes.data(), datagram.bytes.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
    // Only a negative count is a failure. An empty datagram gives 0 and is returned with empty
    // bytes.
    if (received < 0) {
        return std::nullopt;
    }
    datagram.bytes.resize(static_cast<std::size_t>(received));
    char sender[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &from.sin_addr, sender, sizeof sender);
    datagram.sender = sender;
    return datagram;
}

} // namespace maischtakt
