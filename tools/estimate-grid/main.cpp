// estimate-grid: how well the end-of-brew estimate meets its goals on kettles
// of every size and heater. Each case brews in a fresh installation folder
// three times with the program's own sequencer, regulation and estimate in
// dry runs: the first brew without a kettle profile, the second with the
// profile the first left, and a third as a timed start to a time of day. A
// measuring run by hand, not a test.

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
#include "maischtakt-sim/TempInstallDir.h"

namespace maischtakt {
namespace {

// Shares of the time still to come when the estimate was made.
constexpr double kRestGoal = 0.05;
constexpr double kHalfwayGoal = 0.05;
// How far from the time asked for a timed start may reach the first rest.
constexpr double kReadyAtGoalMinutes = 3.0;
// The simulated clock starts at 08:00; the timed start asks for the first
// rest an hour later than the second brew reached it, started at once.
constexpr int kClockStartMinuteOfDay = 8 * 60;
constexpr int kReadyAtLaterMinutes = 60;

// Three sizes, three heaters and two water temperatures make 18 cases a recipe, each with three
// brews. The four standard recipes thus take 72 cases and 216 dry runs.
constexpr double kLitres[] = {10, 40, 70};
constexpr double kWatts[] = {1500, 3500, 9000};
// Cold tap water in winter, and water from a warm tank.
constexpr double kStartC[] = {12, 40};

// The path is fixed when the tool is compiled, so the standard recipes are found only while the
// source tree stays in that place.
const std::filesystem::path kSource = MAISCHTAKT_SOURCE_DIR;

// An infusion, many short rests, Heizrast, Kühlrast and Zeitrast mixed with a
// closing Kühlrast, and long rests.
std::vector<std::filesystem::path> StandardRecipes() {
    return {kSource / "data" / "Rezepte" / "Helles.rzt", kSource / "tests" / "data" / "regulation" / "weizen.rzt",
            kSource / "tests" / "data" / "regulation" / "pils_kuehlrast.rzt",
            kSource / "tests" / "data" / "regulation" / "kombirast.rzt"};
}

// The goals, kettle sizes, heaters, temperatures and recipe names stand here as plain text.
// Whoever changes the constants above or StandardRecipes has to change them here too.
const char* kHelp = "usage: estimate-grid [--misses] [RECIPE...]\n"
                    "\n"
                    "Brews each recipe (without any: Helles, weizen, pils_kuehlrast, kombirast) in dry runs on\n"
                    "kettles of 10, 40 and 70 l with heaters of 1500, 3500 and 9000 W, starting from 12 and\n"
                    "40 °C, each case in an installation folder of its own: a first brew without a kettle\n"
                    "profile, a second one with the profile the first left, and a third as a timed start for\n"
                    "the first rest to begin an hour later than the second brew reached it. It prints a line\n"
                    "per case:\n"
                    "\n"
                    "  first   rest starts whose estimated end was within 5 % of the time then still to\n"
                    "          come, of those that had one shown; \"-N\" rests that had none\n"
                    "  second  the same for the second brew, of all rests (one without an estimate misses)\n"
                    "  half    the second brew's estimate halfway through it (goal 5 %); \"+K\" where it\n"
                    "          left out a cooling not known yet\n"
                    "  ready   how far from the time asked the timed start reached rest 1 (goal 3 min),\n"
                    "          and when the program pressed Start\n"
                    "\n"
                    "and a summary of the misses at the end.\n"
                    "\n"
                    "  --misses  also list every miss, one a line below its case\n";

// Sums over the finished cases; an unfinished one adds to nothing but unfinished. Each count of
// goals met is kept beside the total it is measured against, so that Summarise can print the two
// as "x of y".
struct Tally {
    int firstShown = 0;
    int firstWithin = 0;
    int firstUnshown = 0;
    int secondRests = 0;
    int secondWithin = 0;
    int halfways = 0;
    int halfwayWithin = 0;
    int readyAts = 0;
    int readyAtWithin = 0;
    int unfinished = 0;
    // Keeps its sign, so the summary tells in which direction the worst estimate was off.
    // Comparisons use the absolute value.
    double worstSecond = 0;
    std::string worstSecondWhere;
};

// Takes a share, not a percentage, and prints the sign in both directions: 0.034 becomes "+3.4 %".
std::string Percent(double share) {
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f %%", share * 100);
    return text;
}

std::string CaseName(const std::filesystem::path& recipe, double litres, double watts, double startC) {
    char text[96];
    // The widths match the heading printed in main. Fourteen characters just hold
    // "pils_kuehlrast"; a longer recipe name shifts the columns after it to the right.
    std::snprintf(text, sizeof text, "%-14s %3.0f l %5.0f W %3.0f °C", recipe.stem().string().c_str(), litres, watts,
                  startC);
    return text;
}

// The rest starts of one brew against the goal.
struct RestScore {
    int within = 0;
    int shown = 0;
    int rests = 0;
    std::optional<double> worst;
    std::string misses;
};

RestScore ScoreRests(const DryRunResult& result, const char* brew) {
    RestScore score;
    for (const RestRecord& rest : result.rests) {
        ++score.rests;
        // No error value means that the rest had no estimate at its start. It then counts in rests
        // alone, and the caller decides whether that is a miss.
        const std::optional<double> error = EstimateAccuracy::RestError(rest);
        if (!error) {
            continue;
        }
        ++score.shown;
        // The goal applies in both directions and includes its limit, so errors of exactly plus or
        // minus 0.05 are met.
        const bool met = std::fabs(*error) <= kRestGoal;
        score.within += met ? 1 : 0;
        if (!met) {
            score.misses += std::string("    ") + brew + " brew: rest " + std::to_string(rest.row) + " " + rest.name +
                            " " + Percent(*error) + "\n";
        }
        // Sizes are compared but the signed value is stored: -8 % replaces +6 %.
        if (!score.worst || std::fabs(*error) > std::fabs(*score.worst)) {
            score.worst = error;
        }
    }
    return score;
}

// Builds a new DryRun for each brew, so one brew hands on to the next only what it leaves in the
// installation folder.
DryRunResult Brew(const SimOptions& options) { return DryRun(options).Run(nullptr); }

// The three brews of one case; adds them to the tally and prints the line.
void BrewCase(const std::string& name, SimOptions options, bool listMisses, Tally& tally) {
    // Lives until the case ends, so all three brews use the same folder and the second finds the
    // profile of the first. The options are a copy, which keeps the folder and the ready time out
    // of the caller's.
    TempInstallDir folder;
    options.installDir = folder.Path();
    const DryRunResult first = Brew(options);
    const DryRunResult second = Brew(options);
    // If the second brew never held its first rest, there is nothing to derive a time from, and
    // the third brew runs without one.
    if (!second.rests.empty() && second.rests.front().heldFrom) {
        // Milliseconds are cut to whole minutes and one is added, so the time asked is never less
        // than an hour after the rest was reached. At 2,730,000 ms, or 45.5 min, this gives 46,
        // and 480 + 46 + 60 = 586 minutes, which is 09:46.
        const auto reachedMinutes = static_cast<int>(*second.rests.front().heldFrom / 60'000) + 1;
        options.readyAtMinuteOfDay = kClockStartMinuteOfDay + reachedMinutes + kReadyAtLaterMinutes;
    }
    const DryRunResult readyAt = Brew(options);
    std::cout << name << "  ";
    // This comes before any scoring, so a case with one unfinished brew leaves no partial counts
    // in the tally. The return also makes such a case count once, even if more of its brews
    // failed.
    for (const DryRunResult* result : {&first, &second, &readyAt}) {
        if (result->outcome != DryRunOutcome::Finished) {
            ++tally.unfinished;
            std::cout << "not finished: " << result->message << '\n';
            return;
        }
    }
    const RestScore one = ScoreRests(first, "first");
    const RestScore two = ScoreRests(second, "second");
    tally.firstShown += one.shown;
    tally.firstWithin += one.within;
    tally.firstUnshown += one.rests - one.shown;
    // The second brew is measured against all its rests, the first only against those with an
    // estimate, because the first starts without a kettle profile.
    tally.secondRests += two.rests;
    tally.secondWithin += two.within;
    std::string misses = one.misses + two.misses;
    // ScoreRests passes over rests without an estimate. For the second brew they are misses, so
    // they are added to the list here.
    for (const RestRecord& rest : second.rests) {
        if (!EstimateAccuracy::RestError(rest)) {
            misses += "    second brew: rest " + std::to_string(rest.row) + " " + rest.name + " without an estimate\n";
        }
    }
    // The strict comparison keeps the earlier case when two are equally far off.
    if (two.worst && std::fabs(*two.worst) > std::fabs(tally.worstSecond)) {
        tally.worstSecond = *two.worst;
        tally.worstSecondWhere = name;
    }
    std::string halfwayText = "none";
    // Without a halfway estimate the column says "none" and the case stays out of halfways, so it
    // lowers no score.
    if (const std::optional<EstimateAccuracy::Halfway> halfway = EstimateAccuracy::AtHalfway(second)) {
        const bool met = std::fabs(halfway->error) <= kHalfwayGoal;
        ++tally.halfways;
        tally.halfwayWithin += met ? 1 : 0;
        halfwayText = Percent(halfway->error) + (halfway->coolingLeftOut ? " +K" : "") + (met ? "" : " miss");
    }
    std::string readyText = "none";
    if (readyAt.firstRestAt && readyAt.readyAt) {
        // Positive means late: asked for 09:46:00 and reached at 09:48:30 gives +2.5 min, which is
        // within the goal of 3.
        const double minutes =
            static_cast<double>(readyAt.firstRestAt->Milliseconds() - readyAt.readyAt->Milliseconds()) / 60'000.0;
        const bool met = std::fabs(minutes) <= kReadyAtGoalMinutes;
        ++tally.readyAts;
        tally.readyAtWithin += met ? 1 : 0;
        char text[48];
        // FormatTime gives hours, minutes and seconds, and the first five characters leave out the
        // seconds.
        std::snprintf(text, sizeof text, "%+.1f min%s (start %s)", minutes, met ? "" : " miss",
                      readyAt.startedAt->FormatTime().substr(0, 5).c_str());
        readyText = text;
    }
    char line[160];
    // The columns are the first brew's rests within the goal, of those shown, then those without
    // an estimate after the minus; after that come the second brew's, the halfway error and the
    // timed start.
    std::snprintf(line, sizeof line, "%2d/%-2d -%-2d  %2d/%-2d  %-14s  %s", one.within, one.shown,
                  one.rests - one.shown, two.within, two.rests, halfwayText.c_str(), readyText.c_str());
    // Each miss already ends in a line break, so the list can follow the case line as it is.
    std::cout << line << '\n' << (listMisses ? misses : std::string());
}

void Summarise(const Tally& tally) {
    std::cout << "\nfirst brew, shown rest starts within 5 %: " << tally.firstWithin << " of " << tally.firstShown
              << " (" << tally.firstUnshown << " rests had no estimate at their start)\n"
              << "second brew, rest starts within 5 %: " << tally.secondWithin << " of " << tally.secondRests
              << "; worst " << Percent(tally.worstSecond) << ", " << tally.worstSecondWhere << '\n'
              << "second brew, halfway within 5 %: " << tally.halfwayWithin << " of " << tally.halfways << '\n'
              << "timed start, rest 1 within 3 min of the time asked: " << tally.readyAtWithin << " of "
              << tally.readyAts << '\n';
    // Printed only when needed, since the totals above then cover fewer cases than the grid has.
    if (tally.unfinished > 0) {
        std::cout << tally.unfinished << " cases did not finish\n";
    }
}

} // namespace
} // namespace maischtakt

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
        // Whatever is not one of the options counts as a recipe path, so options and recipes may
        // come in any order.
        recipes.emplace_back(argument);
    }
    if (recipes.empty()) {
        recipes = StandardRecipes();
    }
    std::cout << "recipe         kettle  heater  water  first       second  half            ready\n";
    Tally tally;
    for (const std::filesystem::path& recipe : recipes) {
        for (const double litres : kLitres) {
            for (const double watts : kWatts) {
                for (const double startC : kStartC) {
                    // Fresh options for each case keep settings from carrying over between
                    // kettles.
                    SimOptions options;
                    options.recipe = recipe;
                    options.kettle.volumeLitres = litres;
                    options.kettle.heaterPowerW = watts;
                    options.kettle.startC = startC;
                    BrewCase(CaseName(recipe, litres, watts, startC), options, listMisses, tally);
                }
            }
        }
    }
    Summarise(tally);
    // Misses and unfinished cases do not change the exit code; they are to be read in the output.
    return 0;
}
