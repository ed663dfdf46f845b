/*
 * Copies the regulation's settings from the model into one set of values in a single pass. The
 * constructor makes the first copy, and Current() makes a new one once the model's revision
 * differs from the one noted here. The pulse bands' settings are listed by position, so that loops
 * can fill the band arrays.
 */
#include "regulation/RegulationSettings.h"

#include <algorithm>

namespace maischtakt {
namespace {

// Index 0 stands for band 1, as in BandIndex(), so the three lists must keep the same order. The
// top band has no bound setting, hence four entries here against five below.
constexpr std::array<Setting, 4> kBandBounds{Setting::PulseTemperatureStage1, Setting::PulseTemperatureStage2,
                                             Setting::PulseTemperatureStage3, Setting::PulseTemperatureStage4};
constexpr std::array<Setting, 5> kBandOn{Setting::PulseOnStage1, Setting::PulseOnStage2, Setting::PulseOnStage3,
                                         Setting::PulseOnStage4, Setting::PulseOnStage5};
constexpr std::array<Setting, 5> kBandOff{Setting::PulseOffStage1, Setting::PulseOffStage2, Setting::PulseOffStage3,
                                          Setting::PulseOffStage4, Setting::PulseOffStage5};
constexpr int kTopBandBound = 100;
// Compared with the selection's index, so it must follow the entry if the list is reordered.
constexpr std::size_t kPidController = 1; // entry "PID-Kontroller" of Regulator

} // namespace

void RegulationSettings::Read() const {
    const SettingsModel& m = settings_;
    Values& v = values_;
    v.hysteresisOn = m.Checked(Setting::UseHysteresis);
    v.heaterHysteresis = m.Number(Setting::HeaterHysteresis);
    v.pulseZone = m.Number(Setting::PulseZone);
    v.pulsedHeating = m.Checked(Setting::PulsedHeating);
    for (std::size_t b = 0; b < kBandBounds.size(); ++b) {
        v.bandBounds[b] = m.RoundedNumber(kBandBounds[b]);
    }
    // The loop above leaves this last slot out.
    v.bandBounds[kPulseBands - 1] = kTopBandBound;
    for (std::size_t b = 0; b < kBandOn.size(); ++b) {
        v.bandOnSeconds[b] = m.RoundedNumber(kBandOn[b]);
        v.bandOffSeconds[b] = m.RoundedNumber(kBandOff[b]);
    }
    v.gradientLimitOn = m.Checked(Setting::GradientLimitedHeating);
    v.maxGradient = m.Number(Setting::MaxGradient);
    v.boilContinuously = m.Checked(Setting::BoilContinuously);
    v.boilTemperature = m.RoundedNumber(Setting::BoilTemperature);

    v.pidRegulator = m.Selection(Setting::Regulator) == kPidController;
    v.kp = m.Number(Setting::PidKp);
    v.ki = m.Number(Setting::PidKi);
    v.kd = m.Number(Setting::PidKd);
    v.deadBand = m.Number(Setting::PidDeadBand);
    // Both limits are allowed values: 5 becomes 10 and 75 becomes 60.
    v.periodSeconds = std::clamp(m.RoundedNumber(Setting::PidPeriod), kMinPeriodSeconds, kMaxPeriodSeconds);

    v.stirrerPulsedWithHeater = m.Checked(Setting::StirrerPulsedWithHeater);
    v.stirrerOnWithHeater = m.Checked(Setting::StirrerOnWithHeater);
    v.stirrerOnWhileHeatingUp = m.Checked(Setting::StirrerOnWhileHeatingUp);

    v.coolingHysteresis = m.Number(Setting::CoolingHysteresis);

    v.superviseHeater = m.Checked(Setting::SuperviseHeater);
    v.overshootLimit = m.Number(Setting::OvershootLimit);
    v.undershootLimit = m.Number(Setting::UndershootLimit);
    v.hendiBreak = m.Checked(Setting::HendiBreak);
    // The noted revision lets Current() return the copy without reading the model again until the
    // next change.
    readRevision_ = m.Revision();
}

} // namespace maischtakt
