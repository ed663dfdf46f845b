#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "core/BrewState.h"
#include "core/RestTable.h"
#include "regulation/BrewEstimate.h"
#include "regulation/RegulationSettings.h"
#include "settings/SettingsModel.h"

namespace maischtakt {
namespace {

constexpr std::int64_t kTickMs = 500;
constexpr std::int64_t kMinute = 60'000;
// The rates come from least-squares lines; their last bits may move a
// laid-out time by a millisecond or so.
constexpr std::int64_t kSlackMs = 1'000;

// A kettle learned from readings of exact slopes: the heater off for ten
// minutes from 30 °C at -0.5 K/min, then on for ten minutes from 25 °C at
// 2 K/min. Pulses and gradient limit are off, so a Heizrast is reached at
// the heating rate right up to its temperature.
class BrewEstimateTest : public testing::Test {
protected:
    BrewEstimateTest() {
        model.SetChecked(Setting::PulsedHeating, false);
        model.SetChecked(Setting::GradientLimitedHeating, false);
        estimate.Begin();
    }

    void AddRest(int temperature, const std::string& minutes, const std::string& type, bool brewerCall = false) {
        // The table always keeps one rest row.
        const int row = ++rests;
        table.SetRowCount(row + 1);
        table.InitRestDefaults(row, false);
        table.SetCell(row, RestTable::Temperature, std::to_string(temperature));
        table.SetCell(row, RestTable::Duration, minutes);
        table.SetCell(row, RestTable::Type, type);
        table.SetCell(row, RestTable::BrewerCall, brewerCall ? "Ja" : "Nein");
    }

    void Read(double celsius, bool heaterOn) { Read(celsius, heaterOn, heaterOn, false); }
    void Read(double celsius, bool heaterOn, bool heatDemand, bool coolingOn) {
        brew.ActualTemperature = static_cast<long double>(celsius);
        brew.Output(OutputChannel::Heater) = heaterOn ? 1 : 0;
        brew.Output(OutputChannel::Cooling) = coolingOn ? 1 : 0;
        estimate.Observe(tick, heatDemand);
    }

    // Ends at 45 °C less the probe's lag with the heater on, twenty minutes
    // in; the probe shows the heating lagMinutes after the switch.
    void LearnTheKettle(double lagMinutes = 0) {
        for (std::int64_t t = 0; t < 10 * kMinute; t += kTickMs, tick += kTickMs) {
            Read(30 - 0.5 * static_cast<double>(t) / kMinute, false);
        }
        for (std::int64_t t = 0; t <= 10 * kMinute; t += kTickMs, tick += kTickMs) {
            Read(25 + 2.0 * std::max(0.0, static_cast<double>(t) / kMinute - lagMinutes), true);
        }
        tick -= kTickMs;
    }

    void ExpectTimes(int row, std::int64_t beginMs, std::int64_t endMs) {
        const BrewEstimate::RestTimes& times = estimate.Rest(row);
        ASSERT_TRUE(times.beginMs && times.endMs) << "rest " << row << " has no times";
        EXPECT_NEAR(static_cast<double>(*times.beginMs), static_cast<double>(beginMs), kSlackMs) << "rest " << row;
        EXPECT_NEAR(static_cast<double>(*times.endMs), static_cast<double>(endMs), kSlackMs) << "rest " << row;
    }

