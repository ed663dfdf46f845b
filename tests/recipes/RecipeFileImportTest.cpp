/*
 * Checks how an import picks a reader for a file and what it refuses, with a small made-up format
 * in place of the real ones. The fixture writes files to a temporary directory and hands each
 * import a NameReader that counts its reads in the fixture. A count still at 0 shows that a file
 * was turned away before its reader was asked to read it.
 */
#include "recipes/RecipeFileImport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace maischtakt::test {

namespace {

// A format of files ending in ".rcp" whose first bytes say "RCP": the
// recipe's name is the rest of the file.
class NameReader : public RecipeReader {
public:
    explicit NameReader(int& reads) : reads_(reads) {}
    // Both the ending and the first bytes must fit, so a test can break either one alone. A start
    // shorter than three bytes is no error: substr(0, 3) then gives what there is, which does not
    // equal "RCP".
    bool Recognises(const std::filesystem::path& file, std::string_view start) const override {
        return file.extension() == ".rcp" && start.substr(0, 3) == "RCP";
    }
    Result<std::vector<ImportedRecipe>> Read(std::string_view bytes) const override {
        ++reads_;
        ImportedRecipe recipe;
        // Relies on Recognises having accepted the file: with fewer than three bytes substr(3)
        // would throw.
        recipe.name = std::string(bytes.substr(3));
        return std::vector<ImportedRecipe>{recipe};
    }

private:
    // A reference, so that the const Read can count and the count outlives the reader, which the
    // import owns. The int must live longer than the reader.
    int& reads_;
};

class RecipeFileImportTest : public ::testing::Test {
protected:
    // Makes a new import on every call; the readers of all of them count in the same member of the
    // fixture.
    RecipeFileImport Import() {
        std::vector<std::unique_ptr<RecipeReader>> readers;
        readers.push_back(std::make_unique<NameReader>(reads));
        return RecipeFileImport(std::move(readers));
    }
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        WriteBytes(dir.Path() / name, bytes);
        return dir.Path() / name;
    }

    TempDir dir;
    int reads = 0;
};

TEST_F(RecipeFileImportTest, theReaderOfTheFilesFormatReadsIt) {
    const auto recipes = Import().Read(Write("pils.rcp", "RCPPils"));
    ASSERT_TRUE(recipes.Ok()) << recipes.Error();
    EXPECT_EQ(recipes->at(0).name, "Pils");
}

TEST_F(RecipeFileImportTest, aFileOfNoKnownFormatIsRefusedWithTheRecipeMessage) {
    // The first file has the right ending but the wrong bytes, the second the right bytes but the
    // wrong ending. A missing file and a directory both count as files that cannot be opened.
    const struct {
        std::filesystem::path file;
        const char* message;
    } cases[] = {
        {Write("pils.rcp", "XYZPils"), "kein BeerXML- oder Rezept-JSON-Format"},
        {Write("pils.txt", "RCPPils"), "kein BeerXML- oder Rezept-JSON-Format"},
        {dir.Path() / "missing.rcp", "die Datei lässt sich nicht öffnen"},
        {dir.Path(), "die Datei lässt sich nicht öffnen"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Import().Read(c.file).Error(), std::string("Rezept kann nicht gelesen werden: ") + c.message)
            << c.file;
    }
    EXPECT_EQ(reads, 0);
}

// A sparse file of 2 GB takes no room on the disk; were it read, the test
// would take seconds and 2 GB of memory.
TEST_F(RecipeFileImportTest, aHugeFileIsRefusedBeforeAByteIsRead) {
    const std::filesystem::path huge = Write("huge.rcp", "RCP");
    // The ull keeps the product out of int, where 2 * 1024 * 1024 * 1024 = 2^31 would overflow.
    // Ending and first bytes still fit the format, so the size alone is the ground for the
    // refusal.
    std::filesystem::resize_file(huge, 2ull * 1024 * 1024 * 1024);
    EXPECT_EQ(Import().Read(huge).Error(), "Rezept kann nicht gelesen werden: die Datei ist größer als 16 MB");
    EXPECT_EQ(reads, 0);
}

} // namespace

} // namespace maischtakt::test
