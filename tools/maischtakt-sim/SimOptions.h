#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/KettleModel.h"

namespace maischtakt {

// What a dry run is asked to do.
struct SimOptions {
    std::filesystem::path recipe;
    std::optional<std::filesystem::path> settings; // none: every setting at its initial value
    std::optional<std::filesystem::path> trace;
    // The program's own brew log of the run, copied here after the stop.
    std::optional<std::filesystem::path> brewLog;
    double ackAfterSeconds = 30; // until the brewer presses OK on a banner
    double longestHours = 24;    // a schedule not ended by then has a rest the kettle cannot reach
    // The installation folder to brew in, kept after the run; none: a
    // temporary one, removed at the end.
    std::optional<std::filesystem::path> installDir;
    // The program is killed with SIGKILL after this many minutes of the brew.
    std::optional<double> killAtMinutes;
    // Goes on with the brew interrupted in installDir instead of a recipe.
    bool resume = false;
    double offMinutes = 10; // how long the program was off before --resume
    // A timed start for the first rest to begin at this minute of the day on
    // the simulated clock: the program works out when to press Start.
    std::optional<int> readyAtMinuteOfDay;
    // The kettle profile of installDir is removed before the brew.
    bool forget = false;
    KettleParameters kettle;
};

// The command line of maischtakt-sim.
class SimCommandLine {
public:
    struct Parsed {
        std::optional<SimOptions> options;
        bool help = false;
        std::string error; // set when neither options nor help
    };

    static Parsed Parse(const std::vector<std::string>& arguments);
    static std::string Help();
};

} // namespace maischtakt
