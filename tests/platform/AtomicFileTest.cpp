/*
 * Checks in a real temporary folder that a file is replaced whole or not at all, and that no
 * temporary stays behind. AtomicFile is used in two ways: in one call through Replace and
 * CreateNew, or step by step through Write and Commit, where an object destroyed without Commit
 * leaves the target as it was. Tests compare the bytes of the target and often the listing of the
 * folder as well, since a stray temporary shows only there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <sys/stat.h>

#include "platform/AtomicFile.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

namespace maischtakt {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

class AtomicFileTest : public ::testing::Test {
protected:
    // What the folder holds, sorted: a temporary left behind shows here.
    Names Entries() const {
        Names names;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path())) {
            names.push_back(entry.path().filename().string());
        }
        // A directory iterator gives entries in no particular order. The sort goes by byte value,
        // so capitals come before small letters: "Setup.txt", "Sicherung", "absolut".
        std::sort(names.begin(), names.end());
        return names;
    }

    // Has to be declared before target, whose initialiser asks it for the path.
    TempDir dir;
    fs::path target = dir.Path() / "Setup.txt";
};

TEST_F(AtomicFileTest, WritesANewFileWithTheModeOfAnyNewFileAndReplacesItWhole) {
    // The mask can only be read by setting it, so it is set to 0 and put back at once. With a mask
    // of 022 the new file must have 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_TRUE(AtomicFile::Replace(target, "erste Fassung").Ok());
    EXPECT_EQ(fs::status(target).permissions(), static_cast<fs::perms>(0666 & ~mask));

    // Shorter than the first version, so a leftover tail of the old bytes would show. The line end
    // must arrive unchanged.
    EXPECT_TRUE(AtomicFile::Replace(target, "neu\r\n").Ok());
    EXPECT_EQ(ReadBytes(target), "neu\r\n");
    EXPECT_EQ(Entries(), Names{"Setup.txt"});
}

TEST_F(AtomicFileTest, InterleavedWritersEachPublishOnlyTheirWholeFile) {
    // Two program instances on one installation, saving at the same moment.
    WriteBytes(target, "alt");
    // Both writers are open at once, so each needs a temporary of its own. It lies in the folder
    // of the target because a rename is atomic only within one file system.
    AtomicFile first(target);
    AtomicFile second(target);
    EXPECT_NE(first.Temporary(), second.Temporary());
    EXPECT_EQ(first.Temporary().parent_path(), dir.Path());

    first.Write("erste ");
    second.Write("zweite Fassung");
    // The second writer commits while the first is half done: the target must show its whole text,
    // and afterwards that of the first, since the last commit wins.
    EXPECT_TRUE(second.Commit().Ok());
    EXPECT_EQ(ReadBytes(target), "zweite Fassung");
    first.Write("Fassung");
    EXPECT_TRUE(first.Commit().Ok());
    EXPECT_EQ(ReadBytes(target), "erste Fassung");
    EXPECT_EQ(Entries(), Names{"Setup.txt"});
}

TEST_F(AtomicFileTest, AWriteLeavesTheTemporaryOfAnotherWriterAlone) {
    // The plainest name a temporary could have, here owned by somebody else: it may be neither
    // reused nor removed.
    const fs::path foreign = target.string() + ".tmp";
    WriteBytes(foreign, "halb");
    EXPECT_TRUE(AtomicFile::Replace(target, "ganz").Ok());
    EXPECT_EQ(ReadBytes(target), "ganz");
    EXPECT_EQ(ReadBytes(foreign), "halb");
}

TEST_F(AtomicFileTest, AFailedWriteKeepsTheTargetAndLeavesNoTemporary) {
    WriteBytes(target, "alt");
    std::error_code diskFull;
    {
        // The limit of 2 bytes makes the write of 12 bytes fail. It lives in its own block so that
        // the checks and writes after it run without it; the error code is therefore kept outside.
        const FileSizeLimit limit(2);
        diskFull = AtomicFile::Replace(target, "neue Fassung").Code();
    }
    EXPECT_EQ(diskFull, std::errc::file_too_large);
    EXPECT_EQ(ReadBytes(target), "alt");

    // Two more failures: a target that is a folder with something in it, and one whose parent
    // folder does not exist.
    const fs::path folder = dir.Path() / "Ordner";
    fs::create_directories(folder / "voll");
    EXPECT_FALSE(AtomicFile::Replace(folder, "über einen Ordner").Ok());
    EXPECT_FALSE(AtomicFile::Replace(dir.Path() / "fehlt" / "Setup.txt", "kein Ordner").Ok());
    {
        // Written but never committed: the end of the block destroys the writer, which has to take
        // its temporary along.
        AtomicFile abandoned(target);
        abandoned.Write("nie bestätigt");
    }
    EXPECT_EQ(ReadBytes(target), "alt");
    EXPECT_EQ(Entries(), (Names{"Ordner", "Setup.txt"}));
}

TEST_F(AtomicFileTest, ALinkStaysALinkAndItsFinalTargetIsReplaced) {
    // Setup.txt -> relative link -> absolute link -> the file in another folder.
    const fs::path elsewhere = dir.Path() / "Sicherung";
    fs::create_directories(elsewhere);
    const fs::path final = elsewhere / "Einstellungen.txt";
    WriteBytes(final, "alt");
    fs::create_symlink(final, dir.Path() / "absolut");
    // A relative link is resolved from the folder it lies in, not from the working directory.
    fs::create_symlink("absolut", target);

    // Renaming onto Setup.txt itself would put a plain file in place of the link, so the chain has
    // to be followed to its end first.
    EXPECT_TRUE(AtomicFile::Replace(target, "neu").Ok());
    EXPECT_TRUE(fs::is_symlink(target));
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "absolut"));
    EXPECT_EQ(ReadBytes(final), "neu");
    EXPECT_EQ(Entries(), (Names{"Setup.txt", "Sicherung", "absolut"}));
    // The temporary may have been made beside the final file, so that folder must hold exactly one
    // entry too.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1);
}

TEST_F(AtomicFileTest, ADanglingLinkGetsTheFileItNamesAndALoopIsAnError) {
    fs::create_symlink("fehlt.txt", target);
    EXPECT_TRUE(AtomicFile::Replace(target, "neu").Ok());
    EXPECT_TRUE(fs::is_symlink(target));
    EXPECT_EQ(ReadBytes(dir.Path() / "fehlt.txt"), "neu");

    const fs::path loop = dir.Path() / "Schleife.txt";
    // The link names itself, so following it has to end in an error instead of going on forever.
    fs::create_symlink("Schleife.txt", loop);
    EXPECT_EQ(AtomicFile::Replace(loop, "nie").Code(), std::errc::too_many_symbolic_link_levels);
    EXPECT_EQ(Entries(), (Names{"Schleife.txt", "Setup.txt", "fehlt.txt"}));
}

TEST_F(AtomicFileTest, ItsTemporariesAreKnownByTheirNameAndSecretsStayPrivate) {
    // A fixed mask makes the result independent of the caller's. Under 022 an ordinary new file
    // would get 0644, so 0600 at the end shows that the private mode was applied.
    const mode_t mask = ::umask(022);
    {
        const AtomicFile open(target);
        EXPECT_TRUE(AtomicFile::IsTemporaryName(open.Temporary().filename().string())) << open.Temporary().filename();
    }
    ASSERT_TRUE(AtomicFile::Replace(target, "geheim", AtomicFile::kPrivateMode).Ok());
    ::umask(mask);
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::mask, fs::perms(0600));
}

TEST_F(AtomicFileTest, CreateNewRefusesAnExistingFile) {
    EXPECT_TRUE(AtomicFile::CreateNew(target, "neu").Ok());
    // Unlike Replace, a second call must fail and leave the bytes of the first.
    EXPECT_EQ(AtomicFile::CreateNew(target, "nochmal").Code(), std::errc::file_exists);
    EXPECT_EQ(ReadBytes(target), "neu");
}

} // namespace
} // namespace maischtakt
