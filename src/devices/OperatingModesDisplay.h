#pragma once

#include <cstddef>

namespace maischtakt {

// The manual override of one output or extra function.
enum class OperatingMode { Automatic, Off, On };

// Where the brewer sees the mode of each of the fourteen switches.
class OperatingModesDisplay {
public:
    virtual ~OperatingModesDisplay() = default;
    virtual void ShowMode(std::size_t switchIndex, OperatingMode mode) = 0;
};

} // namespace maischtakt
