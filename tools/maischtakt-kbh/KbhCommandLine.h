#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/ImportOptions.h"

namespace maischtakt {

enum class KbhAction { List, Preview, Mash, Boil, All };

struct KbhToolOptions {
    std::filesystem::path database;
    int filter = 0;
    // 0-based position in the filtered list; none is the last Sud.
    std::optional<int> sud;
    KbhAction action = KbhAction::List;
    ImportOptions import;
    // The recipe file to write; none prints the rests.
    std::optional<std::filesystem::path> recipe;
};

// The command line of maischtakt-kbh.
class KbhCommandLine {
public:
    struct Parsed {
        bool help = false;
        std::optional<KbhToolOptions> options;
        std::string error;
    };

    static Parsed Parse(const std::vector<std::string>& arguments);
    static std::string Help();
};

} // namespace maischtakt
