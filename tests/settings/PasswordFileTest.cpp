/*
 * Exercises PasswordFile against real files in a temporary folder, looking at both the returned
 * secrets and the state left on disk. A restart is imitated by building a second PasswordFile on
 * the same path, so a value can only come back if it was written out. The cases also cover file
 * permissions, leftover temporaries and a path that can't be written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

#include "settings/PasswordFile.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace maischtakt {
namespace {

namespace fs = std::filesystem;

fs::perms ModeOf(const fs::path& path) { return fs::status(path).permissions() & fs::perms::mask; }

TEST(PasswordFile, SecretsOutliveTheRunInAFileOnlyItsOwnerReads) {
    const TempDir temp;
    const fs::path file = temp.Path() / "Maischtakt" / "Passwoerter.txt";
    // The umask belongs to the whole process. At 0 it strips no bits, so mode 0600 afterwards must
    // come from PasswordFile itself; the old mask is put back once the writes are done.
    const mode_t mask = ::umask(0);
    {
        PasswordFile first(file);
        EXPECT_FALSE(first.ReadSecret("Password-Heizung").Ok());
        // The two-character text \n here and the real CR LF plus final backslash below must stay
        // distinct after a reload.
        EXPECT_TRUE(first.WriteSecret("Password-Heizung", "Hopfen;Malz \\n 9073").Ok());
        EXPECT_TRUE(first.WriteSecret("Password-Alarm", "zwei\r\nZeilen\\").Ok());
        EXPECT_TRUE(first.WriteSecret("Password-Pumpe", "Brauerei-Grüße").Ok());
    }
    ::umask(mask);
    EXPECT_EQ(ModeOf(file), fs::perms(0600)) << "whatever the umask";

    PasswordFile restarted(file);
    EXPECT_EQ(restarted.ReadSecret("Password-Heizung").Value(), "Hopfen;Malz \\n 9073");
    EXPECT_EQ(restarted.ReadSecret("Password-Alarm").Value(), "zwei\r\nZeilen\\");
    EXPECT_EQ(restarted.ReadSecret("Password-Pumpe").Value(), "Brauerei-Grüße");
    EXPECT_FALSE(restarted.ReadSecret("Password-Ruehrwerk").Ok());
    EXPECT_TRUE(restarted.WriteSecret("Password-Heizung", "neu").Ok());
    // Each check opens the file anew, so it shows that the rewrite reached the disk and kept the
    // other entries.
    EXPECT_EQ(PasswordFile(file).ReadSecret("Password-Heizung").Value(), "neu");
    EXPECT_EQ(PasswordFile(file).ReadSecret("Password-Pumpe").Value(), "Brauerei-Grüße");
}

TEST(PasswordFile, AFileOpenedToOthersIsClosedAndALeftoverTemporaryRemoved) {
    const TempDir temp;
    const fs::path file = temp.Path() / "Passwoerter.txt";
    std::ofstream(file, std::ios::binary) << "Password-Heizung;9073\n";
    fs::permissions(file, fs::perms(0644));
    // Same suffix, different base name: only the leftover named after the password file may go.
    const fs::path leftover = temp.Path() / ".Passwoerter.txt.a1B2c3";
    const fs::path other = temp.Path() / ".Setup.txt.a1B2c3";
    std::ofstream(leftover, std::ios::binary) << "Password-Heizung;alt\n";
    std::ofstream(other, std::ios::binary) << "fremd";

    PasswordFile passwords(file);
    EXPECT_EQ(passwords.ReadSecret("Password-Heizung").Value(), "9073");
    EXPECT_EQ(ModeOf(file), fs::perms(0600));
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(fs::exists(other)) << "only its own temporaries";
}

TEST(PasswordFile, ASecretThatCannotBeWrittenIsKeptForTheRun) {
    const TempDir temp;
    // A plain file stands where the path needs a folder, so the write has to fail.
    std::ofstream(temp.Path() / "Datei", std::ios::binary) << "im Weg";
    PasswordFile passwords(temp.Path() / "Datei" / "Passwoerter.txt");
    EXPECT_FALSE(passwords.WriteSecret("Password-Heizung", "geheim").Ok());
    EXPECT_EQ(passwords.ReadSecret("Password-Heizung").Value(), "geheim");
}

} // namespace
} // namespace maischtakt
