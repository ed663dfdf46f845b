/*
 * Tests which folder the program works in and how that folder gets filled, on real directories
 * below a temporary one. InstallDirResolver takes the program's folder if that is a complete,
 * writable installation, and otherwise a Maischtakt folder below the user's data home, into which
 * it copies what is lacking. What could not be copied comes back in a list of failures, while the
 * rest is still copied. InstallDir itself can later be redirected to another installation,
 * provided its Setup folder can be written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "support/TempDir.h"
#include "settings/InstallDir.h"
#include "settings/InstallDirResolver.h"

namespace maischtakt {
namespace {

namespace fs = std::filesystem;

// Creates the folders on the way, so a test needs no setup of its own. The stream is a temporary
// that closes at the end of its statement, so the text is in the file before the next step reads
// it.
void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Reads the first line only, without its line end. A missing file gives an empty string, so
// comparing with a text also proves that the file exists.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text;
    std::getline(in, text);
    return text;
}

TEST(SettingsInstallDir, RedirectTakesAWritableInstallationWrittenWithEitherSeparator) {
    const TempDir temp;
    fs::create_directories(temp.Path() / "Brauen" / "Setup");
    // "Leer" has no Setup folder and serves below as a folder that exists but is no installation.
    fs::create_directories(temp.Path() / "Leer");
    InstallDir dir(temp.Path());
    EXPECT_EQ(dir.SettingsFile(), temp.Path() / "Setup" / "Setup.txt");

    std::string windowsStyle = (temp.Path() / "Brauen").string() + "\\";
    // Turns the whole path into backslashes, ending in one, as a Windows setup would write it.
    std::replace(windowsStyle.begin(), windowsStyle.end(), '/', '\\');
    WriteText(temp.Path() / "Brauen" / "Setup" / ".write-test", "eigene Datei");
    EXPECT_TRUE(dir.Redirect(windowsStyle));
    // Compared in canonical form, as the stored path may be spelled differently, for example with
    // a separator at its end.
    EXPECT_EQ(fs::canonical(dir.Path()), fs::canonical(temp.Path() / "Brauen"));
    EXPECT_EQ(ReadText(temp.Path() / "Brauen" / "Setup" / ".write-test"), "eigene Datei")
        << "the write test touches no file of a fixed name";
    // One entry, the file written above: the check whether the folder can be written leaves
    // nothing behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path() / "Brauen" / "Setup"), fs::directory_iterator()), 1);

    // Three refusals: a folder that is not there, an empty path, and a folder without Setup. None
    // of them moves the path taken before, as the last line checks.
    EXPECT_FALSE(dir.Redirect("D:\\Brauen\\"));
    EXPECT_FALSE(dir.Redirect(""));
    EXPECT_FALSE(dir.Redirect((temp.Path() / "Leer").string())) << "no settings folder to write in";
    EXPECT_EQ(fs::canonical(dir.Path()), fs::canonical(temp.Path() / "Brauen"));
}

TEST(SettingsInstallDir, PortableInstallationIsUsedWhereItIs) {
    const TempDir temp;
    WriteText(temp.Path() / "Setup" / "Standard_Setup.txt", "standard");
    std::vector<std::string> failures;
    // The empty second path stands for no shared installation. The program folder can be written,
    // so it is used in place and nothing is created below the data home.
    const InstallDir dir = InstallDirResolver::Resolve({temp.Path(), {}, temp.Path() / "home"}, failures);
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
    // The user's own picture under the same name must survive; only files that are missing are
    // copied from the shared folder.
    WriteText(home / "Maischtakt" / "Graphics" / "heizung.bmp", "eigenes");

    std::vector<std::string> failures;
    const InstallDir dir = InstallDirResolver::Resolve({program, shared, home}, failures);
    EXPECT_EQ(dir.Path(), home / "Maischtakt");
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(ReadText(dir.StandardSettingsFile()), "standard");
    EXPECT_EQ(ReadText(dir.Below("Graphics/heizung.bmp")), "eigenes");
    // An existing user folder keeps its state: a missing settings file there
    // is the damage that start-up asks about.
    EXPECT_FALSE(fs::exists(dir.SettingsFile()));
}

// Unlike the test above, there is no user folder yet. Only then is Setup.txt made from the
// standard settings, and it is made in the user folder, never in the shared one.
TEST(SettingsInstallDir, AUserFolderMadeOnThisStartBeginsWithTheStandardSettings) {
    const TempDir temp;
    const fs::path shared = temp.Path() / "share";
    WriteText(shared / "Setup" / "Standard_Setup.txt", "standard");
    fs::create_directories(temp.Path() / "bin");

    std::vector<std::string> failures;
    const InstallDir dir = InstallDirResolver::Resolve({temp.Path() / "bin", shared, temp.Path() / "data"}, failures);
    EXPECT_EQ(ReadText(dir.SettingsFile()), "standard");
    EXPECT_FALSE(fs::exists(shared / "Setup" / "Setup.txt"));
}

// Sets the file creation mask for one test, so the modes it expects hold
// whatever mask the test run has.
class ScopedUmask {
public:
    // umask sets the new mask and returns the old one, which is kept for the destructor. The mask
    // belongs to the whole process, so without the reset it would reach into later tests.
    explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(previous_); }
    // A copy would put the old mask back a second time, when it went out of scope.
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t previous_;
};

// Cuts the value down to the mode bits so that it can be compared with a plain octal number.
fs::perms ModeOf(const fs::path& path) { return fs::status(path).permissions() & fs::perms::mask; }

// As `chmod -R a-w`: a read-only medium or share.
void RemoveWritePermissions(const fs::path& root) {
    const fs::perms write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        fs::permissions(entry.path(), write, fs::perm_options::remove);
    }
    // The recursive iterator visits what lies below the root but not the root itself.
    fs::permissions(root, write, fs::perm_options::remove);
}

// Run by a user whom file permissions bind (as-unprivileged-user), it meets
// what a brewer meets on read-only media.
TEST(SettingsInstallDir, ReadOnlyPortableInstallationIsCopiedToTheUserFolder) {
    // With 022 a folder asked for as 0777 becomes 0755 and a file asked for as 0666 becomes 0644,
    // the modes expected below.
    const ScopedUmask mask(022);
    const TempDir temp;
    const fs::path program = temp.Path() / "bin";
    WriteText(program / "Setup" / "Standard_Setup.txt", "standard");
    WriteText(program / "Help" / "Bilder" / "seite.png", "bild");
    WriteText(program / "Graphics" / "heizung.bmp", "heizung");
    RemoveWritePermissions(program);
    // Root may write in spite of the modes. The program folder would then be used in place, and
    // nothing would be copied to check.
    if (InstallDirResolver::IsWritable(program)) {
        GTEST_SKIP() << "running with rights that ignore file permissions";
    }
    std::vector<std::string> failures;
    const InstallDir dir = InstallDirResolver::Resolve({program, {}, temp.Path() / "data"}, failures);
    // The streamed text is evaluated only if the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(failures.empty()) << failures.front();
    EXPECT_EQ(dir.Path(), temp.Path() / "data" / "Maischtakt");
    EXPECT_EQ(ReadText(dir.SettingsFile()), "standard") << "the first start has settings, not the damage question";
    EXPECT_EQ(ReadText(dir.Below("Help/Bilder/seite.png")), "bild");
    EXPECT_EQ(ReadText(dir.Below("Graphics/heizung.bmp")), "heizung");
    // The empty name stands for the user folder itself. The sources have lost their write bits, so
    // these modes show that the copies do not take theirs over; otherwise the settings could not
    // be saved.
    for (const char* folder : {"", "Setup", "Help", "Help/Bilder", "Graphics"}) {
        EXPECT_EQ(ModeOf(dir.Below(folder)), fs::perms(0755)) << folder;
    }
    for (const char* file : {"Setup/Standard_Setup.txt", "Setup/Setup.txt", "Graphics/heizung.bmp"}) {
        EXPECT_EQ(ModeOf(dir.Below(file)), fs::perms(0644)) << file;
    }
    EXPECT_TRUE(InstallDirResolver::IsWritable(dir.Path())) << "the settings can be saved";
}

TEST(SettingsInstallDir, AFolderAnEarlierStartLeftReadOnlyIsMendedAndFilled) {
    const TempDir temp;
    const fs::path shared = temp.Path() / "share";
    const fs::path user = temp.Path() / "data" / "Maischtakt";
    WriteText(shared / "Setup" / "Standard_Setup.txt", "standard");
    WriteText(shared / "Sound" / "alarm.wav", "klang");
    fs::create_directories(user / "Sound");
    // Read and search rights alone, so no file can be added until the owner's write bit is back.
    // The resolver has to set it before it copies the sound.
    fs::permissions(user / "Sound", fs::perms(0555));
    fs::create_directories(temp.Path() / "bin");

    std::vector<std::string> failures;
    const InstallDir dir = InstallDirResolver::Resolve({temp.Path() / "bin", shared, temp.Path() / "data"}, failures);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(ReadText(dir.Below("Sound/alarm.wav")), "klang");
    // Checked by mode as well, because with root's rights the copy would succeed even in a
    // read-only folder.
    EXPECT_TRUE((fs::status(dir.Below("Sound")).permissions() & fs::perms::owner_write) != fs::perms::none);
}

TEST(SettingsInstallDir, ACopyThatFailsSaysWhichFileAndWhy) {
    const TempDir temp;
    const fs::path shared = temp.Path() / "share";
    WriteText(shared / "Setup" / "Standard_Setup.txt", "standard");
    WriteText(shared / "Graphics" / "heizung.bmp", "bild");
    WriteText(shared / "Sound" / "alarm.wav", "klang");
    // A file where the folder of pictures belongs.
    WriteText(temp.Path() / "data" / "Maischtakt" / "Graphics", "im Weg");
    fs::create_directories(temp.Path() / "bin");

    std::vector<std::string> failures;
    const InstallDir dir = InstallDirResolver::Resolve({temp.Path() / "bin", shared, temp.Path() / "data"}, failures);
    // A single entry, which names the blocked folder and not the picture that was meant to go into
    // it.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "Installationsdatei nicht kopiert: " + dir.Below("Graphics").string() +
                               " (eine Datei gleichen Namens ist im Weg)");
    EXPECT_EQ(ReadText(dir.Below("Sound/alarm.wav")), "klang") << "the other folders are copied all the same";
}

// By the XDG rule the first path counts only if it is absolute. A relative or missing one falls
// back to .local/share below the home folder, and with no home either the result is an empty path.
TEST(SettingsInstallDir, UserDataHomeFollowsTheXdgRule) {
    EXPECT_EQ(InstallDirResolver::UserDataHome("/x/data", "/home/b"), fs::path("/x/data"));
    EXPECT_EQ(InstallDirResolver::UserDataHome("relativ", "/home/b"), fs::path("/home/b/.local/share"));
    EXPECT_EQ(InstallDirResolver::UserDataHome(nullptr, "/home/b"), fs::path("/home/b/.local/share"));
    EXPECT_EQ(InstallDirResolver::UserDataHome(nullptr, nullptr), fs::path());
}

} // namespace
} // namespace maischtakt
