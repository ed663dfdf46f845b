/*
 * Checks on which ticks an output's state is sent again. On each tick the outputs are set,
 * UpdateSendFlags is called once to count the tick, and SendNow then tells whether that output
 * goes out. A change is sent at once and restarts the count, an unchanged state follows on a fixed
 * rhythm, and a request sends everything once without disturbing it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "devices/OutputDispatch.h"

namespace maischtakt {
namespace {

// The send ticks on which the heater's state goes out, over ticks ticks
// with the heater state of each tick given by heaterOn.
template <typename HeaterOn>
std::vector<int> SendTicks(int ticks, HeaterOn heaterOn) {
    BrewState brew;
    OutputDispatch dispatch(brew);
    std::vector<int> sent;
    for (int tick = 0; tick < ticks; ++tick) {
        brew.Output(OutputChannel::Heater) = heaterOn(tick) ? 1 : 0;
        dispatch.UpdateSendFlags();
        if (dispatch.SendNow(OutputChannel::Heater)) {
            sent.push_back(tick);
        }
    }
    return sent;
}

TEST(OutputDispatch, ANewStateGoesOutAtOnceThenTwoAndSevenTicksLaterThenEverySix) {
    // The heater comes on at tick 0 and stays on.
    EXPECT_EQ(SendTicks(26, [](int) { return true; }), (std::vector<int>{0, 2, 7, 13, 19, 25}));
}

TEST(OutputDispatch, AfterProgramStartTheFirstCommandsGoOutOnTheSecondTick) {
    // Outputs start at 0, so an output that stays off is no change at tick 0. That tick counts as
    // the first of the unchanged state, which puts the sends of counts 2 and 7 on ticks 1 and 6.
    EXPECT_EQ(SendTicks(8, [](int) { return false; }), (std::vector<int>{1, 6}));
}

TEST(OutputDispatch, AStateThatFlipsEverySecondIsSentOnEveryTick) {
    EXPECT_EQ(SendTicks(5, [](int tick) { return tick % 2 == 0; }), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(OutputDispatch, EachOutputCountsForItself) {
    BrewState brew;
    OutputDispatch dispatch(brew);
    dispatch.UpdateSendFlags();
    brew.Output(OutputChannel::Stirrer) = 1;
    dispatch.UpdateSendFlags();
    EXPECT_TRUE(dispatch.SendNow(OutputChannel::Stirrer));
    EXPECT_TRUE(dispatch.SendNow(OutputChannel::Heater)) << "second tick of the heater's unchanged 0";
    EXPECT_TRUE(dispatch.SendNow(OutputChannel::Alarm));
    // The stirrer is now one tick past its change, and its next send is due at two.
    dispatch.UpdateSendFlags();
    EXPECT_FALSE(dispatch.SendNow(OutputChannel::Stirrer));
}

TEST(OutputDispatch, OnRequestTheNextTickSendsEveryStateOnceAndThenCountsOnAsBefore) {
    BrewState brew;
    OutputDispatch dispatch(brew);
    for (int tick = 0; tick < 4; ++tick) {
        dispatch.UpdateSendFlags();
    }
    ASSERT_FALSE(dispatch.SendNow(OutputChannel::Heater)) << "tick 3 of an unchanged 0";
    // The requested send falls on count 5. The count runs on underneath, so 6 stays silent and 7
    // sends as it would have without the request.
    dispatch.SendEveryStateNext();
    dispatch.UpdateSendFlags();
    for (const OutputChannel channel :
         {OutputChannel::Heater, OutputChannel::Stirrer, OutputChannel::Cooling, OutputChannel::Alarm}) {
        EXPECT_TRUE(dispatch.SendNow(channel));
    }
    dispatch.UpdateSendFlags();
    EXPECT_FALSE(dispatch.SendNow(OutputChannel::Heater));
    dispatch.UpdateSendFlags();
    EXPECT_TRUE(dispatch.SendNow(OutputChannel::Heater)) << "tick 6 of the unchanged 0, as before";
}

} // namespace
} // namespace maischtakt
