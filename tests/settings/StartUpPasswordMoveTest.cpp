/*
 * Checks that a password standing in Setup.txt reaches the credential store only through the final
 * move or through a restore. The fixture lays out a folder whose settings hold a password, a Start
 * runs the recovery over it with a deferred store in between, and the tests compare model, store
 * and file bytes before and after Finish. Leaving out Finish stands for a program that was killed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RecordingFollowUp.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"
#include "platform/ScriptedDialogs.h"
#include "settings/DeferredCredentialStore.h"
#include "settings/InMemoryCredentialStore.h"
#include "settings/InstallDir.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsModel.h"
#include "settings/StartUpPasswordMove.h"
#include "settings/StartUpRecovery.h"

namespace maischtakt {
namespace {

namespace fs = std::filesystem;

// A settings file whose line 45 holds password.
std::string SettingsWith(const std::string& password) {
    std::string bytes = SettingsFile::FileBytes(SettingsModel());
    const std::string key = "Password-Heizung;";
    // Needs the key to be present in the default bytes; "geheim" gives the line
    // Password-Heizung;geheim, and "" leaves the bytes as they were.
    bytes.insert(bytes.find(key) + key.size(), password);
    return bytes;
}

// The secret the store holds for the heater's plug, "" when none.
std::string HeaterSecret(CredentialStore& store) {
    const Result<std::string> secret = store.ReadSecret("Password-Heizung");
    return secret ? *secret : "";
}

// One start of the program on a folder, as the window makes it: the
// passwords read wait in a deferred store until the move.
struct Start {
    Start(InstallDir& folder, CredentialStore& store) : held(store), model(held), installDir(folder), move(folder) {
        // HoldIn comes first, because the recovery is handed HeldPasswords() and has to work with
        // the same deferred store as the model.
        move.HoldIn(held);
        EXPECT_EQ(StartUpRecovery(file, installDir, dialogs, move.HeldPasswords()).Run(), StartUpOutcome::Continue);
    }

    // Members are built in the order they are declared: held before the model that uses it, and
    // model, followUp and installDir before file.
    DeferredCredentialStore held;
    SettingsModel model;
    RecordingFollowUp followUp;
    InstallDir& installDir;
    SettingsFile file{model, installDir, followUp};
    ScriptedDialogs dialogs;
    StartUpPasswordMove move;
};

class StartUpPasswordMoveTest : public ::testing::Test {
protected:
    StartUpPasswordMoveTest() {
        fs::create_directories(temp.Path() / "Setup");
        fs::copy_file(fs::path(MAISCHTAKT_DATA_DIR) / "Setup" / "Standard_Setup.txt",
                      installDir.StandardSettingsFile());
        WriteBytes(installDir.SettingsFile(), SettingsWith("geheim"));
    }

    std::string Stored() { return HeaterSecret(store); }

    TempDir temp;
    InstallDir installDir{temp.Path()};
    InMemoryCredentialStore store;
};

TEST_F(StartUpPasswordMoveTest, PasswordsWaitInTheFileUntilTheMoveAndThenOnlyInTheStore) {
    Start start(installDir, store);
    EXPECT_EQ(start.model.Value(Setting::EdimaxHeaterPassword), "geheim");
    EXPECT_EQ(Stored(), "");
    EXPECT_EQ(ReadBytes(installDir.SettingsFile()), SettingsWith("geheim"));
    // The safe copy is without the password from the start on, while Setup.txt keeps it until
    // Finish.
    EXPECT_EQ(ReadBytes(installDir.SafeCopyFile()), SettingsWith(""));

    start.move.Finish();
    EXPECT_EQ(Stored(), "geheim");
    EXPECT_EQ(ReadBytes(installDir.SettingsFile()), SettingsWith(""));
    EXPECT_EQ(start.model.Value(Setting::EdimaxHeaterPassword), "geheim");
}

TEST_F(StartUpPasswordMoveTest, AKillBeforeTheMoveLeavesThePasswordsForTheNextStart) {
    { const Start killed(installDir, store); }
    // An empty second store: the password the next start reads can then come only from Setup.txt.
    InMemoryCredentialStore nextStore;
    Start next(installDir, nextStore);
    EXPECT_EQ(next.model.Value(Setting::EdimaxHeaterPassword), "geheim");
    next.move.Finish();
    EXPECT_EQ(HeaterSecret(nextStore), "geheim");
    EXPECT_EQ(ReadBytes(installDir.SettingsFile()), SettingsWith(""));
}

// The restore replaces Setup.txt at once, so what it read of the passwords
// before the damage goes into the store first.
TEST_F(StartUpPasswordMoveTest, ARestoreOfDamagedSettingsStoresThePasswordsReadAtOnce) {
    std::string damaged = SettingsWith("geheim");
    const std::string slider = "AlarmPulsDauer;";
    // Puts an x between the key and its value, which is what makes the settings count as damaged.
    damaged.insert(damaged.find(slider) + slider.size(), "x");
    WriteBytes(installDir.SettingsFile(), damaged);
    WriteBytes(installDir.SafeCopyFile(), SettingsWith(""));
    // Built by hand instead of through Start, which runs the recovery in its constructor and
    // leaves no moment to script the Yes. No Finish is called, so the secret found in the store
    // below was put there by the recovery.
    DeferredCredentialStore held(store);
    SettingsModel model(held);
    RecordingFollowUp followUp;
    SettingsFile file(model, installDir, followUp);
    ScriptedDialogs dialogs;
    dialogs.answers = {DialogAnswer::Yes};

    EXPECT_EQ(StartUpRecovery(file, installDir, dialogs, &held).Run(), StartUpOutcome::Continue);
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(Stored(), "geheim");
    EXPECT_EQ(ReadBytes(installDir.SettingsFile()), SettingsWith(""));
}

TEST_F(StartUpPasswordMoveTest, PasswordsSetAfterTheMoveGoStraightToTheStore) {
    Start start(installDir, store);
    start.move.Finish();
    start.model.SetValue(Setting::EdimaxHeaterPassword, "neu");
    EXPECT_EQ(Stored(), "neu");
}

} // namespace
} // namespace maischtakt
