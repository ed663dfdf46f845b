#pragma once

#include <cstdint>

#include "settings/Setting.h"

namespace maischtakt {

class SettingsModel;

// The settings the regulation works with, read from the settings model at
// every call, so a change takes effect on the next tick; the model keeps
// them parsed, so a call parses no text. A value that does not parse (an
// emptied list, a free-text field holding no number) counts as the setting's
// initial value; a whole-number setting holding a decimal is rounded, a half
// to the even neighbour. Nothing here throws for a bad value.
class RegulationSettings {
public:
    explicit RegulationSettings(const SettingsModel& settings) : settings_(settings) {}

    // Heater
    bool HysteresisOn() const;            // also for cooling
    long double HeaterHysteresis() const; // K
    long double PulseZone() const;        // K below the switch-off threshold
    bool PulsedHeating() const;
    // Upper bound of pulse band 1..5 in whole °C; band 5 ends at 100.
    int BandBound(int band) const;
    // On- and off-time of pulse band 1..5 in whole seconds.
    int BandOnSeconds(int band) const;
    int BandOffSeconds(int band) const;
    bool GradientLimitOn() const;    // GradientLimitedHeating
    long double MaxGradient() const; // K per 59.5 s
    bool BoilContinuously() const;
    int BoilTemperature() const; // whole °C

    // PID
    bool PidRegulator() const; // the regulator chosen is "PID-Kontroller"
    long double Kp() const;
    long double Ki() const;
    long double Kd() const;
    long double DeadBand() const; // K
    // The PID period in whole seconds, limited to 10..60: a period of 0 would
    // divide by zero and stop the loop position.
    int PeriodSeconds() const;

    // Stirrer coupling to the heater; at most one of the three is on.
    bool StirrerPulsedWithHeater() const;
    bool StirrerOnWithHeater() const;
    bool StirrerOnWhileHeatingUp() const;

    // Cooling
    long double CoolingHysteresis() const; // K

    // Supervision
    bool SuperviseHeater() const;
    long double OvershootLimit() const;  // K
    long double UndershootLimit() const; // K
    bool HendiBreak() const;

    // Counts every change of a setting, so that a reader can keep what it
    // worked out from them until the next change.
    std::uint64_t Revision() const;

    static constexpr int kMinPeriodSeconds = 10;
    static constexpr int kMaxPeriodSeconds = 60;

private:
    bool Flag(Setting setting) const;
    long double Decimal(Setting setting) const;
    int Whole(Setting setting) const;

    const SettingsModel& settings_;
};

} // namespace maischtakt
