#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/NumberText.h"

namespace maischtakt {

// A command-line option that takes a number: its name, the range the number
// must lie in, whether it must be whole, and where it goes.
template <typename Options>
struct NumberOption {
    std::string_view name;
    double minimum;
    double maximum;
    std::function<void(Options&, double)> apply;
    bool whole = false;
};

template <typename Options>
const NumberOption<Options>* FindNumberOption(const std::vector<NumberOption<Options>>& options,
                                              std::string_view name) {
    for (const NumberOption<Options>& option : options) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

// Puts the number of text into options; says what is wrong when it cannot.
template <typename Options>
std::string ApplyNumber(const NumberOption<Options>& option, const std::string& text, Options& options) {
    const std::optional<double> value = ParseDecimal(text);
    const bool fits = value && *value >= option.minimum && *value <= option.maximum &&
                      (!option.whole || RoundHalfEven(*value) == *value);
    if (!fits) {
        return std::string(option.name) + " takes " + (option.whole ? "a whole number" : "a number") + " from " +
               FormatFixed(option.minimum, 1) + " to " + FormatFixed(option.maximum, 1) + ", not \"" + text + "\"";
    }
    option.apply(options, *value);
    return {};
}

// "--name=value" as the name and its value; "--name" alone has none yet.
inline std::pair<std::string, std::optional<std::string>> SplitOption(const std::string& argument) {
    const auto equals = argument.find('=');
    if (equals == std::string::npos) {
        return {argument, std::nullopt};
    }
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

} // namespace maischtakt
