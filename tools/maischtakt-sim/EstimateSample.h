#pragma once

#include <cstdint>

namespace maischtakt {

// What the program estimated at one moment of a dry run: the end of the
// schedule, in milliseconds of virtual time since the start.
struct EstimateSample {
    std::uint64_t ms = 0;
    std::uint64_t endMs = 0;
    // The end leaves out the cooling of a Kühlrast ahead, not known yet.
    bool coolingLeftOut = false;
};

} // namespace maischtakt
