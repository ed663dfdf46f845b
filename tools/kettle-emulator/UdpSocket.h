#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace maischtakt {

// A plain POSIX UDP socket bound to a port on all interfaces, broadcasts
// allowed, for the emulator's one conversation with the program.
class UdpSocket {
public:
    struct Datagram {
        std::string bytes;
        std::string sender; // dotted IPv4 address
    };

    // Port 0 takes any free port. Throws std::runtime_error with the reason
    // when the port cannot be bound.
    explicit UdpSocket(std::uint16_t port);
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    std::uint16_t Port() const { return port_; }
    // The reason when the datagram could not be sent, empty on success.
    std::string SendTo(const std::string& host, std::uint16_t port, std::string_view bytes);
    // One datagram, waiting at most timeoutMs for it; none on a time-out.
    std::optional<Datagram> Receive(int timeoutMs);

private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
};

} // namespace maischtakt
