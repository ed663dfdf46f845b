#pragma once

#include <optional>
#include <string>
#include <vector>

namespace maischtakt {

// A recipe as read from another program's file, in this program's units:
// temperatures in °C, times in minutes, amounts in grams. A value the file
// leaves empty or out is not set (std::nullopt), never 0.
struct ImportedRecipe {
    enum class StepKind { Temperature, Infusion, Decoction };
    struct MashStep {
        std::string name;
        StepKind kind = StepKind::Temperature;
        std::optional<double> temperature;
        std::optional<double> minutes;
    };
    enum class HopUse { FirstWort, Boil, AfterBoil, Mash, Dry };
    struct Hop {
        std::string name;
        std::optional<double> grams;
        HopUse use = HopUse::Boil;
        // Boil: minutes before the end of the boil. FirstWort: the boil time.
        // AfterBoil: steeping time after the boil, where the file gives one.
        std::optional<double> minutes;
    };

    std::string name;
    std::optional<double> mashInTemperature;
    std::vector<MashStep> mashSteps;
    std::optional<double> mashOutTemperature;
    std::optional<double> boilMinutes;
    std::vector<Hop> hops;
};

} // namespace maischtakt
