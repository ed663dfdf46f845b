/*
 * Turns the words after the program name into a KbhToolOptions, a help request or one error text.
 * Parse walks the arguments once, from left to right, and stops at the first error or help word;
 * action words are looked up in kActions, options with a value go through ApplyValue, and stirrer
 * options are left to TakeStirrerArgument. The options are collected in a local copy and handed
 * over only when the whole line was accepted, so a caller can tell success by their presence.
 */
#include "maischtakt-kbh/KbhCommandLine.h"

#include <map>

#include "options/StirrerArguments.h"
#include "text/NumberText.h"

namespace maischtakt {

namespace {

// KbhAction::List has no word here: it is the default in KbhToolOptions and stays when no action
// is named.
const std::map<std::string, KbhAction> kActions = {{"--preview", KbhAction::Preview},
                                                   {"--mash", KbhAction::Mash},
                                                   {"--boil", KbhAction::Boil},
                                                   {"--all", KbhAction::All}};

// The options that take a value, and where the value goes; an error text
// when it does not fit.
std::string ApplyValue(const std::string& name, const std::string& value, KbhToolOptions& options) {
    // Worked out for every option, but the result counts only for the numeric ones; -o takes its
    // value as it stands.
    const auto whole = ParseInteger(value);
    if (name == "-o") {
        options.recipe = value;
    } else if (!whole || *whole < 0 || (name == "--filter" && *whole > 4)) {
        // "--filter 5" ends here with: --filter takes 0 to 4, not "5".
        return name + (name == "--filter" ? " takes 0 to 4" : " takes a position from 0") + ", not \"" + value + "\"";
    } else if (name == "--filter") {
        options.filter = *whole;
    } else {
        options.sud = *whole;
    }
    return {};
}

} // namespace

KbhCommandLine::Parsed KbhCommandLine::Parse(const std::vector<std::string>& arguments) {
    Parsed parsed;
    KbhToolOptions options;
    std::optional<std::string> database;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            // Help wins over whatever follows, even a wrong argument, but an error further left
            // has already ended the loop.
            parsed.help = true;
            return parsed;
        }
        if (const auto action = kActions.find(argument); action != kActions.end()) {
            // A later action replaces an earlier one: "--mash --boil" imports the boil only.
            options.action = action->second;
        } else if (TakeStirrerArgument(arguments, i, options.import, parsed.error)) {
            if (!parsed.error.empty()) {
                return parsed;
            }
        } else if (argument == "--filter" || argument == "--sud" || argument == "-o") {
            if (i + 1 == arguments.size()) {
                parsed.error = argument + " needs a value";
                return parsed;
            }
            // The increment steps over the value, so the loop does not read it as an argument; the
            // check above keeps the index in range.
            parsed.error = ApplyValue(argument, arguments[++i], options);
            if (!parsed.error.empty()) {
                return parsed;
            }
        } else if (argument.rfind("-", 0) == 0 || database) {
            // Reached by an unknown word with a dash, and also by a second file name.
            parsed.error = "unknown argument \"" + argument + "\"";
            return parsed;
        } else {
            database = argument;
        }
    }
    if (!database) {
        parsed.error = "no KBH database named";
        return parsed;
    }
    options.database = *database;
    parsed.options = options;
    return parsed;
}

// The actions, ranges and defaults are written out by hand and must follow kActions, ApplyValue
// and the boil temperature in main.cpp.
std::string KbhCommandLine::Help() {
    return "Usage: maischtakt-kbh DB [--filter N] [--sud INDEX] [--preview | --mash | --boil | --all]\n"
           "                     [--stirrer-mash] [--stirrer-boil] [--stirrer-off S] [--stirrer-on S]\n"
           "                     [-o RECIPE.rzt]\n"
           "\n"
           "Reads a database of the brewing program KBH (any version, opened read-only) as the page\n"
           "\"KBH Rezept Import\" does.\n"
           "\n"
           "  DB               the KBH database file (kb_daten.sqlite)\n"
           "  --filter N       the Suds listed: 0 Alle, 1 ungebraut, 2 gebraut, 3 unverbraucht, 4 verbraucht\n"
           "  --sud INDEX      the Sud at this 0-based position of the list (default: the last)\n"
           "  (no action)      lists the Suds: position, ID and name, one a line\n"
           "  --preview        prints the Sud's \"Maische-Plan\"\n"
           "  --mash           imports its mash (mash-in and rests)\n"
           "  --boil           imports its boil (hops, remaining boil, post-isomerisation) at 99 °C\n"
           "  --all            imports both, the boil after the mash\n"
           "  --stirrer-mash, --stirrer-boil   the stirrer runs in the imported mash or boil rests\n"
           "  --stirrer-off S, --stirrer-on S  its off and on time in seconds (default 0 and 99999)\n"
           "  -o RECIPE.rzt    writes the imported rests as a recipe file; without it they are printed\n"
           "\n"
           "Messages of the page go to standard error. A database that cannot be read ends the tool with\n"
           "exit status 1.\n";
}

} // namespace maischtakt
