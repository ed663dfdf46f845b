#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "maischtakt-sim/DryRun.h"
#include "maischtakt-sim/EstimateAccuracy.h"

namespace maischtakt {
namespace {

const std::filesystem::path kData = MAISCHTAKT_TEST_DATA;
const std::filesystem::path kProgramData = MAISCHTAKT_DATA_DIR;

// Shares of the time still to come when the estimate was made.
constexpr double kRestGoal = 0.05;
constexpr double kHalfwayGoal = 0.10;

struct Brew {
    std::filesystem::path recipe;
    double litres;
    double watts;
    std::size_t rests;
};

class EstimateGoal : public testing::TestWithParam<Brew> {};

TEST_P(EstimateGoal, EachRestStartAndHalfwayAreWithinTheGoal) {
    const Brew& brew = GetParam();
    SimOptions options;
    options.recipe = brew.recipe;
    options.kettle.volumeLitres = brew.litres;
    options.kettle.heaterPowerW = brew.watts;
    const DryRunResult result = DryRun(options).Run(nullptr);
    ASSERT_EQ(result.outcome, DryRunOutcome::Finished) << result.message;
    ASSERT_EQ(result.rests.size(), brew.rests);
    for (const RestRecord& rest : result.rests) {
        const std::optional<double> error = EstimateAccuracy::RestError(rest);
        ASSERT_TRUE(error.has_value()) << "rest " << rest.row << " had no estimate";
        EXPECT_LE(std::fabs(*error), kRestGoal)
            << "rest " << rest.row << " \"" << rest.name << "\"";
    }
    const std::optional<EstimateAccuracy::Halfway> halfway = EstimateAccuracy::AtHalfway(result);
    ASSERT_TRUE(halfway.has_value());
    EXPECT_LE(std::fabs(halfway->error), kHalfwayGoal);
}

INSTANTIATE_TEST_SUITE_P(
    FourKettles, EstimateGoal,
    testing::Values(Brew{kProgramData / "settings" / "standard.rzt", 25, 3500, 5},
                    Brew{kData / "regulation" / "weizen.rzt", 40, 5000, 6},
                    Brew{kData / "regulation" / "pils_klein.rzt", 10, 1500, 7},
                    Brew{kData / "regulation" / "kombirast.rzt", 60, 7000, 3}),
    [](const testing::TestParamInfo<Brew>& brewInfo) { return brewInfo.param.recipe.stem().string(); });

} // namespace
} // namespace maischtakt
