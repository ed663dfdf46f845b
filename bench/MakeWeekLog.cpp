// make_week_log FILE: writes the benchmarks' seven-day brew log to FILE, for
// measuring maischtakt-log by hand against other tools.

#include <iostream>

#include "WeekLog.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_week_log FILE\n";
        return 2;
    }
    if (!maischtakt::WeekLog::Write(argv[1])) {
        std::cerr << "make_week_log: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
