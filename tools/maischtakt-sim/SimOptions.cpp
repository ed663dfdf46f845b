/*
 * Turns the command line into the options of a dry run, or into an error text or a request for
 * help, and composes that help. Parse walks the arguments once: flags and the recipe are dealt
 * with first, then options with a value, where numbers go through a table and the others are
 * matched by name. Only after the walk does it check which options go together, so their order on
 * the command line does not matter for those rules. DryRun relies on these checks, for instance
 * when it resumes in an installation folder without testing that one was given.
 */
#include "maischtakt-sim/SimOptions.h"

#include <cctype>
#include <functional>
#include <string_view>

#include "maischtakt-sim/SimulatedBrew.h"
#include "options/NumberOption.h"

namespace maischtakt {
namespace {

using SimNumberOption = NumberOption<SimOptions>;

// Each row holds an option's name, its range and the setter that stores the value, so a new
// numeric option needs a row here and no branch in Parse. The ranges are in the option's own unit:
// --longest goes up to 720 hours and --kill-at up to 43,200 minutes, both 30 days.
const std::vector<SimNumberOption>& NumberOptions() {
    // Static, so the table is built once and the reference handed out stays valid; Parse keeps a
    // pointer to the row it found while it fetches the value.
    static const std::vector<SimNumberOption> options = {
        {"--ack-after", 0, 86'400, [](SimOptions& o, double v) { o.ackAfterSeconds = v; }},
        {"--longest", 1, 720, [](SimOptions& o, double v) { o.longestHours = v; }},
        {"--volume", 0.5, 10'000, [](SimOptions& o, double v) { o.kettle.volumeLitres = v; }},
        {"--power", 0, 1'000'000, [](SimOptions& o, double v) { o.kettle.heaterPowerW = v; }},
        {"--cooling-power", 0, 1'000'000, [](SimOptions& o, double v) { o.kettle.coolingPowerW = v; }},
        {"--start-temp", -50, 100, [](SimOptions& o, double v) { o.kettle.startC = v; }},
        {"--ambient", -50, 100, [](SimOptions& o, double v) { o.kettle.ambientC = v; }},
        {"--kill-at", 0, 43'200, [](SimOptions& o, double v) { o.killAtMinutes = v; }},
        {"--off", 0, 1'440, [](SimOptions& o, double v) { o.offMinutes = v; }},
    };
    return options;
}

// The options whose value is not a number. A name added here also needs its own branch in Parse,
// because the last else there stores whatever is left as the trace file.
bool TakesValue(std::string_view name) {
    return name == "--settings" || name == "--trace" || name == "--brew-log" || name == "--install-dir" ||
           name == "--ready-at";
}

// "HH:MM" as minutes of the day.
std::optional<int> MinuteOfDay(const std::string& text) {
    // A character that is no digit counts as -100, enough to push the number below zero in either
    // place: "1x" gives 10 - 100 = -90 and "x9" gives -1000 + 9 = -991. The range check below thus
    // catches letters too. The cast is needed because isdigit is undefined for negative char
    // values.
    const auto digits = [&](std::size_t at) {
        return std::isdigit(static_cast<unsigned char>(text[at])) != 0 ? text[at] - '0' : -100;
    };
    // The length is tested before digits() indexes the text. Hours need both digits: "06:30"
    // passes, "6:30" does not.
    if (text.size() != 5 || text[2] != ':') {
        return std::nullopt;
    }
    const int hour = digits(0) * 10 + digits(1);
    const int minute = digits(3) * 10 + digits(4);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) {
        return std::nullopt;
    }
    // "06:30" gives 6 * 60 + 30 = 390; the largest result is 1439 for "23:59", as "24:00" has been
    // refused.
    return hour * 60 + minute;
}

// Sets only the error; whatever options had been read up to then are dropped.
SimCommandLine::Parsed Failure(std::string message) {
    SimCommandLine::Parsed parsed;
    parsed.error = std::move(message);
    return parsed;
}

} // namespace

SimCommandLine::Parsed SimCommandLine::Parse(const std::vector<std::string>& arguments) {
    SimOptions options;
    std::optional<std::filesystem::path> recipe;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        if (name == "--resume") {
            options.resume = true;
            continue;
        }
        if (name == "--forget") {
            options.forget = true;
            continue;
        }
        // Help wins over anything that follows it, and the rules on combinations are not checked.
        // An error in an earlier argument has already returned.
        if (name == "--help" || name == "-h") {
            Parsed parsed;
            parsed.help = true;
            return parsed;
        }
        // rfind from position 0 can match only at the very beginning, so this asks whether the
        // name starts with "--". Anything else is taken as the recipe, even a word with a single
        // dash, apart from -h above.
        if (name.rfind("--", 0) != 0) {
            if (recipe) {
                return Failure("only one recipe file, please: \"" + name + "\"");
            }
            recipe = name;
            continue;
        }
        auto [option, value] = SplitOption(name);
        // From here on name is the bare option without a value joined to it, as the lookups and
        // messages need it.
        name = option;
        const SimNumberOption* number = FindNumberOption(NumberOptions(), name);
        // Tested before a value is fetched, so a mistyped option is reported as unknown and not as
        // lacking a value.
        if (number == nullptr && !TakesValue(name)) {
            return Failure("unknown option " + name);
        }
        if (!value) {
            if (i + 1 >= arguments.size()) {
                return Failure(name + " needs a value");
            }
            // The next argument is taken whatever it looks like, which lets "--ambient -5" work;
            // "--trace --resume" likewise names a trace file "--resume" and does not resume.
            // Advancing i keeps the loop from reading the value again as an argument.
            value = arguments[++i];
        }
        if (number != nullptr) {
            // An empty text means the number was accepted and stored. An option given twice keeps
            // its last value, unlike the recipe, where a second one is an error.
            if (std::string error = ApplyNumber(*number, *value, options); !error.empty()) {
                return Failure(error);
            }
        } else if (name == "--settings") {
            options.settings = *value;
        } else if (name == "--brew-log") {
            options.brewLog = *value;
        } else if (name == "--install-dir") {
            options.installDir = *value;
        } else if (name == "--ready-at") {
            options.readyAtMinuteOfDay = MinuteOfDay(*value);
            // A bad time must fail here: left empty, the option would look as if it had not been
            // given, and the brew would start at once.
            if (!options.readyAtMinuteOfDay) {
                return Failure("--ready-at takes a time of day as HH:MM, not \"" + *value + "\"");
            }
        } else {
            options.trace = *value;
        }
    }
    // DryRun::Resume dereferences installDir without a test, so this rule is its precondition. A
    // killed run needs a lasting folder for its brew state file to be found later.
    if ((options.killAtMinutes || options.resume) && !options.installDir) {
        return Failure("--kill-at and --resume need --install-dir");
    }
    if (options.forget && !options.installDir) {
        return Failure("--forget needs --install-dir: a temporary folder has no kettle profile");
    }
    // DryRun::Run turns to Resume before it looks at the ready time, which would otherwise be
    // ignored without a word.
    if (options.resume && options.readyAtMinuteOfDay) {
        return Failure("--ready-at starts a new brew, --resume goes on with one");
    }
    // The brew loop heeds killAtMinutes in a resumed run as well, so only this check keeps the two
    // apart.
    if (options.resume && options.killAtMinutes) {
        return Failure("--kill-at and --resume are two runs");
    }
    // Resume never reads the recipe path, so a file named here would have no effect.
    if (options.resume && recipe) {
        return Failure("--resume takes the recipe from the interrupted brew");
    }
    if (!recipe && !options.resume) {
        return Failure("no recipe file given");
    }
    // The path is empty only with --resume; the check above has returned in the other cases.
    options.recipe = recipe.value_or("");
    Parsed parsed;
    parsed.options = options;
    return parsed;
}

std::string SimCommandLine::Help() {
    // Default-constructed objects supply the defaults shown, so a changed initial value appears in
    // the text by itself. The ranges in NumberOptions() are not shown and the option names are
    // typed by hand, so a new option has to be described here as well.
    const KettleParameters kettle;
    const SimOptions defaults;
    // Adjacent literals are joined by the compiler; a + stands only where a computed std::string
    // comes in. The columns are laid out by hand around those values, so a longer number shifts
    // the rest of its line. substr(0, 5) cuts the seconds off the clock's start time, 08:15:00
    // becoming 08:15. The exit statuses at the end answer to the outcomes of a dry run: Finished
    // 0, BadInput 1, TimedOut 2, StoppedEarly 3.
    return "Usage: maischtakt-sim [--settings Setup.txt] [--trace FILE] [--brew-log FILE]\n"
           "                      [--ack-after SECONDS] [--longest HOURS]\n"
           "                      [--volume LITRES] [--power WATTS] [--cooling-power WATTS]\n"
           "                      [--start-temp C] [--ambient C]\n"
           "                      [--install-dir DIR [--kill-at MINUTES] [--forget]]\n"
           "                      [--ready-at HH:MM] RECIPE.rzt\n"
           "       maischtakt-sim --install-dir DIR --resume [--off MINUTES] [options]\n"
           "\n"
           "A dry run of a brewing schedule: Maischtakt's own sequencer, run control and\n"
           "output regulation brew the recipe on a simulated kettle in virtual time, so a\n"
           "three-hour brew takes a fraction of a second. Nothing is switched and no\n"
           "device is contacted.\n"
           "\n"
           "The kettle: water heated by the heater output, cooled by the pump/cooling\n"
           "output, losing heat to the air around it; it boils at 100 °C. Its probe\n"
           "follows the water with a lag of " +
           FormatFixed(kettle.sensorLagSeconds, 0) +
           " s and, as a controller device does,\n"
           "reports one decimal once a second.\n"
           "\n"
           "Options:\n"
           "  --settings FILE      settings file (Setup/Setup.txt) to brew with; without it\n"
           "                       every setting has its initial value. A file shorter than\n"
           "                       101 lines takes the missing lines from the initial values.\n"
           "                       Its installation-directory line is ignored: the dry run\n"
           "                       works in a temporary folder of its own and changes no\n"
           "                       file of yours.\n"
           "  --trace FILE         write a CSV trace, one line per change of an output or of\n"
           "                       the current rest and one every simulated second otherwise:\n"
           "                       ms;CurrentRest;SetTemperature;ActualTemperature;heater;\n"
           "                       stirrer;cooling;alarm;event\n"
           "                       ms counts from the start, event is empty or one of\n"
           "                       RestStarted (holding time begins), RestEnded, BrewerCall,\n"
           "                       Acknowledged, Alarm, Stopped.\n"
           "  --brew-log FILE      write the brew log of the run to FILE, as the program\n"
           "                       writes it at the kettle: a line every 5 s of virtual time\n"
           "                       with the date and time of the simulated clock, the four\n"
           "                       outputs and the measured and set temperature\n"
           "  --ack-after SECONDS  the brewer presses OK on a brewer call or a supervision\n"
           "                       alarm this long after it appears (default " +
           FormatFixed(defaults.ackAfterSeconds, 0) +
           ")\n"
           "  --longest HOURS      give up on a schedule that has not ended after this many\n"
           "                       simulated hours (default " +
           FormatFixed(defaults.longestHours, 0) +
           ")\n"
           "  --volume LITRES      water in the kettle (default " +
           FormatFixed(kettle.volumeLitres, 0) +
           ")\n"
           "  --power WATTS        heater power (default " +
           FormatFixed(kettle.heaterPowerW, 0) +
           ")\n"
           "  --cooling-power WATTS  cooling power while the pump/cooling output is on\n"
           "                       (default " +
           FormatFixed(kettle.coolingPowerW, 0) +
           "); it cools no lower than the ambient\n"
           "  --start-temp C       water temperature at the start (default " +
           FormatFixed(kettle.startC, 1) +
           ")\n"
           "  --ambient C          air and coolant temperature (default " +
           FormatFixed(kettle.ambientC, 1) +
           "); the kettle\n"
           "                       loses " +
           FormatFixed(kettle.heatLossWPerK, 0) +
           " W per kelvin above it\n"
           "  --install-dir DIR    brew in this installation folder and keep it (default:\n"
           "                       a temporary folder, removed at the end). Its kettle\n"
           "                       profile Setup/Kessel.txt is what earlier brews there\n"
           "                       learned of the kettle: a second brew in DIR estimates\n"
           "                       from the first minute, and learns into it in turn\n"
           "  --forget             remove the kettle profile of DIR before the brew, as the\n"
           "                       button \"Kesseldaten vergessen\" does\n"
           "  --ready-at HH:MM     a timed start: the first rest (mash-in) is to begin at\n"
           "                       HH:MM of the simulated clock, which starts at " +
           SimulatedBrew::kDefaultStart.FormatTime().substr(0, 5) +
           ";\n"
           "                       from the kettle profile and the water's temperature the\n"
           "                       program works out when to press Start, prints \"Start um\n"
           "                       HH:MM:SS\" and, after the brew, when rest 1 was reached.\n"
           "                       Needs a kettle profile (a brew in DIR before)\n"
           "  --kill-at MINUTES    kill the program with SIGKILL this many minutes into the\n"
           "                       brew, as a power cut would; the brew state file stays in\n"
           "                       DIR/log\n"
           "  --resume             start the program again on DIR after a --kill-at run: it\n"
           "                       finds the interrupted brew, the brewer answers Yes and\n"
           "                       presses Start, and the brew goes on to its end\n"
           "  --off MINUTES        how long the program was off before --resume (default " +
           FormatFixed(defaults.offMinutes, 0) +
           ")\n"
           "  --help               this text\n"
           "\n"
           "Output: the course of the brew as a timeline (rests beginning, set temperatures\n"
           "reached, holding times, brewer calls, alarms, the end of the schedule) and a table\n"
           "per rest: when it was reached, held and ended, the time it took to reach, the\n"
           "overshoot beyond the set temperature and the largest deviation while holding,\n"
           "all on the temperature the program reads.\n"
           "\n"
           "With --resume the times count from the restart; rests that ended before it\n"
           "show 0:00:00.\n"
           "\n"
           "Exit status: 0 when the schedule ran to its end; 1 for a wrong command line or a\n"
           "missing or damaged recipe or settings file; 2 when the schedule had not ended\n"
           "within --longest hours (a rest that the kettle cannot reach); 3 when the\n"
           "program stopped the schedule before its end; 137 (killed) with --kill-at.\n";
}

} // namespace maischtakt
