#pragma once

#include <optional>

namespace maischtakt {

struct BrewState;

// The kettle temperature of the brew, fed by every source: the controller
// device, a Tasmota device and the simulation slider. A device reading is
// corrected (factor, offset) the moment it arrives, so the sequencer, the
// regulation and the supervision work on it from their next tick on.
// Before the first reading there is no temperature at all, which the
// display shows as "-- °C" and the regulation does not heat on.
class Thermometer {
public:
    explicit Thermometer(BrewState& brew) : brew_(brew) {}

    // A reading of a device in °C, before correction; it becomes the raw
    // temperature of the status datagram too.
    void TakeReading(long double raw);
    // The slider's temperature in °C while simulation is on; nullopt
    // switches back to the device's readings.
    void Simulate(std::optional<long double> celsius);
    // The last reading once more with the correction as it is now.
    void Recorrect();

    // The corrected reading or the simulated temperature, in °C.
    const std::optional<long double>& Actual() const { return actual_; }
    // A device has sent a reading since the program started.
    bool HasReading() const { return reading_.has_value(); }

private:
    BrewState& brew_;
    std::optional<long double> reading_;   // °C as the device sent it
    std::optional<long double> simulated_; // °C, while simulation is on
    std::optional<long double> actual_;
};

} // namespace maischtakt
