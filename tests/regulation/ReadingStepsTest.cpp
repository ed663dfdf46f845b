#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "regulation/ReadingSteps.h"

namespace maischtakt {
namespace {

// Readings that flicker between two tenths are no steps one way: the line
// through them tells their slope.
TEST(ReadingSteps, TellASlopeOnlyFromStepsOneWay) {
    struct Case {
        const char* what;
        std::vector<double> readings; // one a minute
        std::optional<double> slope;
    };
    const Case cases[] = {
        {"two steps down", {50.0, 50.0, 49.9, 49.9, 49.9, 49.8}, -0.1 / 3},
        {"steps up", {50.0, 50.1, 50.2, 50.2, 50.3}, 0.2 / 3},
        {"a single step", {50.0, 50.0, 49.9, 49.9}, std::nullopt},
        {"turned back", {50.0, 49.9, 50.0, 49.9}, std::nullopt},
        {"standing still", {50.0, 50.0, 50.0}, std::nullopt},
    };
    for (const Case& c : cases) {
        ReadingSteps steps;
        for (std::size_t minute = 0; minute < c.readings.size(); ++minute) {
            steps.Add(static_cast<double>(minute), c.readings[minute]);
        }
        ASSERT_EQ(steps.Slope().has_value(), c.slope.has_value()) << c.what;
        if (c.slope) {
            EXPECT_NEAR(*steps.Slope(), *c.slope, 1e-9) << c.what;
        }
    }
}

} // namespace
} // namespace maischtakt
