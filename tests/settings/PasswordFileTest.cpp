#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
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
    const mode_t mask = ::umask(0);
    {
        PasswordFile first(file);
        EXPECT_EQ(first.ReadSecret("Password-Heizung"), std::nullopt);
        EXPECT_TRUE(first.WriteSecret("Password-Heizung", "Hopfen;Malz \\n 9073"));
        EXPECT_TRUE(first.WriteSecret("Password-Alarm", "zwei\r\nZeilen\\"));
        EXPECT_TRUE(first.WriteSecret("Password-Pumpe", "Brauerei-Grüße"));
    }
    ::umask(mask);
    EXPECT_EQ(ModeOf(file), fs::perms(0600)) << "whatever the umask";

    PasswordFile restarted(file);
    EXPECT_EQ(restarted.ReadSecret("Password-Heizung"), std::optional<std::string>("Hopfen;Malz \\n 9073"));
    EXPECT_EQ(restarted.ReadSecret("Password-Alarm"), std::optional<std::string>("zwei\r\nZeilen\\"));
    EXPECT_EQ(restarted.ReadSecret("Password-Pumpe"), std::optional<std::string>("Brauerei-Grüße"));
    EXPECT_EQ(restarted.ReadSecret("Password-Ruehrwerk"), std::nullopt);
    EXPECT_TRUE(restarted.WriteSecret("Password-Heizung", "neu"));
    EXPECT_EQ(PasswordFile(file).ReadSecret("Password-Heizung"), std::optional<std::string>("neu"));
    EXPECT_EQ(PasswordFile(file).ReadSecret("Password-Pumpe"), std::optional<std::string>("Brauerei-Grüße"));
}

TEST(PasswordFile, AFileOpenedToOthersIsClosedAndALeftoverTemporaryRemoved) {
    const TempDir temp;
    const fs::path file = temp.Path() / "Passwoerter.txt";
    std::ofstream(file, std::ios::binary) << "Password-Heizung;9073\n";
    fs::permissions(file, fs::perms(0644));
    const fs::path leftover = temp.Path() / ".Passwoerter.txt.a1B2c3";
    const fs::path other = temp.Path() / ".Setup.txt.a1B2c3";
    std::ofstream(leftover, std::ios::binary) << "Password-Heizung;alt\n";
    std::ofstream(other, std::ios::binary) << "fremd";

    PasswordFile passwords(file);
    EXPECT_EQ(passwords.ReadSecret("Password-Heizung"), std::optional<std::string>("9073"));
    EXPECT_EQ(ModeOf(file), fs::perms(0600));
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(fs::exists(other)) << "only its own temporaries";
}

TEST(PasswordFile, ASecretThatCannotBeWrittenIsKeptForTheRun) {
    const TempDir temp;
    std::ofstream(temp.Path() / "Datei", std::ios::binary) << "im Weg";
    PasswordFile passwords(temp.Path() / "Datei" / "Passwoerter.txt");
    EXPECT_FALSE(passwords.WriteSecret("Password-Heizung", "geheim"));
    EXPECT_EQ(passwords.ReadSecret("Password-Heizung"), std::optional<std::string>("geheim"));
}

} // namespace
} // namespace maischtakt
