// make_week_log FILE: writes the benchmarks' seven-day brew log to FILE, for
// measuring maischtakt-log by hand against other tools.

#include <iostream>
#include <string_view>

#include "WeekLog.h"

namespace {

constexpr const char* kUsage =
    "Usage: make_week_log FILE\n"
    "Writes a brew log of seven days (120 960 lines, one every 5 s, from 28 January on, so it\n"
    "crosses midnights and a month end) in the program's own format to FILE, for measuring\n"
    "maischtakt-log and the log page by hand.\n";

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << kUsage;
        return 2;
    }
    if (!maischtakt::WeekLog::Write(argv[1])) {
        std::cerr << "make_week_log: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
