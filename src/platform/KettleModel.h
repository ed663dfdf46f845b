#pragma once

#include <cstdint>
#include <random>

namespace maischtakt {

// What a kettle is made of, for the dry run and the whole-brew tests.
struct KettleParameters {
    double volumeLitres = 25; // water; 1 kg per litre, 4186 J per kg and K
    double heaterPowerW = 3500;
    double coolingPowerW = 2000; // taken out while the pump/cooling output is on
    double ambientC = 20;        // air around the kettle, and the coolant
    double startC = 20;
    double heatLossWPerK = 8;     // loss to the air per kelvin above it, lid on
    double sensorLagSeconds = 10; // first-order time constant of the probe
    double noiseK = 0;            // standard deviation of the reading; 0 for none
    std::uint32_t seed = 1;       // of the noise, so runs repeat
    double resolutionK = 0.1;     // the device reports one decimal; 0 for none
};

// A kettle of water on a heater: it turns the heater and pump/cooling outputs
// into the temperature a probe in it would read. The water boils at 100 °C
// and goes no higher; the cooling takes it no lower than the coolant.
class KettleModel {
public:
    explicit KettleModel(const KettleParameters& parameters);

    // Moves the kettle on by seconds with the outputs as they are.
    void Step(double seconds, bool heaterOn, bool coolingOn);

    double WaterTemperature() const { return water_; }
    // The probe's temperature, lagging behind the water's.
    double ProbeTemperature() const { return probe_; }
    // One reading of the probe, with noise and the device's resolution.
    double Reading();

    const KettleParameters& Parameters() const { return parameters_; }

private:
    KettleParameters parameters_;
    double heatCapacity_; // J per K
    double water_;
    double probe_;
    // The share of its lag the probe makes up in a step of followSeconds_:
    // the steps of a run are all of one length, so it is worked out once.
    double followSeconds_ = 0;
    double follow_ = 1;
    std::mt19937 random_;
    std::normal_distribution<double> noise_{0.0, 1.0};
};

} // namespace maischtakt
