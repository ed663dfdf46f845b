/*
 * Reads the command line of the log tool into a LogToolOptions, a help request or an error text.
 * Parse goes through the words once and returns at the first one it cannot accept, so a single
 * error is reported. Words without a leading "--" name the log; the other options take the next
 * word as their value, and ParseSize or RangeBound::Parse checks those that need a form. Whether
 * any line lies between the two times is not known here; ChooseLogRows finds that out.
 */
#include "maischtakt-log/LogCommandLine.h"

#include "text/NumberText.h"

namespace maischtakt {

namespace {

// In pixels, for width and height alike; the error text for --size and the check share this limit
// and must change together.
constexpr int kLargestSide = 10'000;

// Splits at the first 'x': "1200x800" gives 1200 and 800. The options are written only after both
// sides passed, so a refused size leaves them as they were.
bool ParseSize(const std::string& text, LogToolOptions& options) {
    const auto x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    const auto width = ParseInteger(text.substr(0, x));
    const auto height = ParseInteger(text.substr(x + 1));
    // Both ends are allowed: 100 and 10000 pass, 99 and 10001 do not.
    if (!width || !height || *width < 100 || *height < 100 || *width > kLargestSide || *height > kLargestSide) {
        return false;
    }
    options.width = *width;
    options.height = *height;
    return true;
}

// Leaves the options empty and help false, which main takes for an error.
LogCommandLine::Parsed Failure(std::string message) {
    LogCommandLine::Parsed parsed;
    parsed.error = std::move(message);
    return parsed;
}

} // namespace

LogCommandLine::Parsed LogCommandLine::Parse(const std::vector<std::string>& arguments) {
    LogToolOptions options;
    std::optional<std::filesystem::path> log;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--help" || name == "-h") {
            Parsed parsed;
            parsed.help = true;
            return parsed;
        }
        // Only a double dash marks an option, so apart from -h a word with a single dash is taken
        // as the log's name.
        if (name.rfind("--", 0) != 0) {
            if (log) {
                return Failure("only one log file, please: \"" + name + "\"");
            }
            log = name;
            continue;
        }
        // Tested before the value is fetched, so that an unknown option in last place is called
        // unknown and not said to lack a value.
        if (name != "--from" && name != "--to" && name != "--png" && name != "--size") {
            return Failure("unknown option " + name);
        }
        if (i + 1 >= arguments.size()) {
            return Failure(name + " needs a value");
        }
        // Taken as it stands, even if it begins with "--"; the increment keeps the loop from
        // reading it again.
        const std::string& value = arguments[++i];
        if (name == "--png") {
            options.png = value;
        } else if (name == "--size") {
            if (!ParseSize(value, options)) {
                return Failure("--size wants WIDTHxHEIGHT in pixels, 100 to 10000 each: \"" + value + "\"");
            }
        } else {
            // Both ends share the parsing and differ only in where the bound is stored; a repeated
            // option replaces the earlier one.
            const auto bound = RangeBound::Parse(value);
            if (!bound) {
                return Failure(name + " wants a time of day hh:mm:ss or a date and time \"dd.mm.yyyy hh:mm:ss\": \"" +
                               value + "\"");
            }
            (name == "--from" ? options.from : options.to) = bound;
        }
    }
    if (!log) {
        return Failure("no log file given");
    }
    options.log = *log;
    Parsed parsed;
    parsed.options = options;
    return parsed;
}

// The default size repeats the initial values in LogToolOptions and has to follow them.
std::string LogCommandLine::Help() {
    return "Usage: maischtakt-log LOG [--from TIME] [--to TIME] [--png FILE] [--size WxH]\n"
           "\n"
           "Evaluates a Maischtakt brew log (log/log_RECIPE_ddmmyyyyhhnnss.log) as the page\n"
           "\"Log Auswertung\" does: prints how long the heater, stirrer, pump/cooling and\n"
           "alarm were on within the chosen range, and the length of the range, as\n"
           "hh:mm:ss.\n"
           "\n"
           "As on the page, the first and the last line of the log are not drawn: the\n"
           "first only gives the states before the second, the last may be incomplete\n"
           "while the log is still being written.\n"
           "\n"
           "Options:\n"
           "  --from TIME      the range begins with the first line at or after TIME\n"
           "                   (default: the log's start)\n"
           "  --to TIME        the range ends with the last line at or before TIME\n"
           "                   (default: the log's end)\n"
           "                   TIME is a time of day hh:mm:ss, meant at its first\n"
           "                   occurrence at or after the log's first line (in a brew\n"
           "                   from 23:30 to 00:30, 00:10:00 is after midnight), or a\n"
           "                   date and time \"dd.mm.yyyy hh:mm:ss\" (one argument, quoted)\n"
           "  --png FILE       also draw the page's five charts of the range into a PNG\n"
           "                   file: temperatures (\"Ist Temp\" red, \"Soll Temp\" green) and\n"
           "                   the heater, stirrer, cooling and alarm strips. No display is\n"
           "                   needed.\n"
           "  --size WxH       the picture's size in pixels (default 1200x800)\n"
           "  --help           this text\n"
           "\n"
           "Exit status: 0 when the on-times were printed (and the picture written); 1 for a\n"
           "wrong command line, a log that cannot be read, a range without lines (also a\n"
           "log of fewer than three lines), or a picture that cannot be written.\n";
}

} // namespace maischtakt
