#pragma once

#include <cstdint>
#include <string_view>

namespace maischtakt {

class RestTable;
struct BrewState;
class DateTime;

enum class RestEdge { Start, End };

// Applies the Start-ZF (column 10) or End-ZF (column 11) action of the
// current rest: 1..10 switches that extra function on, 11..20 switches
// number minus 10 off, anything else does nothing.
void TriggerExtraFunction(const RestTable& table, BrewState& brew, RestEdge edge);

// Starts the holding time of the current rest now. Minutes already done
// (duration minus "Restzeit") count as elapsed. Returns false, with nothing
// changed, when "Dauer" or "Restzeit" is not a whole number.
bool StartHoldingTime(RestTable& table, BrewState& brew, std::int64_t tick, const DateTime& now);

// Whether a rest of this type holds at its temperature: a "Heizrast" or a
// "Kühlrast", not a "Zeitrast".
bool HoldsAtTemperature(std::string_view type);

// For a brew resumed after a restart, at its first Start: a holding rest
// that holds at its temperature waits for its start condition again when
// the kettle has left the set temperature by more than hysteresis (K) on
// the side that condition looks at. What it had held is kept, so it then
// holds what was left. pausedAt is the tick at which the holding time
// stood still. Returns whether the rest waits again.
bool WaitAgainForTemperature(RestTable& table, BrewState& brew, std::int64_t pausedAt, long double hysteresis);

} // namespace maischtakt
