// Brews the kill tests' recipe with the program's own code in virtual time
// and kills itself with SIGKILL at the given moment of the brew, as a power
// cut would: no destructor runs, no file is closed. Optionally the brewer
// pauses before. For every 100 ms of holding time it writes the rest's
// number as one byte to stdout, so the test knows what was held before the
// cut.
//   brew-until-killed FOLDER KILL_MS [PAUSE_MS]
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "KilledBrew.h"

int main(int argc, char* argv[]) {
    using namespace maischtakt;
    if (argc != 3 && argc != 4) {
        std::fputs("usage: brew-until-killed FOLDER KILL_MS [PAUSE_MS]\n", stderr);
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    const auto killMs = std::strtoull(argv[2], nullptr, 10);
    const auto pauseMs = argc == 4 ? std::strtoull(argv[3], nullptr, 10) : killMs + 1;
    powerloss::LayBrewInstallation(folder);
    SimulatedBrew brew(folder, powerloss::BrewKettle());
    if (!brew.StartProgram(true, true) || !brew.LoadRecipe(folder / powerloss::kBrewRecipe) || !brew.StartBrew()) {
        return 2;
    }
    powerloss::KettleSideBrewer brewer(brew);
    while (brew.Session().Brew().processState != ProcessState::Stopped) {
        if (brew.Ms() == pauseMs) {
            brew.PressPause();
        }
        if (brew.Ms() >= killMs) {
            std::raise(SIGKILL);
        }
        if (const int rest = brewer.Step(); rest != 0) {
            const char held = static_cast<char>('0' + rest);
            if (::write(STDOUT_FILENO, &held, 1) != 1) {
                return 3;
            }
        }
    }
    return 4; // the brew ended before its kill
}
