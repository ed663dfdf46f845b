#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/ImportOptions.h"
#include "recipes/RecipePart.h"

namespace maischtakt {

struct ImportToolOptions {
    std::filesystem::path file;
    // 0-based position among the file's recipes; none for a file of one.
    std::optional<int> recipe;
    bool list = false;
    RecipePart part = RecipePart::All;
    ImportOptions import;
    // The recipe file to write; none prints the rests.
    std::optional<std::filesystem::path> output;
};

// The command line of maischtakt-import.
class ImportCommandLine {
public:
    struct Parsed {
        bool help = false;
        std::optional<ImportToolOptions> options;
        std::string error;
    };

    static Parsed Parse(const std::vector<std::string>& arguments);
    static std::string Help();
};

} // namespace maischtakt
