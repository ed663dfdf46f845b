#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "regulation/HeaterMode.h"
#include "settings/SettingsModel.h"

namespace maischtakt {

// The settings the regulation works with. A value that does not parse (an
// emptied list, a free-text field holding no number) counts as the setting's
// initial value; a whole-number setting holding a decimal is rounded, a half
// to the even neighbour. Nothing here throws for a bad value.
//
// The 100 ms tick asks for dozens of them, so they are taken from the model
// all at once whenever its revision has moved and read from that copy
// otherwise: a change takes effect on the very next read, as if every read
// went to the model.
class RegulationSettings {
public:
    static constexpr int kMinPeriodSeconds = 10;
    static constexpr int kMaxPeriodSeconds = 60;

    // All of them as they are now, for a reader that takes several at once.
    struct Values {
        // Heater; the hysteresis switch also holds for cooling.
        bool hysteresisOn = false;
        long double heaterHysteresis = 0; // K
        long double pulseZone = 0;        // K below the switch-off threshold
        bool pulsedHeating = false;
        std::array<int, kPulseBands> bandBounds{};     // upper bound of each band in whole °C, the last 100
        std::array<int, kPulseBands> bandOnSeconds{};  // whole seconds
        std::array<int, kPulseBands> bandOffSeconds{}; // whole seconds
        bool gradientLimitOn = false;                  // GradientLimitedHeating
        long double maxGradient = 0;                   // K per 59.5 s
        bool boilContinuously = false;
        int boilTemperature = 0; // whole °C
        // PID
        bool pidRegulator = false; // the regulator chosen is "PID-Kontroller"
        long double kp = 0;
        long double ki = 0;
        long double kd = 0;
        long double deadBand = 0; // K
        // Whole seconds, limited to 10..60: a period of 0 would divide by
        // zero and stop the loop position.
        int periodSeconds = kMinPeriodSeconds;
        // Stirrer coupling to the heater; at most one of the three is on.
        bool stirrerPulsedWithHeater = false;
        bool stirrerOnWithHeater = false;
        bool stirrerOnWhileHeatingUp = false;
        // Cooling
        long double coolingHysteresis = 0; // K
        // Supervision
        bool superviseHeater = false;
        long double overshootLimit = 0;  // K
        long double undershootLimit = 0; // K
        bool hendiBreak = false;
    };

    explicit RegulationSettings(const SettingsModel& settings) : settings_(settings) { Read(); }

    const Values& Current() const {
        if (readRevision_ != settings_.Revision()) [[unlikely]] {
            Read();
        }
        return values_;
    }

    // Single values, for readers that take one now and then.
    bool HysteresisOn() const { return Current().hysteresisOn; }
    long double HeaterHysteresis() const { return Current().heaterHysteresis; }
    long double PulseZone() const { return Current().pulseZone; }
    bool PulsedHeating() const { return Current().pulsedHeating; }
    // Pulse band 1..5; a band outside counts as the nearest one.
    int BandBound(int band) const { return Current().bandBounds[BandIndex(band)]; }
    int BandOnSeconds(int band) const { return Current().bandOnSeconds[BandIndex(band)]; }
    int BandOffSeconds(int band) const { return Current().bandOffSeconds[BandIndex(band)]; }
    bool GradientLimitOn() const { return Current().gradientLimitOn; }
    long double MaxGradient() const { return Current().maxGradient; }
    bool BoilContinuously() const { return Current().boilContinuously; }
    int BoilTemperature() const { return Current().boilTemperature; }
    bool PidRegulator() const { return Current().pidRegulator; }

    // Counts every change of a setting, so that a reader can keep what it
    // worked out from them until the next change.
    std::uint64_t Revision() const { return settings_.Revision(); }

private:
    static std::size_t BandIndex(int band) { return static_cast<std::size_t>(std::clamp(band, 1, kPulseBands) - 1); }
    // Takes every value from the model and notes the revision it holds.
    void Read() const;

    const SettingsModel& settings_;
    // A copy of the model's values, kept up to date by the readers, which
    // are const like the model's own; mutable for that reason only.
    mutable Values values_;
    mutable std::uint64_t readRevision_ = 0;
};

} // namespace maischtakt
