/*
 * Checks how what a kettle's brews taught is written, read back, weighted and stored. A sample
 * brew goes through Bytes and Parse and must come back equal, while broken texts must be refused
 * with a reason. The weighting tests fold brews into a profile and compare it with sums worked out
 * by hand. The store tests use real files, from Load over Save to Forget, and count the message
 * lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "platform/AtomicFile.h"
#include "regulation/KettleProfile.h"
#include "regulation/KettleProfileFile.h"
#include "regulation/KettleProfileStore.h"
#include "settings/InstallDir.h"
#include "support/TempDir.h"
#include "window/MessageLines.h"

namespace maischtakt {
namespace {

// The stretches last 4 + 5 + 10 + 3 = 22 minutes, the count given to CountBrew. Tests below quote
// these numbers, so a change here has to be followed there.
KettleProfile OneBrew() {
    KettleProfile profile;
    profile.AddRate(KettleProfile::Rate::Heating, 21.5, 1.25, 4);
    profile.AddRate(KettleProfile::Rate::Heating, 63.0, 1.05, 5);
    profile.AddRate(KettleProfile::Rate::Losing, 64.5, 0.125, 10);
    profile.AddRate(KettleProfile::Rate::Cooling, 40.0, 2.5, 3);
    profile.AddLag(0.375, 1);
    profile.AddApproach({62.5, 1.5, 2.25, false, 1, 55});
    profile.CountBrew(22);
    return profile;
}

TEST(KettleProfileFile, WritesKeyValueLinesWithCrLfInWindows1252AndReadsThemBack) {
    const std::string bytes = KettleProfileFile::Bytes(OneBrew());
    // The 17 bytes reach the M of the second line only if ä takes one byte; in UTF-8 it takes two
    // and the M would fall outside the cut.
    EXPECT_EQ(bytes.substr(0, 17), "Brauvorg\xE4nge;1\r\nM");
    EXPECT_NE(bytes.find("\r\nHeizen 60;5 63 1.05\r\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("\r\nF\xFChlerverzug;0.375 1\r\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("\r\nAnn\xE4herung 1;62.5 1.5 2.25 0 1 55\r\n"), std::string::npos) << bytes;
    const Result<KettleProfile> read = KettleProfileFile::Parse(bytes);
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(*read, OneBrew());
}

// The lines kept from one write make the next one's bytes as a first write
// would: a changed bin, a new approach and the brew's name show at once.
TEST(KettleProfileFile, LinesKeptFromTheLastWriteGiveTheBytesOfAFreshOne) {
    KettleProfileLines lines;
    KettleProfile profile = OneBrew();
    EXPECT_EQ(KettleProfileFile::Bytes(profile, lines), KettleProfileFile::Bytes(profile));
    // 61 °C lands in the bin at 60 that already holds 63 °C, so the line kept from the first call
    // is out of date and has to be made again.
    profile.AddRate(KettleProfile::Rate::Heating, 61.0, 1.5, 2);
    profile.AddApproach({71.5, 1.0, 1.5, true, 1, 63});
    profile.SetUnderwayBrew("log_Märzen_21122026093000.log");
    EXPECT_EQ(KettleProfileFile::Bytes(profile, lines), KettleProfileFile::Bytes(profile));
}

TEST(KettleProfileFile, NamesTheBrewItWasWrittenDuring) {
    KettleProfile underway = OneBrew();
    underway.SetUnderwayBrew("log_Helles_20261221_0930.log");
    const std::string bytes = KettleProfileFile::Bytes(underway);
    EXPECT_NE(bytes.find("\r\nLaufender Brauvorgang;log_Helles_20261221_0930.log\r\n"), std::string::npos) << bytes;
    const Result<KettleProfile> read = KettleProfileFile::Parse(bytes);
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(*read, underway);
}

struct BrokenProfile {
    const char* what;
    const char* bytes;
};

class KettleProfileFileBroken : public testing::TestWithParam<BrokenProfile> {};

TEST_P(KettleProfileFileBroken, IsRefused) {
    const Result<KettleProfile> read = KettleProfileFile::Parse(GetParam().bytes);
    EXPECT_FALSE(read.Ok());
    EXPECT_FALSE(read.Error().empty());
}

// From UnknownKey to LagNoProbeHas the first two lines are well formed, so the third is what has
// to be refused: 62 starts no bin, and a mean of 75 lies outside the bin at 60. Cut stops after
// two of a bin's three values. GoogleTest needs the names taken from the first field to be unique
// and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, KettleProfileFileBroken,
    testing::Values(BrokenProfile{"Empty", ""}, BrokenProfile{"NoBrew", "Brauvorg\xE4nge;0\r\nMinuten;0\r\n"},
                    BrokenProfile{"Cut", "Brauvorg\xE4nge;1\r\nMinuten;5\r\nHeizen 60;5 63"},
                    BrokenProfile{"UnknownKey", "Brauvorg\xE4nge;1\r\nMinuten;5\r\nTemperatur;5\r\n"},
                    BrokenProfile{"BinOffItsGrid", "Brauvorg\xE4nge;1\r\nMinuten;5\r\nHeizen 62;5 63 1\r\n"},
                    BrokenProfile{"MeanOutsideItsBin", "Brauvorg\xE4nge;1\r\nMinuten;5\r\nHeizen 60;5 75 1\r\n"},
                    BrokenProfile{"RiseNoKettleHas", "Brauvorg\xE4nge;1\r\nMinuten;5\r\nHeizen 60;5 63 500\r\n"},
                    BrokenProfile{"LagNoProbeHas", "Brauvorg\xE4nge;1\r\nMinuten;5\r\nF\xFChlerverzug;9 1\r\n"},
                    BrokenProfile{"NotANumber", "Brauvorg\xE4nge;1\r\nMinuten;nan\r\n"}),
    [](const testing::TestParamInfo<BrokenProfile>& broken) { return std::string(broken.param.what); });

// Five brews later a brew's minutes and approaches weigh half.
TEST(KettleProfile, OlderBrewsWeighHalfAfterFiveBrews) {
    KettleProfile profile = KettleProfile().WithBrew(OneBrew());
    KettleProfile later;
    later.AddRate(KettleProfile::Rate::Heating, 63.0, 2.05, 5);
    later.CountBrew(5);
    for (int i = 0; i < 5; ++i) {
        profile = profile.WithBrew(later);
    }
    EXPECT_EQ(profile.Brews(), 6);
    // Brews and minutes are plain totals that do not fade, unlike the weights below: 22 + 5 × 5 =
    // 47.
    EXPECT_DOUBLE_EQ(profile.Minutes(), 47);
    const KettleProfile::Bin& hot = profile.RateBins(KettleProfile::Rate::Heating)[KettleProfile::BinOf(63)];
    // Each WithBrew multiplies the older weights by 2^(-1/5). The newest brew counts its full 5
    // minutes, the first of the five 5 × 2^(-4/5) = 2.87, together about 19.31; OneBrew's 5
    // minutes have halved to 2.5. The bin's rate is the mean weighted by these minutes, about
    // 1.94.
    double laterWeight = 0;
    for (int i = 0; i < 5; ++i) {
        laterWeight += 5 * std::exp2(-i / 5.0);
    }
    EXPECT_NEAR(hot.minutes, 2.5 + laterWeight, 1e-9);
    EXPECT_NEAR(hot.ratePerMinute, (1.05 * 2.5 + 2.05 * laterWeight) / (2.5 + laterWeight), 1e-9);
    ASSERT_EQ(profile.Approaches().size(), 1U);
    EXPECT_NEAR(profile.Approaches()[0].weight, 0.5, 1e-9);
}

// A brew killed after it wrote part of what it learned, then resumed to its
// end, weighs in as the one brew it would have been without the kill.
TEST(KettleProfile, AResumedBrewAddsToItsShareAsTheSameBrew) {
    const auto learnBeforeKill = [](KettleProfile& profile) {
        profile.AddRate(KettleProfile::Rate::Heating, 63.0, 2.05, 5);
        profile.AddApproach({62.5, 1.5, 2.5, true, 1, 50});
    };
    const auto learnAfterResume = [](KettleProfile& profile) {
        profile.AddRate(KettleProfile::Rate::Heating, 64.0, 1.95, 3);
        profile.AddRate(KettleProfile::Rate::Losing, 70.0, 0.15, 7);
        profile.AddLag(0.5, 1);
    };
    KettleProfile beforeKill;
    learnBeforeKill(beforeKill);
    beforeKill.CountBrew(5);
    KettleProfile afterResume;
    learnAfterResume(afterResume);
    // The brew was counted before the kill, so the rest adds no brew, just its 3 + 7 = 10 minutes.
    // With the 5 from before they make the whole brew's 15.
    afterResume.SetCounts(0, 10);
    KettleProfile whole;
    learnBeforeKill(whole);
    learnAfterResume(whole);
    whole.CountBrew(15);

    const KettleProfile base = KettleProfile().WithBrew(OneBrew());
    // WithBrew ages the base once and WithResumedBrew must not age it again. OneBrew's 5 heating
    // minutes at 63 °C then weigh 5 × 2^(-1/5) = 4.35, as they do without the kill; a second
    // ageing would leave 3.79.
    const KettleProfile resumed = base.WithBrew(beforeKill).WithResumedBrew(afterResume);
    const KettleProfile uninterrupted = base.WithBrew(whole);
    EXPECT_EQ(resumed.Brews(), 2);
    EXPECT_DOUBLE_EQ(resumed.Minutes(), uninterrupted.Minutes());
    // Bins that no brew touched are compared too: they have to give a number, since NaN fails
    // EXPECT_NEAR even against NaN.
    for (std::size_t r = 0; r < KettleProfile::kRates; ++r) {
        const auto rate = static_cast<KettleProfile::Rate>(r);
        for (std::size_t bin = 0; bin < KettleProfile::kBins; ++bin) {
            EXPECT_NEAR(resumed.RateBins(rate)[bin].minutes, uninterrupted.RateBins(rate)[bin].minutes, 1e-9);
            EXPECT_NEAR(resumed.RateBins(rate)[bin].ratePerMinute, uninterrupted.RateBins(rate)[bin].ratePerMinute,
                        1e-9);
        }
    }
    EXPECT_NEAR(resumed.LagWeight(), uninterrupted.LagWeight(), 1e-9);
    EXPECT_NEAR(resumed.LagMinutes(), uninterrupted.LagMinutes(), 1e-9);
    EXPECT_EQ(resumed.Approaches(), uninterrupted.Approaches());
}

class KettleProfileStoreTest : public testing::Test {
protected:
    // The members are built before this body runs, so the store's constructor has to manage
    // without the Setup directory.
    KettleProfileStoreTest() { std::filesystem::create_directory(dir.Path() / "Setup"); }

    TempDir dir;
    InstallDir installDir{dir.Path()};
    MessageLines messages;
    KettleProfileStore store{installDir, messages};
};

TEST_F(KettleProfileStoreTest, ADamagedProfileIsIgnoredWithOneLineAndReplacedByTheNextWrite) {
    ASSERT_TRUE(AtomicFile::Replace(store.File(), "Brauvorg\xE4nge;1\r\nHeizen 60;5 63").Ok());
    store.Load();
    EXPECT_FALSE(store.HasProfile());
    ASSERT_EQ(messages.Appended(), 1U);
    EXPECT_EQ(messages.Lines().back(),
              "Kesseldaten Setup\\Kessel.txt nicht verwendet (Zeile 2 ist beschädigt), sie werden neu gelernt");
    ASSERT_TRUE(store.Save(OneBrew()).Ok());
    store.Load();
    EXPECT_TRUE(store.HasProfile());
    EXPECT_EQ(store.Profile(), OneBrew());
    EXPECT_EQ(messages.Appended(), 1U);
}

TEST_F(KettleProfileStoreTest, ForgettingRemovesTheFile) {
    ASSERT_TRUE(store.Save(OneBrew()).Ok());
    ASSERT_TRUE(std::filesystem::exists(store.File()));
    EXPECT_TRUE(store.Forget().Ok());
    EXPECT_FALSE(store.HasProfile());
    EXPECT_FALSE(std::filesystem::exists(store.File()));
    // A missing file is the ordinary state before anything is learned, so unlike a damaged one it
    // brings no message line.
    store.Load();
    EXPECT_FALSE(store.HasProfile());
    EXPECT_EQ(messages.Appended(), 0U);
}

} // namespace
} // namespace maischtakt
