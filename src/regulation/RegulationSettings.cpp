#include "regulation/RegulationSettings.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "core/NumberText.h"
#include "settings/SettingDefs.h"
#include "settings/SettingsModel.h"

namespace maischtakt {
namespace {

constexpr std::array<std::string_view, 4> kBandBounds{"Edit83", "Edit84", "Edit85", "Edit86"};
constexpr std::array<std::string_view, 5> kBandOn{"ComboBox14", "ComboBox17", "ComboBox19",
                                                  "ComboBox21", "ComboBox24"};
constexpr std::array<std::string_view, 5> kBandOff{"ComboBox15", "ComboBox18", "ComboBox20",
                                                   "ComboBox22", "ComboBox23"};
constexpr int kTopBandBound = 100;
constexpr int kBands = 5;
// Whole numbers far beyond any temperature or time all act alike; limiting
// them keeps the conversion to int defined.
constexpr double kWholeLimit = 1e6;

std::optional<int> WholeFromText(std::string_view text) {
    const auto value = ParseDecimal(text);
    if (!value) {
        return std::nullopt;
    }
    return static_cast<int>(RoundToInteger(std::clamp(*value, -kWholeLimit, kWholeLimit)));
}

std::size_t BandIndex(int band) {
    return static_cast<std::size_t>(std::clamp(band, 1, kBands) - 1);
}

} // namespace

bool RegulationSettings::Flag(std::string_view control) const { return settings_.Checked(control); }

long double RegulationSettings::Decimal(std::string_view control) const {
    auto value = ParseExtendedDecimal(settings_.Value(control));
    if (!value) {
        value = ParseExtendedDecimal(SettingDefs::ByControl(control).initial);
    }
    return value.value_or(0.0L);
}

int RegulationSettings::Whole(std::string_view control) const {
    auto value = WholeFromText(settings_.Value(control));
    if (!value) {
        value = WholeFromText(SettingDefs::ByControl(control).initial);
    }
    return value.value_or(0);
}

bool RegulationSettings::HysteresisOn() const { return Flag("CheckBox37"); }
long double RegulationSettings::HeaterHysteresis() const { return Decimal("ComboBox26"); }
long double RegulationSettings::PulseZone() const { return Decimal("ComboBox13"); }
bool RegulationSettings::PulsedHeating() const { return Flag("CheckBox34"); }

int RegulationSettings::BandBound(int band) const {
    const std::size_t index = BandIndex(band);
    return index < kBandBounds.size() ? Whole(kBandBounds[index]) : kTopBandBound;
}

int RegulationSettings::BandOnSeconds(int band) const { return Whole(kBandOn[BandIndex(band)]); }
int RegulationSettings::BandOffSeconds(int band) const { return Whole(kBandOff[BandIndex(band)]); }
bool RegulationSettings::GradientLimitOn() const { return Flag("CheckBox36"); }
long double RegulationSettings::MaxGradient() const { return Decimal("ComboBox25"); }
bool RegulationSettings::BoilContinuously() const { return Flag("CheckBox7"); }
int RegulationSettings::BoilTemperature() const { return Whole("ComboBox38"); }

bool RegulationSettings::PidRegulator() const { return settings_.Value("ComboBox2") == "PID-Kontroller"; }
long double RegulationSettings::Kp() const { return Decimal("Edit18"); }
long double RegulationSettings::Ki() const { return Decimal("Edit20"); }
long double RegulationSettings::Kd() const { return Decimal("Edit31"); }
long double RegulationSettings::DeadBand() const { return Decimal("ComboBox10"); }

int RegulationSettings::PeriodSeconds() const {
    return std::clamp(Whole("Edit32"), kMinPeriodSeconds, kMaxPeriodSeconds);
}

bool RegulationSettings::StirrerPulsedWithHeater() const { return Flag("CheckBox42"); }
bool RegulationSettings::StirrerOnWithHeater() const { return Flag("CheckBox45"); }
bool RegulationSettings::StirrerOnWhileHeatingUp() const { return Flag("CheckBox43"); }

long double RegulationSettings::CoolingHysteresis() const { return Decimal("ComboBox29"); }

bool RegulationSettings::SuperviseHeater() const { return Flag("CheckBox41"); }
long double RegulationSettings::OvershootLimit() const { return Decimal("ComboBox55"); }
long double RegulationSettings::UndershootLimit() const { return Decimal("ComboBox56"); }
bool RegulationSettings::HendiBreak() const { return Flag("CheckBox6"); }

} // namespace maischtakt
