/*
 * Holds the end-of-brew estimate to accuracy goals and checks how the window presents it. The
 * parameterised test runs a complete dry run for each pair of recipe and kettle, then judges the
 * rest records in its result. The two window tests instead put a settings file in place, start the
 * program, load a recipe and start the brew, in that order, then step simulated time and read the
 * estimate line and the rest rows' tool tips. They differ in what the folder holds beforehand: one
 * starts without a kettle profile, the other after a finished brew on the same kettle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "maischtakt-sim/DryRun.h"
#include "maischtakt-sim/EstimateAccuracy.h"
#include "maischtakt-sim/SimulatedBrew.h"
#include "maischtakt-sim/TempInstallDir.h"
#include "platform/AtomicFile.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsModel.h"
#include "support/WindowedBrew.h"

namespace maischtakt {
namespace {

const std::filesystem::path kData = MAISCHTAKT_TEST_DATA;
const std::filesystem::path kProgramData = MAISCHTAKT_DATA_DIR;

// Shares of the time still to come when the estimate was made.
constexpr double kRestGoal = 0.05;
constexpr double kHalfwayGoal = 0.10;

// One kettle and recipe to brew. The number of rests is stated by hand so that the result is
// checked against something other than itself.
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
    // Guards the loop below, which would pass without checking anything if the records were empty,
    // and would miss a rest that was dropped.
    ASSERT_EQ(result.rests.size(), brew.rests);
    for (const RestRecord& rest : result.rests) {
        const std::optional<double> error = EstimateAccuracy::RestError(rest);
        ASSERT_TRUE(error.has_value()) << "rest " << rest.row << " had no estimate";
        // The sign is discarded, so a rest that begins too early counts the same as one that
        // begins too late.
        EXPECT_LE(std::fabs(*error), kRestGoal) << "rest " << rest.row << " \"" << rest.name << "\"";
    }
    const std::optional<EstimateAccuracy::Halfway> halfway = EstimateAccuracy::AtHalfway(result);
    ASSERT_TRUE(halfway.has_value());
    EXPECT_LE(std::fabs(halfway->error), kHalfwayGoal);
}

INSTANTIATE_TEST_SUITE_P(Kettles, EstimateGoal,
                         testing::Values(Brew{kProgramData / "settings" / "standard.rzt", 25, 3500, 5},
                                         Brew{kData / "regulation" / "weizen.rzt", 40, 5000, 6},
                                         Brew{kData / "regulation" / "pils_klein.rzt", 10, 1500, 7},
                                         Brew{kData / "regulation" / "kombirast.rzt", 60, 7000, 3},
                                         // A closing Kühlrast: the kettle has never been cooled before it.
                                         Brew{kData / "regulation" / "pils_kuehlrast.rzt", 10, 1500, 8},
                                         Brew{kData / "regulation" / "pils_kuehlrast.rzt", 40, 9000, 8}),
                         [](const testing::TestParamInfo<Brew>& brewInfo) {
                             const Brew& brew = brewInfo.param;
                             // Test names must be unique within the suite. One recipe is brewed on
                             // two kettles, so litres and watts are part of the name, as in
                             // pils_kuehlrast_10l_1500W and pils_kuehlrast_40l_9000W. The casts
                             // drop fractions: two kettles that differ only behind the decimal
                             // point would collide.
                             return brew.recipe.stem().string() + "_" + std::to_string(static_cast<int>(brew.litres)) +
                                    "l_" + std::to_string(static_cast<int>(brew.watts)) + "W";
                         });

// The kettle has never been cooled before the closing Kühlrast (row 8): until
// the cooling has run a while, the line leaves it out and says so, and that
// rest has no tool tip; then both show a time.
TEST(EstimateWindow, TheCoolingIsLeftOutUntilTheKettleHasBeenCooled) {
    TempInstallDir dir;
    TempInstallDir::CreateFolders(dir.Path());
    ASSERT_TRUE(AtomicFile::Replace(dir.Path() / "Setup" / "Setup.txt", SettingsFile::FileBytes(SettingsModel())).Ok());
    KettleParameters kettle;
    kettle.volumeLitres = 10;
    kettle.heaterPowerW = 9000;
    WindowedBrew brew(dir.Path(), kettle);
    ASSERT_TRUE(brew.StartProgram() && brew.LoadRecipe(kData / "regulation" / "pils_kuehlrast.rzt") &&
                brew.StartBrew());
    MainForm& form = brew.Form();
    // Taken once and read again after each step, so this control state has to stay in place for
    // the whole brew.
    const ControlState& line = form.Window()[ControlId::EstimateLabel];
    constexpr std::size_t kKuehlrast = 8;
    // A list too short to hold the row gives an empty text, so a missing tool tip and an empty one
    // are judged alike.
    const auto kuehlrastHint = [&] {
        const std::vector<std::string>& hints = form.Window().restRowHints;
        return hints.size() > kKuehlrast ? hints[kKuehlrast] : std::string();
    };
    bool leftOut = false;
    bool foreseen = false;
    while (form.Brew().processState == ProcessState::Running && !foreseen) {
        brew.Step();
        if (form.Brew().BrewerCallPending) {
            form.ClickButton(ControlId::BrewerCallOkButton);
        }
        // A hidden line claims nothing, so there is nothing to judge in this step.
        if (!line.visible) {
            continue;
        }
        // A visible line has two permitted forms: with the suffix, while the tool tip must be
        // empty, or without it once rest 8 is current. Any other combination ends the test at
        // once.
        const bool saysCooling = line.text.ends_with(" + Kühlen");
        if (saysCooling) {
            leftOut = true;
            ASSERT_EQ(kuehlrastHint(), "") << line.text;
        } else if (form.Brew().CurrentRest == static_cast<int>(kKuehlrast)) {
            // May stay false for some steps of the rest; the loop then goes on until the tool tip
            // appears or the brew stops running.
            foreseen = !kuehlrastHint().empty();
        } else {
            FAIL() << "before any cooling the line reads " << line.text;
        }
    }
    // Needed because a line that first became visible during the Kühlrast would satisfy the loop
    // without ever having left the cooling out.
    EXPECT_TRUE(leftOut);
    EXPECT_TRUE(foreseen) << "no time for the Kühlrast once it cooled";
}

// With the kettle profile of an earlier brew in the folder, the line and
// every row's tool tip show from the first second, the closing Kühlrast's
// too: the profile knows how fast this kettle cools.
TEST(EstimateWindow, AKettleProfileShowsTheWholeScheduleFromTheStart) {
    TempInstallDir dir;
    SimOptions options;
    options.recipe = kData / "regulation" / "pils_kuehlrast.rzt";
    options.installDir = dir.Path();
    options.kettle.volumeLitres = 10;
    options.kettle.heaterPowerW = 9000;
    // This first brew runs in the same folder with the same kettle, which is how the profile gets
    // there. The write below also relies on it having left the Setup folder behind.
    ASSERT_EQ(DryRun(options).Run(nullptr).outcome, DryRunOutcome::Finished);
    ASSERT_TRUE(AtomicFile::Replace(dir.Path() / "Setup" / "Setup.txt", SettingsFile::FileBytes(SettingsModel())).Ok());
    WindowedBrew brew(dir.Path(), options.kettle);
    ASSERT_TRUE(brew.StartProgram() && brew.LoadRecipe(options.recipe) && brew.StartBrew());
    while (brew.Ms() < 1000) {
        brew.Step();
    }
    const WindowState& window = brew.Form().Window();
    const ControlState& line = window[ControlId::EstimateLabel];
    EXPECT_TRUE(line.visible);
    EXPECT_TRUE(line.text.starts_with("Fertig ca. ") && !line.text.ends_with(" + Kühlen")) << line.text;
    // Eight rests plus index 0, which the loop skips. The exact size matters, since a shorter list
    // would let the loop pass over missing rows.
    ASSERT_EQ(window.restRowHints.size(), 9U);
    for (std::size_t row = 1; row < window.restRowHints.size(); ++row) {
        EXPECT_TRUE(window.restRowHints[row].starts_with("Beginn ")) << "row " << row;
    }
}

} // namespace
} // namespace maischtakt
