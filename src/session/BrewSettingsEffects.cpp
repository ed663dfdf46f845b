/*
 * Carries changed settings over into the brew state: the stirrer delays as tick counts, the
 * temperature corrections as checked numbers. A delay choice that can't be used falls back to
 * zero, while a bad correction is reset in the settings and the brew alike and reported to the
 * brewer.
 */
#include "session/BrewSettingsEffects.h"

#include <array>

#include "core/BrewState.h"
#include "platform/Dialogs.h"
#include "settings/SettingsModel.h"
#include "text/NumberText.h"

namespace maischtakt {

namespace {

// The delay entries "0 Sekunden" .. "5 Minuten" in 100 ms ticks.
int DelayTicks(std::optional<std::size_t> entry) {
    // Entry 3, for example, gives 300 ticks of 100 ms, which is 30 s.
    constexpr std::array<int, 7> ticks = {0, 50, 100, 300, 600, 1200, 3000};
    // No selection, or an index of 7 or more, means no delay.
    return entry && *entry < ticks.size() ? ticks[*entry] : 0;
}

} // namespace

void BrewSettingsEffects::RecomputeStirrerOnDelay() {
    brew_.StirrerOnDelay = DelayTicks(settings_.Selection(Setting::StirrerOnDelay));
}

void BrewSettingsEffects::RecomputeStirrerOffDelay() {
    brew_.StirrerOffDelay = DelayTicks(settings_.Selection(Setting::StirrerOffDelay));
}

bool BrewSettingsEffects::TakeCorrection(Setting setting, long double minimum, long double maximum, long double& value,
                                         const char* resetText, long double resetValue) {
    const auto number = ParseExtendedDecimal(settings_.Value(setting));
    // Both limits are themselves allowed: an offset of 5.0 is taken, 5.1 is reset. Text that
    // doesn't parse takes the same way out.
    if (number && *number >= minimum && *number <= maximum) {
        value = *number;
        return true;
    }
    // The text and the value are reset together, before the notice, so the settings and the brew
    // don't disagree while it is open. Callers must pass a resetText that stands for resetValue.
    settings_.SetValue(setting, resetText);
    value = resetValue;
    dialogs_.ShowNotice("Unerlaubte Eingabe!");
    return false;
}

void BrewSettingsEffects::OnTemperatureOffsetLeft() {
    TakeCorrection(Setting::TemperatureOffset, -5.0L, 5.0L, brew_.TemperatureOffset, "0.0", 0);
}

void BrewSettingsEffects::OnTemperatureFactorLeft() {
    TakeCorrection(Setting::TemperatureFactor, 0.5L, 2.0L, brew_.TemperatureFactor, "1.0", 1);
}

void BrewSettingsEffects::RunChangeHandler(Setting setting) {
    if (setting == Setting::StirrerOnDelay) {
        RecomputeStirrerOnDelay();
    } else if (setting == Setting::StirrerOffDelay) {
        RecomputeStirrerOffDelay();
    }
}

} // namespace maischtakt
