#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/BrewState.h"

namespace maischtakt {

// What the program tells the controller device once a second: the outputs
// after the manual overrides, the process state, the set and the raw
// temperature and the ten extra functions, as 19 bytes.
struct StatusDatagram {
    static constexpr std::size_t kSize = 19;

    std::array<bool, 4> outputs{}; // indexed by OutputChannel
    ProcessState processState = ProcessState::Stopped;
    int setTemperature = 0;                             // whole °C; the low 8 bits are sent
    long double rawTemperature = 0;                     // °C, sent in tenths
    std::array<bool, kExtraFunctions> extraFunctions{}; // function n at index n - 1

    friend bool operator==(const StatusDatagram&, const StatusDatagram&) = default;
};

// The 19 bytes. The raw temperature goes as tenths rounded half to even, in
// two bytes high first; a negative value sends 0 and its low 8 bits, one
// above 6553.5 °C sends 6553.5.
std::string BuildStatusDatagram(const StatusDatagram& status);
// The same bytes without a string to hold them: the sender builds one every
// second.
using StatusBytes = std::array<char, StatusDatagram::kSize>;
StatusBytes StatusDatagramBytes(const StatusDatagram& status);

// The datagram back from its bytes, for a device that reads it; nullopt for
// bytes that are not one. The temperature comes back as the unsigned tenths
// the bytes hold, so a negative one does not survive the trip.
std::optional<StatusDatagram> ParseStatusDatagram(std::string_view bytes);

} // namespace maischtakt
