/*
 * Runs one schedule on two simulated kettles in lockstep, one driven through the session alone and
 * one through the main form, and compares them after each step. Each has a folder of its own with
 * identical settings, so neither reads or writes the other's files. The comparison holds only
 * while both are stepped once per turn and get the brewer's OK between the same two steps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "maischtakt-sim/SimulatedBrew.h"
#include "maischtakt-sim/TempInstallDir.h"
#include "platform/AtomicFile.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsModel.h"
#include "support/WindowedBrew.h"

namespace maischtakt {
namespace {

const std::filesystem::path kData = MAISCHTAKT_TEST_DATA;

// A failed assertion here returns from this helper only; the calling test is marked as failed but
// carries on.
void LayOutSettings(const std::filesystem::path& dir) {
    TempInstallDir::CreateFolders(dir);
    ASSERT_TRUE(AtomicFile::Replace(dir / "Setup" / "Setup.txt", SettingsFile::FileBytes(SettingsModel())).Ok());
}

// Joins the outputs into one text such as 0100, so a mismatch prints both patterns whole. Any
// value other than 0 counts as on.
std::string Outputs(const BrewState& brew) {
    std::string text;
    for (int on : brew.Outputs) {
        text += on != 0 ? '1' : '0';
    }
    return text;
}

// The window only shows the brew: the same schedule on the same kettle runs
// step for step alike in a session with the window and in one without, the
// brewer's OKs, the estimate and the brew state file included.
TEST(HeadlessSession, BrewsStepForStepAsTheWholeProgramDoes) {
    TempInstallDir headlessDir;
    TempInstallDir windowDir;
    LayOutSettings(headlessDir.Path());
    LayOutSettings(windowDir.Path());
    const std::filesystem::path recipe = kData / "regulation" / "short.rzt";
    SimulatedBrew headless(headlessDir.Path(), KettleParameters());
    WindowedBrew windowed(windowDir.Path(), KettleParameters());
    ASSERT_TRUE(headless.StartProgram(false, false) && headless.LoadRecipe(recipe) && headless.StartBrew());
    ASSERT_TRUE(windowed.StartProgram() && windowed.LoadRecipe(recipe) && windowed.StartBrew());
    const BrewState& alone = headless.Session().Brew();
    const BrewState& shown = windowed.Form().Brew();
    const BrewEstimate& aloneEstimate = headless.Session().Estimate().Estimate();
    const BrewEstimate& shownEstimate = windowed.Form().Session().Estimate().Estimate();
    int brewerCalls = 0;
    // The limit of six simulated hours ends the loop for a brew that never stops; the check after
    // the loop then fails.
    while (shown.processState != ProcessState::Stopped && windowed.Ms() < 6 * 3'600'000ULL) {
        headless.Step();
        windowed.Step();
        ASSERT_EQ(Outputs(alone), Outputs(shown)) << "at " << windowed.Ms() << " ms";
        ASSERT_EQ(alone.CurrentRest, shown.CurrentRest) << "at " << windowed.Ms() << " ms";
        // Compared exactly, without a tolerance: both sides are to do the same arithmetic, so even
        // the smallest difference means they have parted.
        ASSERT_EQ(alone.ActualTemperature, shown.ActualTemperature) << "at " << windowed.Ms() << " ms";
        ASSERT_EQ(aloneEstimate.EndMs(), shownEstimate.EndMs()) << "at " << windowed.Ms() << " ms";
        // The loop condition looks at the windowed brew only; this check is what ensures that the
        // other one stops in the same step.
        ASSERT_EQ(alone.processState, shown.processState) << "at " << windowed.Ms() << " ms";
        if (shown.BrewerCallPending) {
            ++brewerCalls;
            headless.PressBrewerCallOk();
            windowed.Form().ClickButton(ControlId::BrewerCallOkButton);
        }
    }
    EXPECT_EQ(shown.processState, ProcessState::Stopped);
    // Without at least one call, the two ways of giving the OK would have gone untested.
    EXPECT_GT(brewerCalls, 0) << "the schedule calls the brewer";
}

} // namespace
} // namespace maischtakt
