#include "support/BrewFixture.h"

namespace maischtakt::test {
namespace {

class DebugPageTest : public BrewFixture {
protected:
    DebugPage& Debug() { return form.Debug(); }
    const std::string& Text(ControlId id) { return form.Window()[id].text; }
};

TEST_F(DebugPageTest, TheAccessCodeShowsThePageAndRunsItsTimerUntilTheTextChanges) {
    EXPECT_EQ(Text(ControlId::Edit33), "DebugCode");
    EXPECT_FALSE(form.Window().debugPageVisible);
    scheduler.RunFor(clock, 3000);
    EXPECT_EQ(Text(ControlId::Edit34), "") << "no readouts while the page is hidden";

    Debug().Edit33Change("305172");
    EXPECT_TRUE(form.Window().debugPageVisible);
    form.Brew().RestStartTick = 1234;
    form.Brew().RestDurationMs = 600000;
    form.Brew().RemainingMinutes = 7;
    form.Brew().PauseTotal = 42;
    scheduler.RunFor(clock, 1000);
    EXPECT_EQ(Text(ControlId::Edit34), std::to_string(clock.ElapsedMs()));
    EXPECT_EQ(Text(ControlId::Edit35), "1234");
    EXPECT_EQ(Text(ControlId::Edit36), "600000");
    EXPECT_EQ(Text(ControlId::Edit37), "7");
    EXPECT_EQ(Text(ControlId::Edit38), "42");

    Debug().Edit33Change("3051721");
    EXPECT_FALSE(form.Window().debugPageVisible);
    form.Brew().PauseTotal = 99;
    scheduler.RunFor(clock, 3000);
    EXPECT_EQ(Text(ControlId::Edit38), "42") << "the timer stopped with the page";
}

TEST_F(DebugPageTest, Button1FreezesTheReadoutsAndASecondClickLetsThemRun) {
    Debug().Edit33Change("305172");
    form.ClickButton(ControlId::Button1);
    EXPECT_EQ(Text(ControlId::Button1), "Stop");
    form.Brew().PauseTotal = 5;
    scheduler.RunFor(clock, 2000);
    EXPECT_EQ(Text(ControlId::Edit38), "");
    form.ClickButton(ControlId::Button1);
    EXPECT_EQ(Text(ControlId::Button1), "Start");
    scheduler.RunFor(clock, 1000);
    EXPECT_EQ(Text(ControlId::Edit38), "5");
}

// A kettle PC that has run for 50 days and a bit.
class DebugPageLongUptime : public BrewFixture {
protected:
    static constexpr std::uint64_t kWrap = std::uint64_t{1} << 32;
    DebugPageLongUptime() : BrewFixture(kWrap + 5) {}
};

TEST_F(DebugPageLongUptime, TheTickCountWrapsAsThe32BitCounter) {
    form.Debug().Edit33Change("305172");
    scheduler.RunFor(clock, 1000);
    EXPECT_EQ(form.Window()[ControlId::Edit34].text, std::to_string(clock.ElapsedMs() - kWrap));
}

} // namespace
} // namespace maischtakt::test
