// maischtakt-import: a recipe of another brewing program into the program's
// rests on the command line.

#include <iostream>
#include <string>
#include <vector>

#include "core/RecipeFile.h"
#include "core/RestTable.h"
#include "maischtakt-import/ImportCommandLine.h"
#include "options/RestRows.h"
#include "recipes/BeerXmlReader.h"
#include "recipes/RecipeFileImport.h"
#include "recipes/RecipeSchedule.h"

namespace {

using namespace maischtakt;

// Used for a bad command line as well as for a failed import.
constexpr int kFailed = 1;
// The boil temperature of the program's standard settings, in °C.
constexpr const char* kBoilTemperature = "99";

// The number printed is the 0-based position that --recipe takes.
void ListRecipes(const std::vector<ImportedRecipe>& recipes) {
    for (std::size_t index = 0; index < recipes.size(); ++index) {
        std::cout << index << '\t' << recipes[index].name << '\n';
    }
}

// The pointer returned refers into the given vector and is valid only as long as that vector lives
// unchanged.
Result<const ImportedRecipe*> Chosen(const std::vector<ImportedRecipe>& recipes, const ImportToolOptions& options) {
    if (!options.recipe && recipes.size() > 1) {
        return Failed{"the file holds " + std::to_string(recipes.size()) +
                      " recipes; choose one with --recipe N (--list lists them)"};
    }
    // Without --recipe this is position 0, the only recipe of a file with one. An empty list fails
    // the next check too, since 0 is not below a size of 0. The cast relies on the command line
    // having refused negative positions.
    const auto index = static_cast<std::size_t>(options.recipe.value_or(0));
    if (index >= recipes.size()) {
        return Failed{"no recipe at position " + std::to_string(index)};
    }
    return &recipes[index];
}

Result<void> Import(const std::vector<ImportedRecipe>& recipes, const ImportToolOptions& options) {
    const Result<const ImportedRecipe*> recipe = Chosen(recipes, options);
    if (!recipe) {
        return Failed{recipe.Error()};
    }
    RestTable table;
    // Cleared first so that the table ends up with the imported rests alone, whatever a new one
    // contains.
    table.ClearRestTable();
    if (Result<void> written = RecipeSchedule::Write(**recipe, options.part, options.import, kBoilTemperature, table);
        !written) {
        return written;
    }
    if (!options.output) {
        PrintRests(std::cout, table);
        return {};
    }
    if (const Result<void> written = RecipeFile::WriteRecipeFile(*options.output, table); !written) {
        // The path is added to the message here, while errors from choosing or scheduling a recipe
        // are passed on as they are.
        return Failed{"cannot write " + options.output->string() + ": " + written.Error()};
    }
    return {};
}

int Run(const ImportToolOptions& options) {
    const BeerXmlReader beerXml;
    const Result<std::vector<ImportedRecipe>> recipes = RecipeFileImport(beerXml).Read(options.file);
    // Stays a success unless a branch assigns a failure, so listing needs no result of its own and
    // all errors are printed in one place below.
    Result<void> done;
    if (!recipes) {
        done = Failed{recipes.Error()};
    } else if (options.list) {
        // Listing takes precedence over importing: with --list, the part, --recipe and -o have no
        // effect.
        ListRecipes(*recipes);
    } else {
        done = Import(*recipes, options);
    }
    if (!done) {
        std::cerr << "maischtakt-import: " << done.Error() << '\n';
        return kFailed;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const ImportCommandLine::Parsed parsed = ImportCommandLine::Parse(arguments);
    if (parsed.help) {
        std::cout << ImportCommandLine::Help();
        return 0;
    }
    // Errors go to standard error, which keeps standard output free for the lists and rests that
    // may be piped on.
    if (!parsed.options) {
        std::cerr << "maischtakt-import: " << parsed.error << "\n(maischtakt-import --help explains the options)\n";
        return kFailed;
    }
    return Run(*parsed.options);
}
