// estimate_grid: how well the end-of-brew estimate meets its goal on kettles
// of every size and heater, each brewed in a dry run with the program's own
// sequencer, regulation and estimate. A measuring run by hand, not a test.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "maischtakt-sim/DryRun.h"
#include "maischtakt-sim/EstimateAccuracy.h"

namespace maischtakt {
namespace {

// Shares of the time still to come when the estimate was made.
constexpr double kRestGoal = 0.05;
// The help text, the row format and the summary spell these goals and the grid values out as plain
// text, so a change to a constant has to be carried over there by hand.
constexpr double kHalfwayGoal = 0.10;

constexpr double kLitres[] = {10, 40, 70};
constexpr double kWatts[] = {1500, 3500, 9000};
// Cold tap water in winter, and water from a warm tank.
constexpr double kStartC[] = {12, 40};

// Fixed at compile time, so the standard recipes do not move with the program file.
const std::filesystem::path kSource = MAISCHTAKT_SOURCE_DIR;

std::vector<std::filesystem::path> StandardRecipes() {
    return {kSource / "data" / "Rezepte" / "Helles.rzt", kSource / "data" / "settings" / "standard.rzt",
            kSource / "tests" / "data" / "regulation" / "weizen.rzt",
            kSource / "tests" / "data" / "regulation" / "pils_kuehlrast.rzt"};
}

const char* kHelp = "usage: estimate_grid [--misses] [RECIPE...]\n"
                    "\n"
                    "Brews each recipe (without any: Helles, standard, weizen, pils_kuehlrast) in a dry run on\n"
                    "kettles of 10, 40 and 70 l with heaters of 1500, 3500 and 9000 W, starting from 12 and\n"
                    "40 °C, and prints for each brew how many rest starts had an estimated end within 5 % of\n"
                    "the time then still to come, the estimate halfway through the brew against 10 %, and the\n"
                    "worst rest. A rest that ended without any estimate counts as a miss. \"+K\" marks a halfway\n"
                    "estimate that left out the cooling ahead (not known yet), held against the real end less\n"
                    "the cooling.\n"
                    "\n"
                    "  --misses  also list every rest start outside 5 %, one a line below its brew\n";

// Sums over the finished brews. restsWithin and restsUnestimated never count the same rest; what
// is left of rests had an estimate outside the goal. The two worst values keep their sign and are
// compared by size.
struct Tally {
    int rests = 0;
    int restsWithin = 0;
    int restsUnestimated = 0;
    int brews = 0;
    int halfwayWithin = 0;
    double worstRest = 0;
    std::string worstRestWhere;
    double worstHalfway = 0;
    std::string worstHalfwayWhere;
};

// Takes a share, not a percentage, and prints its sign in either case: 0.034 becomes "+3.4 %" and
// -0.052 becomes "-5.2 %".
std::string Percent(double share) {
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f %%", share * 100);
    return text;
}

// The fixed widths line up with the heading that main prints. "pils_kuehlrast" just fills the 14
// characters for the name; a longer name pushes the columns after it to the right, and snprintf
// cuts the text at 95 bytes.
std::string CaseName(const std::filesystem::path& recipe, double litres, double watts, double startC) {
    char text[96];
    std::snprintf(text, sizeof text, "%-14s %3.0f l %5.0f W %3.0f °C", recipe.stem().string().c_str(), litres, watts,
                  startC);
    return text;
}

// One line of the table; adds the brew to the tally. listMisses: each rest
// start outside the goal follows on a line of its own.
void Report(const std::string& name, const DryRunResult& result, bool listMisses, Tally& tally) {
    std::cout << name << "  ";
    // An unfinished brew leaves before the tally is touched, so the summary's totals cover
    // finished brews only.
    if (result.outcome != DryRunOutcome::Finished) {
        std::cout << "not finished: " << result.message << '\n';
        return;
    }
    int within = 0;
    int unestimated = 0;
    std::string misses;
    std::optional<double> worst;
    std::string worstWhere = "-";
    for (const RestRecord& rest : result.rests) {
        const std::optional<double> error = EstimateAccuracy::RestError(rest);
        // No error can be worked out here, so the rest gets no miss line and cannot become the
        // worst one. It still counts in the total: of 8 rests with 6 within and 1 without an
        // estimate, the line shows 6/8.
        if (!error) {
            ++unestimated;
            continue;
        }
        const bool met = std::fabs(*error) <= kRestGoal;
        within += met ? 1 : 0;
        if (!met) {
            misses += "    miss: rest " + std::to_string(rest.row) + " " + rest.name + " " + Percent(*error) + "\n";
        }
        // Compared by size but stored with its sign, so -8 % displaces +6 %. The empty optional
        // lets the first error in even when it is exactly 0.
        if (!worst || std::fabs(*error) > std::fabs(*worst)) {
            worst = error;
            worstWhere = "rest " + std::to_string(rest.row) + " " + rest.name + " " + Percent(*error);
        }
    }
    // Done before the note on missing estimates is appended below, so that the summary names only
    // the rest and its error.
    if (worst && std::fabs(*worst) > std::fabs(tally.worstRest)) {
        tally.worstRest = *worst;
        tally.worstRestWhere = name + " " + worstWhere;
    }
    if (unestimated > 0) {
        worstWhere += ", " + std::to_string(unestimated) + " without an estimate";
    }
    tally.rests += static_cast<int>(result.rests.size());
    tally.restsWithin += within;
    tally.restsUnestimated += unestimated;
    ++tally.brews;
    // A brew without a halfway estimate prints "none" and is already counted in brews, so it
    // lowers the share within the goal just as a miss does.
    const std::optional<EstimateAccuracy::Halfway> halfway = EstimateAccuracy::AtHalfway(result);
    std::string halfwayText = "none";
    if (halfway) {
        const bool met = std::fabs(halfway->error) <= kHalfwayGoal;
        tally.halfwayWithin += met ? 1 : 0;
        halfwayText = Percent(halfway->error) + (halfway->coolingLeftOut ? " +K" : "") + (met ? "" : " miss");
        if (std::fabs(halfway->error) > std::fabs(tally.worstHalfway)) {
            tally.worstHalfway = halfway->error;
            tally.worstHalfwayWhere = name;
        }
    }
    char line[64];
    // The longest usual halfway text, such as "+12.3 % +K miss", has 15 characters and fits the
    // column of 16.
    std::snprintf(line, sizeof line, "%2d/%-2zu  %-16s  ", within, result.rests.size(), halfwayText.c_str());
    // Each miss line brings its own line break, so the list follows the row directly.
    std::cout << line << worstWhere << '\n' << (listMisses ? misses : std::string());
}

void Summarise(const Tally& tally) {
    std::cout << "\nrest starts within 5 %: " << tally.restsWithin << " of " << tally.rests << " ("
              << tally.restsUnestimated << " without an estimate); worst " << Percent(tally.worstRest) << ", "
              << tally.worstRestWhere << '\n'
              << "halfway within 10 %: " << tally.halfwayWithin << " of " << tally.brews << "; worst "
              << Percent(tally.worstHalfway) << ", " << tally.worstHalfwayWhere << '\n';
}

} // namespace
} // namespace maischtakt

