#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace maischtakt {

// A program that has a UDP port of this machine bound.
struct UdpPortHolder {
    std::string name; // the process's command name, at most 15 characters
    int pid = 0;
};

// Who holds port, as far as the system tells: Linux lists the bound sockets
// with their inode in /proc/net/udp and udp6, and each process's open
// sockets under /proc/PID/fd. Another user's processes cannot be looked
// into, so their ports have no holder here.
std::optional<UdpPortHolder> FindUdpPortHolder(std::uint16_t port);

} // namespace maischtakt
