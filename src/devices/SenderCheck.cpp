/*
 * Turns the configured address into a scope once, then measures each sender against it. Both
 * addresses go through the same strict parser, so numbers are compared and not spellings.
 */
#include "devices/SenderCheck.h"

namespace maischtakt {

std::optional<SenderCheck::Address> SenderCheck::ParseIpv4(std::string_view text) {
    Address address{};
    std::size_t at = 0;
    for (std::size_t part = 0; part < address.size(); ++part) {
        if (part > 0) {
            if (at >= text.size() || text[at] != '.') {
                return std::nullopt;
            }
            ++at;
        }
        unsigned value = 0;
        std::size_t digits = 0;
        // At most three digits are taken, so value stays below 1000. In "1234.0.0.1" the 4 is left
        // over and fails the test for the dot.
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 3) {
            value = value * 10 + static_cast<unsigned>(text[at] - '0');
            ++at;
            ++digits;
        }
        if (digits == 0 || value > 255) {
            return std::nullopt;
        }
        address[part] = static_cast<std::uint8_t>(value);
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    return address;
}

void SenderCheck::Configure(std::string_view deviceAddress) {
    const std::optional<Address> device = ParseIpv4(deviceAddress);
    if (!device) {
        // device_ keeps its former value, which Accepts does not look at in this scope.
        scope_ = Scope::Nobody;
        return;
    }
    device_ = *device;
    // Has to come before the subnet test, since this address ends in 255 too.
    if (device_ == Address{255, 255, 255, 255}) {
        scope_ = Scope::Anyone;
    } else if (device_[3] == 255) {
        scope_ = Scope::Subnet;
    } else {
        scope_ = Scope::Exact;
    }
}

bool SenderCheck::Accepts(std::string_view senderIp) const {
    if (scope_ == Scope::Nobody) {
        return false;
    }
    const std::optional<Address> sender = ParseIpv4(senderIp);
    if (!sender) {
        return false;
    }
    switch (scope_) {
    case Scope::Anyone: return true;
    case Scope::Subnet: return (*sender)[0] == device_[0] && (*sender)[1] == device_[1] && (*sender)[2] == device_[2];
    case Scope::Exact: return *sender == device_;
    case Scope::Nobody: break;
    }
    return false;
}

bool SenderCheck::FirstFromForeignSender(const std::string& senderIp) {
    // The limit is tested before the lookup, so a full set answers false for known and new senders
    // alike.
    if (foreignSenders_.size() >= kRememberedSenders) {
        return false;
    }
    return foreignSenders_.insert(senderIp).second;
}

} // namespace maischtakt
