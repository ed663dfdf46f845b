#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/TempDir.h"
#include "settings/InstallDir.h"
#include "settings/InstallDirResolver.h"

namespace maischtakt {
namespace {

namespace fs = std::filesystem;

void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text;
    std::getline(in, text);
    return text;
}

TEST(SettingsInstallDir, RedirectTakesAWritableInstallationWrittenWithEitherSeparator) {
    const TempDir temp;
    fs::create_directories(temp.Path() / "Brauen" / "Setup");
    fs::create_directories(temp.Path() / "Leer");
    InstallDir dir(temp.Path());
    EXPECT_EQ(dir.SettingsFile(), temp.Path() / "Setup" / "Setup.txt");

    std::string windowsStyle = (temp.Path() / "Brauen").string() + "\\";
    std::replace(windowsStyle.begin(), windowsStyle.end(), '/', '\\');
    WriteText(temp.Path() / "Brauen" / "Setup" / ".write-test", "eigene Datei");
    EXPECT_TRUE(dir.Redirect(windowsStyle));
    EXPECT_EQ(fs::canonical(dir.Path()), fs::canonical(temp.Path() / "Brauen"));
    EXPECT_EQ(ReadText(temp.Path() / "Brauen" / "Setup" / ".write-test"), "eigene Datei")
        << "the write test touches no file of a fixed name";
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path() / "Brauen" / "Setup"), fs::directory_iterator()), 1);

    EXPECT_FALSE(dir.Redirect("D:\\Brauen\\"));
    EXPECT_FALSE(dir.Redirect(""));
    EXPECT_FALSE(dir.Redirect((temp.Path() / "Leer").string())) << "no settings folder to write in";
    EXPECT_EQ(fs::canonical(dir.Path()), fs::canonical(temp.Path() / "Brauen"));
}

TEST(SettingsInstallDir, PortableInstallationIsUsedWhereItIs) {
    const TempDir temp;
    WriteText(temp.Path() / "Setup" / "Standard_Setup.txt", "standard");
    const InstallDir dir = InstallDirResolver::Resolve({temp.Path(), {}, temp.Path() / "home"});
    EXPECT_EQ(dir.Path(), temp.Path());
    EXPECT_FALSE(fs::exists(temp.Path() / "home"));
}

TEST(SettingsInstallDir, OtherwiseTheUserFolderIsFilledWithWhatItLacks) {
    const TempDir temp;
    const fs::path program = temp.Path() / "bin";
    const fs::path shared = temp.Path() / "share";
    const fs::path home = temp.Path() / "data";
    fs::create_directories(program);
    WriteText(shared / "Setup" / "Standard_Setup.txt", "standard");
    WriteText(shared / "Graphics" / "heizung.bmp", "bild");
    WriteText(home / "Maischtakt" / "Graphics" / "heizung.bmp", "eigenes");

    const InstallDir dir = InstallDirResolver::Resolve({program, shared, home});
    EXPECT_EQ(dir.Path(), home / "Maischtakt");
    EXPECT_EQ(ReadText(dir.StandardSettingsFile()), "standard");
    EXPECT_EQ(ReadText(dir.Below("Graphics/heizung.bmp")), "eigenes");
    // An existing user folder keeps its state: a missing settings file there
    // is the damage that start-up asks about.
    EXPECT_FALSE(fs::exists(dir.SettingsFile()));
}

TEST(SettingsInstallDir, AUserFolderMadeOnThisStartBeginsWithTheStandardSettings) {
    const TempDir temp;
    const fs::path shared = temp.Path() / "share";
    WriteText(shared / "Setup" / "Standard_Setup.txt", "standard");
    fs::create_directories(temp.Path() / "bin");

    const InstallDir dir = InstallDirResolver::Resolve({temp.Path() / "bin", shared, temp.Path() / "data"});
    EXPECT_EQ(ReadText(dir.SettingsFile()), "standard");
    EXPECT_FALSE(fs::exists(shared / "Setup" / "Setup.txt"));
}

TEST(SettingsInstallDir, ReadOnlyPortableInstallationIsCopiedToTheUserFolder) {
    const TempDir temp;
    const fs::path program = temp.Path() / "bin";
    WriteText(program / "Setup" / "Standard_Setup.txt", "standard");
    fs::permissions(program / "Setup", fs::perms::owner_read | fs::perms::owner_exec);
    if (InstallDirResolver::IsWritable(program)) {
        fs::permissions(program / "Setup", fs::perms::owner_all);
        GTEST_SKIP() << "running with rights that ignore file permissions";
    }
    const InstallDir dir = InstallDirResolver::Resolve({program, {}, temp.Path() / "data"});
    fs::permissions(program / "Setup", fs::perms::owner_all);
    EXPECT_EQ(dir.Path(), temp.Path() / "data" / "Maischtakt");
    EXPECT_EQ(ReadText(dir.StandardSettingsFile()), "standard");
}

TEST(SettingsInstallDir, UserDataHomeFollowsTheXdgRule) {
    EXPECT_EQ(InstallDirResolver::UserDataHome("/x/data", "/home/b"), fs::path("/x/data"));
    EXPECT_EQ(InstallDirResolver::UserDataHome("relativ", "/home/b"), fs::path("/home/b/.local/share"));
    EXPECT_EQ(InstallDirResolver::UserDataHome(nullptr, "/home/b"), fs::path("/home/b/.local/share"));
    EXPECT_EQ(InstallDirResolver::UserDataHome(nullptr, nullptr), fs::path());
}

} // namespace
} // namespace maischtakt
