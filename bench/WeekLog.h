#pragma once

#include <filesystem>

namespace maischtakt {

// A brew log of seven days written by the program's own log writer: one
// line every 5 s, 120 960 lines, a kettle that heats to a set temperature
// stepping through a mash schedule, stirs, cools and sounds the alarm now
// and then. It starts on 28 January, so it crosses midnights and a month end.
class WeekLog {
public:
    static constexpr int kLines = 7 * 24 * 3600 / 5;
    static constexpr int kLineMs = 5000;

    // Writes the log; false when the file cannot be written.
    static bool Write(const std::filesystem::path& file);
};

} // namespace maischtakt
