#pragma once

#include <cstdint>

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

} // namespace maischtakt
