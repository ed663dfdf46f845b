#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>

#include "maischtakt-sim/DryRun.h"
#include "maischtakt-sim/EstimateAccuracy.h"
#include "maischtakt-sim/SimulatedBrew.h"
#include "maischtakt-sim/TempInstallDir.h"
#include "maischtakt-sim/Timeline.h"
#include "platform/AtomicFile.h"
#include "regulation/KettleProfileFile.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsModel.h"

namespace maischtakt {
namespace {

const std::filesystem::path kRecipe = std::filesystem::path(MAISCHTAKT_DATA_DIR) / "Rezepte" / "Helles.rzt";
constexpr std::uint64_t kMinuteMs = 60'000;

// A brew in the folder, to its end, in a dry run of its own.
DryRunResult BrewOnce(const std::filesystem::path& installDir, const KettleParameters& kettle = {}) {
    SimOptions options;
    options.recipe = kRecipe;
    options.installDir = installDir;
    options.kettle = kettle;
    DryRunResult result = DryRun(options).Run(nullptr);
    EXPECT_EQ(result.outcome, DryRunOutcome::Finished) << result.message;
    return result;
}

class KettleProfileBrew : public testing::Test {
protected:
    // The program started on the folder with the recipe loaded, not yet brewing.
    SimulatedBrew& Program() {
        TempInstallDir::CreateFolders(dir.Path());
        EXPECT_TRUE(
            AtomicFile::Replace(dir.Path() / "Setup" / "Setup.txt", SettingsFile::FileBytes(SettingsModel())).Ok());
        program_.emplace(dir.Path(), KettleParameters());
        EXPECT_TRUE(program_->StartProgram(false, false) && program_->LoadRecipe(kRecipe));
        return *program_;
    }
    std::filesystem::path ProfileFile() const { return dir.Path() / "Setup" / "Kessel.txt"; }
    // Without a profile: no timed start to the mash-in, and a minute into
    // the brew no end and no course, the heating being barely seen.
    static void ExpectNothingForeseenInTheFirstMinute(SimulatedBrew& program) {
        EndOfBrewEstimate& estimate = program.Session().Estimate();
        EXPECT_FALSE(estimate.HasKettleProfile());
        EXPECT_FALSE(estimate.SwitchOnTime(SimulatedBrew::kDefaultStart, 20).has_value());
        ASSERT_TRUE(program.StartBrew());
        while (program.Ms() < kMinuteMs) {
            program.Step();
        }
        EXPECT_FALSE(estimate.Estimate().EndMs().has_value());
        EXPECT_TRUE(estimate.EstimatedCourse().empty());
    }

