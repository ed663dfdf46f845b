#include "core/Thermometer.h"

#include "core/BrewState.h"

namespace maischtakt {

void Thermometer::TakeReading(long double raw) {
    reading_ = raw;
    brew_.RawTemperature = raw;
    Recorrect();
}

void Thermometer::Simulate(std::optional<long double> celsius) {
    simulated_ = celsius;
    Recorrect();
}

void Thermometer::Recorrect() {
    if (simulated_) {
        actual_ = simulated_;
    } else if (reading_) {
        actual_ = *reading_ * brew_.TemperatureFactor + brew_.TemperatureOffset;
    } else {
        actual_.reset();
    }
    // Without a temperature the brew keeps the last one it had; nothing
    // regulates on it, since the heater and its supervision wait for one.
    if (actual_) {
        brew_.ActualTemperature = *actual_;
    }
}

} // namespace maischtakt
