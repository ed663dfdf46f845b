#pragma once

#include <cstdint>
#include <optional>

namespace maischtakt {

// When a rest of the running brew begins and ends as the end-of-brew
// estimate foresees it. Times are tick values in milliseconds.
struct RestTimes {
    std::optional<std::int64_t> beginMs; // the holding time begins
    std::optional<std::int64_t> endMs;
    bool ended = false;
    bool holding = false; // beginMs is the real begin
    // The kettle's temperature at beginMs and at endMs, in °C.
    double beginC = 0;
    double endC = 0;
};

} // namespace maischtakt
