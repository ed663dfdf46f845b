#pragma once

#include <cstdint>

#include "platform/UdpPort.h"

namespace maischtakt {

// A UdpPort in front of another that counts the datagrams handed to the
// receive handler, whoever sets it.
class CountingUdpPort : public UdpPort {
public:
    explicit CountingUdpPort(UdpPort& port) : port_(port) {}

    Result<void> Bind(std::uint16_t port) override { return port_.Bind(port); }
    void Close() override { port_.Close(); }
    Result<void> Send(const std::string& address, std::uint16_t port, std::string_view bytes) override {
        return port_.Send(address, port, bytes);
    }
    void SetReceiveHandler(ReceiveHandler handler) override;

    std::uint64_t Received() const { return received_; }

private:
    UdpPort& port_;
    std::uint64_t received_ = 0;
};

} // namespace maischtakt
