#pragma once

#include <optional>

namespace maischtakt {

// How the heater drive turns a heat demand into the heater output.
enum class HeaterMode {
    Off,        // held off although heat is wanted: the temperature rises too fast
    PulseBand1, // pulsing with the on- and off-times of its band
    PulseBand2,
    PulseBand3,
    PulseBand4,
    PulseBand5,
    Continuous, // on without a break
    Pid,        // switched by the PID regulator
};

constexpr int kPulseBands = 5;

// The mode that pulses in band 1..5.
constexpr HeaterMode PulseBandMode(int band) {
    return static_cast<HeaterMode>(static_cast<int>(HeaterMode::PulseBand1) + band - 1);
}

// The band 1..5 that a mode pulses in; none for the modes that do not pulse.
constexpr std::optional<int> PulseBandOf(HeaterMode mode) {
    const int band = static_cast<int>(mode) - static_cast<int>(HeaterMode::PulseBand1) + 1;
    if (band < 1 || band > kPulseBands) {
        return std::nullopt;
    }
    return band;
}

} // namespace maischtakt
