#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Result.h"

namespace maischtakt {

// What a recipe of another program may hold to become a schedule: values a
// rest cell can take and counts no brew comes near, so a hostile file is
// refused before it costs memory or time. Each check passes a value that is
// not set and names the field of a value it refuses.
class RecipeLimits {
public:
    // A recipe file is a few kB; a file of many recipes stays far below.
    static constexpr std::uintmax_t MaxFileBytes = 4u * 1024u * 1024u;
    static constexpr std::size_t MaxRecipes = 100;
    static constexpr std::size_t MaxMashSteps = 50;
    static constexpr std::size_t MaxHops = 100;

    // °C: the rest editor's range.
    static constexpr double MaxTemperature = 110;
    // Minutes: the longest holding time a rest cell holds.
    static constexpr double MaxMinutes = 9999;
    // Grams of one hop addition: 100 kg.
    static constexpr double MaxGrams = 100000;

    static Result<std::optional<double>> Temperature(std::optional<double> celsius, const std::string& field);
    static Result<std::optional<double>> Minutes(std::optional<double> minutes, const std::string& field);
    static Result<std::optional<double>> Grams(std::optional<double> grams, const std::string& field);
    // Fails when a list of the file holds more than max entries.
    static Result<void> Count(std::size_t count, std::size_t max, const std::string& what);
};

} // namespace maischtakt
