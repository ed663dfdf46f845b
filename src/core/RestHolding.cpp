#include "core/RestHolding.h"

#include "core/BrewState.h"
#include "text/NumberText.h"
#include "core/RestTable.h"
#include "platform/DateTime.h"

namespace maischtakt {

void TriggerExtraFunction(const RestTable& table, BrewState& brew, RestEdge edge) {
    const int column = edge == RestEdge::Start ? RestTable::StartExtra : RestTable::EndExtra;
    if (brew.CurrentRest < 1 || brew.CurrentRest >= table.RowCount()) {
        return;
    }
    const auto v = ParseInteger(table.Cell(brew.CurrentRest, column));
    if (!v) {
        return;
    }
    if (*v >= 1 && *v <= kExtraFunctions) {
        brew.ExtraFunctionActive[static_cast<std::size_t>(*v)] = true;
    } else if (*v >= kExtraFunctions + 1 && *v <= 2 * kExtraFunctions) {
        brew.ExtraFunctionActive[static_cast<std::size_t>(*v - kExtraFunctions)] = false;
    }
}

bool StartHoldingTime(RestTable& table, BrewState& brew, std::int64_t tick, const DateTime& now) {
    const int row = brew.CurrentRest;
    const auto remaining = ParseInteger(table.Cell(row, RestTable::Remaining));
    const auto duration = ParseInteger(table.Cell(row, RestTable::Duration));
    if (!remaining || !duration) {
        return false;
    }
    table.SetCell(row, RestTable::StartTime, now.FormatDateTime());
    TriggerExtraFunction(table, brew, RestEdge::Start);
    brew.RestTimerRunning = true;
    brew.RestStartTick = std::int64_t{*remaining} * kMinuteMs + tick - std::int64_t{*duration} * kMinuteMs;
    return true;
}

} // namespace maischtakt
