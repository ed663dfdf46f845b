#pragma once

#include <array>

#include "core/BrewState.h"

namespace maischtakt {

// Which output states go to the relays of the smart plugs and Tasmota
// devices on this send tick. A relay that missed a command gets it again:
// a new state is sent on the tick it first shows, 2 and 7 ticks later, and
// then every 6 ticks for as long as it lasts.
class OutputDispatch {
public:
    explicit OutputDispatch(const BrewState& brew) : brew_(brew) {}

    void UpdateSendFlags();
    // The next send tick sends every output's state, due or not: at closing
    // a relay that missed an earlier off gets one more.
    void SendEveryStateNext() { sendEvery_ = true; }
    bool SendNow(OutputChannel channel) const { return sendNow_[Index(channel)]; }

private:
    static std::size_t Index(OutputChannel channel) { return static_cast<std::size_t>(channel); }

    const BrewState& brew_;
    std::array<int, 4> previousSentState_{};
    // Send ticks since the state changed, wrapping from 8 back to 3.
    std::array<int, 4> repeatCounter_{};
    std::array<bool, 4> sendNow_{};
    bool sendEvery_ = false;
};

} // namespace maischtakt
