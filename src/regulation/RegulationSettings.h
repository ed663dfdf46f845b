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
    explicit RegulationSettings(const SettingsModel& settings) : settings_(settings) { Read(); }

    // Heater
    bool HysteresisOn() const { return Current().hysteresisOn; }                // also for cooling
    long double HeaterHysteresis() const { return Current().heaterHysteresis; } // K
    long double PulseZone() const { return Current().pulseZone; }               // K below the switch-off threshold
    bool PulsedHeating() const { return Current().pulsedHeating; }
    // Upper bound of pulse band 1..5 in whole °C; band 5 ends at 100.
    int BandBound(int band) const { return Current().bandBounds[BandIndex(band)]; }
    // On- and off-time of pulse band 1..5 in whole seconds.
    int BandOnSeconds(int band) const { return Current().bandOnSeconds[BandIndex(band)]; }
    int BandOffSeconds(int band) const { return Current().bandOffSeconds[BandIndex(band)]; }
    bool GradientLimitOn() const { return Current().gradientLimitOn; } // GradientLimitedHeating
    long double MaxGradient() const { return Current().maxGradient; }  // K per 59.5 s
    bool BoilContinuously() const { return Current().boilContinuously; }
    int BoilTemperature() const { return Current().boilTemperature; } // whole °C

    // PID
    bool PidRegulator() const { return Current().pidRegulator; } // the regulator chosen is "PID-Kontroller"
    long double Kp() const { return Current().kp; }
    long double Ki() const { return Current().ki; }
    long double Kd() const { return Current().kd; }
    long double DeadBand() const { return Current().deadBand; } // K
    // The PID period in whole seconds, limited to 10..60: a period of 0 would
    // divide by zero and stop the loop position.
    int PeriodSeconds() const { return Current().periodSeconds; }

    // Stirrer coupling to the heater; at most one of the three is on.
    bool StirrerPulsedWithHeater() const { return Current().stirrerPulsedWithHeater; }
    bool StirrerOnWithHeater() const { return Current().stirrerOnWithHeater; }
    bool StirrerOnWhileHeatingUp() const { return Current().stirrerOnWhileHeatingUp; }

    // Cooling
    long double CoolingHysteresis() const { return Current().coolingHysteresis; } // K

    // Supervision
    bool SuperviseHeater() const { return Current().superviseHeater; }
    long double OvershootLimit() const { return Current().overshootLimit; }   // K
    long double UndershootLimit() const { return Current().undershootLimit; } // K
    bool HendiBreak() const { return Current().hendiBreak; }

    // Counts every change of a setting, so that a reader can keep what it
    // worked out from them until the next change.
    std::uint64_t Revision() const { return settings_.Revision(); }

    static constexpr int kMinPeriodSeconds = 10;
    static constexpr int kMaxPeriodSeconds = 60;

private:
    struct Values {
        bool hysteresisOn = false;
        long double heaterHysteresis = 0;
        long double pulseZone = 0;
        bool pulsedHeating = false;
        std::array<int, kPulseBands> bandBounds{};
        std::array<int, kPulseBands> bandOnSeconds{};
        std::array<int, kPulseBands> bandOffSeconds{};
        bool gradientLimitOn = false;
        long double maxGradient = 0;
        bool boilContinuously = false;
        int boilTemperature = 0;
        bool pidRegulator = false;
        long double kp = 0;
        long double ki = 0;
        long double kd = 0;
        long double deadBand = 0;
        int periodSeconds = kMinPeriodSeconds;
        bool stirrerPulsedWithHeater = false;
        bool stirrerOnWithHeater = false;
        bool stirrerOnWhileHeatingUp = false;
        long double coolingHysteresis = 0;
        bool superviseHeater = false;
        long double overshootLimit = 0;
        long double undershootLimit = 0;
        bool hendiBreak = false;
    };

    // Bands outside 1..5 count as the nearest one.
    static std::size_t BandIndex(int band) { return static_cast<std::size_t>(std::clamp(band, 1, kPulseBands) - 1); }
    const Values& Current() const {
        if (readRevision_ != settings_.Revision()) [[unlikely]] {
            Read();
        }
        return values_;
    }
    // Takes every value from the model and notes the revision it holds.
    void Read() const;

    const SettingsModel& settings_;
    // A copy of the model's values, kept up to date by the readers, which
    // are const like the model's own; mutable for that reason only.
    mutable Values values_;
    mutable std::uint64_t readRevision_ = 0;
};

} // namespace maischtakt
