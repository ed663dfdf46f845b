#include <gtest/gtest.h>

#include <vector>

#include "regulation/PulseTrain.h"

namespace maischtakt {
namespace {

struct PulseCase {
    int onTicks;
    int offTicks;
    int initial;
    std::vector<int> runs; // lengths of equal output runs, from the first tick
    int firstState;
};

class PulseTrainPattern : public ::testing::TestWithParam<PulseCase> {};

TEST_P(PulseTrainPattern, GivesTheRunsOfItsLengths) {
    const PulseCase& c = GetParam();
    PulseTrain train;
    int output = c.initial;
    int total = 0;
    for (int run : c.runs) {
        total += run;
    }
    std::vector<int> runs;
    int last = -1;
    int first = -1;
    for (int i = 0; i < total; ++i) {
        output = train.Step(c.onTicks, c.offTicks, output);
        if (i == 0) {
            first = output;
        }
        if (output == last) {
            ++runs.back();
        } else {
            runs.push_back(1);
            last = output;
        }
    }
    EXPECT_EQ(first, c.firstState);
    EXPECT_EQ(runs, c.runs);
}

INSTANTIATE_TEST_SUITE_P(Periods, PulseTrainPattern,
                         ::testing::Values(
                             // 5 s on, 5 s off: 4.9 s on, 5.1 s off; the last tick of a period keeps the state.
                             PulseCase{50, 50, 0, {49, 51, 49, 51}, 1}, PulseCase{300, 100, 0, {299, 101, 299}, 1},
                             PulseCase{10, 5, 0, {9, 6, 9, 6}, 1},
                             // Off-time 0: once on, it stays on through the counter's restart.
                             PulseCase{50, 0, 0, {300}, 1},
                             // On-time 0: never switched on.
                             PulseCase{0, 50, 1, {300}, 0},
                             // Both 0: keeps whatever it had.
                             PulseCase{0, 0, 1, {20}, 1}, PulseCase{0, 0, 0, {20}, 0}));

TEST(PulseTrain, ResetStartsAFreshPeriod) {
    PulseTrain train;
    int output = 0;
    for (int i = 0; i < 60; ++i) {
        output = train.Step(50, 50, output);
    }
    EXPECT_EQ(output, 0);
    train.Reset();
    EXPECT_EQ(train.Step(50, 50, output), 1);
    EXPECT_EQ(train.Counter(), 1);
}

} // namespace
} // namespace maischtakt
