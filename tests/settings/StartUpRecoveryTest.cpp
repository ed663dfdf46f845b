/*
 * Runs the start-up recovery against real files in a temporary folder. The tests put Setup.txt and
 * the safe copy into a chosen state, script the answers to the dialogs, call Run, and then compare
 * the outcome, the model, the questions asked and the bytes on disk. Good settings become the safe
 * copy; damaged ones lead to a question, and the answer decides between a restore and the end of
 * the program. The last tests check the removal of passwords and the reset to the standard
 * settings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "RecordingFollowUp.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"
#include "platform/ScriptedDialogs.h"
#include "settings/InMemoryCredentialStore.h"
#include "settings/InstallDir.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsModel.h"
#include "settings/SettingsReset.h"
#include "settings/StartUpRecovery.h"

namespace maischtakt {
namespace {

namespace fs = std::filesystem;

// A settings file whose kettle is called name and whose line 45 holds password.
std::string SettingsWith(const std::string& name, const std::string& password = "") {
    SettingsModel model;
    model.SetValue(Setting::KettleName, name);
    std::string bytes = SettingsFile::FileBytes(model);
    const std::string key = "Password-Heizung;";
    bytes.insert(bytes.find(key) + key.size(), password);
    return bytes;
}

// The paths setup and safeCopy name files that do not exist yet; a test creates the ones it needs.
// The recovery gets no deferred store here, so passwords it reads go straight into store and are
// gone from Setup.txt when Run returns.
class SettingsStartUpRecovery : public ::testing::Test {
protected:
    SettingsStartUpRecovery() {
        fs::create_directories(temp.Path() / "Setup");
        fs::copy_file(fs::path(MAISCHTAKT_DATA_DIR) / "Setup" / "Standard_Setup.txt",
                      installDir.StandardSettingsFile());
    }

    // One "layout" call of the follow-up stands for one load of the settings. The calls add up
    // over the whole test, so this is a total and not the count of the last Run.
    int Loads() const { return static_cast<int>(std::count(followUp.calls.begin(), followUp.calls.end(), "layout")); }

    TempDir temp;
    InstallDir installDir{temp.Path()};
    fs::path setup = installDir.SettingsFile();
    fs::path safeCopy = installDir.SafeCopyFile();
    InMemoryCredentialStore store;
    SettingsModel model{store};
    RecordingFollowUp followUp;
    SettingsFile file{model, installDir, followUp};
    ScriptedDialogs dialogs;
    StartUpRecovery recovery{file, installDir, dialogs};
};

TEST_F(SettingsStartUpRecovery, GoodSettingsBecomeTheSafeCopyWithoutPasswordAndAreReadTwice) {
    WriteBytes(setup, SettingsWith("Sud", "geheim"));
    WriteBytes(safeCopy, SettingsWith("Alt"));

    EXPECT_EQ(recovery.Run(), StartUpOutcome::Continue);
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_EQ(Loads(), 2);
    EXPECT_EQ(model.Value(Setting::KettleName), "Sud");
    EXPECT_EQ(model.Value(Setting::EdimaxHeaterPassword), "geheim"); // second read: from the credential store
    EXPECT_EQ(ReadBytes(safeCopy), SettingsWith("Sud"));
    EXPECT_EQ(ReadBytes(setup), SettingsWith("Sud"));
}

// A start after one that changed nothing finds both files as they should be
// and writes neither: it does not wait on the disk for them.
TEST_F(SettingsStartUpRecovery, AStartThatChangesNothingWritesNoFile) {
    WriteBytes(setup, SettingsWith("Sud"));
    WriteBytes(safeCopy, SettingsWith("Sud"));
    // Set back by a day so that a rewrite shows in the time stamp even when it writes the same
    // bytes; a file written a moment ago could get an equal stamp again.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
    fs::last_write_time(setup, longAgo);
    fs::last_write_time(safeCopy, longAgo);

    EXPECT_EQ(recovery.Run(), StartUpOutcome::Continue);
    EXPECT_EQ(Loads(), 2);
    EXPECT_EQ(model.Value(Setting::KettleName), "Sud");
    EXPECT_EQ(fs::last_write_time(setup), longAgo);
    EXPECT_EQ(fs::last_write_time(safeCopy), longAgo);
}

// Save.txt taken by a folder that cannot be removed: no safe copy can be
// written, and good settings must not be replaced by the copy that is not there.
TEST_F(SettingsStartUpRecovery, GoodSettingsStayWhenNoSafeCopyCanBeWritten) {
    WriteBytes(setup, SettingsWith("Sud"));
    // The folder inside keeps Save.txt from being removed: deleting a single path works on an
    // empty folder but fails on one with content.
    fs::create_directories(safeCopy / "voll");

    EXPECT_EQ(recovery.Run(), StartUpOutcome::Continue);
    EXPECT_EQ(ReadBytes(setup), SettingsWith("Sud"));
    EXPECT_EQ(model.Value(Setting::KettleName), "Sud");
    EXPECT_FALSE(file.SettingsCorrupt());
}

TEST_F(SettingsStartUpRecovery, DamagedSettingsAnsweredNoEndTheProgramAndTouchNoFile) {
    WriteBytes(setup, "kaputt\r\n\r\n");
    WriteBytes(safeCopy, SettingsWith("Sicher"));
    dialogs.answers.push_back(DialogAnswer::No);

    EXPECT_EQ(recovery.Run(), StartUpOutcome::EndProgram);
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, "Einstellungen korrupt, letzter sicherer Stand wieder herstellen?");
    EXPECT_EQ(dialogs.questions[0].kind, DialogKind::Information);
    EXPECT_EQ(dialogs.questions[0].buttons, DialogButtons::YesNo);
    EXPECT_EQ(ReadBytes(setup), "kaputt\r\n\r\n");
    EXPECT_EQ(ReadBytes(safeCopy), SettingsWith("Sicher"));
}

TEST_F(SettingsStartUpRecovery, DamagedSettingsAnsweredYesAreRestoredFromTheSafeCopy) {
    // The second: a file of 0 bytes, as a torn write or a full disk leaves it.
    const std::string damaged[] = {"kaputt\r\n\r\n", ""};
    for (const std::string& bytes : damaged) {
        fs::remove(setup);
        WriteBytes(setup, bytes);
        WriteBytes(safeCopy, SettingsWith("Sicher"));
        // After the first round the model already holds "Sicher"; another name makes the second
        // round prove its own restore. The questions are cleared for the same reason, as each
        // round expects exactly one.
        model.SetValue(Setting::KettleName, "Vorher");
        dialogs.questions.clear();
        dialogs.answers.push_back(DialogAnswer::Yes);

        EXPECT_EQ(recovery.Run(), StartUpOutcome::Continue);
        EXPECT_EQ(dialogs.questions.size(), 1u);
        EXPECT_EQ(model.Value(Setting::KettleName), "Sicher");
        EXPECT_FALSE(file.SettingsCorrupt());
        EXPECT_EQ(ReadBytes(setup), SettingsWith("Sicher"));
        EXPECT_EQ(ReadBytes(safeCopy), SettingsWith("Sicher"));
    }
}

TEST_F(SettingsStartUpRecovery, FirstLineNamingAMissingFolderKeepsTheBrewersSettings) {
    std::string bytes = SettingsWith("Sud");
    // Only the text before the first line end is replaced, so the settings differ in the folder
    // alone. The save must write this line back as it was read, although that folder does not
    // exist.
    bytes.replace(0, bytes.find("\r\n"), "Installationsverzeichnis;/media/usb/Brauen/");
    WriteBytes(setup, bytes);

    EXPECT_EQ(recovery.Run(), StartUpOutcome::Continue);
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_EQ(model.Value(Setting::KettleName), "Sud");
    ASSERT_TRUE(file.SaveSettings(setup).Ok());
    EXPECT_EQ(ReadBytes(setup), bytes);
    EXPECT_EQ(ReadBytes(safeCopy), bytes);
}

TEST_F(SettingsStartUpRecovery, ASettingsFileThatIsALinkStaysOneThroughStartAndSave) {
    const fs::path synced = temp.Path() / "Cloud" / "Setup.txt";
    fs::create_directories(synced.parent_path());
    WriteBytes(synced, SettingsWith("Sud"));
    // Replacing the file by renaming a new one over it would turn the link into a plain file. The
    // checks therefore ask both whether the link is still there and whether the bytes arrived in
    // its target.
    fs::create_symlink(synced, setup);

    EXPECT_EQ(recovery.Run(), StartUpOutcome::Continue);
    EXPECT_TRUE(fs::is_symlink(setup));
    model.SetValue(Setting::KettleName, "Neuer Sud");
    ASSERT_TRUE(file.SaveSettings(setup).Ok());
    EXPECT_TRUE(fs::is_symlink(setup));
    EXPECT_EQ(ReadBytes(synced), SettingsWith("Neuer Sud"));
}

TEST_F(SettingsStartUpRecovery, FirstStartWithoutAnyFileKeepsTheInitialValues) {
    dialogs.answers.push_back(DialogAnswer::Closed); // anything but No goes on
    EXPECT_EQ(recovery.Run(), StartUpOutcome::Continue);
    EXPECT_EQ(dialogs.questions.size(), 1u);
    // The second load takes place although there is nothing to restore from; afterwards the
    // settings still count as corrupt and neither file has been created.
    EXPECT_EQ(Loads(), 2);
    EXPECT_TRUE(file.SettingsCorrupt());
    EXPECT_EQ(model.Value(Setting::KettleName), "Kessel 1");
    EXPECT_FALSE(fs::exists(setup));
    EXPECT_FALSE(fs::exists(safeCopy));
}

TEST_F(SettingsStartUpRecovery, SafeCopyCutsEveryPasswordLineBackToItsKeyAndKeepsTheRest) {
    // Lines 2 to 44 empty and ended by LF alone; line ends of every kind survive.
    const std::string head = "a\r\n" + std::string(43, '\n');
    const std::string bytes = head + "Password-Heizung;eins\r\n"
                                     "Password-Ruehrwerk;zwei\r"
                                     "Dieses Passwort\n"
                                     "Password-Alarm;\"vier\"\r\n"
                                     "Fensterfarbe;rot";
    const std::string expected = head + "Password-Heizung;\r\n"
                                        "Password-Ruehrwerk;\r"
                                        "Password-Pumpe;\n"
                                        "Password-Alarm;\r\n"
                                        "Fensterfarbe;rot";
    EXPECT_EQ(StartUpRecovery::WithoutPasswords(bytes), expected);
    EXPECT_EQ(StartUpRecovery::WithoutPasswords("kurz\r\n"), "kurz\r\n");

    WriteBytes(safeCopy, "schon da");
    // An existing target is refused with file_exists and left as it is.
    EXPECT_EQ(StartUpRecovery::CopyWithoutPasswords(installDir.StandardSettingsFile(), safeCopy).Code(),
              std::errc::file_exists);
    EXPECT_EQ(ReadBytes(safeCopy), "schon da");
}

TEST_F(SettingsStartUpRecovery, ResetAsksAndOnYesReadsTheStandardSettings) {
    SettingsReset reset(file, installDir, dialogs);
    model.SetValue(Setting::KettleName, "Sud");

    dialogs.answers.push_back(DialogAnswer::No);
    EXPECT_FALSE(reset.ResetToStandard());
    EXPECT_EQ(model.Value(Setting::KettleName), "Sud");
    EXPECT_EQ(Loads(), 0);

    dialogs.answers.push_back(DialogAnswer::Yes);
    EXPECT_TRUE(reset.ResetToStandard());
    EXPECT_EQ(model.Value(Setting::KettleName), "Kessel 1");
    // Both questions are still recorded; index 1 is the one answered with Yes.
    ASSERT_EQ(dialogs.questions.size(), 2u);
    EXPECT_EQ(dialogs.questions[1].text, "Einstellungen auf Standardeinstellungen zurücksetzen?");
    EXPECT_EQ(dialogs.questions[1].kind, DialogKind::Warning);
    EXPECT_EQ(dialogs.questions[1].buttons, DialogButtons::YesNo);
}

} // namespace
} // namespace maischtakt