    TempInstallDir dir;

private:
    std::optional<SimulatedBrew> program_;
};

TEST_F(KettleProfileBrew, AFreshInstallationEstimatesOnlyWhatItHasSeen) {
    ExpectNothingForeseenInTheFirstMinute(Program());
}

// The first brew leaves its profile; the next one estimates from its first
// minute on, and the time to switch on for the mash-in follows the water.
TEST_F(KettleProfileBrew, TheSecondBrewEstimatesFromTheFirstMinuteWithTheFirstOnesProfile) {
    BrewOnce(dir.Path());
    const Result<KettleProfile> written = KettleProfileFile::Read(ProfileFile());
    ASSERT_TRUE(written.Ok()) << written.Error();
    EXPECT_EQ(written->Brews(), 1);
    EXPECT_GT(written->Minutes(), 30);

    SimulatedBrew& program = Program();
    EndOfBrewEstimate& estimate = program.Session().Estimate();
    ASSERT_TRUE(estimate.HasKettleProfile());
    const DateTime mashIn = SimulatedBrew::kDefaultStart.PlusMilliseconds(3'600'000);
    const std::optional<DateTime> fromCold = estimate.SwitchOnTime(mashIn, 12);
    const std::optional<DateTime> fromWarm = estimate.SwitchOnTime(mashIn, 40);
    ASSERT_TRUE(fromCold && fromWarm);
    EXPECT_LT(*fromCold, *fromWarm);
    EXPECT_LT(*fromWarm, mashIn);

    // Just below the first rest's 55 °C the switching hysteresis of 2 K holds
    // the heater off until the water has cooled to 53 °C: from 54.9 °C that
    // takes longer than heating from 52.5 °C.
    const DateTime now = program.Now();
    const std::optional<DateTime> heldOff = estimate.SwitchOnTime(now, 54.9);
    const std::optional<DateTime> heating = estimate.SwitchOnTime(now, 52.5);
    ASSERT_TRUE(heldOff && heating);
    EXPECT_LT(*heldOff, *heating);

    ASSERT_TRUE(program.StartBrew());
    while (program.Ms() < kMinuteMs) {
        program.Step();
    }
    const std::optional<std::int64_t> end = estimate.Estimate().EndMs();
    ASSERT_TRUE(end.has_value());
    const std::vector<BrewEstimate::CoursePoint> course = estimate.EstimatedCourse();
    ASSERT_GE(course.size(), 3U);
    EXPECT_EQ(course.back().tickMs, *end);
    for (std::size_t i = 1; i < course.size(); ++i) {
        EXPECT_LE(course[i - 1].tickMs, course[i].tickMs) << "point " << i;
    }
}

// A brew killed midway has written part of what it learned; resumed to its
// end it stays the one brew it was, and the brew before it fades only once.
TEST_F(KettleProfileBrew, AResumedBrewIsOneBrewInTheProfile) {
    BrewOnce(dir.Path());
    const Result<KettleProfile> first = KettleProfileFile::Read(ProfileFile());
    ASSERT_TRUE(first.Ok()) << first.Error();
    ASSERT_FALSE(first->Approaches().empty());
    {
        SimulatedBrew killed(dir.Path(), KettleParameters());
        ASSERT_TRUE(killed.StartProgram(true, true) && killed.LoadRecipe(kRecipe) && killed.StartBrew());
        while (killed.Ms() < 30 * kMinuteMs) {
            killed.Step();
        }
    }
    const Result<KettleProfile> atKill = KettleProfileFile::Read(ProfileFile());
    ASSERT_TRUE(atKill.Ok()) << atKill.Error();
    EXPECT_EQ(atKill->Brews(), 2);
    EXPECT_FALSE(atKill->UnderwayBrew().empty());

    SimOptions resume;
    resume.installDir = dir.Path();
    resume.resume = true;
    const DryRunResult resumed = DryRun(resume).Run(nullptr);
    ASSERT_EQ(resumed.outcome, DryRunOutcome::Finished) << resumed.message;
    const Result<KettleProfile> atEnd = KettleProfileFile::Read(ProfileFile());
    ASSERT_TRUE(atEnd.Ok()) << atEnd.Error();
    EXPECT_EQ(atEnd->Brews(), 2);
    EXPECT_TRUE(atEnd->UnderwayBrew().empty());
    EXPECT_GT(atEnd->Minutes(), atKill->Minutes());
    EXPECT_NEAR(atEnd->Approaches().front().weight, std::exp2(-1.0 / KettleProfile::kHalfLifeBrews), 1e-4);
}

TEST_F(KettleProfileBrew, ForgettingTheKettleRemovesItsProfileAndTheTimedStartFromIt) {
    BrewOnce(dir.Path());
    SimulatedBrew& program = Program();
    EndOfBrewEstimate& estimate = program.Session().Estimate();
    ASSERT_TRUE(estimate.SwitchOnTime(SimulatedBrew::kDefaultStart, 20).has_value());
    EXPECT_TRUE(estimate.ForgetKettleProfile().Ok());
    EXPECT_FALSE(std::filesystem::exists(ProfileFile()));
    ExpectNothingForeseenInTheFirstMinute(program);
}

// A strong heater on a small kettle: the probe coasts the last kelvins to
// the first rest on what the water has ahead, where other rests stall and
// wait for the pulses. The second brew takes the first one's approach to the
// same temperature from the same start, not the model's stall.
TEST_F(KettleProfileBrew, TheSecondBrewForeseesTheApproachToEachRestAsTheFirstMadeIt) {
    KettleParameters kettle;
    kettle.volumeLitres = 10;
    kettle.heaterPowerW = 9000;
    kettle.startC = 40;
    BrewOnce(dir.Path(), kettle);
    const DryRunResult second = BrewOnce(dir.Path(), kettle);
    for (const RestRecord& rest : second.rests) {
        const std::optional<double> error = EstimateAccuracy::RestError(rest);
        ASSERT_TRUE(error.has_value()) << "rest " << rest.row;
        EXPECT_LE(std::fabs(*error), 0.05) << "rest " << rest.row << " " << rest.name;
    }
    EXPECT_LE(*second.rests.front().estimatedAt, 1000U) << "the first rest was estimated from the first second";
}

// The dry run's timed start: the program presses Start when the profile says,
// and the first rest begins within a minute of the time asked; without a
// profile it refuses.
TEST_F(KettleProfileBrew, ADryRunStartsInTimeForTheMashInItWasAskedFor) {
    SimOptions options;
    options.recipe = kRecipe;
    options.installDir = dir.Path();
    options.readyAtMinuteOfDay = 10 * 60;
    const DryRunResult refused = DryRun(options).Run(nullptr);
    EXPECT_EQ(refused.outcome, DryRunOutcome::BadInput);
    EXPECT_NE(refused.message.find("needs a kettle profile"), std::string::npos) << refused.message;

    BrewOnce(dir.Path());
    options.kettle.startC = 12;
    const DryRunResult result = DryRun(options).Run(nullptr);
    ASSERT_EQ(result.outcome, DryRunOutcome::Finished) << result.message;
    ASSERT_TRUE(result.startedAt && result.firstRestAt && result.readyAt);
    EXPECT_GT(*result.startedAt, SimulatedBrew::kDefaultStart);
    EXPECT_EQ(*result.readyAt, SimulatedBrew::kDefaultStart.PlusMilliseconds(2 * 3'600'000));
    EXPECT_NEAR(static_cast<double>(result.firstRestAt->Milliseconds() - result.readyAt->Milliseconds()), 0, kMinuteMs);
    const std::string timeline = Timeline::Format(options, result);
    EXPECT_NE(timeline.find("Start um " + result.startedAt->FormatTime() + "\n"), std::string::npos) << timeline;
    EXPECT_NE(timeline.find("rest 1 reached at " + result.firstRestAt->FormatTime() + ", asked for 10:00: "),
              std::string::npos)
        << timeline;
}

// Water above the first rest's 55 °C cools through it while the program
// waits: switched on before the crossing the rest begins at once, just after
// it only once the hysteresis hold-off has let the water cool to 53 °C. The
// program takes the switch-on that reaches nearest the time asked, not the
// early side of that jump.
TEST_F(KettleProfileBrew, ADryRunFromWaterAboveTheMashInStartsForTheMashInNearestTheTimeAsked) {
    BrewOnce(dir.Path());
    SimOptions options;
    options.recipe = kRecipe;
    options.installDir = dir.Path();
    options.kettle.startC = 56;
    for (const int askedMinutes : {8 * 60 + 8, 8 * 60 + 20}) {
        options.readyAtMinuteOfDay = askedMinutes;
        const DryRunResult result = DryRun(options).Run(nullptr);
        ASSERT_EQ(result.outcome, DryRunOutcome::Finished) << result.message;
        ASSERT_TRUE(result.firstRestAt && result.readyAt);
        EXPECT_NEAR(static_cast<double>(result.firstRestAt->Milliseconds() - result.readyAt->Milliseconds()), 0,
                    3 * kMinuteMs)
            << "asked for " << result.readyAt->FormatTime() << ", reached at " << result.firstRestAt->FormatTime();
    }
}

// --forget removes the profile before the brew, which then learns a new one.
TEST_F(KettleProfileBrew, ADryRunForgetsTheKettleFirstWhenAsked) {
    BrewOnce(dir.Path());
    BrewOnce(dir.Path());
    ASSERT_EQ(KettleProfileFile::Read(ProfileFile())->Brews(), 2);
    SimOptions options;
    options.recipe = kRecipe;
    options.installDir = dir.Path();
    options.forget = true;
    const DryRunResult result = DryRun(options).Run(nullptr);
    ASSERT_EQ(result.outcome, DryRunOutcome::Finished) << result.message;
    EXPECT_EQ(KettleProfileFile::Read(ProfileFile())->Brews(), 1);
    EXPECT_GT(*result.rests.front().estimatedAt, 0U) << "the first rest was estimated at once";
}

} // namespace
} // namespace maischtakt
