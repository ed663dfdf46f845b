#include "support/BrewFixture.h"

#include "ui/TimedStart.h"

// Rest timing on a kettle PC that has been running for weeks: the program
// starts a minute before its millisecond count passes 2^31 (where a signed
// 32-bit tick turns negative) or 2^32 (where an unsigned one starts over).
// Every scenario holds one rest across that moment and one after it.
namespace maischtakt::test {
namespace {

constexpr std::uint64_t kMinute = 60'000; // ms
constexpr std::uint64_t kBelow2To31 = (std::uint64_t{1} << 31) - kMinute;
constexpr std::uint64_t kBelow2To32 = (std::uint64_t{1} << 32) - kMinute;

class LongUptime : public BrewFixture, public ::testing::WithParamInterface<std::uint64_t> {
protected:
    LongUptime() : BrewFixture(GetParam()) { ScriptTheTemperature(); }

    // A run-time cell, empty once a stop has removed the run-time columns.
    std::string RunCell(int row, int column) { return form.Table().ColumnCount() > column ? Cell(row, column) : ""; }
    void RunUntil(std::uint64_t ms) { scheduler.RunFor(clock, ms - clock.ElapsedMs()); }
    // Runs tick by tick until the holding time of the rest in row has begun;
    // returns that moment.
    std::uint64_t HoldingStart(int row) {
        const std::uint64_t limit = clock.ElapsedMs() + 10 * kMinute;
        while (RunCell(row, RestTable::StartTime).empty() && clock.ElapsedMs() < limit) {
            RunSeconds(0.5);
        }
        EXPECT_NE(RunCell(row, RestTable::StartTime), "") << "rest " << row << " holds";
        return clock.ElapsedMs();
    }
    // The rest in row, holding since startedMs, ends on the first tick after
    // minutes of holding time.
    void ExpectEndsAfter(int row, std::uint64_t startedMs, int minutes) {
        RunUntil(startedMs + static_cast<std::uint64_t>(minutes) * kMinute);
        EXPECT_EQ(RunCell(row, RestTable::EndTime), "") << "rest " << row << " still holds";
        RunSeconds(0.5);
        EXPECT_EQ(RunCell(row, RestTable::Progress), "100") << "rest " << row << " has ended";
    }
    void TwoTimeRests() { SetRests({MakeRest("Eins", 60, 10, "Zeitrast"), MakeRest("Zwei", 60, 10, "Zeitrast")}); }
};

std::string UptimeName(const ::testing::TestParamInfo<std::uint64_t>& info) {
    return info.param == kBelow2To31 ? "Below2To31" : "Below2To32";
}

INSTANTIATE_TEST_SUITE_P(Uptime, LongUptime, ::testing::Values(kBelow2To31, kBelow2To32), UptimeName);

TEST_P(LongUptime, HeatAndTimeRestsHoldTheirFullTimes) {
    SetRests({MakeRest("Maltoserast", 63, 20, "Heizrast"), MakeRest("Kochen", 99, 10, "Zeitrast")});
    SetTemperature(60.0);
    Start();
    RunSeconds(20);
    EXPECT_EQ(RunCell(1, RestTable::StartTime), "") << "heats up";
    SetTemperature(63.0);
    const std::uint64_t heatRest = HoldingStart(1);
    RunMinutes(10);
    EXPECT_EQ(RunCell(1, RestTable::Remaining), "10");
    EXPECT_EQ(RunCell(1, RestTable::Progress), "50");
    ExpectEndsAfter(1, heatRest, 20);
    const std::uint64_t timeRest = HoldingStart(2);
    RunMinutes(5);
    EXPECT_EQ(RunCell(2, RestTable::Remaining), "5");
    ExpectEndsAfter(2, timeRest, 10);
    RunSeconds(0.5);
    EXPECT_EQ(Brew().processState, ProcessState::Stopped) << "the schedule has run out";
}

// The pause spans the moment the count passes the boundary in rest 1.
TEST_P(LongUptime, PauseExtendAndShortenMoveTheEnd) {
    TwoTimeRests();
    Start();
    for (int row = 1; row <= 2; ++row) {
        const std::uint64_t started = HoldingStart(row);
        RunMinutes(0.5);
        Click(ControlId::PauseButton);
        RunMinutes(3);
        Click(ControlId::StartButton);
        RunMinutes(1);
        Click(ControlId::ExtendRestButton);
        Click(ControlId::ExtendRestButton);
        Click(ControlId::ShortenRestButton);
        EXPECT_EQ(RunCell(row, RestTable::Remaining), "10") << "1.5 minutes held, one added, rest " << row;
        ExpectEndsAfter(row, started, 14);
    }
}

TEST_P(LongUptime, SkipForwardStartsAndEndsTheHoldingTime) {
    SetRests({MakeRest("Eins", 90, 10, "Heizrast"), MakeRest("Zwei", 90, 10, "Heizrast"),
              MakeRest("Drei", 90, 10, "Heizrast")});
    SetTemperature(50.0);
    Start();
    for (int row = 1; row <= 2; ++row) {
        RunSeconds(0.5);
        Click(ControlId::NextRestButton);
        ExpectEndsAfter(row, HoldingStart(row), 10);
    }
    RunSeconds(0.5);
    Click(ControlId::NextRestButton);
    RunSeconds(0.5);
    EXPECT_EQ(RunCell(3, RestTable::Progress), "0");
    Click(ControlId::NextRestButton);
    RunSeconds(0.5);
    EXPECT_EQ(RunCell(3, RestTable::Progress), "100") << "the second press ends it on the next tick";
}

TEST_P(LongUptime, ATimedStartRunsTheScheduleFully) {
    TwoTimeRests();
    Click(ControlId::TimedStartButton);
    const DateTime at = clock.Now().PlusMilliseconds(30'000);
    form.Timed().SetDateField(at);
    form.Timed().SetTimeField(at);
    form.Timed().Ok();
    RunSeconds(29);
    EXPECT_EQ(Brew().processState, ProcessState::Stopped);
    RunSeconds(1);
    ASSERT_EQ(Brew().processState, ProcessState::Running);
    for (int row = 1; row <= 2; ++row) {
        ExpectEndsAfter(row, HoldingStart(row), 10);
    }
}

} // namespace
} // namespace maischtakt::test
