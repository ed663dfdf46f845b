#include "regulation/RegulationSettings.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "settings/SettingsModel.h"

namespace maischtakt {
namespace {

constexpr std::array<Setting, 4> kBandBounds{Setting::PulseTemperatureStage1, Setting::PulseTemperatureStage2,
                                             Setting::PulseTemperatureStage3, Setting::PulseTemperatureStage4};
constexpr std::array<Setting, 5> kBandOn{Setting::PulseOnStage1, Setting::PulseOnStage2, Setting::PulseOnStage3,
                                         Setting::PulseOnStage4, Setting::PulseOnStage5};
constexpr std::array<Setting, 5> kBandOff{Setting::PulseOffStage1, Setting::PulseOffStage2, Setting::PulseOffStage3,
                                          Setting::PulseOffStage4, Setting::PulseOffStage5};
constexpr int kTopBandBound = 100;
constexpr int kBands = 5;
constexpr std::size_t kPidController = 1; // entry "PID-Kontroller" of Regulator

std::size_t BandIndex(int band) { return static_cast<std::size_t>(std::clamp(band, 1, kBands) - 1); }

} // namespace

bool RegulationSettings::Flag(Setting setting) const { return settings_.Checked(setting); }

long double RegulationSettings::Decimal(Setting setting) const { return settings_.Number(setting); }

int RegulationSettings::Whole(Setting setting) const { return settings_.RoundedNumber(setting); }

bool RegulationSettings::HysteresisOn() const { return Flag(Setting::UseHysteresis); }
long double RegulationSettings::HeaterHysteresis() const { return Decimal(Setting::HeaterHysteresis); }
long double RegulationSettings::PulseZone() const { return Decimal(Setting::PulseZone); }
bool RegulationSettings::PulsedHeating() const { return Flag(Setting::PulsedHeating); }

int RegulationSettings::BandBound(int band) const {
    const std::size_t index = BandIndex(band);
    return index < kBandBounds.size() ? Whole(kBandBounds[index]) : kTopBandBound;
}

int RegulationSettings::BandOnSeconds(int band) const { return Whole(kBandOn[BandIndex(band)]); }
int RegulationSettings::BandOffSeconds(int band) const { return Whole(kBandOff[BandIndex(band)]); }
bool RegulationSettings::GradientLimitOn() const { return Flag(Setting::GradientLimitedHeating); }
long double RegulationSettings::MaxGradient() const { return Decimal(Setting::MaxGradient); }
bool RegulationSettings::BoilContinuously() const { return Flag(Setting::BoilContinuously); }
int RegulationSettings::BoilTemperature() const { return Whole(Setting::BoilTemperature); }

bool RegulationSettings::PidRegulator() const { return settings_.Selection(Setting::Regulator) == kPidController; }
long double RegulationSettings::Kp() const { return Decimal(Setting::PidKp); }
long double RegulationSettings::Ki() const { return Decimal(Setting::PidKi); }
long double RegulationSettings::Kd() const { return Decimal(Setting::PidKd); }
long double RegulationSettings::DeadBand() const { return Decimal(Setting::PidDeadBand); }

int RegulationSettings::PeriodSeconds() const {
    return std::clamp(Whole(Setting::PidPeriod), kMinPeriodSeconds, kMaxPeriodSeconds);
}

bool RegulationSettings::StirrerPulsedWithHeater() const { return Flag(Setting::StirrerPulsedWithHeater); }
bool RegulationSettings::StirrerOnWithHeater() const { return Flag(Setting::StirrerOnWithHeater); }
bool RegulationSettings::StirrerOnWhileHeatingUp() const { return Flag(Setting::StirrerOnWhileHeatingUp); }

long double RegulationSettings::CoolingHysteresis() const { return Decimal(Setting::CoolingHysteresis); }

bool RegulationSettings::SuperviseHeater() const { return Flag(Setting::SuperviseHeater); }
long double RegulationSettings::OvershootLimit() const { return Decimal(Setting::OvershootLimit); }
long double RegulationSettings::UndershootLimit() const { return Decimal(Setting::UndershootLimit); }
bool RegulationSettings::HendiBreak() const { return Flag(Setting::HendiBreak); }

std::uint64_t RegulationSettings::Revision() const { return settings_.Revision(); }

} // namespace maischtakt
