/*
 * Finds the process behind a bound UDP port in two steps. The kernel's socket tables give the
 * inodes of the sockets on that port, written as link texts; then the open descriptors of each
 * process are compared with these texts. The first process that matches is the answer, even if
 * others share the socket.
 */
#include "platform/UdpPortHolder.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace maischtakt {

namespace {

namespace fs = std::filesystem;

// The links in /proc/PID/fd of the sockets bound to port: "socket:[INODE]".
std::set<std::string> SocketLinks(std::uint16_t port) {
    std::set<std::string> links;
    for (const char* table : {"/proc/net/udp", "/proc/net/udp6"}) {
        std::ifstream in(table);
        std::string line;
        std::getline(in, line); // the heading
        while (std::getline(in, line)) {
            // sl local_address rem_address st tx_queue:rx_queue tr:tm->when retrnsmt uid timeout inode
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
            // A line with fewer than these ten fields is skipped; columns after the inode are
            // ignored.
            if (!(fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >>
                  inode)) {
                continue;
            }
            // The address in hexadecimal, a colon, the port in hexadecimal.
            const std::size_t colon = local.rfind(':');
            // For example, "0100007F:1F90" gives 0x1F90, which is port 8080.
            unsigned localPort = 0;
            if (colon == std::string::npos ||
                std::from_chars(local.data() + colon + 1, local.data() + local.size(), localPort, 16).ec !=
                    std::errc()) {
                continue;
            }
            if (localPort == port && inode != "0") {
                links.insert("socket:[" + inode + "]");
            }
        }
    }
    return links;
}

// A process whose fd folder cannot be opened sets error at once, so the loop does not start and
// the process counts as no holder.
bool HoldsOneOf(const fs::path& process, const std::set<std::string>& links) {
    std::error_code error;
    for (fs::directory_iterator fd(process / "fd", error), end; !error && fd != end; fd.increment(error)) {
        // Kept apart from error, so that a descriptor closed in the meantime is passed over
        // without ending the search.
        std::error_code linkError;
        const fs::path target = fs::read_symlink(fd->path(), linkError);
        if (!linkError && links.count(target.string()) > 0) {
            return true;
        }
    }
    return false;
}

// Gives an empty name if the process has ended by now.
std::string CommandName(const fs::path& process) {
    std::ifstream in(process / "comm");
    std::string name;
    std::getline(in, name);
    return name;
}

} // namespace

std::optional<UdpPortHolder> FindUdpPortHolder(std::uint16_t port) {
    const std::set<std::string> links = SocketLinks(port);
    if (links.empty()) {
        return std::nullopt;
    }
    std::error_code error;
    for (fs::directory_iterator entry("/proc", error), end; !error && entry != end; entry.increment(error)) {
        const std::string pid = entry->path().filename().string();
        // /proc also holds entries that are not processes. Only names made of digits go on, which
        // std::stoi below relies on.
        if (pid.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        if (HoldsOneOf(entry->path(), links)) {
            return UdpPortHolder{CommandName(entry->path()), std::stoi(pid)};
        }
    }
    return std::nullopt;
}

} // namespace maischtakt