    RestTable table;
    SettingsModel model;
    RegulationSettings settings{model};
    BrewState brew;
    BrewEstimate estimate{table, brew, settings};
    std::int64_t tick = 0;
    int rests = 0;
};

struct NextRest {
    const char* what;
    int temperature;
    const char* minutes;
    const char* type;
    // Minutes after the first rest's end; none where no estimate is possible.
    std::optional<double> beginAfter;
    std::optional<double> endAfter;
};

void PrintTo(const NextRest& rest, std::ostream* out) { *out << rest.what; }

class BrewEstimateNextRest : public BrewEstimateTest, public testing::WithParamInterface<NextRest> {};

// The first rest, Heizrast 60 °C for 10 min, begins 7.5 min after 45 °C and
// ends at 17.5 min; the kettle then stands at 60 °C.
TEST_P(BrewEstimateNextRest, LaysTheRestAfterTheCurrentOneOutFromTheLearnedRates) {
    const NextRest& next = GetParam();
    AddRest(60, "10", "Heizrast");
    AddRest(next.temperature, next.minutes, next.type);
    LearnTheKettle();
    const std::int64_t firstEnd = tick + 35 * kMinute / 2;
    ExpectTimes(1, tick + 15 * kMinute / 2, firstEnd);
    if (!next.beginAfter) {
        EXPECT_FALSE(estimate.Rest(2).beginMs.has_value());
        EXPECT_FALSE(estimate.EndMs().has_value());
        return;
    }
    const auto at = [&](double minutes) { return firstEnd + static_cast<std::int64_t>(minutes * kMinute); };
    ExpectTimes(2, at(*next.beginAfter), at(*next.endAfter));
    ASSERT_TRUE(estimate.EndMs().has_value());
    EXPECT_EQ(*estimate.EndMs(), *estimate.Rest(2).endMs);
}

INSTANTIATE_TEST_SUITE_P(
    RestTypes, BrewEstimateNextRest,
    testing::Values(NextRest{"HeizrastHeatsAt2KPerMinute", 70, "15", "Heizrast", 5.0, 20.0},
                    NextRest{"HeizrastAlreadyReached", 55, "15", "Heizrast", 0.0, 15.0},
                    NextRest{"KuehlrastAlreadyReached", 65, "5", "Kühlrast", 0.0, 5.0},
                    NextRest{"ZeitrastAtOnce", 99, "20", "Zeitrast", 0.0, 20.0},
                    NextRest{"UnknownTypeNeverStarts", 70, "15", "Rast", std::nullopt, std::nullopt},
                    NextRest{"DurationNoWholeNumber", 70, "1,5", "Heizrast", std::nullopt, std::nullopt}),
    [](const testing::TestParamInfo<NextRest>& rest) { return std::string(rest.param.what); });

// A Heizrast holds on the switching hysteresis of 2 K: the heater off at
// 60 °C, the kettle loses 0.5 K/min for 4 min down to 58 °C, the heater takes
// it back up in 1 min, and a minute later the rest of 6 min ends at 59.5 °C,
// from where the next rest heats.
TEST_F(BrewEstimateTest, AHeizrastOnTheHysteresisEndsWhereItsCycleLeavesTheKettle) {
    AddRest(60, "6", "Heizrast");
    AddRest(70, "15", "Heizrast");
    LearnTheKettle();
    const std::int64_t firstEnd = tick + 27 * kMinute / 2;
    ExpectTimes(1, tick + 15 * kMinute / 2, firstEnd);
    const std::int64_t secondBegin = firstEnd + 21 * kMinute / 4;
    ExpectTimes(2, secondBegin, secondBegin + 15 * kMinute);
}

// While a Heizrast holds on the switching hysteresis its cycle is kept from
// tick to tick; the hysteresis changed from 2 K to 1 K between two ticks
// reaches it on the next one. From 60 °C the kettle then cools at 0.5 K/min
// for 2 min to 59 °C and cycles every 2.5 min (0.5 min of it heating back
// at 2 K/min): the 6.975 min left of a 7 min rest end it 1.975 min into
// cooling at 59 °C, where the old cycle of 3 min would leave 59.5 °C; the
// next rest heats the 11 K to 70 °C from there.
TEST_F(BrewEstimateTest, AChangedHysteresisReachesTheHoldingRestsCycleOnTheNextTick) {
    AddRest(60, "7", "Heizrast");
    AddRest(70, "15", "Heizrast");
    LearnTheKettle();
    brew.RestTimerRunning = true;
    brew.RestStartTick = tick;
    brew.RestDurationMs = 7 * kMinute;
    for (int i = 0; i < 3; ++i) {
        tick += kTickMs;
        Read(60, false);
    }
    model.SetValue(Setting::HeaterHysteresis, "1.0");
    tick += kTickMs;
    Read(60, false);
    EXPECT_NEAR(estimate.Rest(1).endC, 60 - 0.5 * 1.975, 0.01);
    ASSERT_TRUE(estimate.Rest(1).endMs.has_value());
    const std::int64_t secondBegin = *estimate.Rest(1).endMs + 11 * kMinute / 2;
    ExpectTimes(2, secondBegin, secondBegin + 15 * kMinute);
}

// A Kühlrast runs the pump/cooling output: the loss to the air says nothing
// of how fast that cools, so until the kettle has been cooled the end leaves
// the cooling out and the rests from the Kühlrast on have no times.
TEST_F(BrewEstimateTest, AKuehlrastIsForeseenOnlyOnceTheCoolingHasBeenSeen) {
    AddRest(60, "10", "Heizrast");
    AddRest(50, "5", "Kühlrast");
    AddRest(50, "5", "Zeitrast");
    LearnTheKettle();
    const std::int64_t firstEnd = tick + 35 * kMinute / 2;
    EXPECT_TRUE(estimate.CoolingUnforeseen());
    ExpectTimes(1, tick + 15 * kMinute / 2, firstEnd);
    EXPECT_FALSE(estimate.Rest(2).beginMs.has_value());
    EXPECT_FALSE(estimate.Rest(3).beginMs.has_value());
    ASSERT_TRUE(estimate.EndMs().has_value());
    // Each of the three rests ends on the tick after its holding time.
    EXPECT_NEAR(static_cast<double>(*estimate.EndMs()), static_cast<double>(firstEnd + 10 * kMinute + 3 * kTickMs),
                kSlackMs);

    // Three minutes of cooling from 45 °C at 1 K/min.
    for (std::int64_t t = 0; t <= 3 * kMinute; t += kTickMs) {
        tick += kTickMs;
        Read(45 - static_cast<double>(t) / kMinute, false, false, true);
    }
    brew.ActualTemperature = 60;
    brew.Output(OutputChannel::Cooling) = 0;
    estimate.Observe(tick, true);
    EXPECT_FALSE(estimate.CoolingUnforeseen());
    const std::int64_t firstEndNow = *estimate.Rest(1).endMs;
    ExpectTimes(2, firstEndNow + 10 * kMinute, firstEndNow + 15 * kMinute);
}

// Just below a Heizrast's set temperature with the heater off, the switching
// hysteresis (2 K) keeps it off until the loss (0.5 K/min) has taken the
// kettle down to 50 °C; from there it heats at 2 K/min.
TEST_F(BrewEstimateTest, AHeaterHeldOffByTheHysteresisFirstWaitsForTheKettleToCool) {
    AddRest(52, "10", "Heizrast");
    LearnTheKettle();
    for (const bool demand : {false, true}) {
        tick += kTickMs;
        Read(51.9, false, demand, false);
        const double minutes = demand ? 0.05 : 1.9 / 0.5 + 2.0 / 2.0;
        ExpectTimes(1, tick + static_cast<std::int64_t>(minutes * kMinute),
                    tick + static_cast<std::int64_t>((minutes + 10) * kMinute));
    }
}

// With the gradient limit (1 K per 59.5 s) the 2 K/min kettle entering the
// last 2 K before 60 °C has its heater cut until the last minute's rise has
// come down to the limit; meanwhile it loses 0.5 K/min, which it then has
// to make up as well. The last minute standing still, it rises 1 K at its
// full 2 K/min before the limit holds it to 1 K per 59.5 s.
TEST_F(BrewEstimateTest, TheGradientLimitsStopLosesHeatThatTheApproachMakesUp) {
    model.SetChecked(Setting::GradientLimitedHeating, true);
    AddRest(60, "10", "Heizrast");
    LearnTheKettle();
    const double gradientMinutes = 59.5 / 60;
    const double limit = 1.0 / gradientMinutes;
    const double stop = gradientMinutes * (1 - limit / 2.0);
    const double approach = stop + 1.0 / 2.0 + (2.0 + 0.5 * stop - 1.0) / limit;
    const double begin = 13.0 / 2.0 + approach;
    ExpectTimes(1, tick + static_cast<std::int64_t>(begin * kMinute),
                tick + static_cast<std::int64_t>((begin + 10) * kMinute));
}

// The last 2 K before a set temperature, a reading every 10 s so that no
// stretch lasts long enough to teach a rate: with pulses the probe stalls
// below the set temperature and the heater comes on again; without them it
// coasts up on what the water has ahead. Then the holding time begins.
class BrewEstimateApproachTest : public BrewEstimateTest {
protected:
    BrewEstimateApproachTest() { model.SetChecked(Setting::GradientLimitedHeating, true); }

