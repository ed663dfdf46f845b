/*
 * Checks the debug page, which shows only while the right access code stands in its field and
 * whose readouts are refreshed by a timer. The tests put values straight into the brew state, let
 * the scheduler run on the fixture's clock and read the window's fields. A readout changes on a
 * timer tick only, so time has to pass between setting a value and expecting it.
 */
#include "support/BrewFixture.h"

namespace maischtakt::test {
namespace {

class DebugPageTest : public BrewFixture {
protected:
    DebugPage& Debug() { return form.Debug(); }
    const std::string& Text(ControlId id) { return form.Window()[id].text; }
};

TEST_F(DebugPageTest, TheAccessCodeShowsThePageAndRunsItsTimerUntilTheTextChanges) {
    EXPECT_EQ(Text(ControlId::DebugCodeField), "DebugCode");
    EXPECT_FALSE(form.Window().debugPageVisible);
    scheduler.RunFor(clock, 3000);
    EXPECT_EQ(Text(ControlId::DebugTickField), "") << "no readouts while the page is hidden";

    Debug().OnDebugCodeChanged("305172");
    EXPECT_TRUE(form.Window().debugPageVisible);
    form.Brew().RestStartTick = 1234;
    form.Brew().RestDurationMs = 600000;
    form.Brew().RemainingMinutes = 7;
    form.Brew().PauseTotal = 42;
    scheduler.RunFor(clock, 1000);
    // The run ends on a tick, so the readout equals the clock's present value.
    EXPECT_EQ(Text(ControlId::DebugTickField), std::to_string(clock.ElapsedMs()));
    EXPECT_EQ(Text(ControlId::DebugRestStartField), "1234");
    EXPECT_EQ(Text(ControlId::DebugRestDurationField), "600000");
    EXPECT_EQ(Text(ControlId::DebugRemainingField), "7");
    EXPECT_EQ(Text(ControlId::DebugPauseField), "42");

    // The code has to match as a whole: one more digit hides the page again.
    Debug().OnDebugCodeChanged("3051721");
    EXPECT_FALSE(form.Window().debugPageVisible);
    form.Brew().PauseTotal = 99;
    scheduler.RunFor(clock, 3000);
    EXPECT_EQ(Text(ControlId::DebugPauseField), "42") << "the timer stopped with the page";
}

TEST_F(DebugPageTest, FreezeButtonFreezesTheReadoutsAndASecondClickLetsThemRun) {
    Debug().OnDebugCodeChanged("305172");
    form.ClickButton(ControlId::DebugFreezeButton);
    EXPECT_EQ(Text(ControlId::DebugFreezeButton), "Stop");
    // Set after the freeze, so the field, still empty since the page opened, shows that no tick
    // wrote to it.
    form.Brew().PauseTotal = 5;
    scheduler.RunFor(clock, 2000);
    EXPECT_EQ(Text(ControlId::DebugPauseField), "");
    form.ClickButton(ControlId::DebugFreezeButton);
    EXPECT_EQ(Text(ControlId::DebugFreezeButton), "Start");
    scheduler.RunFor(clock, 1000);
    EXPECT_EQ(Text(ControlId::DebugPauseField), "5");
}

// A kettle PC that has run for 50 days and a bit.
class DebugPageLongUptime : public BrewFixture {
protected:
    // 2^32 ms are 4,294,967,296 ms, about 49.7 days; there a 32-bit millisecond count begins again
    // at 0. The clock itself counts on in 64 bits.
    static constexpr std::uint64_t kWrap = std::uint64_t{1} << 32;
    DebugPageLongUptime() : BrewFixture(kWrap + 5) {}
};

TEST_F(DebugPageLongUptime, TheTickCountWrapsAsThe32BitCounter) {
    form.Debug().OnDebugCodeChanged("305172");
    scheduler.RunFor(clock, 1000);
    EXPECT_EQ(form.Window()[ControlId::DebugTickField].text, std::to_string(clock.ElapsedMs() - kWrap));
}

} // namespace
} // namespace maischtakt::test
