#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace maischtakt {

class RegulationSettings;

// The heater settings that shape the last kelvins before a set temperature,
// as the end-of-brew estimate needs them: read again only when a setting has
// changed, since the estimate asks for them dozens of times a tick.
class ApproachSettings {
public:
    // TemperatureGradient spans 119 samples of 500 ms.
    static constexpr double kGradientMinutes = 59.5 / 60.0;

    explicit ApproachSettings(const RegulationSettings& settings) : settings_(settings) {}

    void Refresh();

    // The kelvins below a set temperature in which heating slows down: the
    // pulsing band, where the gradient limit acts too; 0 with the PID
    // regulator or with neither pulses nor limit.
    double Zone() const { return zoneK_; }
    // How far below a set temperature the heater, once off, stays off: the
    // switching hysteresis in K; 0 without it or with the PID regulator,
    // which heats at once below the set temperature.
    double Hysteresis() const { return hysteresisK_; }
    bool GradientLimitOn() const { return gradientLimitOn_; }
    // The gradient limit in K/min.
    double GradientLimit() const { return gradientLimit_; }
    // The heater's share of the time in the pulse band of a temperature in °C.
    double PulseDuty(double atC) const;
    // Counts up whenever the settings were read again.
    std::uint64_t Revision() const { return revision_; }

private:
    static constexpr std::size_t kBands = 5;

    void Read();

    const RegulationSettings& settings_;
    std::optional<std::uint64_t> readRevision_;
    std::uint64_t revision_ = 0;
    double zoneK_ = 0;
    double hysteresisK_ = 0;
    bool gradientLimitOn_ = false;
    double gradientLimit_ = 0;
    bool pulsed_ = false;
    std::array<int, kBands - 1> bandBounds_{}; // upper bounds of bands 1..4, °C
    std::array<double, kBands> duties_{};
};

} // namespace maischtakt
