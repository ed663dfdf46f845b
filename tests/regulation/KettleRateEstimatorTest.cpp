#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/KettleModel.h"
#include "regulation/KettleProfile.h"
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
    for (; tick < 10 * 60'000; tick += kTickMs) { // ten minutes at 2 K/min
        water += 2.0 * kTickMs / 60'000.0;
        rates.AddSample(tick, Reading(water), true, false);
    }
    for (const std::int64_t end = tick + 10 * 60'000; tick < end; tick += kTickMs) { // ten at -0.2 K/min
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

// What the estimate keeps from tick to tick stands while the revision does:
// pulses teach nothing, a steady heating changes the rate with each step of
// the reading, and a new kettle never takes the old one's revision.
TEST(KettleRateEstimator, TheRevisionCountsWheneverARateMayHaveChanged) {
    KettleRateEstimator rates;
    double water = 50;
    std::int64_t tick = 0;
    for (; tick < 60'000; tick += kTickMs) {
        const bool on = (tick / 5000) % 2 == 0;
        water += (on ? 2.0 : -0.2) * kTickMs / 60'000.0;
        rates.AddSample(tick, Reading(water), on, false);
    }
    const std::uint64_t pulsed = rates.Revision();
    for (std::int64_t end = tick + 60'000; tick < end; tick += kTickMs) {
        rates.AddSample(tick, Reading(water), tick % 10'000 < 5000, false);
    }
    EXPECT_EQ(rates.Revision(), pulsed);
    for (std::int64_t end = tick + 3 * 60'000; tick < end; tick += kTickMs) {
        water += 2.0 * kTickMs / 60'000.0;
        rates.AddSample(tick, Reading(water), true, false);
    }
    const std::uint64_t heated = rates.Revision();
    // The same tenth again: between the reading's steps the rates stand.
    rates.AddSample(tick, Reading(water), true, false);
    tick += kTickMs;
    EXPECT_EQ(rates.Revision(), heated);
    const std::optional<double> rate = rates.HeatingRate(water);
    ASSERT_TRUE(rate.has_value());
    water += 2.0 * kTickMs / 60'000.0;
    rates.AddSample(tick, Reading(water) + 0.5, true, false);
    EXPECT_NE(rates.HeatingRate(water), rate);
    EXPECT_GT(rates.Revision(), heated);
    const std::uint64_t before = rates.Revision();
    rates.Reset();
    EXPECT_GT(rates.Revision(), before);
}

// The heating rate is foreseen some kelvins above the warmest heating reading
// it came from. The first reading after the probe has settled may raise that
// reading without being a new tenth: what the estimate kept from the rates
// must not stand then.
TEST(KettleRateEstimator, TheRevisionCountsWhenTheHeatingIsForeseenFurther) {
    KettleProfile profile;
    profile.AddRate(KettleProfile::Rate::Heating, 40, 2.0, 10);
    profile.CountBrew(10);
    KettleRateEstimator rates;
    rates.Seed(profile);
    ASSERT_FALSE(rates.HeatingForeseenAt(52));
    std::int64_t tick = 0;
    for (; tick < 30'000; tick += kTickMs) {
        rates.AddSample(tick, 45.0, true, false);
    }
    const std::uint64_t before = rates.Revision();
    rates.AddSample(tick, 45.0, true, false);
    EXPECT_TRUE(rates.HeatingForeseenAt(52));
    EXPECT_GT(rates.Revision(), before);
}

// A kettle of 2 K/min heating whose rise slows by 0.01 K/min per kelvin
// above the room's 20 °C, as a kettle losing heat to the air.
struct LosingKettle {
    explicit LosingKettle(double startC) : water(startC) {}

    double Loss() const { return 0.01 * (water - 20); }
    void HeatTo(double celsius) {
        for (; water < celsius; tick += kTickMs) {
            water += (2.0 - Loss()) * kTickMs / 60'000.0;
            rates.AddSample(tick, Reading(water), true, false);
        }
    }
    // The cooler takes 2 K/min, the air its loss besides.
    void CoolFor(std::int64_t ms) { FallFor(ms, 2.0, true); }
    void LoseFor(std::int64_t ms) { FallFor(ms, 0, false); }
    void FallFor(std::int64_t ms, double cooler, bool coolingOn) {
        for (const std::int64_t end = tick + ms; tick < end; tick += kTickMs) {
            water -= (cooler + Loss()) * kTickMs / 60'000.0;
            rates.AddSample(tick, Reading(water), false, coolingOn);
        }
    }

    KettleRateEstimator rates;
    double water;
    std::int64_t tick = 0;
};

TEST(KettleRateEstimator, ARateFollowsTheTemperatureOnceLearnedOverAWideRange) {
    LosingKettle kettle(20);
    kettle.HeatTo(80);
    ASSERT_TRUE(kettle.rates.HeatingRate(30).has_value());
    EXPECT_NEAR(*kettle.rates.HeatingRate(30), 1.9, 0.05);
    EXPECT_NEAR(*kettle.rates.HeatingRate(90), 1.3, 0.08);
}

TEST(KettleRateEstimator, AFlatRateForeseesOnlyALittleAboveWhereItWasLearned) {
    LosingKettle kettle(20);
    kettle.HeatTo(24);
    EXPECT_TRUE(kettle.rates.HeatingForeseenAt(31));
    EXPECT_FALSE(kettle.rates.HeatingForeseenAt(55)) << "the loss near 55 °C cannot show yet";
    EXPECT_EQ(kettle.rates.LossFromHeating(55), 0);
    kettle.HeatTo(60);
    EXPECT_TRUE(kettle.rates.HeatingForeseenAt(90));
    // What the rise slowed by from 20 °C to 55 °C.
    EXPECT_NEAR(kettle.rates.LossFromHeating(55), 0.35, 0.08);
}

// Water from a warm tank: the rise has slowed little from the start, but the
// loss at 55 °C is that of 35 K above the room.
TEST(KettleRateEstimator, TheLossFromTheHeatingCountsFromTheRoomNotFromTheStart) {
    LosingKettle kettle(40);
    kettle.HeatTo(80);
    EXPECT_NEAR(kettle.rates.LossFromHeating(55), 0.35, 0.08);
}

// A loss learned while holding 60 °C is that of 40 K above the room; at
// 90 °C it is that of 70 K, and a heating learned near 23 °C slows by the
// difference.
TEST(KettleRateEstimator, ALossLearnedOverAFewKelvinsGrowsWithTheKelvinsAboveTheRoom) {
    LosingKettle kettle(20);
    kettle.HeatTo(26);
    EXPECT_FALSE(kettle.rates.HeatingForeseenAt(80));
    kettle.water = 60;
    kettle.tick += 60'000;
    kettle.LoseFor(10 * 60'000);
    ASSERT_TRUE(kettle.rates.LossRate(90).has_value());
    EXPECT_NEAR(*kettle.rates.LossRate(90), 0.7, 0.1);
    EXPECT_TRUE(kettle.rates.HeatingForeseenAt(80));
    ASSERT_TRUE(kettle.rates.HeatingRate(80).has_value());
    EXPECT_NEAR(*kettle.rates.HeatingRate(80), 2.0 - 0.6, 0.1);
}

// A 9 kW heater on 10 l raises it 13 K/min: its stretch from mash-in to the
// pulses is over in little more than a minute, and half a minute of it,
// after the probe's settling, already tells the rate.
TEST(KettleRateEstimator, AStrongHeatersShortStretchTellsItsRate) {
    KettleRateEstimator rates;
    double water = 40;
    std::int64_t tick = 0;
    for (; tick < 70'000; tick += kTickMs) {
        water += 13.0 * kTickMs / 60'000.0;
        rates.AddSample(tick, Reading(water), true, false);
    }
    rates.AddSample(tick, Reading(water), false, false);
    ASSERT_TRUE(rates.HeatingRate(50).has_value());
    EXPECT_NEAR(*rates.HeatingRate(50), 13.0, 0.3);
}

// A big kettle losing 0.06 K/min moves a tenth of a degree in 100 s: a minute
// of readings says nothing yet, five say it well enough.
TEST(KettleRateEstimator, ASlowFallCountsOnlyOnceItHasMovedSomeTenths) {
    KettleRateEstimator rates;
    double water = 55.04;
    std::int64_t tick = 0;
    const auto fallFor = [&](double minutes) {
        for (const std::int64_t end = tick + static_cast<std::int64_t>(minutes * 60'000); tick < end; tick += kTickMs) {
            water -= 0.06 * kTickMs / 60'000.0;
            rates.AddSample(tick, Reading(water), false, false);
        }
    };
    fallFor(2);
    EXPECT_FALSE(rates.LossRate(55).has_value());
    fallFor(4);
    ASSERT_TRUE(rates.LossRate(55).has_value());
    EXPECT_NEAR(*rates.LossRate(55), 0.06, 0.02);
}

// The cooling learned from 97 °C down to 94 °C is mostly the cooler's, but
// the loss to the air that adds to it is smaller further down.
TEST(KettleRateEstimator, ACoolingLearnedNearTheBoilSlowsAsTheLossFalls) {
    LosingKettle kettle(20);
    kettle.HeatTo(97);
    kettle.CoolFor(2 * 60'000);
    ASSERT_TRUE(kettle.rates.CoolingRate(50).has_value());
    EXPECT_NEAR(*kettle.rates.CoolingRate(50), 2.0 + 0.01 * 30, 0.1);
}

// The water runs ahead of a probe that lags it by 10 s: a strong heater's
// kettle reads almost a kelvin less than it holds. The first minutes of
// heating from a standing kettle show that lag, before any piece is done.
TEST(KettleRateEstimator, TheFirstHeatingShowsHowFarTheProbeLags) {
    KettleParameters parameters;
    parameters.volumeLitres = 10;
    parameters.heaterPowerW = 3500;
    parameters.sensorLagSeconds = 10;
    KettleModel kettle(parameters);
    KettleRateEstimator rates;
    std::int64_t tick = 0;
    for (; tick < 60'000; tick += kTickMs) {
        rates.AddSample(tick, kettle.Reading(), false, false);
        kettle.Step(kTickMs / 1000.0, false, false);
    }
    EXPECT_FALSE(rates.ProbeLagMinutes().has_value());
    for (const std::int64_t end = tick + 2 * 60'000; tick < end; tick += kTickMs) {
        rates.AddSample(tick, kettle.Reading(), true, false);
        kettle.Step(kTickMs / 1000.0, true, false);
    }
    ASSERT_TRUE(rates.ProbeLagMinutes().has_value());
    EXPECT_NEAR(*rates.ProbeLagMinutes() * 60, 10, 3);
}

// A 70 l kettle holding 63 °C loses 0.07 K/min: the heater is cut as the
// reading turns 63.0 and comes on again at 61.0, half an hour later. Each
// piece of that fall reads only three or four tenths and begins at the
// same point between two of them, so a line through its readings leans the
// same way every time; the moments the reading stepped tell the true fall.
TEST(KettleRateEstimator, ASlowFallReadInTenthsIsTimedByItsSteps) {
    KettleRateEstimator rates;
    double water = 62.96;
    std::int64_t tick = 0;
    for (; water > 60.95; tick += kTickMs) {
        water -= 0.07 * kTickMs / 60'000.0;
        rates.AddSample(tick, Reading(water), false, false);
    }
    ASSERT_TRUE(rates.LossRate(62).has_value());
    EXPECT_NEAR(*rates.LossRate(62), 0.07, 0.0002);
}

// 10 l on 3 500 W from cold tap water, as a dry run heats it, its probe
// read once a second: 5 K/min, slowing by 0.011 K/min per kelvin as the loss
// to the air of 8 W/K grows.
class HeatingFromCold {
public:
    void HeatFor(double minutes) {
        for (const auto end = tick_ + static_cast<std::int64_t>(minutes * 60'000); tick_ < end; tick_ += kTickMs) {
            // The device sends a reading once a second.
            if (tick_ % 1000 == 0) {
                reading_ = kettle_.Reading();
            }
            rates.AddSample(tick_, reading_, true, false);
            kettle_.Step(kTickMs / 1000.0, true, false);
        }
    }
    // The loss the kettle has at celsius, in K/min.
    double TrueLoss(double celsius) const {
        return parameters_.heatLossWPerK * (celsius - parameters_.ambientC) / (parameters_.volumeLitres * 4186) * 60;
    }

    KettleRateEstimator rates;

private:
    static KettleParameters SmallKettle() {
        KettleParameters parameters;
        parameters.volumeLitres = 10;
        parameters.heaterPowerW = 3500;
        parameters.startC = 12;
        parameters.sensorLagSeconds = 10;
        return parameters;
    }

    KettleParameters parameters_ = SmallKettle();
    KettleModel kettle_{parameters_};
    double reading_ = 0;
    std::int64_t tick_ = 0;
};

// Its first piece of five minutes rises 25 K and bends with the slowing:
// the first kelvins show the probe's 10 s.
TEST(KettleRateEstimator, ALongFirstRiseStillShowsTheWholeLag) {
    HeatingFromCold heating;
    heating.HeatFor(8);
    ASSERT_TRUE(heating.rates.ProbeLagMinutes().has_value());
    EXPECT_NEAR(*heating.rates.ProbeLagMinutes() * 60, 10, 1);
}

// Five minutes in, the first piece is done and the next begins. Until that
// one has a minute of readings its rate is off by a percent or two, and a
// line through it and the first piece, 15 K away, would lean by half: the
// loss the slowing rise tells stays unknown meanwhile, rather than wrong.
TEST(KettleRateEstimator, APieceBegunSecondsAgoDoesNotTiltTheLine) {
    HeatingFromCold heating;
    heating.HeatFor(5.5);
    for (int reading = 1; reading < 120; ++reading) {
        heating.HeatFor(kTickMs / 60'000.0);
        const double loss = heating.rates.LossFromHeating(54);
        if (loss > 0) {
            ASSERT_NEAR(loss, heating.TrueLoss(54), 0.05) << reading << " readings into the second piece";
        }
    }
}

// A strong heater's stretches are over before they teach much: the profile
// holds its heating near 50 °C only, but the loss to the air over a spread of
// temperatures. The rise is known far above 50 °C then, slowing as the loss
// grows, 0.01 K/min per kelvin.
TEST(KettleRateEstimator, AProfilesLossOverTemperatureCarriesAFlatHeatingRateFarAboveIt) {
    KettleProfile profile;
    profile.AddRate(KettleProfile::Rate::Heating, 50, 2.0, 2);
    for (const double celsius : {45.0, 60.0, 75.0}) {
        profile.AddRate(KettleProfile::Rate::Losing, celsius, 0.01 * (celsius - 20), 10);
    }
    profile.CountBrew(32);
    KettleRateEstimator rates;
    rates.Seed(profile);
    EXPECT_TRUE(rates.HeatingForeseenAt(78));
    ASSERT_TRUE(rates.HeatingRate(80).has_value());
    EXPECT_NEAR(*rates.HeatingRate(80), 1.7, 1e-9);
    ASSERT_TRUE(rates.LossRate(70).has_value());
    EXPECT_NEAR(*rates.LossRate(70), 0.5, 1e-9);
}

} // namespace
} // namespace maischtakt
