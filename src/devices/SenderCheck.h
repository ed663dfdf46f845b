#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace maischtakt {

// Which senders count as the configured controller device. A remote start
// can switch a heater on, so datagrams of anyone else on the network are not
// evaluated: with a unicast device address only that address is the device;
// with a subnet broadcast address (x.y.z.255) any sender of that /24 network;
// with 255.255.255.255 any sender at all. An address that is no IPv4
// address admits no one.
class SenderCheck {
public:
    void Configure(std::string_view deviceAddress);
    bool Accepts(std::string_view senderIp) const;
    // True on the first datagram of a sender that is not accepted, so it is
    // named once. Only so many senders are remembered; beyond them none is
    // named any more, so a flood of forged senders cannot fill the memory.
    bool FirstFromForeignSender(const std::string& senderIp);

    static constexpr std::size_t kRememberedSenders = 256;

private:
    using Address = std::array<std::uint8_t, 4>;
    static std::optional<Address> ParseIpv4(std::string_view text);

    enum class Scope { Nobody, Exact, Subnet, Anyone };
    Scope scope_ = Scope::Nobody;
    Address device_{};
    std::unordered_set<std::string> foreignSenders_;
};

} // namespace maischtakt