    void Approach(int row, int setC, bool pulsed, int readings, double kelvin = 2.0) {
        brew.CurrentRest = row;
        brew.RestTimerRunning = false;
        for (int reading = 0; reading < readings; ++reading) {
            tick += kMinute / 6;
            Read(setC - kelvin + kelvin * reading / readings, pulsed && reading % 2 == 1);
        }
        tick += kMinute / 6;
        brew.RestTimerRunning = true;
        brew.RestStartTick = tick;
        brew.RestDurationMs = 10 * kMinute;
        Read(setC, true);
    }

    double MinutesUntilBegin(int row) const {
        const std::optional<std::int64_t> begin = estimate.Rest(row).beginMs;
        EXPECT_TRUE(begin.has_value()) << "rest " << row << " has no begin";
        return static_cast<double>(begin.value_or(tick) - tick) / kMinute;
    }
};

// A strong heater's probe coasts through some approaches in seconds and
// stalls in others for minutes: a quick coast says nothing of the next
// stall, which takes as long as the stalls before it did.
TEST_F(BrewEstimateApproachTest, AStallIsForeseenFromEarlierStallsNotFromQuickCoasts) {
    AddRest(50, "0", "Heizrast");
    AddRest(55, "10", "Heizrast");
    AddRest(65, "10", "Heizrast");
    LearnTheKettle();
    Approach(2, 55, true, 12);
    const double afterStallOnly = MinutesUntilBegin(3);

    estimate.Begin();
    tick = 0;
    LearnTheKettle();
    Approach(1, 50, false, 2);
    Approach(2, 55, true, 12);
    EXPECT_NEAR(MinutesUntilBegin(3), afterStallOnly, static_cast<double>(kSlackMs) / kMinute);
}

// A probe about a minute behind the water of a 2 K/min rise would coast
// through the last 0.6 K on what the water has ahead, the heater cut. Where
// it stalls after all and waits for the heater, that stall misses the stall
// the model foresees, which lasts the gradient limit's stop at least, not
// the coast: the next stall takes no more than its minutes less that stop
// longer than foreseen without it.
TEST_F(BrewEstimateApproachTest, AStallWhereACoastWasForeseenIsHeldAgainstTheStall) {
    AddRest(55, "10", "Heizrast");
    AddRest(65, "10", "Heizrast");
    const auto nextStallAfter = [this](double kelvin) {
        estimate.Begin();
        tick = 0;
        LearnTheKettle(1.0);
        // Less than half a kelvin is no approach to learn from.
        Approach(1, 55, true, 12, kelvin);
        return MinutesUntilBegin(2);
    };
    const double without = nextStallAfter(0.3);
    const double after = nextStallAfter(0.6);
    const double stallMinutes = 13.0 / 6;
    const double gradientMinutes = 59.5 / 60;
    const double stop =
        gradientMinutes * (1 - 1.0 / gradientMinutes / 2.0) + estimate.Rates().ProbeLagMinutes().value_or(0);
    EXPECT_LE(after - without, stallMinutes - stop);
}

// The same with a probe 15 s behind the water: the stop cuts the heater
// outright, so the probe gains all the 2 K/min rise had ahead of it, 0.5 K,
// and the kettle stands that much higher once the stop is over; that coast
// shows in the last minute's rise, so the stop lasts the lag longer. After
// the stop the limit sees the probe too: when it has shown 1 K of the free
// rise the water has risen the lag's 0.5 K further.
TEST_F(BrewEstimateTest, TheGradientLimitsStopLetsTheProbeCatchUpWithTheWholeLead) {
    model.SetChecked(Setting::GradientLimitedHeating, true);
    AddRest(60, "10", "Heizrast");
    const double lag = 0.25;
    LearnTheKettle(lag);
    const double gradientMinutes = 59.5 / 60;
    const double limit = 1.0 / gradientMinutes;
    const double stop = gradientMinutes * (1 - limit / 2.0) + lag;
    const double freely = 1.0 + 2.0 * lag;
    const double approach = stop + freely / 2.0 + (2.0 - 2.0 * lag + 0.5 * stop - freely) / limit;
    const double begin = (58.0 - (45.0 - 2.0 * lag)) / 2.0 + approach;
    ExpectTimes(1, tick + static_cast<std::int64_t>(begin * kMinute),
                tick + static_cast<std::int64_t>((begin + 10) * kMinute));
}

// Between the pulses the kettle loses heat to the air, so the pulsed rise
// before a set temperature is not known until that loss is: a heating that
// did not slow tells nothing of it, the heater off for a while does.
TEST_F(BrewEstimateTest, ThePulsedApproachWaitsForTheLossToTheAir) {
    model.SetChecked(Setting::PulsedHeating, true);
    AddRest(60, "10", "Heizrast");
    for (std::int64_t t = 0; t <= 10 * kMinute; t += kTickMs, tick += kTickMs) {
        Read(25 + 2.0 * static_cast<double>(t) / kMinute, true);
    }
    EXPECT_FALSE(estimate.Rest(1).beginMs.has_value());
    for (std::int64_t t = 0; t <= 3 * kMinute; t += kTickMs, tick += kTickMs) {
        Read(45 - 0.5 * static_cast<double>(t) / kMinute, false);
    }
    EXPECT_TRUE(estimate.Rest(1).beginMs.has_value());
}

// Pulses of 1 s on and 20 s off give the 2 K/min heater less than the
// 0.5 K/min the kettle loses: it hangs at the lower edge of the last 2 K
// before 60 °C for good, the gradient limit or not.
TEST_F(BrewEstimateTest, PulsesTooShortForTheLossNeverReachTheSetTemperature) {
    model.SetChecked(Setting::PulsedHeating, true);
    model.SetChecked(Setting::GradientLimitedHeating, true);
    model.SetValue(Setting::PulseOnStage1, "1");
    model.SetValue(Setting::PulseOffStage1, "20");
    AddRest(60, "10", "Heizrast");
    LearnTheKettle();
    EXPECT_FALSE(estimate.Rest(1).beginMs.has_value());
    EXPECT_FALSE(estimate.EndMs().has_value());
}

TEST_F(BrewEstimateTest, NothingLearnedGivesNoEstimateBeforeAHeizrast) {
    AddRest(60, "10", "Heizrast");
    Read(20, true);
    EXPECT_FALSE(estimate.Rest(1).beginMs.has_value());
    EXPECT_FALSE(estimate.EndMs().has_value());

    LearnTheKettle();
    ASSERT_TRUE(estimate.EndMs().has_value());
    // A new brew may be on another kettle.
    estimate.Begin();
    Read(45, true);
    EXPECT_FALSE(estimate.EndMs().has_value());
}

TEST_F(BrewEstimateTest, ZeitrastsNeedNothingLearned) {
    AddRest(99, "30", "Zeitrast");
    AddRest(99, "15", "Zeitrast");
    tick = 3 * kMinute;
    Read(20, true);
    ExpectTimes(1, tick, tick + 30 * kMinute);
    ExpectTimes(2, tick + 30 * kMinute, tick + 45 * kMinute);
    // Each rest ends on the sequencer's tick after its holding time.
    EXPECT_EQ(estimate.EndMs(), tick + 45 * kMinute + 2 * kTickMs);
}

// The brewer may answer at once or after a while: the estimate counts a
// call as no time, and a call still waiting moves the rests after it along
// with the clock.
TEST_F(BrewEstimateTest, BrewerCallsCountAsNoTime) {
    AddRest(99, "10", "Zeitrast", true);
    AddRest(99, "20", "Zeitrast", true);
    AddRest(99, "5", "Zeitrast");
    brew.CurrentRest = 2;
    brew.BrewerCallPending = true;
    for (const std::int64_t at : {std::int64_t{40} * kMinute, std::int64_t{50} * kMinute}) {
        tick = at;
        Read(99, false);
        EXPECT_TRUE(estimate.Rest(1).ended);
        ExpectTimes(2, at, at + 20 * kMinute);
        ExpectTimes(3, at + 20 * kMinute, at + 25 * kMinute);
        EXPECT_EQ(estimate.EndMs(), at + 25 * kMinute + 2 * kTickMs);
    }
}

TEST_F(BrewEstimateTest, APauseMovesTheHoldingRestsEndAndEverythingAfter) {
    AddRest(99, "10", "Zeitrast");
    AddRest(99, "5", "Zeitrast");
    brew.RestTimerRunning = true;
    brew.RestStartTick = 2 * kMinute;
    brew.RestDurationMs = 10 * kMinute;
    brew.PauseTotal = 4 * kMinute;
    tick = 7 * kMinute;
    Read(99, false);
    const BrewEstimate::RestTimes& holding = estimate.Rest(1);
    EXPECT_TRUE(holding.holding);
    EXPECT_EQ(holding.beginMs, 2 * kMinute);
    // The sequencer sees the holding time over on the tick after.
    EXPECT_EQ(holding.endMs, 16 * kMinute + kTickMs);
    ExpectTimes(2, 16 * kMinute, 21 * kMinute);
}

TEST_F(BrewEstimateTest, TheRestTimeLeftOfASkippedOrExtendedRestCountsNotItsDuration) {
    AddRest(99, "10", "Zeitrast");
    AddRest(99, "30", "Zeitrast");
    table.SetColumnCount(RestTable::kRunColumns);
    table.SetCell(2, RestTable::Remaining, "45");
    tick = 0;
    Read(99, false);
    ExpectTimes(2, 10 * kMinute, 55 * kMinute);
}

// While a rest holds, the rests after it stand from tick to tick; a change
// between two ticks reaches them on the next one.
struct ChangeAhead {
    const char* what;
    void (*change)(RestTable& table, SettingsModel& model);
};

void PrintTo(const ChangeAhead& change, std::ostream* out) { *out << change.what; }

class BrewEstimateChangeAhead : public BrewEstimateTest, public testing::WithParamInterface<ChangeAhead> {};

TEST_P(BrewEstimateChangeAhead, ReachesTheRestsAheadOnTheNextTick) {
    AddRest(60, "10", "Heizrast");
    AddRest(70, "15", "Heizrast");
    LearnTheKettle();
    brew.RestTimerRunning = true;
    brew.RestStartTick = tick;
    brew.RestDurationMs = 10 * kMinute;
    for (int i = 0; i < 3; ++i) {
        tick += kTickMs;
        Read(60, false);
    }
    const BrewEstimate::RestTimes before = estimate.Rest(2);
    ASSERT_TRUE(before.beginMs && before.endMs);
    tick += kTickMs;
    Read(60, false);
    EXPECT_EQ(estimate.Rest(2).beginMs, before.beginMs);
    EXPECT_EQ(estimate.Rest(2).endMs, before.endMs);

    GetParam().change(table, model);
    tick += kTickMs;
    Read(60, false);
    const BrewEstimate::RestTimes& after = estimate.Rest(2);
    EXPECT_TRUE(after.beginMs != before.beginMs || after.endMs != before.endMs);
}

// While the current rest waits for its start condition with the same
// reading, its start is kept from tick to tick; a change between two ticks
// reaches it on the next one.
class BrewEstimateChangeNow : public BrewEstimateTest, public testing::WithParamInterface<ChangeAhead> {};

TEST_P(BrewEstimateChangeNow, ReachesTheWaitingRestOnTheNextTick) {
    AddRest(60, "10", "Heizrast");
    AddRest(70, "15", "Heizrast");
    LearnTheKettle();
    tick += kTickMs;
    Read(45, true);
    ASSERT_TRUE(estimate.Rest(1).beginMs);
    const std::int64_t toBegin = *estimate.Rest(1).beginMs - tick;
    tick += kTickMs;
    Read(45, true);
    EXPECT_EQ(*estimate.Rest(1).beginMs - tick, toBegin);

    GetParam().change(table, model);
    tick += kTickMs;
    Read(45, true);
    ASSERT_TRUE(estimate.Rest(1).beginMs);
    EXPECT_NE(*estimate.Rest(1).beginMs - tick, toBegin);
}

INSTANTIATE_TEST_SUITE_P(Changes, BrewEstimateChangeNow,
                         testing::Values(ChangeAhead{"WarmerCurrentRest",
                                                     [](RestTable& table, SettingsModel&) {
                                                         table.SetCell(1, RestTable::Temperature, "65");
                                                     }},
                                         ChangeAhead{"PulsedHeating",
                                                     [](RestTable&, SettingsModel& model) {
                                                         model.SetChecked(Setting::PulsedHeating, true);
                                                     }}),
                         [](const testing::TestParamInfo<ChangeAhead>& change) {
                             return std::string(change.param.what);
                         });

INSTANTIATE_TEST_SUITE_P(
    Changes, BrewEstimateChangeAhead,
    testing::Values(
        ChangeAhead{"LongerRestAhead",
                    [](RestTable& table, SettingsModel&) { table.SetCell(2, RestTable::Duration, "20"); }},
        ChangeAhead{"WarmerRestAhead",
                    [](RestTable& table, SettingsModel&) { table.SetCell(2, RestTable::Temperature, "75"); }},
        ChangeAhead{"PulsedHeating",
                    [](RestTable&, SettingsModel& model) { model.SetChecked(Setting::PulsedHeating, true); }}),
    [](const testing::TestParamInfo<ChangeAhead>& change) { return std::string(change.param.what); });

} // namespace
} // namespace maischtakt
