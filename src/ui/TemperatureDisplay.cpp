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
    window_[ControlId::Button13].text = "Simulation";
    window_[ControlId::Label63].text = "IST";
    ControlState& slider = window_[ControlId::ScrollBar2];
    slider.visible = false;
    slider.minimum = 0;
    slider.maximum = 1100; // tenths of a degree
    ControlState& arrows = window_[ControlId::UpDown2];
    arrows.visible = false;
    arrows.minimum = 1;
    arrows.maximum = 110;
    window_[ControlId::Panel4].text = kNoTemperature;
    window_[ControlId::Panel1].text = kNoTemperature;
    UpdateActualTemperature();
}

void TemperatureDisplay::UpdateActualTemperature() {
    thermometer_.Recorrect();
    const std::optional<long double>& actual = thermometer_.Actual();
    if (shownTemperature_ != actual) {
        shownTemperature_ = actual;
        window_[ControlId::Panel1].text =
            actual ? FormatFixed(static_cast<double>(*actual), 1) + " °C" : kNoTemperature;
    }
}

void TemperatureDisplay::FollowSlider() {
    if (brew_.SimulationMode) {
        thermometer_.Simulate(static_cast<long double>(window_[ControlId::ScrollBar2].position) / 10);
    } else {
        thermometer_.Simulate(std::nullopt);
    }
    UpdateActualTemperature();
}

void TemperatureDisplay::Button13Click() {
    brew_.SimulationMode = !brew_.SimulationMode;
    window_[ControlId::Button13].text = brew_.SimulationMode ? "Messung" : "Simulation";
    window_[ControlId::Label63].text = brew_.SimulationMode ? "SIMULATION" : "IST";
    window_[ControlId::ScrollBar2].visible = brew_.SimulationMode;
    FollowSlider();
}

void TemperatureDisplay::ScrollBar2Change(int position) {
    window_[ControlId::ScrollBar2].position = position;
    FollowSlider();
}

void TemperatureDisplay::UpDown2Click(int position) {
    window_[ControlId::UpDown2].position = position;
    if (brew_.CurrentRest >= 1 && brew_.CurrentRest < table_.RowCount()) {
        table_.SetCell(brew_.CurrentRest, RestTable::Temperature, std::to_string(position));
    }
}

} // namespace maischtakt
