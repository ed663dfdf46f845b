/*
 * Writes the import page's settings to a text file and reads them back, checking the exact bytes.
 * The format has no keys: a value is known by its line alone, so the order of the seven lines must
 * not change.
 */
#include <gtest/gtest.h>

#include "kbh/KbhImportState.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace maischtakt {

namespace {

TEST(KbhImportStateTest, writesSevenLinesAndReadsThemBack) {
    TempDir dir;
    const auto file = dir.Path() / "file.txt";
    const KbhImportState state{"/home/brauer/kb_daten.sqlite", "C:\\KBH", true, false, "30", "99999", 2};
    ASSERT_TRUE(state.Write(file).Ok());
    EXPECT_EQ(ReadBytes(file), "/home/brauer/kb_daten.sqlite\r\nC:\\KBH\r\nTRUE\r\nFALSE\r\n30\r\n99999\r\n2\r\n");
    const auto read = KbhImportState::Read(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->databasePath, state.databasePath);
    EXPECT_EQ(read->carriedFolder, "C:\\KBH");
    EXPECT_TRUE(read->stirrerMash);
    EXPECT_EQ(read->stirrerOff, "30");
    EXPECT_EQ(read->filter, 2);
}

// The third line is lower case and counts as false. The file ends after four lines, so the texts
// read as empty and the filter as 0, while a file that does not exist is an error.
TEST(KbhImportStateTest, readsOnlyUpperCaseTrueAndMissingLinesAsEmpty) {
    TempDir dir;
    WriteBytes(dir.Path() / "file.txt", "db.sqlite\r\n\r\ntrue\r\nTRUE\r\n");
    const auto read = KbhImportState::Read(dir.Path() / "file.txt");
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->stirrerMash);
    EXPECT_TRUE(read->stirrerBoil);
    EXPECT_EQ(read->stirrerOn, "");
    EXPECT_EQ(read->filter, 0);
    EXPECT_FALSE(KbhImportState::Read(dir.Path() / "none.txt"));
}

TEST(KbhImportStateTest, aMissingFolderIsAnErrorAndWritesNothing) {
    TempDir dir;
    // Write does not create the folder it is given.
    EXPECT_FALSE(KbhImportState{}.Write(dir.Path() / "import" / "file.txt").Ok());
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "import"));
}

} // namespace

} // namespace maischtakt
