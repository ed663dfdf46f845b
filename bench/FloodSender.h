#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace maischtakt {

// A device gone wild: a thread of its own that sends one datagram to
// 127.0.0.1:port at a steady rate, a thousandth of a second's worth at a
// time, until it is stopped.
class FloodSender {
public:
    FloodSender(std::uint16_t port, std::uint32_t perSecond, std::string datagram);
    ~FloodSender();
    FloodSender(const FloodSender&) = delete;
    FloodSender& operator=(const FloodSender&) = delete;

    void Start();
    void Stop();

    std::uint64_t Sent() const { return sent_; }
    // Datagrams the socket refused (a full send buffer).
    std::uint64_t Refused() const { return refused_; }

private:
    void Run(int socket);

    std::uint16_t port_;
    std::uint32_t perSecond_;
    std::string datagram_;
    std::atomic<bool> running_{false};
    std::atomic<std::uint64_t> sent_{0};
    std::atomic<std::uint64_t> refused_{0};
    std::thread thread_;
};

} // namespace maischtakt
