/*
 * Drives timers on a virtual clock and checks which of them fire and at which millisecond, without
 * any real waiting. Firings are mostly recorded as "name@time" in one list, so order and moment
 * are compared together. RunFor moves the clock on and fires timers along the way, while
 * SetElapsed followed by RunDue jumps in one go, as after a stall. Handlers also change timers or
 * run the scheduler again from within.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scheduler.h"
#include "platform/VirtualClock.h"

namespace maischtakt {
namespace {

class SchedulerTest : public ::testing::Test {
protected:
    // The handler keeps its own copy of the name, since it runs long after the argument is gone.
    Timer& Add(const std::string& name, std::uint32_t interval, bool enabled = true) {
        return scheduler.AddTimer(name, interval, enabled,
                                  [this, name] { fired.push_back(name + "@" + std::to_string(clock.ElapsedMs())); });
    }

    // Declared before the scheduler, which is constructed with it.
    VirtualClock clock;
    Scheduler scheduler{clock};
    std::vector<std::string> fired;
};

TEST_F(SchedulerTest, TimersDueTogetherFireInCreationOrder) {
    Add("slow", 1000);
    Add("fast", 500);
    // At 1000 both are due, and "slow" goes first because it was created first.
    scheduler.RunFor(clock, 1000);
    EXPECT_EQ(fired, (std::vector<std::string>{"fast@500", "slow@1000", "fast@1000"}));
}

TEST_F(SchedulerTest, EnablingStartsAFreshIntervalAndReEnablingChangesNothing) {
    Timer& t = Add("t", 1000, false);
    scheduler.RunFor(clock, 300);
    // Enabled at 300, so due at 1300. Had the second call at 800 started a new interval, the timer
    // would be due at 1800 and the run, which ends at 1300, would record nothing.
    t.SetEnabled(true);
    scheduler.RunFor(clock, 500);
    t.SetEnabled(true); // already enabled: keeps its due time
    scheduler.RunFor(clock, 500);
    EXPECT_EQ(fired, (std::vector<std::string>{"t@1300"}));
}

TEST_F(SchedulerTest, ChangingTheIntervalRestartsAndDisablingStops) {
    Timer& t = Add("t", 1000);
    scheduler.RunFor(clock, 600);
    // Counted from now, at 600: due at 800, 1000 and 1200. The run stops at 1050 and the timer is
    // disabled before the third.
    t.SetInterval(200);
    scheduler.RunFor(clock, 450);
    t.SetEnabled(false);
    scheduler.RunFor(clock, 5000);
    EXPECT_EQ(fired, (std::vector<std::string>{"t@800", "t@1000"}));
}

TEST_F(SchedulerTest, AHandlerStillRunningIsNotFiredAgainWhileOthersKeepFiring) {
    int outerCalls = 0;
    int innerCalls = 0;
    scheduler.AddTimer("question", 500, true, [&] {
        ++outerCalls;
        // A modal question open for three seconds: the timers go on.
        scheduler.RunFor(clock, 3000);
    });
    scheduler.AddTimer("tick", 100, true, [&] { ++innerCalls; });
    // Ticks run at 100 to 400, then "question" fires at 500, ahead of the tick due at the same
    // time. Its inner run goes on to 3500 and fires the ticks from 500 to 3500: 4 + 31 = 35. Its
    // own later due times pass unused because its handler is still running.
    scheduler.RunFor(clock, 500);
    EXPECT_EQ(outerCalls, 1);
    EXPECT_EQ(innerCalls, 35);
}

TEST_F(SchedulerTest, AStallIsCoalescedIntoOneFiring) {
    Add("t", 100);
    // The jump passes ten due times, 100 to 1000, yet only one firing follows. The next interval
    // counts from that firing, 1050 + 100, and not from the old grid.
    clock.SetElapsed(1050);
    scheduler.RunDue();
    EXPECT_EQ(fired, (std::vector<std::string>{"t@1050"}));
    EXPECT_EQ(scheduler.NextDue(), 1150u);
}

TEST_F(SchedulerTest, AHandlerMayDisableItselfAndEnableOthers) {
    Timer& other = Add("other", 300, false);
    Timer* self = nullptr;
    // The handler reads the pointer only when it runs, and by then the assignment is done. It
    // enables "other" at 100, hence 400, 700 and 1000.
    self = &scheduler.AddTimer("once", 100, true, [&] {
        self->SetEnabled(false);
        other.SetEnabled(true);
    });
    scheduler.RunFor(clock, 1000);
    EXPECT_EQ(fired, (std::vector<std::string>{"other@400", "other@700", "other@1000"}));
}

// The next due time is the earliest armed one however the timers move: the
// earliest disabled or re-timed later, another made earlier, all stopped.
TEST_F(SchedulerTest, TheNextDueTimeFollowsTheTimersAsTheyMove) {
    Timer& early = Add("early", 100);
    Timer& late = Add("late", 700);
    // The clock stands at 0 until the jump further down, so up to there a due time equals the
    // interval.
    EXPECT_EQ(scheduler.NextDue(), 100u);
    early.SetEnabled(false);
    EXPECT_EQ(scheduler.NextDue(), 700u);
    late.SetInterval(50);
    EXPECT_EQ(scheduler.NextDue(), 50u);
    early.SetEnabled(true);
    late.SetInterval(900);
    EXPECT_EQ(scheduler.NextDue(), 100u);
    early.SetInterval(0); // kept, never fires
    EXPECT_EQ(scheduler.NextDue(), 900u);
    late.SetEnabled(false);
    EXPECT_EQ(scheduler.NextDue(), std::nullopt);
    // With nothing armed, even a long jump fires nothing. Enabling afterwards counts from the new
    // time: 5000 + 900.
    clock.SetElapsed(5000);
    scheduler.RunDue();
    EXPECT_TRUE(fired.empty());
    late.SetEnabled(true);
    EXPECT_EQ(scheduler.NextDue(), 5900u);
    scheduler.RunFor(clock, 1000);
    EXPECT_EQ(fired, (std::vector<std::string>{"late@5900"}));
}

// A restart fires as disabling and enabling would, from outside and from the
// timer's own handler, enabled before or not, and tells a driver once.
TEST_F(SchedulerTest, ARestartFiresAsDisablingAndEnablingWould) {
    Timer* restarted = nullptr;
    Timer* cycled = nullptr;
    restarted = &scheduler.AddTimer("restarted", 1000, false, [&] {
        fired.push_back("restarted@" + std::to_string(clock.ElapsedMs()));
        clock.Advance(30); // the handler's own work takes time on the clock
        restarted->Restart();
    });
    cycled = &scheduler.AddTimer("cycled", 1000, false, [&] {
        fired.push_back("cycled@" + std::to_string(clock.ElapsedMs()));
        cycled->SetEnabled(false);
        cycled->SetEnabled(true);
    });
    int changes = 0;
    scheduler.SetOnChange([&] { ++changes; });
    restarted->Restart();
    // Restarting a disabled timer is reported as one change, not as a disabling and an enabling.
    EXPECT_EQ(changes, 1);
    cycled->SetEnabled(true);
    // Both are due at 1000. The first handler moves the clock to 1030 before it restarts, so its
    // timer is next due at 2030, and "cycled" fires late, at 1030, making it due at 2030 as well.
    // The same delay then gives 2030 and 2060.
    scheduler.RunFor(clock, 2500);
    // At 2500 both start afresh, which drops the due times 3030 and 3060 and gives 3500, then 3530
    // after the handler's 30 ms.
    restarted->Restart();
    cycled->SetEnabled(false);
    cycled->SetEnabled(true);
    scheduler.RunFor(clock, 1500);
    EXPECT_EQ(fired, (std::vector<std::string>{"restarted@1000", "cycled@1030", "restarted@2030", "cycled@2060",
                                               "restarted@3500", "cycled@3530"}));
    EXPECT_TRUE(restarted->Enabled());
    restarted->SetInterval(0);
    restarted->Restart(); // kept enabled, never fires
    EXPECT_EQ(scheduler.NextDue(), cycled->Interval() + 3530u);
}

} // namespace
} // namespace maischtakt
