/*
 * Sends datagrams to the loopback address from its own thread, paced in slices of 1 ms. Start
 * opens the socket and hands it to Run, which closes it when Stop clears the shared flag; the
 * counters are atomic so that other threads can read them meanwhile.
 */
#include "FloodSender.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <stdexcept>

namespace maischtakt {

namespace {

constexpr long kNanosPerSlice = 1'000'000; // 1 ms
constexpr long kNanosPerSecond = 1'000'000'000;

void AddSlice(timespec& at) {
    at.tv_nsec += kNanosPerSlice;
    // One carry is enough, as a slice is far shorter than a second: 999,500,000 + 1,000,000 ns
    // becomes 500,000 ns of the next second.
    if (at.tv_nsec >= kNanosPerSecond) {
        at.tv_nsec -= kNanosPerSecond;
        ++at.tv_sec;
    }
}

} // namespace

FloodSender::FloodSender(std::uint16_t port, std::uint32_t perSecond, std::string datagram)
    : port_(port), perSecond_(perSecond), datagram_(std::move(datagram)) {}

FloodSender::~FloodSender() { Stop(); }

// The socket is opened on the caller's thread, so a failure throws here. Call Stop before starting
// again: assigning to a joinable thread ends the program.
void FloodSender::Start() {
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (socket < 0) {
        throw std::runtime_error("no UDP socket for the flood");
    }
    running_ = true;
    thread_ = std::thread([this, socket] { Run(socket); });
}

void FloodSender::Stop() {
    running_ = false;
    if (thread_.joinable()) {
        thread_.join();
    }
}

void FloodSender::Run(int socket) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port_);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    timespec next{};
    clock_gettime(CLOCK_MONOTONIC, &next);
    // Whole datagrams per slice, the remainder carried on so the rate holds.
    std::uint64_t owed = 0;
    while (running_) {
        // Counted in thousandths of a datagram: at 2500 per second the first slice sends 2 and
        // keeps 500, the next has 3000 and sends 3.
        owed += perSecond_;
        for (; owed >= 1000; owed -= 1000) {
            const ssize_t n = ::sendto(socket, datagram_.data(), datagram_.size(), 0,
                                       reinterpret_cast<const sockaddr*>(&to), sizeof to);
            if (n == static_cast<ssize_t>(datagram_.size())) {
                ++sent_;
            } else {
                ++refused_;
            }
        }
        AddSlice(next);
        // Sleeping until an absolute time keeps the sending time from adding to the period.
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
    }
    ::close(socket);
}

} // namespace maischtakt
