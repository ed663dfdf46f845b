#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/BrewState.h"
#include "platform/DateTime.h"

namespace maischtakt {

class RestTable;
class WindowState;
class Clock;
class EndOfBrewEstimate;

// The end-of-brew estimate in the window: the line "Fertig ca. HH:NN"
// beside the set temperature while a process runs ("Fertig ca. HH:NN +
// Kühlen" while the kettle has not been cooled yet and a Kühlrast is ahead,
// whose rows then have no tool tip), and the estimated begin
// and end of each rest that has not ended as its row's tool tip. Both are
// written only when a minute they show has changed, so the window repaints
// nothing in between; while no process runs both are hidden.
class EndOfBrewDisplay {
public:
    // The line stays hidden until a process runs.
    EndOfBrewDisplay(const RestTable& table, const BrewState& brew, WindowState& window,
                     const EndOfBrewEstimate& estimate, const Clock& clock);

    // After each sequencer tick, once the estimate has observed it.
    void ProcessTick();
    // After a click that may have moved the brew on (the OK of a brewer
    // call, a skip, +1/-1), once the estimate has laid the schedule out
    // again: the window shows no estimate made before it.
    void BrewMovedOn();
    // The end the line shows, to the minute; none while it shows none.
    std::optional<DateTime> ShownEnd() const;

private:
    // Wall-clock minutes since 1970 of a tick value, to the nearest minute.
    std::int64_t WallMinute(std::int64_t tickMs, std::int64_t nowTickMs) const;
    void Show(std::int64_t tickMs);
    void Hide();
    // What the window shows, in wall-clock minutes; -1 for nothing. The
    // end first, whether it leaves out the cooling, then begin, end and
    // whether it holds of each row.
    void TakeShownMinutes(std::int64_t tickMs, std::vector<std::int64_t>& minutes) const;

    const RestTable& table_;
    const BrewState& brew_;
    WindowState& window_;
    const EndOfBrewEstimate& followed_;
    const Clock& clock_;
    bool shown_ = false;
    std::vector<std::int64_t> shownMinutes_;
    std::vector<std::int64_t> nowMinutes_;
};

} // namespace maischtakt
