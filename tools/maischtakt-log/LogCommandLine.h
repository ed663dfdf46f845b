#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace maischtakt {

// What maischtakt-log is asked to do.
struct LogToolOptions {
    std::filesystem::path log;
    // Times of day in milliseconds since midnight; none: from the start, to the end.
    std::optional<std::int64_t> from;
    std::optional<std::int64_t> to;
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
        std::string error;  // set when neither options nor help
    };

    static Parsed Parse(const std::vector<std::string>& arguments);
    static std::string Help();
};

} // namespace maischtakt
