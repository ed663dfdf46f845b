/*
 * Compares the actual temperature with a threshold that depends on the demand already standing;
 * DriveCooling turns the result into the output.
 */
#include "regulation/CoolingControl.h"

#include "core/BrewState.h"
#include "text/NumberText.h"
#include "regulation/RegulationSettings.h"

namespace maischtakt {

void CoolingControl::DecideCooling() {
    const long double set = brew_.SetTemperature;
    const RegulationSettings::Values& settings = settings_.Current();
    // With target 60 and hysteresis 2, cooling starts above 62, then lasts until 60.
    const long double threshold = settings.hysteresisOn && !demand_ ? set + settings.coolingHysteresis : set;
    demand_ = DecimalGreater(brew_.ActualTemperature, threshold);
}

} // namespace maischtakt
