/*
 * Checks the simulated kettle against values worked out by formula, stepping it in tenths of a
 * second. Plain() switches off heat loss, probe lag and rounding, so that a test turns on just the
 * effect it measures. The expected values rest on the defaults left in place: 25 litres at 20 °C,
 * 3500 W of heating and 2000 W of cooling.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/KettleModel.h"

namespace maischtakt {
namespace {

KettleParameters Plain() {
    KettleParameters p;
    p.heatLossWPerK = 0;
    p.sensorLagSeconds = 0;
    p.resolutionK = 0;
    return p;
}

// Adding 0.5 rounds to the nearest step, so a product just below a whole number loses none: 60 s
// are 600 steps.
void RunKettle(KettleModel& kettle, double seconds, bool heater, bool cooling) {
    for (int step = 0; step < static_cast<int>(seconds * 10 + 0.5); ++step) {
        kettle.Step(0.1, heater, cooling);
    }
}

TEST(KettleModel, HeatsWaterByItsPowerAndVolume) {
    KettleModel kettle(Plain());
    RunKettle(kettle, 60, true, false);
    // 3500 W for a minute into 25 kg of water.
    EXPECT_NEAR(kettle.WaterTemperature(), 20.0 + 3500.0 * 60 / (25 * 4186), 1e-9);
    // Twice the water must warm half as much. Only the rise is compared, as both kettles start at
    // 20 °C.
    KettleParameters big = Plain();
    big.volumeLitres = 50;
    KettleModel bigger(big);
    RunKettle(bigger, 60, true, false);
    EXPECT_NEAR(bigger.WaterTemperature() - 20.0, (kettle.WaterTemperature() - 20.0) / 2, 1e-9);
}

TEST(KettleModel, BoilsAtHundredAndGoesNoHigher) {
    KettleModel kettle(Plain());
    // Without a ceiling an hour of heating would add about 120 K and end near 140 °C, so the limit
    // is certain to act.
    RunKettle(kettle, 3600, true, false);
    EXPECT_EQ(kettle.WaterTemperature(), 100.0);
    EXPECT_EQ(kettle.Reading(), 100.0);
}

TEST(KettleModel, LosesHeatToTheAirExponentially) {
    KettleParameters p = Plain();
    p.startC = 80;
    p.heatLossWPerK = 8;
    KettleModel kettle(p);
    RunKettle(kettle, 3600, false, false);
    // Newton's law of cooling: the 60 K above the air shrink by exp(-0.275) to about 45.6 K,
    // leaving 65.6 °C. The tolerance allows for the finite steps.
    EXPECT_NEAR(kettle.WaterTemperature(), 20.0 + 60.0 * std::exp(-8.0 * 3600 / (25 * 4186)), 0.01);
}

TEST(KettleModel, CoolsByItsPowerButNoLowerThanTheCoolant) {
    KettleParameters p = Plain();
    p.startC = 60;
    KettleModel kettle(p);
    RunKettle(kettle, 60, false, true);
    EXPECT_NEAR(kettle.WaterTemperature(), 60.0 - 2000.0 * 60 / (25 * 4186), 1e-9);
    // Two hours could take out about 138 K, far more than the 40 K above the coolant.
    RunKettle(kettle, 7200, false, true);
    EXPECT_EQ(kettle.WaterTemperature(), 20.0);
}

TEST(KettleModel, TheProbeLagsBehindTheWater) {
    KettleParameters p = Plain();
    p.sensorLagSeconds = 10;
    KettleModel kettle(p);
    // Ten minutes are 60 time constants, enough for the lag to settle at about 0.33 K, and the
    // water warms by only some 20 K, so boiling does not end the steady rise.
    RunKettle(kettle, 600, true, false);
    // A first-order lag behind a steady rise trails by rise rate × time constant.
    const double ratePerSecond = 3500.0 / (25 * 4186);
    EXPECT_NEAR(kettle.WaterTemperature() - kettle.ProbeTemperature(), ratePerSecond * 10, 0.005);
}

TEST(KettleModel, ReadingsHaveTheDevicesResolution) {
    KettleParameters p = Plain();
    p.resolutionK = 0.1;
    KettleModel kettle(p);
    // Seven seconds add about 0.23 K, which lies between two tenths, so an unrounded reading would
    // fail the second check below.
    RunKettle(kettle, 7, true, false);
    const double reading = kettle.Reading();
    EXPECT_NEAR(reading, kettle.ProbeTemperature(), 0.05);
    EXPECT_NEAR(reading * 10, std::round(reading * 10), 1e-9);
}

TEST(KettleModel, NoiseIsSeededAndOfTheGivenSpread) {
    KettleParameters p = Plain();
    p.noiseK = 0.2;
    // Each call builds a new kettle from a copy of the parameters, so the noise starts again from
    // its seed. The kettle is never stepped, which keeps the true value at 20 °C.
    const auto readings = [](KettleParameters parameters) {
        KettleModel kettle(parameters);
        std::vector<double> values;
        for (int i = 0; i < 10000; ++i) {
            values.push_back(kettle.Reading());
        }
        return values;
    };
    const std::vector<double> first = readings(p);
    EXPECT_EQ(first, readings(p));
    p.seed = 2;
    EXPECT_NE(first, readings(p));
    double sum = 0;
    double squares = 0;
    for (double value : first) {
        sum += value - 20.0;
        squares += (value - 20.0) * (value - 20.0);
    }
    const double mean = sum / 10000;
    // The mean of 10000 readings with a spread of 0.2 scatters by about 0.2 / 100 = 0.002, so 0.01
    // leaves ample room.
    EXPECT_NEAR(mean, 0.0, 0.01);
    EXPECT_NEAR(std::sqrt(squares / 10000 - mean * mean), 0.2, 0.01);
}

TEST(KettleModel, AnEmptyKettleStaysFinite) {
    KettleParameters p = Plain();
    // No water means no heat capacity to divide by, which must not end in infinity or NaN.
    p.volumeLitres = 0;
    KettleModel kettle(p);
    RunKettle(kettle, 10, true, false);
    EXPECT_TRUE(std::isfinite(kettle.WaterTemperature()));
    EXPECT_LE(kettle.WaterTemperature(), 100.0);
}

} // namespace
} // namespace maischtakt
