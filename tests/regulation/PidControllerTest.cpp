/*
 * Runs the regulation with its PID controller chosen and compares output, sums and heater channel
 * with values worked out by hand. Settings go in as text, StartAt gives the reading and the
 * target, and each Tick moves time on by 100 ms. The error feeds the output, the minimum on- and
 * off-times trim it, and the position in a loop of 101 steps decides when the heater is on.
 */
#include "regulation/RegulationFixture.h"

#include "platform/Timer.h"

namespace maischtakt::test {
namespace {

class PidControllerTest : public RegulationFixture {
protected:
    // With Ki and Kd at 0, a test that sets Kp alone gets a purely proportional output.
    PidControllerTest() {
        settings.SetValue(Setting::Regulator, "PID-Kontroller");
        settings.SetValue(Setting::PidKi, "0");
        settings.SetValue(Setting::PidKd, "0");
    }
    const PidController& Pid() const { return regulation.Pid(); }
    std::string DebugLine() { return window[ControlId::PidReadout].text; }
};

struct ClampCase {
    const char* period;
    const char* kp;
    double output; // after the minimum on- and off-time
};

class PidClamps : public PidControllerTest, public ::testing::WithParamInterface<ClampCase> {};

// Kp alone with an error of 1 K makes the output Kp percent.
TEST_P(PidClamps, KeepsAtLeastFiveSecondsOnAndOff) {
    settings.SetValue(Setting::PidPeriod, GetParam().period);
    settings.SetValue(Setting::PidKp, GetParam().kp);
    StartAt(64.0, 65);
    Tick();
    EXPECT_EQ(Heater().Mode(), HeaterMode::Pid);
    EXPECT_DOUBLE_EQ(static_cast<double>(Pid().PidOutput()), GetParam().output);
}

// Five seconds of a 20 s period are 25 %: from 75 % up the output becomes 100, at 25 % and below
// 0, both ends included. A period of 100 counts as 60 s, where the upper end is 100 - 100 × 5 / 60
// = 91.67 %, between 91.6 and 91.7.
INSTANTIATE_TEST_SUITE_P(Table, PidClamps,
                         ::testing::Values(ClampCase{"20", "75", 100}, ClampCase{"20", "74.9", 74.9},
                                           ClampCase{"20", "50", 50}, ClampCase{"20", "25.1", 25.1},
                                           ClampCase{"20", "25", 0}, ClampCase{"20", "10", 0},
                                           // At 10 s the two clamps meet at 50 %: full on or off.
                                           ClampCase{"10", "50", 100}, ClampCase{"10", "49.9", 0},
                                           // Periods beyond 10..60 take the nearest end, 0 included.
                                           ClampCase{"0", "49.9", 0}, ClampCase{"5", "50", 100},
                                           ClampCase{"100", "91.6", 91.6}, ClampCase{"100", "91.7", 100},
                                           ClampCase{"abc", "75", 100}));

TEST_F(PidControllerTest, HeatsDuringTheLastOutputPercentOfEachLoop) {
    settings.SetValue(Setting::PidKp, "50");
    StartAt(64.0, 65);
    bool sawOn = false;
    bool sawOff = false;
    // A position lasts two ticks at 200 ms, so 250 ticks are 25 s and cover a whole loop of 101 ×
    // 0.2 = 20.2 s. At 50 % the heater is on at positions 51 to 100.
    for (int i = 0; i < 250; ++i) {
        // The loop position moves after the regulation tick when both are due together.
        const int position = Pid().PidLoopPosition();
        Tick();
        ASSERT_EQ(Out(OutputChannel::Heater), position > 50 ? 1 : 0) << "position " << position;
        sawOn = sawOn || position > 50;
        sawOff = sawOff || position <= 50;
    }
    EXPECT_TRUE(sawOn && sawOff);
    EXPECT_EQ(Pid().PidTick().Interval(), 200u);
}

TEST_F(PidControllerTest, TheLoopPositionRunsAll101PositionsAtAnyPeriodSetting) {
    StartAt(64.0, 65);
    for (const char* period : {"0", "20", "70", "x"}) {
        settings.SetValue(Setting::PidPeriod, period);
        Tick();
        const std::uint32_t interval = Pid().PidTick().Interval();
        EXPECT_GE(interval, 100u) << period;
        EXPECT_LE(interval, 600u) << period;
        int wraps = 0;
        int previous = Pid().PidLoopPosition();
        // Two laps of 101 positions take 202 intervals wherever the count starts, so exactly two
        // wraps are due; at 200 ms that is 404 ticks.
        for (std::uint32_t ms = 0; ms < interval * 202; ms += 100) {
            Tick();
            const int position = Pid().PidLoopPosition();
            ASSERT_LE(position, 100);
            if (position < previous) {
                ++wraps;
                EXPECT_EQ(previous, 100);
                EXPECT_EQ(position, 0);
            }
            previous = position;
        }
        EXPECT_EQ(wraps, 2) << "period " << period;
    }
}

TEST_F(PidControllerTest, BelowTheDeadBandHeatsFullyAndInsideComputes) {
    settings.SetValue(Setting::PidKp, "15");
    StartAt(62.9, 65);
    Tick();
    EXPECT_EQ(Out(OutputChannel::Heater), 1);
    // More than 2 K below the target nothing is computed: the heater is on, yet output and
    // integral stay 0.
    EXPECT_EQ(DebugLine().substr(DebugLine().find(" - ")), " - PIDOutput: 0%");
    EXPECT_EQ(Pid().PidIntegral(), 0);
    // 63.0 is exactly 2 K below and belongs to the band. One tick adds its error of 2 to the
    // integral, and 15 × 2 = 30 % lies between 25 and 75, so it passes unchanged.
    SetActual(63.0);
    Tick();
    EXPECT_DOUBLE_EQ(static_cast<double>(Pid().PidIntegral()), 2.0);
    EXPECT_EQ(DebugLine(),
              "PID-Debugging: PIDLoopPos.: " + std::to_string(Pid().PidLoopPosition()) + "% - PIDOutput: 30%");
    // 15 % at 1 K below the target is less than 5 s of 20 s: off.
    SetActual(64.0);
    Ticks(300);
    EXPECT_EQ(Out(OutputChannel::Heater), 0);
    // Falling out of the band below starts the integral afresh.
    SetActual(62.5);
    Tick();
    EXPECT_EQ(Pid().PidIntegral(), 0);
    EXPECT_EQ(Out(OutputChannel::Heater), 1);
}

TEST_F(PidControllerTest, IntegralAndDerivativeUseTheirFixedFactors) {
    settings.SetValue(Setting::PidKp, "0");
    settings.SetValue(Setting::PidKi, "2");
    settings.SetValue(Setting::PidKd, "10");
    StartAt(64.0, 65);
    Tick();
    // I: 2 × 5 × 1 = 10, D: 10 × (1 - 0) / 5 = 2.
    EXPECT_EQ(Pid().PidOutput(), 0) << "12 % is below the 25 % minimum";
    // Cutting the output to 0 left the sums alone: the integral goes from 1 to 1 + 1.5 = 2.5, and
    // the previous error is still 1. The factor of 5 holds although ticks are 100 ms apart.
    SetActual(63.5);
    Tick();
    // I: 2 × 5 × 2.5 = 25, D: 10 × 0.5 / 5 = 1.
    EXPECT_DOUBLE_EQ(static_cast<double>(Pid().PidOutput()), 26.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(Pid().PidPreviousError()), 1.5);
}

TEST_F(PidControllerTest, ReachingTheTargetEndsDemandAndClearsTheState) {
    settings.SetValue(Setting::PidKi, "1");
    StartAt(64.0, 65);
    Ticks(10);
    EXPECT_DOUBLE_EQ(static_cast<double>(Pid().PidIntegral()), 10.0);
    SetActual(65.0);
    Tick();
    EXPECT_FALSE(Heater().HeatDemand());
    EXPECT_EQ(Out(OutputChannel::Heater), 0);
    EXPECT_EQ(Pid().PidIntegral(), 0);
    EXPECT_EQ(Pid().PidPreviousError(), 0);
    // Never heats above the set point, whatever the hysteresis would allow.
    SetActual(64.9);
    Tick();
    EXPECT_EQ(Heater().Mode(), HeaterMode::Pid);
}

// The sums are cleared on every end of demand, not only the first: each
// round of PID steps starts from nothing.
TEST_F(PidControllerTest, EveryEndOfDemandClearsTheSumsAgain) {
    settings.SetValue(Setting::PidKi, "1");
    StartAt(64.0, 65);
    for (int round = 1; round <= 2; ++round) {
        SetActual(64.0);
        // Four ticks at 1 K give 4 in both rounds; a sum left over from the first would make it 8
        // in the second.
        Ticks(4);
        EXPECT_DOUBLE_EQ(static_cast<double>(Pid().PidIntegral()), 4.0) << "round " << round;
        SetActual(65.0);
        Tick();
        EXPECT_EQ(Pid().PidIntegral(), 0) << "round " << round;
        EXPECT_EQ(Pid().PidPreviousError(), 0) << "round " << round;
    }
}

TEST_F(PidControllerTest, ABoilingRestHeatsContinuouslyBeforePid) {
    settings.SetChecked(Setting::BoilContinuously, true);
    StartAt(95.0, 100);
    // At 5 K below the target the PID steps would heat fully as well, so the mode tells which way
    // was taken, not the output.
    Tick();
    EXPECT_EQ(Heater().Mode(), HeaterMode::Continuous);
    EXPECT_EQ(Out(OutputChannel::Heater), 1);
}

} // namespace
} // namespace maischtakt::test
