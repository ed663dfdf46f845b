#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace maischtakt {

// The course of one rest in a dry run. Times are milliseconds of virtual time
// since the start; temperatures are the readings the program works with.
struct RestRecord {
    int row = 0;
    std::string name;
    std::string type;
    int setTemperature = 0;
    std::string minutes;
    // The program takes up the rest's set temperature (after the previous
    // rest and its brewer call).
    std::optional<std::uint64_t> began;
    // The reading first reached the set temperature from where it began.
    std::optional<std::uint64_t> reached;
    std::optional<std::uint64_t> heldFrom;
    std::optional<std::uint64_t> ended;
    // The program's first estimate of this rest's end once it began, and
    // when it made it: at the begin, or a little later when it had learned
    // nothing of the kettle yet.
    std::optional<std::uint64_t> estimatedEnd;
    std::optional<std::uint64_t> estimatedAt;
    double temperatureAtBegin = 0;
    // Extremes while the rest's set temperature applied.
    double highest = 0;
    double lowest = 0;
    double largestHoldingDeviation = 0;

    // A Kühlrast is reached from above, a Heizrast from below, a Zeitrast
    // from where the kettle stood when it began.
    bool ApproachesFromAbove() const {
        return type == "Kühlrast" || (type != "Heizrast" && temperatureAtBegin > setTemperature);
    }
    // How far the reading went beyond the set temperature, on the far side
    // of the approach.
    double Overshoot() const {
        const double beyond = ApproachesFromAbove() ? setTemperature - lowest : highest - setTemperature;
        return began && beyond > 0 ? beyond : 0;
    }
};

} // namespace maischtakt
