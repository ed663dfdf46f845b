/*
 * Keeps the actual-temperature panel in step with the thermometer, which is fed either by the
 * device or by the simulation slider. The button and the slider both end in FollowSlider, which
 * hands the thermometer a simulated value or none and then refreshes the panel through
 * UpdateActualTemperature.
 */
#include "ui/TemperatureDisplay.h"

#include "core/BrewState.h"
#include "text/NumberText.h"
#include "core/RestTable.h"
#include "core/Thermometer.h"
#include "window/WindowState.h"

namespace maischtakt {

namespace {

constexpr const char* kNoTemperature = "-- °C";

} // namespace

void TemperatureDisplay::Initialise() {
    window_[ControlId::SimulationButton].text = "Simulation";
    window_[ControlId::ActualTemperatureLabel].text = "IST";
    ControlState& slider = window_[ControlId::SimulationSlider];
    slider.visible = false;
    slider.minimum = 0;
    slider.maximum = 1100; // tenths of a degree
    ControlState& arrows = window_[ControlId::SetTemperatureArrows];
    arrows.visible = false;
    arrows.minimum = 1;
    arrows.maximum = 110;
    window_[ControlId::SetTemperaturePanel].text = kNoTemperature;
    window_[ControlId::ActualTemperaturePanel].text = kNoTemperature;
    // Runs after the panel text is set, because it writes only when the reading differs from
    // shownTemperature_; with no reading yet, the "-- °C" from above stays.
    UpdateActualTemperature();
}

void TemperatureDisplay::UpdateActualTemperature() {
    thermometer_.Recorrect();
    const std::optional<long double>& actual = thermometer_.Actual();
    // An empty reading equals only another empty one, so both gaining and losing a reading update
    // the panel.
    if (shownTemperature_ != actual) {
        shownTemperature_ = actual;
        window_[ControlId::ActualTemperaturePanel].text =
            actual ? FormatFixed(static_cast<double>(*actual), 1) + " °C" : kNoTemperature;
    }
}

void TemperatureDisplay::FollowSlider() {
    if (brew_.SimulationMode) {
        // The slider counts tenths, so position 655 becomes 65.5. The cast comes before the
        // division, which would otherwise drop the tenth.
        thermometer_.Simulate(static_cast<long double>(window_[ControlId::SimulationSlider].position) / 10);
    } else {
        thermometer_.Simulate(std::nullopt);
    }
    UpdateActualTemperature();
}

void TemperatureDisplay::OnSimulationClicked() {
    // The flag is switched first, as everything below depends on it. The button names the mode
    // that the next click leads to, the label the current one.
    brew_.SimulationMode = !brew_.SimulationMode;
    window_[ControlId::SimulationButton].text = brew_.SimulationMode ? "Messung" : "Simulation";
    window_[ControlId::ActualTemperatureLabel].text = brew_.SimulationMode ? "SIMULATION" : "IST";
    window_[ControlId::SimulationSlider].visible = brew_.SimulationMode;
    FollowSlider();
}

void TemperatureDisplay::OnSimulationSliderMoved(int position) {
    window_[ControlId::SimulationSlider].position = position;
    FollowSlider();
}

void TemperatureDisplay::OnSetTemperatureArrow(int position) {
    window_[ControlId::SetTemperatureArrows].position = position;
    // With 5 rows, rests 1 to 4 are written. Outside that range only the arrows' position changes.
    if (brew_.CurrentRest >= 1 && brew_.CurrentRest < table_.RowCount()) {
        table_.SetCell(brew_.CurrentRest, RestTable::Temperature, std::to_string(position));
    }
}

} // namespace maischtakt
