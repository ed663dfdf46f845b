/*
 * Reads the import tool's arguments into ImportToolOptions and supplies its help text. Each
 * argument is tried as a help request, a part, --list, a stirrer option, an option with a value
 * and last as the file name. A failure leaves its text in the error and returns at once with the
 * options still empty; they are set only when the end is reached with a file named.
 */
#include "maischtakt-import/ImportCommandLine.h"

#include <map>

#include "options/StirrerArguments.h"
#include "text/NumberText.h"

namespace maischtakt {

namespace {

// All three set the same field, so the last one given wins: "--mash --boil" imports the boil
// alone, and both parts need --all.
const std::map<std::string, RecipePart> kParts = {
    {"--mash", RecipePart::Mash}, {"--boil", RecipePart::Boil}, {"--all", RecipePart::All}};

// The options that take a value, and where the value goes; an error text
// when it does not fit.
std::string ApplyValue(const std::string& name, const std::string& value, ImportToolOptions& options) {
    if (name == "-o") {
        options.output = value;
        return {};
    }
    // Any name other than -o is treated as --recipe here, which holds because Parse passes only
    // these two. The upper limit cannot be checked yet, as the number of recipes is known only
    // once the file has been read.
    const auto whole = ParseInteger(value);
    if (!whole || *whole < 0) {
        return name + " takes a position from 0, not \"" + value + "\"";
    }
    options.recipe = *whole;
    return {};
}

} // namespace

ImportCommandLine::Parsed ImportCommandLine::Parse(const std::vector<std::string>& arguments) {
    Parsed parsed;
    ImportToolOptions options;
    // Kept as an optional so that a second file name can be told from the first and a missing one
    // noticed at the end.
    std::optional<std::string> file;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            parsed.help = true;
            return parsed;
        }
        if (const auto part = kParts.find(argument); part != kParts.end()) {
            options.part = part->second;
        } else if (argument == "--list") {
            options.list = true;
        } else if (TakeStirrerArgument(arguments, i, options.import, parsed.error)) {
            // The argument was recognised as a stirrer option, but it can still have been refused,
            // which shows only in the error text.
            if (!parsed.error.empty()) {
                return parsed;
            }
        } else if (argument == "--recipe" || argument == "-o") {
            if (i + 1 == arguments.size()) {
                parsed.error = argument + " needs a value";
                return parsed;
            }
            // Advancing i consumes the value, so it is not read again as an argument. An empty
            // result means it was accepted.
            parsed.error = ApplyValue(argument, arguments[++i], options);
            if (!parsed.error.empty()) {
                return parsed;
            }
        } else if (argument.rfind("-", 0) == 0 || file) {
            // Reached by an unknown argument with a leading dash and by a second file name alike:
            // "a.xml b.xml" is refused with b.xml in the message.
            parsed.error = "unknown argument \"" + argument + "\"";
            return parsed;
        } else {
            file = argument;
        }
    }
    if (!file) {
        parsed.error = "no recipe file named";
        return parsed;
    }
    options.file = *file;
    parsed.options = options;
    return parsed;
}

// The whole text is fixed, so option names and the defaults it quotes have to be kept in step with
// the parser by hand.
std::string ImportCommandLine::Help() {
    return "Usage: maischtakt-import FILE [--recipe N] [--list] [--mash | --boil | --all]\n"
           "                        [--stirrer-mash] [--stirrer-boil] [--stirrer-off S] [--stirrer-on S]\n"
           "                        [-o RECIPE.rzt]\n"
           "\n"
           "Imports a recipe of another brewing program into the program's rests, as \"  Laden    \" on\n"
           "the page \"Brauprozess\" does: BeerXML 1.0 (*.xml) and the JSON of BeerJSON and of the German\n"
           "recipe database (*.json).\n"
           "\n"
           "  FILE             the recipe file\n"
           "  --list           lists the file's recipes: position and name, one a line\n"
           "  --recipe N       the recipe at this 0-based position (needed when the file holds several)\n"
           "  --mash           imports its mash (mash-in, steps, mash-out)\n"
           "  --boil           imports its boil (hops, remaining boil, hops after it) at 99 °C\n"
           "  --all            imports both, the boil after the mash (the default)\n"
           "  --stirrer-mash, --stirrer-boil   the stirrer runs in the imported mash or boil rests\n"
           "  --stirrer-off S, --stirrer-on S  its off and on time in seconds (default 0 and 99999)\n"
           "  -o RECIPE.rzt    writes the imported rests as a recipe file; without it they are printed\n"
           "\n"
           "A file that cannot be read or imported ends the tool with its message on standard error and\n"
           "exit status 1.\n";
}

} // namespace maischtakt
