#include "ui/TemperatureDisplay.h"

#include "core/BrewState.h"
#include "text/NumberText.h"
#include "core/RestTable.h"
#include "window/WindowState.h"

namespace maischtakt {

void TemperatureDisplay::Initialise() {
    window_[ControlId::Button13].text = "Simulation";
    window_[ControlId::Label63].text = "IST";
    ControlState& slider = window_[ControlId::ScrollBar2];
    slider.visible = false;
    slider.minimum = 0;
    slider.maximum = 1100;  // tenths of a degree
    ControlState& arrows = window_[ControlId::UpDown2];
    arrows.visible = false;
    arrows.minimum = 1;
    arrows.maximum = 110;
    window_[ControlId::Panel4].text = "-- °C";
    UpdateActualTemperature();
}

void TemperatureDisplay::UpdateActualTemperature() {
    if (brew_.SimulationMode) {
        brew_.ActualTemperature = static_cast<long double>(window_[ControlId::ScrollBar2].position) / 10;
    } else {
        brew_.ActualTemperature = brew_.RawTemperature * brew_.TemperatureFactor + brew_.TemperatureOffset;
    }
    if (shownTemperature_ != brew_.ActualTemperature) {
        shownTemperature_ = brew_.ActualTemperature;
        window_[ControlId::Panel1].text = FormatFixed(static_cast<double>(brew_.ActualTemperature), 1) + " °C";
    }
}

void TemperatureDisplay::Button13Click() {
    brew_.SimulationMode = !brew_.SimulationMode;
    window_[ControlId::Button13].text = brew_.SimulationMode ? "Messung" : "Simulation";
    window_[ControlId::Label63].text = brew_.SimulationMode ? "SIMULATION" : "IST";
    window_[ControlId::ScrollBar2].visible = brew_.SimulationMode;
}

void TemperatureDisplay::ScrollBar2Change(int position) {
    window_[ControlId::ScrollBar2].position = position;
    UpdateActualTemperature();
}

void TemperatureDisplay::UpDown2Click(int position) {
    window_[ControlId::UpDown2].position = position;
    if (brew_.CurrentRest >= 1 && brew_.CurrentRest < table_.RowCount()) {
        table_.SetCell(brew_.CurrentRest, RestTable::Temperature, std::to_string(position));
    }
}

} // namespace maischtakt
