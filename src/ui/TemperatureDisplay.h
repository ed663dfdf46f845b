#pragma once

#include <optional>

namespace maischtakt {

struct BrewState;
class WindowState;
class RestTable;
class Thermometer;

// The temperature panel with its simulation slider, and the arrows that
// change the current rest's temperature while a process runs.
class TemperatureDisplay {
public:
    TemperatureDisplay(BrewState& brew, WindowState& window, RestTable& table, Thermometer& thermometer)
        : brew_(brew), window_(window), table_(table), thermometer_(thermometer) {}

    void Initialise();
    // ActualTemperaturePanel shows the corrected device reading, or the slider in
    // simulation mode; "-- °C" before the first reading. A changed
    // correction takes effect here, once a second.
    void UpdateActualTemperature();
    // SimulationButton: switches between measurement and simulation.
    void OnSimulationClicked();
    void OnSimulationSliderMoved(int position);
    void OnSetTemperatureArrow(int position);

private:
    // Simulation on takes the slider's temperature at once, off the
    // device's last reading.
    void FollowSlider();

    BrewState& brew_;
    WindowState& window_;
    RestTable& table_;
    Thermometer& thermometer_;
    // The temperature ActualTemperaturePanel shows, so an unchanged reading is not formatted
    // again; empty while it shows "-- °C".
    std::optional<long double> shownTemperature_;
};

} // namespace maischtakt
