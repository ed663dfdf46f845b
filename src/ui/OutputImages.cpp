/*
 * Chooses a picture for each of the four outputs from the brew's output states and writes it into
 * the window state. Only the heater has a third picture, for boiling without pulses.
 */
#include "ui/OutputImages.h"

#include "core/BrewState.h"
#include "regulation/RegulationSettings.h"
#include "window/WindowState.h"

namespace maischtakt {

bool OutputImages::BoilingContinuously() const {
    // The lower bound counts, the upper does not: with a boil temperature of 98, set temperatures
    // of 98 and 109 qualify, 110 does not.
    return settings_.BoilContinuously() && settings_.BoilTemperature() <= brew_.SetTemperature &&
           brew_.SetTemperature < 110;
}

void OutputImages::ShowOutputImages() {
    // Any value other than zero counts as on.
    const auto on = [&](OutputChannel channel) { return brew_.Outputs[static_cast<std::size_t>(channel)] != 0; };
    const char* heater = "Graphics/Feuer-aus.bmp";
    if (on(OutputChannel::Heater)) {
        heater = BoilingContinuously() ? "Graphics/Feuer-dauerein.bmp" : "Graphics/Feuer-ein.bmp";
    }
    window_[ControlId::HeaterPicture].picture = heater;
    window_[ControlId::StirrerPicture].picture =
        on(OutputChannel::Stirrer) ? "Graphics/Ruehrwerk-ein.bmp" : "Graphics/Ruehrwerk-aus.bmp";
    window_[ControlId::PumpPicture].picture =
        on(OutputChannel::Cooling) ? "Graphics/Kuehlung-ein.bmp" : "Graphics/Kuehlung-aus.bmp";
    window_[ControlId::AlarmPicture].picture =
        on(OutputChannel::Alarm) ? "Graphics/Alarm-ein.bmp" : "Graphics/Alarm-aus.bmp";
}

} // namespace maischtakt
