#include <gtest/gtest.h>

#include <vector>

#include "remote/CommandGate.h"

namespace maischtakt {
namespace {

using Verdict = CommandGate::Verdict;

TEST(CommandGate, AFloodPassesFiveThenOneASecondAndIsReportedOncePerFlood) {
    CommandGate gate;
    std::vector<Verdict> burst;
    for (int i = 0; i < 8; ++i) {
        burst.push_back(gate.Admit(1000));
    }
    EXPECT_EQ(burst, (std::vector<Verdict>{Verdict::Pass, Verdict::Pass, Verdict::Pass, Verdict::Pass, Verdict::Pass,
                                           Verdict::FloodBegins, Verdict::TurnedAway, Verdict::TurnedAway}));
    // A flood of a thousand a second for ten seconds lets ten more through.
    int passed = 0;
    int reported = 0;
    for (std::uint64_t ms = 1001; ms <= 11'000; ++ms) {
        const Verdict verdict = gate.Admit(ms);
        passed += verdict == Verdict::Pass ? 1 : 0;
        reported += verdict == Verdict::FloodBegins ? 1 : 0;
    }
    EXPECT_EQ(passed, 10);
    EXPECT_EQ(reported, 0);
    // Quiet until the gate is full again: the next flood is reported anew.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(gate.Admit(20'000), Verdict::Pass);
    }
    EXPECT_EQ(gate.Admit(20'000), Verdict::FloodBegins);
}

} // namespace
} // namespace maischtakt
