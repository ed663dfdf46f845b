/*
 * Checks how a rest table is turned into a recipe file and back: one cell per line, twelve lines
 * per rest, the last rest first, in CP1252. The tests share a fixture that supplies a temporary
 * folder and a file path in it. They either write a table through RecipeFile or put raw bytes on
 * disk, then read back and compare cells or bytes. Row 0 of a table is the heading, so a row count
 * of 3 means two rests. A refused read is expected to leave a row count of 2, which is one blank
 * rest.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/RecipeFile.h"
#include "core/RestTable.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

namespace maischtakt {
namespace {

// Lines of a file with CR LF after each.
std::string Lines(std::initializer_list<const char*> lines) {
    std::string s;
    for (const char* line : lines) {
        s += line;
        s += "\r\n";
    }
    return s;
}

// The umlauts exercise the conversion to CP1252, and the empty cell in rest 2 must survive as an
// empty line. The cells of row 0 are not set here.
RestTable TwoRests() {
    RestTable table;
    table.SetRowCount(3);
    const char* first[] = {"1",  "Einmaischen",     "59", "0", "Heizrast", "Ja", "0", "9999",
                           "Ja", "Malz einfüllen!", "0",  "0"};
    const char* second[] = {"2", "Vorderwürzhopfung", "99", "0", "Kühlrast", "Nein", "0", "0", "Ja", "", "3", "13"};
    for (int c = 0; c < 12; ++c) {
        table.SetCell(1, c, first[c]);
        table.SetCell(2, c, second[c]);
    }
    return table;
}

class RecipeFileTest : public ::testing::Test {
protected:
    // Must stay above file, since members are initialised in the order they are declared and file
    // is built from dir.
    TempDir dir;
    std::filesystem::path file = dir.Path() / "Pils.rzt";
};

TEST_F(RecipeFileTest, WritesTheLastRestFirstOneCellPerLineInCp1252) {
    ASSERT_TRUE(RecipeFile::WriteRecipeFile(file, TwoRests()).Ok());
    const std::string bytes = ReadBytes(file);
    // A hex escape takes in every hex digit that follows it. Here the next letters are r and h, so
    // the escape ends after FC; a letter from a to f would need a split literal.
    const std::string lastRest =
        Lines({"2", "Vorderw\xFCrzhopfung", "99", "0", "K\xFChlrast", "Nein", "0", "0", "Ja", "", "3", "13"});
    EXPECT_EQ(bytes.substr(0, lastRest.size()), lastRest);
    EXPECT_EQ(bytes.substr(lastRest.size(), 3), "1\r\n");
    // Two rests of twelve cells make 24 lines, so the heading row is not in the file.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 24);
}

TEST_F(RecipeFileTest, SaveThenLoadGivesTheSameTable) {
    const RestTable original = TwoRests();
    ASSERT_TRUE(RecipeFile::WriteRecipeFile(file, original).Ok());
    RestTable loaded;
    ASSERT_TRUE(RecipeFile::ReadRecipeFile(file, loaded).Ok());
    // The first line of the file is the number of the last rest, here 2, and the heading row comes
    // on top: 2 + 1 = 3.
    ASSERT_EQ(loaded.RowCount(), 3);
    for (int r = 1; r < 3; ++r) {
        for (int c = 0; c < 12; ++c) {
            EXPECT_EQ(loaded.Cell(r, c), original.Cell(r, c)) << r << "/" << c;
        }
    }
}

TEST_F(RecipeFileTest, DamagedFilesLeaveOneBlankRest) {
    // Each entry spoils the first line, the sixth line or the number of lines. The binary entry
    // passes its length because its first byte is a NUL, at which a plain literal would end.
    const struct {
        const char* why;
        std::string bytes;
    } cases[] = {
        {"sixth line lower case", Lines({"1", "a", "1", "1", "Heizrast", "ja"})},
        {"first line not a number", Lines({"abc", "a", "1", "1", "Heizrast", "Ja"})},
        {"first line below one", Lines({"0", "a", "1", "1", "Heizrast", "Ja"})},
        {"negative count", Lines({"-3", "a", "1", "1", "Heizrast", "Ja"})},
        {"absurd count", Lines({"2000000000", "a", "1", "1", "Heizrast", "Nein"})},
        {"cut short before line six", Lines({"1", "a", "1"})},
        {"empty file", ""},
        {"binary", std::string("\0\xFF\x80\r\n\n\n\n\n\n\n", 12)},
    };
    for (const auto& c : cases) {
        WriteBytes(file, c.bytes);
        // Starts with two filled rests, so the checks below pass only if the refused read really
        // replaced the old contents.
        RestTable table = TwoRests();
        EXPECT_FALSE(RecipeFile::ReadRecipeFile(file, table).Ok()) << c.why;
        EXPECT_EQ(table.RowCount(), 2) << c.why;
        for (int col = 0; col < 12; ++col) {
            EXPECT_EQ(table.Cell(1, col), "") << c.why;
        }
        EXPECT_EQ(ReadBytes(file), c.bytes) << "the file on disk is never touched: " << c.why;
    }
}

TEST_F(RecipeFileTest, MissingFileIsDamaged) {
    RestTable table = TwoRests();
    EXPECT_FALSE(RecipeFile::ReadRecipeFile(dir.Path() / "none.rzt", table).Ok());
    // The path of a directory exists but is no readable file, and has to be refused in the same
    // way.
    EXPECT_FALSE(RecipeFile::ReadRecipeFile(dir.Path(), table).Ok());
    EXPECT_EQ(table.RowCount(), 2);
}

TEST_F(RecipeFileTest, AFileEndingEarlyLeavesTheRemainingCellsEmpty) {
    // The first line promises three rests, the file holds two.
    std::string bytes = Lines({"3", "Dritte", "70", "5", "Heizrast", "Ja",   "0", "9999", "Nein", "", "0", "0",
                               "2", "Zweite", "60", "5", "Zeitrast", "Nein", "0", "0",    "Nein", "", "0", "0"});
    WriteBytes(file, bytes);
    RestTable table;
    ASSERT_TRUE(RecipeFile::ReadRecipeFile(file, table).Ok());
    ASSERT_EQ(table.RowCount(), 4);
    EXPECT_EQ(table.Cell(3, 1), "Dritte");
    EXPECT_EQ(table.Cell(2, 1), "Zweite");
    // The cells are filled from row 3 downwards and run out after row 2, so rest 1 lacks even its
    // number.
    EXPECT_EQ(table.Cell(1, 0), "");
    EXPECT_EQ(table.Cell(1, 1), "");
}

TEST_F(RecipeFileTest, AFileLargerThanAnyRecipeIsDamagedAtOnce) {
    // A good recipe followed by zeros up to the size given; the file is sparse, so cheap to make.
    const auto padded = [this](std::uintmax_t size) {
        // Writing the recipe anew drops the padding of the previous call. A failed ASSERT leaves
        // just this lambda, not the test.
        ASSERT_TRUE(RecipeFile::WriteRecipeFile(file, TwoRests()).Ok());
        std::filesystem::resize_file(file, size);
    };
    RestTable table;
    padded(RecipeFile::kMaxBytes);
    // The limit itself is still allowed, and the zeros behind the last cell are ignored like
    // surplus lines.
    EXPECT_TRUE(RecipeFile::ReadRecipeFile(file, table).Ok());
    EXPECT_EQ(table.RowCount(), 3);

    padded(RecipeFile::kMaxBytes + 1);
    EXPECT_FALSE(RecipeFile::ReadRecipeFile(file, table).Ok());
    // The read before this one had filled two rests, so 2 shows that the refused file blanked the
    // table.
    EXPECT_EQ(table.RowCount(), 2);

    padded(150u * 1024u * 1024u);
    EXPECT_FALSE(RecipeFile::ReadRecipeFile(file, table).Ok());
}

TEST_F(RecipeFileTest, AcceptsBareLineFeedsAndIgnoresLinesBeyondTheRests) {
    WriteBytes(file, "1\nEine\n50\n5\nHeizrast\nJa\n0\n9999\nNein\n\n0\n0\nextra\nlines\n");
    RestTable table;
    ASSERT_TRUE(RecipeFile::ReadRecipeFile(file, table).Ok());
    ASSERT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.Cell(1, 1), "Eine");
    // The empty tenth line has to count as a cell. If it were skipped, every later cell would move
    // up by one and this one would hold "extra".
    EXPECT_EQ(table.Cell(1, 11), "0");
}

TEST_F(RecipeFileTest, AFailedWriteLeavesTheOldFileIntact) {
    WriteBytes(file, "old recipe");
    Result<void> written;
    {
        // Ten bytes are just the length of "old recipe" and far too few for the new one. The limit
        // object lives for this single write, so the checks below run after it is gone.
        const FileSizeLimit diskFull(10);
        written = RecipeFile::WriteRecipeFile(file, TwoRests());
    }
    EXPECT_EQ(written.Code(), std::errc::file_too_large);
    EXPECT_EQ(ReadBytes(file), "old recipe");
    EXPECT_FALSE(RecipeFile::WriteRecipeFile(dir.Path() / "missing" / "x.rzt", TwoRests()).Ok());
}

} // namespace
} // namespace maischtakt
