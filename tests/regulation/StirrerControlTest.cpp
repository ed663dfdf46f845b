/*
 * Drives the regulation in 100 ms ticks and checks the stirrer, cooling and alarm outputs. A test
 * fills in the rest's cells, settings and delays, starts the process at a temperature above or
 * below the set point, and then compares the lengths of equal output runs with the expected ones.
 * Because measuring runs advances the clock, each step of a test continues from where the one
 * before it stopped.
 */
#include "regulation/RegulationFixture.h"

namespace maischtakt::test {
namespace {

constexpr double kHeating = 50.0; // below the set temperature 63: heat demand
constexpr double kHot = 64.0;     // above it: none

class StirrerControlTest : public RegulationFixture {
protected:
    // The rig has no sequencer, whose first running tick shows the run-time columns.
    void StartAt(double actual, int set) {
        // The qualified name is needed: a plain StartAt would call this method again without end.
        RegulationFixture::StartAt(actual, set);
        table.SetColumnCount(RestTable::kRunColumns);
    }
    const StirrerControl& Stirrer() const { return regulation.Stirrer(); }
    // Each call starts a new list, so a run that continues across two calls is counted in two
    // parts.
    std::vector<int> StirrerRuns(int ticks) { return Runs(OutputChannel::Stirrer, ticks); }
};

// The run lengths alone do not tell on from off; firstState says which of the two the first run
// is.
struct RestCase {
    const char* stirrer;
    const char* off;
    const char* on;
    int firstState;
    std::vector<int> runs;
};

// Uses WithParamInterface because the fixture already derives from testing::Test, which
// TestWithParam would bring in a second time.
class StirrerFollowsTheRest : public StirrerControlTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(StirrerFollowsTheRest, PulsesWithTheRestsSeconds) {
    const RestCase& c = GetParam();
    SetRestCells(1, c.stirrer, c.off, c.on);
    StartAt(kHot, 63);
    Tick();
    EXPECT_EQ(Out(OutputChannel::Stirrer), c.firstState);
    // Starts at -1 because one tick has already run: for 299, 101, 299, 101 the sum is 800 and 799
    // ticks remain.
    int total = -1;
    for (int run : c.runs) {
        total += run;
    }
    std::vector<int> runs = StirrerRuns(total);
    // Puts the tick run before the measurement back into the first run, 298 becoming 299. This
    // holds only while the first run is longer than one tick.
    runs.front() += 1;
    EXPECT_EQ(runs, c.runs);
}

// An off-time of "0" and an empty one differ: the first keeps the stirrer on for 1000 ticks, past
// several 300-tick periods, the second keeps it off.
INSTANTIATE_TEST_SUITE_P(Table, StirrerFollowsTheRest,
                         ::testing::Values(
                             // 30 s on, 10 s off: 29.9 s on, 10.1 s off in each 40 s.
                             RestCase{"Ja", "10", "30", 1, {299, 101, 299, 101}}, RestCase{"Ja", "0", "30", 1, {1000}},
                             RestCase{"Nein", "10", "30", 0, {500}}, RestCase{"", "10", "30", 0, {500}},
                             RestCase{"Ja", "", "30", 0, {500}},
                             // An on-time that is no number keeps the last one read, 0 at first.
                             RestCase{"Ja", "10", "x", 0, {500}}));

// The brewer may change the times of the running rest, and the next rest
// brings its own: both count from the next tick.
TEST_F(StirrerControlTest, ChangedTimesAndTheNextRestsTimesCountFromTheNextTick) {
    // Rests are counted from row 1, so three rows make room for rests 1 and 2.
    table.SetRowCount(3);
    SetRestCells(2, "Ja", "7", "20");
    StartAt(kHot, 63);
    Tick();
    // Cells hold seconds and the control counts ticks of 100 ms, so "30" becomes 300.
    EXPECT_EQ(Stirrer().StirrerOnTicks(), 300);
    SetRestCells(1, "Ja", "4", "12");
    Tick();
    EXPECT_EQ(Stirrer().StirrerOnTicks(), 120);
    EXPECT_EQ(Stirrer().StirrerOffTicks(), 40);
    brew.CurrentRest = 2;
    Tick();
    EXPECT_EQ(Stirrer().StirrerOnTicks(), 200);
    EXPECT_EQ(Stirrer().StirrerOffTicks(), 70);
}

TEST_F(StirrerControlTest, AfterTheLastRestTheStirrerStops) {
    for (bool onWhileHeatingUp : {false, true}) {
        settings.SetChecked(Setting::StirrerOnWhileHeatingUp, onWhileHeatingUp);
        brew.CurrentRest = 1;
        StartAt(kHot, 63);
        Tick();
        ASSERT_EQ(Out(OutputChannel::Stirrer), 1);
        // With two rows, 2 is the first number past the last rest; 9999 lies far beyond the table.
        for (int past : {2, 9999}) {
            brew.CurrentRest = past;
            Tick();
            EXPECT_EQ(Out(OutputChannel::Stirrer), 0)
                << "rest " << past << ", StirrerOnWhileHeatingUp " << onWhileHeatingUp;
            EXPECT_FALSE(Stirrer().StirrerDemand());
        }
    }
}

TEST_F(StirrerControlTest, PulsedWithTheHeaterAfterTheOnDelayUntilTheOffDelay) {
    settings.SetChecked(Setting::StirrerPulsedWithHeater, true);
    brew.StirrerOnDelay = 100;  // "10 Sekunden"
    brew.StirrerOffDelay = 300; // "30 Sekunden"
    // With an off-time of 0 the pulse itself never switches off, so the two delays alone shape the
    // runs: 100 ticks off and 400 on, then after the heat demand ends 300 on and 400 off.
    SetRestCells(1, "Ja", "0", "30");
    StartAt(kHeating, 63);
    EXPECT_EQ(StirrerRuns(100 + 400), (std::vector<int>{100, 400}));
    SetActual(kHot);
    EXPECT_EQ(StirrerRuns(300 + 400), (std::vector<int>{300, 400}));
    EXPECT_FALSE(Stirrer().StirrerDemand());
}

TEST_F(StirrerControlTest, PulsedWithTheHeaterARestWithoutStirringKeepsTheDemand) {
    settings.SetChecked(Setting::StirrerPulsedWithHeater, true);
    table.SetRowCount(3);
    table.InitRestDefaults(2, true);
    SetRestCells(1, "Ja", "0", "30");
    SetRestCells(2, "Nein", "0", "30");
    StartAt(kHeating, 63);
    Tick();
    // Shows that the stirrer was running in rest 1; otherwise the 1 expected below would not prove
    // that the demand was kept.
    ASSERT_EQ(Out(OutputChannel::Stirrer), 1);
    brew.CurrentRest = 2;
    SetActual(kHot);
    Ticks(100);
    EXPECT_EQ(Out(OutputChannel::Stirrer), 1);
    EXPECT_TRUE(Stirrer().StirrerDemand());
}

TEST_F(StirrerControlTest, ContinuousWithTheHeaterAndPulsedOtherwise) {
    settings.SetChecked(Setting::StirrerOnWithHeater, true);
    brew.StirrerOnDelay = 100;
    brew.StirrerOffDelay = 300;
    SetRestCells(1, "Ja", "10", "30");
    StartAt(kHeating, 63);
    // After the delay the stirrer runs 500 ticks without a gap, though the rest's own pulse would
    // pause it after 299.
    EXPECT_EQ(StirrerRuns(100 + 500), (std::vector<int>{100, 500}));
    EXPECT_EQ(Stirrer().StirrerOnTicks(), StirrerControl::kContinuousTicks);
    SetActual(kHot);
    // 300 ticks of off-delay running on, then the rest's pulse from a fresh period.
    EXPECT_EQ(StirrerRuns(300 + 299 + 101 + 299), (std::vector<int>{599, 101, 299}));
    EXPECT_EQ(Stirrer().StirrerOnTicks(), 300);
}

TEST_F(StirrerControlTest, ContinuousWhileHeatingUpAndPulsedOnceTheRestHolds) {
    settings.SetChecked(Setting::StirrerOnWhileHeatingUp, true);
    SetRestCells(1, "Ja", "10", "30");
    StartAt(kHeating, 63);
    EXPECT_EQ(StirrerRuns(800), (std::vector<int>{800}));
    // The temperature stays below the set point, so it is the filled start time alone that ends
    // heating up and brings on the pulse, beginning with a fresh period.
    table.SetCell(1, RestTable::StartTime, "14.03.2026 09:30:00");
    EXPECT_EQ(StirrerRuns(299 + 101), (std::vector<int>{299, 101}));
}

TEST_F(StirrerControlTest, ADelayShortenedWhileCountingLeavesTheStirrerOff) {
    settings.SetChecked(Setting::StirrerPulsedWithHeater, true);
    brew.StirrerOnDelay = 300;
    SetRestCells(1, "Ja", "0", "30");
    StartAt(kHeating, 63);
    Ticks(200);
    brew.StirrerOnDelay = 100;
    Ticks(50);
    EXPECT_EQ(Out(OutputChannel::Stirrer), 0);
    EXPECT_EQ(Stirrer().OnDelayCounter(), 200);
}

// The temperature before decides whether cooling is already running when the actual one arrives,
// since within the hysteresis band the result depends on that.
struct CoolingCase {
    bool hysteresis;
    double before;
    double actual;
    int cooling;
};

class Cooling : public RegulationFixture, public ::testing::WithParamInterface<CoolingCase> {};

// Set temperature 66 with the default cooling hysteresis of 2.0 K.
TEST_P(Cooling, StartsAboveTheTargetPlusHysteresisAndStopsAtTheTarget) {
    const CoolingCase& c = GetParam();
    settings.SetChecked(Setting::UseHysteresis, c.hysteresis);
    StartAt(c.before, 66);
    Tick();
    SetActual(c.actual);
    Tick();
    EXPECT_EQ(Out(OutputChannel::Cooling), c.cooling) << c.before << " then " << c.actual;
}

// The start threshold is 66 + 2 = 68: coming from 60, cooling stays off at 68.0 and starts at
// 68.1. Coming from 70 it is already running, so 66.1 keeps it on and 66.0 stops it. Without
// hysteresis 66.1 is enough to start.
INSTANTIATE_TEST_SUITE_P(Table, Cooling,
                         ::testing::Values(CoolingCase{true, 60.0, 68.0, 0}, CoolingCase{true, 60.0, 68.1, 1},
                                           CoolingCase{true, 70.0, 66.1, 1}, CoolingCase{true, 70.0, 66.0, 0},
                                           CoolingCase{false, 60.0, 66.1, 1}, CoolingCase{false, 70.0, 66.0, 0}));

TEST_F(RegulationFixture, TheAlarmPulsesWhileABrewerCallWaits) {
    StartAt(kHot, 63);
    Tick();
    EXPECT_EQ(Out(OutputChannel::Alarm), 0);
    brew.BrewerCallPending = true;
    // Defaults 10 and 5 ticks: 0.9 s on, 0.6 s off.
    EXPECT_EQ(Runs(OutputChannel::Alarm, 9 + 6 + 9 + 6), (std::vector<int>{9, 6, 9, 6}));
    // Goes 4 ticks into a new pulse before the length changes. A count carried on from there would
    // leave only 15 ticks on, so the 19 shows a restart.
    Ticks(4);
    brew.AlarmPulseDuration = 20;
    EXPECT_EQ(Runs(OutputChannel::Alarm, 19 + 6), (std::vector<int>{19, 6})) << "new lengths, new period";
    // Ends the call in the middle of a pulse, so the alarm must go off at the next tick and not at
    // the pulse's end.
    Ticks(3);
    brew.BrewerCallPending = false;
    Tick();
    EXPECT_EQ(Out(OutputChannel::Alarm), 0);
}

} // namespace
} // namespace maischtakt::test
