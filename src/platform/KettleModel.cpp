/*
 * Moves the water on by an energy balance per step and lets the probe follow it exponentially.
 * Reading puts noise and rounding on a copy of the probe's value, so neither feeds back into the
 * model.
 */
#include "platform/KettleModel.h"

#include <algorithm>
#include <cmath>

namespace maischtakt {
namespace {

constexpr double kWaterJoulePerKilogramKelvin = 4186;
constexpr double kBoilingC = 100;
// A kettle of almost no water still has a heat capacity: no division by zero.
constexpr double kSmallestVolumeLitres = 0.1;

} // namespace

KettleModel::KettleModel(const KettleParameters& parameters)
    : parameters_(parameters),
      heatCapacity_(std::max(parameters.volumeLitres, kSmallestVolumeLitres) * kWaterJoulePerKilogramKelvin),
      water_(std::min(parameters.startC, kBoilingC)), probe_(water_), random_(parameters.seed) {}

void KettleModel::Step(double seconds, bool heaterOn, bool coolingOn) {
    if (seconds <= 0) {
        return;
    }
    const KettleParameters& p = parameters_;
    // Negative above ambient, positive below it, so colder water warms up from the air.
    double power = -p.heatLossWPerK * (water_ - p.ambientC);
    if (heaterOn) {
        power += p.heaterPowerW;
    }
    water_ += power * seconds / heatCapacity_;
    if (coolingOn) {
        // The coolant cannot take the water below its own temperature.
        const double cooled = water_ - p.coolingPowerW * seconds / heatCapacity_;
        // Water already below ambient keeps its temperature: at 15 with ambient 20 the floor is
        // 15, not 20.
        water_ = std::max(cooled, std::min(water_, p.ambientC));
    }
    water_ = std::min(water_, kBoilingC);
    if (seconds != followSeconds_) {
        followSeconds_ = seconds;
        // A 10 s step with a 10 s lag closes about 63 % of the gap; without lag the probe equals
        // the water.
        follow_ = p.sensorLagSeconds > 0 ? 1 - std::exp(-seconds / p.sensorLagSeconds) : 1;
    }
    probe_ += (water_ - probe_) * follow_;
}

double KettleModel::Reading() {
    double reading = probe_;
    if (parameters_.noiseK > 0) {
        reading += parameters_.noiseK * noise_(random_);
    }
    if (parameters_.resolutionK > 0) {
        // At 0.1 a value of 65.27 reads as 65.3.
        reading = std::nearbyint(reading / parameters_.resolutionK) * parameters_.resolutionK;
    }
    return reading;
}

} // namespace maischtakt
