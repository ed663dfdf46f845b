#pragma once

#include <string>
#include <vector>

#include "core/ImportOptions.h"
#include "text/NumberText.h"

namespace maischtakt {

// The stirrer choices of the KBH page, which both import tools take:
// --stirrer-mash, --stirrer-boil, --stirrer-off S and --stirrer-on S.
// Whether arguments[i] is one of them; one with a value moves i onto it, and
// a value that is missing or no whole number of seconds sets error.
inline bool TakeStirrerArgument(const std::vector<std::string>& arguments, std::size_t& i, ImportOptions& options,
                                std::string& error) {
    const std::string& argument = arguments[i];
    if (argument == "--stirrer-mash" || argument == "--stirrer-boil") {
        (argument == "--stirrer-mash" ? options.stirrerMash : options.stirrerBoil) = true;
        return true;
    }
    if (argument != "--stirrer-off" && argument != "--stirrer-on") {
        return false;
    }
    if (i + 1 == arguments.size()) {
        error = argument + " needs a value";
        return true;
    }
    const std::string& value = arguments[++i];
    const auto whole = ParseInteger(value);
    if (!whole || *whole < 0) {
        error = argument + " takes whole seconds, not \"" + value + "\"";
        return true;
    }
    (argument == "--stirrer-off" ? options.stirrerOff : options.stirrerOn) = std::to_string(*whole);
    return true;
}

} // namespace maischtakt