// Brews the full grid for each recipe: 3 volumes, 3 heaters and 2 start temperatures make 18
// brews, so 72 for the four standard recipes. The exit code is 0 however many goals were missed;
// the result is in the printed text.
int main(int argc, char* argv[]) {
    using namespace maischtakt;
    std::vector<std::filesystem::path> recipes;
    bool listMisses = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::cout << kHelp;
            return 0;
        }
        if (argument == "--misses") {
            listMisses = true;
            continue;
        }
        // Whatever is not one of the options above is taken as a recipe path; naming one replaces
        // the standard recipes instead of adding to them.
        recipes.emplace_back(argument);
    }
    if (recipes.empty()) {
        recipes = StandardRecipes();
    }
    std::cout << "recipe         kettle  heater  start   rests  halfway           worst rest\n";
    Tally tally;
    for (const std::filesystem::path& recipe : recipes) {
        for (const double litres : kLitres) {
            for (const double watts : kWatts) {
                for (const double startC : kStartC) {
                    // Fresh options for each brew, so no setting carries over from the one before.
                    SimOptions options;
                    options.recipe = recipe;
                    options.kettle.volumeLitres = litres;
                    options.kettle.heaterPowerW = watts;
                    options.kettle.startC = startC;
                    Report(CaseName(recipe, litres, watts, startC), DryRun(options).Run(nullptr), listMisses, tally);
                }
            }
        }
    }
    Summarise(tally);
    return 0;
}
