/*
 * Keeps account of the holding time of the current rest and switches extra functions at its start
 * or end. StartHoldingTime dates RestStartTick back by the time already held.
 * WaitAgainForTemperature goes the other way, from RestStartTick to the time held, and leaves what
 * whole minutes cannot show in CarriedHoldingMs for the next start to use up. Both read
 * "Restzeit", so the table must have its run-time columns, or RestTable::Cell throws.
 */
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
    // With 60 minutes of "Dauer", 35 of "Restzeit" and half a minute carried, the start lies 25.5
    // minutes before tick, so 34.5 minutes are left to hold.
    brew.RestStartTick =
        std::int64_t{*remaining} * kMinuteMs + tick - std::int64_t{*duration} * kMinuteMs - brew.CarriedHoldingMs;
    brew.CarriedHoldingMs = 0;
    return true;
}

bool HoldsAtTemperature(std::string_view type) { return type == "Heizrast" || type == "Kühlrast"; }

bool WaitAgainForTemperature(RestTable& table, BrewState& brew, std::int64_t pausedAt, long double hysteresis) {
    const int row = brew.CurrentRest;
    if (!brew.RestTimerRunning || brew.RestEndRequested || row < 1 || row >= table.RowCount()) {
        return false;
    }
    const std::string& type = table.Cell(row, RestTable::Type);
    const auto set = ParseInteger(table.Cell(row, RestTable::Temperature));
    const auto remaining = ParseInteger(table.Cell(row, RestTable::Remaining));
    const auto duration = ParseInteger(table.Cell(row, RestTable::Duration));
    if (!HoldsAtTemperature(type) || !set || !remaining || !duration) {
        return false;
    }
    const long double actual = brew.ActualTemperature;
    // At a set temperature of 63 and a hysteresis of 1, a Heizrast waits again below 62 and a
    // Kühlrast above 64; exactly 62 or 64 still holds.
    const bool left = type == "Heizrast" ? actual < static_cast<long double>(*set) - hysteresis
                                         : actual > static_cast<long double>(*set) + hysteresis;
    if (!left) {
        return false;
    }
    const std::int64_t done = pausedAt - brew.RestStartTick - brew.PauseTotal;
    // Whole minutes that "Restzeit" already shows as done are taken off, because StartHoldingTime
    // adds them again from the two cells.
    brew.CarriedHoldingMs = done - (std::int64_t{*duration} - std::int64_t{*remaining}) * kMinuteMs;
    brew.RestTimerRunning = false;
    // An empty "Startzeit" tells the stirrer that the rest heats up again.
    table.SetCell(row, RestTable::StartTime, "");
    return true;
}

} // namespace maischtakt
