#include "regulation/RegulationSettings.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "settings/SettingsModel.h"

namespace maischtakt {
namespace {

constexpr std::array<Setting, 4> kBandBounds{Setting::Edit83, Setting::Edit84, Setting::Edit85, Setting::Edit86};
constexpr std::array<Setting, 5> kBandOn{Setting::ComboBox14, Setting::ComboBox17, Setting::ComboBox19,
                                         Setting::ComboBox21, Setting::ComboBox24};
constexpr std::array<Setting, 5> kBandOff{Setting::ComboBox15, Setting::ComboBox18, Setting::ComboBox20,
                                          Setting::ComboBox22, Setting::ComboBox23};
constexpr int kTopBandBound = 100;
constexpr int kBands = 5;
constexpr std::size_t kPidController = 1; // entry "PID-Kontroller" of ComboBox2

std::size_t BandIndex(int band) { return static_cast<std::size_t>(std::clamp(band, 1, kBands) - 1); }

} // namespace

bool RegulationSettings::Flag(Setting setting) const { return settings_.Checked(setting); }

long double RegulationSettings::Decimal(Setting setting) const { return settings_.Number(setting); }

int RegulationSettings::Whole(Setting setting) const { return settings_.RoundedNumber(setting); }

bool RegulationSettings::HysteresisOn() const { return Flag(Setting::CheckBox37); }
long double RegulationSettings::HeaterHysteresis() const { return Decimal(Setting::ComboBox26); }
long double RegulationSettings::PulseZone() const { return Decimal(Setting::ComboBox13); }
bool RegulationSettings::PulsedHeating() const { return Flag(Setting::CheckBox34); }

int RegulationSettings::BandBound(int band) const {
    const std::size_t index = BandIndex(band);
    return index < kBandBounds.size() ? Whole(kBandBounds[index]) : kTopBandBound;
}

int RegulationSettings::BandOnSeconds(int band) const { return Whole(kBandOn[BandIndex(band)]); }
int RegulationSettings::BandOffSeconds(int band) const { return Whole(kBandOff[BandIndex(band)]); }
bool RegulationSettings::GradientLimitOn() const { return Flag(Setting::CheckBox36); }
long double RegulationSettings::MaxGradient() const { return Decimal(Setting::ComboBox25); }
bool RegulationSettings::BoilContinuously() const { return Flag(Setting::CheckBox7); }
int RegulationSettings::BoilTemperature() const { return Whole(Setting::ComboBox38); }

bool RegulationSettings::PidRegulator() const { return settings_.Selection(Setting::ComboBox2) == kPidController; }
long double RegulationSettings::Kp() const { return Decimal(Setting::Edit18); }
long double RegulationSettings::Ki() const { return Decimal(Setting::Edit20); }
long double RegulationSettings::Kd() const { return Decimal(Setting::Edit31); }
long double RegulationSettings::DeadBand() const { return Decimal(Setting::ComboBox10); }

int RegulationSettings::PeriodSeconds() const {
    return std::clamp(Whole(Setting::Edit32), kMinPeriodSeconds, kMaxPeriodSeconds);
}

bool RegulationSettings::StirrerPulsedWithHeater() const { return Flag(Setting::CheckBox42); }
bool RegulationSettings::StirrerOnWithHeater() const { return Flag(Setting::CheckBox45); }
bool RegulationSettings::StirrerOnWhileHeatingUp() const { return Flag(Setting::CheckBox43); }

long double RegulationSettings::CoolingHysteresis() const { return Decimal(Setting::ComboBox29); }

bool RegulationSettings::SuperviseHeater() const { return Flag(Setting::CheckBox41); }
long double RegulationSettings::OvershootLimit() const { return Decimal(Setting::ComboBox55); }
long double RegulationSettings::UndershootLimit() const { return Decimal(Setting::ComboBox56); }
bool RegulationSettings::HendiBreak() const { return Flag(Setting::CheckBox6); }

std::uint64_t RegulationSettings::Revision() const { return settings_.Revision(); }

} // namespace maischtakt
