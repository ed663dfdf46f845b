#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "maischtakt-log/RangeBound.h"

namespace maischtakt {

// What maischtakt-log is asked to do.
struct LogToolOptions {
    std::filesystem::path log;
    // None: from the log's start, to its end.
    std::optional<RangeBound> from;
    std::optional<RangeBound> to;
    std::optional<std::filesystem::path> png;
    int width = 1200;
    int height = 800;
};

// The command line of maischtakt-log.
class LogCommandLine {
public:
    struct Parsed {
        std::optional<LogToolOptions> options;
        bool help = false;
        std::string error; // set when neither options nor help
    };

    static Parsed Parse(const std::vector<std::string>& arguments);
    static std::string Help();
};

} // namespace maischtakt
