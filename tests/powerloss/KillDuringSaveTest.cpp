// A program killed while it saves leaves the old file or the new one,
// complete: never a truncated or empty one. The save loop runs the
// program's own save code in a child process, which a kernel timer kills
// with SIGKILL at a random moment, mostly in the middle of some save.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "PipedChild.h"
#include "SavedContents.h"
#include "brewlog/LogTable.h"
#include "core/RecipeFile.h"
#include "regulation/KettleProfileFile.h"
#include "settings/SettingsFile.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace maischtakt {
namespace {

namespace fs = std::filesystem;

// Kills per kind of file; with four kinds, over 400 in the test run.
constexpr int kKills = 120;

// Runs the save loop until its kill; returns how many saves it completed.
int SavesUntilKilled(const std::string& kind, const fs::path& folder, long killAfterUs) {
    int saves = 0;
    const int status =
        powerloss::RunPiped({MAISCHTAKT_SAVE_LOOP, kind, folder.string(), std::to_string(killAfterUs)},
                            [&saves](std::string_view ticks) { saves += static_cast<int>(ticks.size()); });
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the save loop ended by itself";
    return saves;
}

void ExpectOnlyWholeFiles(const std::string& kind, const fs::path& file, const std::set<std::string>& whole) {
    const TempDir temp;
    fs::create_directories(temp.Path() / file.parent_path());
    std::mt19937 random(20261221);
    // Up to some tens of saves (each a few ms with its syncs), from the
    // program's start on.
    std::uniform_int_distribution<long> killAfterUs(0, 60'000);
    int found = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const int completed = SavesUntilKilled(kind, temp.Path(), killAfterUs(random));
        const fs::path target = temp.Path() / file;
        if (!fs::exists(target)) {
            ASSERT_EQ(completed, 0) << "a saved file vanished";
            continue;
        }
        ASSERT_EQ(whole.count(ReadBytes(target)), 1u) << "torn file after kill " << kill;
        ++found;
    }
    EXPECT_GT(found, kKills / 2);
}

TEST(KillDuringSave, TheSettingsFileIsAlwaysWhole) {
    std::set<std::string> whole;
    for (int variant = 0; variant < 2; ++variant) {
        SettingsModel model;
        powerloss::FillSettings(model, variant);
        whole.insert(SettingsFile::FileBytes(model));
    }
    ExpectOnlyWholeFiles("settings", fs::path("Setup") / "Setup.txt", whole);
}

TEST(KillDuringSave, TheRecipeFileIsAlwaysWhole) {
    const TempDir reference;
    std::set<std::string> whole;
    for (int variant = 0; variant < 2; ++variant) {
        const fs::path file = reference.Path() / ("v" + std::to_string(variant) + ".rzt");
        ASSERT_TRUE(RecipeFile::WriteRecipeFile(file, powerloss::Recipe(variant)).Ok());
        whole.insert(ReadBytes(file));
    }
    ExpectOnlyWholeFiles("recipe", powerloss::kRecipeName, whole);
}

TEST(KillDuringSave, TheKbhStateFileIsAlwaysWhole) {
    const TempDir reference;
    std::set<std::string> whole;
    for (int variant = 0; variant < 2; ++variant) {
        const fs::path file = reference.Path() / ("v" + std::to_string(variant) + ".txt");
        ASSERT_TRUE(powerloss::ImportState(variant).Write(file).Ok());
        whole.insert(ReadBytes(file));
    }
    ExpectOnlyWholeFiles("kbh-state", powerloss::kImportStateName, whole);
}

TEST(KillDuringSave, TheKettleProfileIsAlwaysWhole) {
    std::set<std::string> whole;
    for (int variant = 0; variant < 2; ++variant) {
        whole.insert(KettleProfileFile::Bytes(powerloss::Profile(variant)));
        ASSERT_TRUE(KettleProfileFile::Parse(KettleProfileFile::Bytes(powerloss::Profile(variant))).Ok());
    }
    ExpectOnlyWholeFiles("kettle-profile", powerloss::kKettleProfileName, whole);
}

// The brew log is appended to, not replaced: after a kill every line but the
// last is whole, and the log page reads the file, the cut last line left out.
TEST(KillDuringSave, TheBrewLogLosesAtMostTheLineBeingWritten) {
    const TempDir temp;
    fs::create_directories(temp.Path() / "log");
    std::mt19937 random(20261222);
    std::uniform_int_distribution<long> killAfterUs(1'000, 60'000);
    const fs::path log = temp.Path() / powerloss::kBrewLogName;
    for (int kill = 0; kill < kKills / 2; ++kill) {
        // Each run starts a log of its own, as a fresh start of a brew does;
        // a kill before the file is made leaves none.
        fs::remove(log);
        const int written = SavesUntilKilled("brew-log", temp.Path(), killAfterUs(random));
        const std::string bytes = ReadBytes(log);
        std::size_t wholeLines = 0;
        for (char c : bytes) {
            wholeLines += c == '\n' ? 1 : 0;
        }
        // Every record handed to the system before the kill is there.
        ASSERT_GE(wholeLines, static_cast<std::size_t>(written)) << "kill " << kill;
        ASSERT_LE(wholeLines, static_cast<std::size_t>(written) + 1) << "kill " << kill;
        if (wholeLines == 0) {
            continue;
        }
        LogTable table;
        ASSERT_TRUE(table.Load(log).Ok()) << "kill " << kill;
        EXPECT_GE(table.RowCount(), static_cast<int>(wholeLines));
    }
}

} // namespace
} // namespace maischtakt
