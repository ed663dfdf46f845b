#pragma once

#include <optional>

namespace maischtakt {

struct BrewState;
class WindowState;
class RestTable;

// The temperature panel with its simulation slider, and the arrows that
// change the current rest's temperature while a process runs.
class TemperatureDisplay {
public:
    TemperatureDisplay(BrewState& brew, WindowState& window, RestTable& table)
        : brew_(brew), window_(window), table_(table) {}

    void Initialise();
    // The corrected device reading, or the slider in simulation mode.
    void UpdateActualTemperature();
    // Button13: switches between measurement and simulation.
    void Button13Click();
    void ScrollBar2Change(int position);
    void UpDown2Click(int position);

private:
    BrewState& brew_;
    WindowState& window_;
    RestTable& table_;
    // The temperature Panel1 shows, so an unchanged reading is not formatted again.
    std::optional<long double> shownTemperature_;
};

} // namespace maischtakt
