#include <gtest/gtest.h>

#include <cmath>

#include "regulation/KettleRateEstimator.h"

namespace maischtakt {
namespace {

constexpr std::int64_t kTickMs = 500;

// Readings in tenths of a degree, as the device reports them.
double Reading(double celsius) { return std::nearbyint(celsius * 10) / 10; }

TEST(KettleRateEstimator, LearnsHeatingAndLossFromSteadyStretches) {
    KettleRateEstimator rates;
    std::int64_t tick = 0;
    double water = 20;
    for (; tick < 10 * 60'000; tick += kTickMs) {  // ten minutes at 2 K/min
        water += 2.0 * kTickMs / 60'000.0;
        rates.AddSample(tick, Reading(water), true, false);
    }
    for (const std::int64_t end = tick + 10 * 60'000; tick < end; tick += kTickMs) {  // ten at -0.2 K/min
        water -= 0.2 * kTickMs / 60'000.0;
        rates.AddSample(tick, Reading(water), false, false);
    }
    ASSERT_TRUE(rates.HeatingRate(30).has_value());
    EXPECT_NEAR(*rates.HeatingRate(30), 2.0, 0.04);
    ASSERT_TRUE(rates.LossRate(40).has_value());
    EXPECT_NEAR(*rates.LossRate(40), 0.2, 0.02);
    EXPECT_FALSE(rates.CoolingRate(40).has_value()) << "the cooling never ran";
}

TEST(KettleRateEstimator, PulsedHeatingAndTheFirstHalfMinuteTeachNothing) {
    KettleRateEstimator rates;
    double water = 50;
    // 5 s on, 5 s off for ten minutes.
    for (std::int64_t tick = 0; tick < 10 * 60'000; tick += kTickMs) {
        const bool on = (tick / 5000) % 2 == 0;
        water += (on ? 2.0 : -0.2) * kTickMs / 60'000.0;
        rates.AddSample(tick, Reading(water), on, false);
    }
    EXPECT_FALSE(rates.HeatingRate(50).has_value());
    // Heating for 80 s leaves 50 s after the probe has settled: still less
    // than a piece needs.
    for (std::int64_t tick = 10 * 60'000; tick < 10 * 60'000 + 80'000; tick += kTickMs) {
        water += 2.0 * kTickMs / 60'000.0;
        rates.AddSample(tick, Reading(water), true, false);
    }
    EXPECT_FALSE(rates.HeatingRate(50).has_value());
}

TEST(KettleRateEstimator, ARateFollowsTheTemperatureOnceLearnedOverAWideRange) {
    KettleRateEstimator rates;
    double water = 20;
    // The rise slows by 0.01 K/min per kelvin, as a kettle losing heat to the air.
    for (std::int64_t tick = 0; water < 80; tick += kTickMs) {
        water += (2.0 - 0.01 * (water - 20)) * kTickMs / 60'000.0;
        rates.AddSample(tick, Reading(water), true, false);
    }
    ASSERT_TRUE(rates.HeatingRate(30).has_value());
    EXPECT_NEAR(*rates.HeatingRate(30), 1.9, 0.05);
    EXPECT_NEAR(*rates.HeatingRate(90), 1.3, 0.08);
}

TEST(KettleRateEstimator, AFlatRateForeseesOnlyALittleAboveWhereItWasLearned) {
    KettleRateEstimator rates;
    double water = 20;
    std::int64_t tick = 0;
    const auto heatTo = [&](double celsius) {
        for (; water < celsius; tick += kTickMs) {
            water += (2.0 - 0.01 * (water - 20)) * kTickMs / 60'000.0;
            rates.AddSample(tick, Reading(water), true, false);
        }
    };
    heatTo(24);
    EXPECT_TRUE(rates.HeatingForeseenAt(31));
    EXPECT_FALSE(rates.HeatingForeseenAt(55)) << "the loss near 55 °C cannot show yet";
    EXPECT_EQ(rates.LeastLossRate(55), 0);
    heatTo(60);
    EXPECT_TRUE(rates.HeatingForeseenAt(90));
    // What the rise slowed by from 20 °C to 55 °C.
    EXPECT_NEAR(rates.LeastLossRate(55), 0.35, 0.08);
}

} // namespace
} // namespace maischtakt
