/*
 * Checks how a list of command line arguments becomes simulator options, an error text or a
 * request for help, without running a simulation. Good lines are parsed and their options compared
 * field by field; each test asserts that options are present before it looks into them. Bad lines
 * stand in a table and must give no options, no help and an error containing a given phrase.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "maischtakt-sim/SimOptions.h"

namespace maischtakt {
namespace {

TEST(SimCommandLine, TakesEveryOptionInBothSpellings) {
    // Mixes "--name value" with "--name=value". The "-3" after --ambient has to be taken as its
    // value although it starts with a dash, and the bare argument is the recipe.
    const auto parsed = SimCommandLine::Parse({"--settings", "Setup.txt", "--trace=t.csv", "--ack-after", "5",
                                               "--volume=40", "--power", "2000.5", "--cooling-power", "0",
                                               "--start-temp=12.5", "--ambient", "-3", "--longest", "48", "brew.rzt"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const SimOptions& o = *parsed.options;
    EXPECT_EQ(o.recipe, "brew.rzt");
    EXPECT_EQ(o.settings, std::filesystem::path("Setup.txt"));
    EXPECT_EQ(o.trace, std::filesystem::path("t.csv"));
    EXPECT_EQ(o.ackAfterSeconds, 5);
    EXPECT_EQ(o.kettle.volumeLitres, 40);
    EXPECT_EQ(o.kettle.heaterPowerW, 2000.5);
    EXPECT_EQ(o.kettle.coolingPowerW, 0);
    EXPECT_EQ(o.kettle.startC, 12.5);
    EXPECT_EQ(o.kettle.ambientC, -3);
    EXPECT_EQ(o.longestHours, 48);
}

TEST(SimCommandLine, WithoutOptionsUsesTheDocumentedKettle) {
    const auto parsed = SimCommandLine::Parse({"brew.rzt"});
    ASSERT_TRUE(parsed.options);
    EXPECT_FALSE(parsed.options->settings);
    EXPECT_FALSE(parsed.options->trace);
    EXPECT_EQ(parsed.options->kettle.volumeLitres, 25);
    EXPECT_EQ(parsed.options->kettle.heaterPowerW, 3500);
    // The help text is held to the same numbers as the parsed defaults, so changing a default in
    // only one of the two places fails here.
    const std::string help = SimCommandLine::Help();
    EXPECT_NE(help.find("(default 25)"), std::string::npos);
    EXPECT_NE(help.find("(default 3500)"), std::string::npos);
}

// The error is only a part of the expected message, so the wording around it may change.
struct BadLine {
    std::vector<std::string> arguments;
    const char* error;
};

class SimCommandLineErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(SimCommandLineErrors, SayWhatIsWrong) {
    const auto parsed = SimCommandLine::Parse(GetParam().arguments);
    EXPECT_FALSE(parsed.options);
    EXPECT_FALSE(parsed.help);
    EXPECT_NE(parsed.error.find(GetParam().error), std::string::npos) << parsed.error;
}

// Besides unknown options and missing values, the rows fix the limits of the formats: a volume of
// 0 lies below the minimum of 0.5, "1,5" with a decimal comma is no number, and a time needs two
// hour digits, an hour below 24 and minutes below 60. The later rows are about combinations:
// killing, resuming and forgetting need an install folder, and a resumed run accepts neither a
// recipe nor a kill time nor a ready time.
INSTANTIATE_TEST_SUITE_P(
    Table, SimCommandLineErrors,
    ::testing::Values(BadLine{{}, "no recipe file"}, BadLine{{"a.rzt", "b.rzt"}, "only one recipe"},
                      BadLine{{"--speed", "2", "a.rzt"}, "unknown option --speed"},
                      BadLine{{"a.rzt", "--trace"}, "--trace needs a value"},
                      BadLine{{"--volume", "viel", "a.rzt"}, "--volume takes a number"},
                      BadLine{{"--volume=0", "a.rzt"}, "--volume takes a number from 0.5"},
                      BadLine{{"--power", "-1", "a.rzt"}, "--power takes a number"},
                      BadLine{{"--ack-after", "1,5", "a.rzt"}, "--ack-after takes a number"},
                      BadLine{{"--kill-at", "30", "a.rzt"}, "need --install-dir"},
                      BadLine{{"--resume"}, "need --install-dir"},
                      BadLine{{"--install-dir", "d", "--resume", "a.rzt"}, "takes the recipe from"},
                      BadLine{{"--install-dir", "d", "--resume", "--kill-at", "3"}, "two runs"},
                      BadLine{{"--forget", "a.rzt"}, "--forget needs --install-dir"},
                      BadLine{{"--ready-at", "7:30", "a.rzt"}, "as HH:MM"},
                      BadLine{{"--ready-at", "24:00", "a.rzt"}, "as HH:MM"},
                      BadLine{{"--ready-at", "06:60", "a.rzt"}, "as HH:MM"},
                      BadLine{{"--install-dir", "d", "--resume", "--ready-at", "06:00"}, "starts a new brew"}));

TEST(SimCommandLine, KillsAndResumesInAFolderOfItsOwn) {
    // Killing and resuming are two separate command lines that name the same folder; only the
    // first names a recipe.
    const auto killed = SimCommandLine::Parse({"--install-dir", "brew", "--kill-at=42.5", "a.rzt"});
    ASSERT_TRUE(killed.options) << killed.error;
    EXPECT_EQ(killed.options->installDir, std::filesystem::path("brew"));
    EXPECT_EQ(killed.options->killAtMinutes, 42.5);
    EXPECT_FALSE(killed.options->resume);
    const auto resumed = SimCommandLine::Parse({"--install-dir", "brew", "--resume", "--off", "90"});
    ASSERT_TRUE(resumed.options) << resumed.error;
    EXPECT_TRUE(resumed.options->resume);
    EXPECT_EQ(resumed.options->offMinutes, 90);
}

TEST(SimCommandLine, TakesATimedStartAndTheForgettingOfTheKettle) {
    const auto parsed = SimCommandLine::Parse({"--install-dir", "brew", "--forget", "--ready-at=23:05", "a.rzt"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_TRUE(parsed.options->forget);
    // The time of day is kept as minutes since midnight: 23:05 gives 1385.
    EXPECT_EQ(parsed.options->readyAtMinuteOfDay, 23 * 60 + 5);
}

TEST(SimCommandLine, AsksForHelpWithEitherSpelling) {
    EXPECT_TRUE(SimCommandLine::Parse({"brew.rzt", "--help"}).help);
    // Help is granted even though no recipe is named, which otherwise is an error.
    EXPECT_TRUE(SimCommandLine::Parse({"-h"}).help);
}

} // namespace
} // namespace maischtakt
