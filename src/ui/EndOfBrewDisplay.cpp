/*
 * Writes the estimated end of the brew and the times of each rest into the window. Show turns the
 * estimate into a flat list of wall-clock minutes, compares it with the list on display and
 * rewrites the texts only if they differ. ProcessTick drives this while the process runs and hides
 * everything otherwise; BrewMovedOn refreshes at once after a click.
 */
#include "ui/EndOfBrewDisplay.h"

#include "core/RestTable.h"
#include "platform/Clock.h"
#include "regulation/EndOfBrewEstimate.h"
#include "window/WindowState.h"

namespace maischtakt {
namespace {

constexpr std::int64_t kNothing = -1;
// Per row in the shown minutes: begin, end, holding.
constexpr std::size_t kPerRow = 3;
// The first two places hold the end of the brew and the cooling flag; the rows follow, beginning
// with row 1.
constexpr std::size_t kFirstRowAt = 2;

std::string ClockText(std::int64_t wallMinute) {
    const DateTime time = DateTime::FromMilliseconds(wallMinute * kMinuteMs);
    const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return two(time.Hour()) + ":" + two(time.Minute());
}

} // namespace

EndOfBrewDisplay::EndOfBrewDisplay(const RestTable& table, const BrewState& brew, WindowState& window,
                                   const EndOfBrewEstimate& estimate, const Clock& clock)
    : table_(table), brew_(brew), window_(window), followed_(estimate), clock_(clock) {
    Hide();
}

void EndOfBrewDisplay::ProcessTick() {
    if (brew_.processState != ProcessState::Running) {
        if (shown_) {
            Hide();
        }
        return;
    }
    Show(clock_.TickMs());
}

void EndOfBrewDisplay::BrewMovedOn() {
    if (followed_.Following()) {
        Show(clock_.TickMs());
    }
}

// Read back from the list on display, so it agrees with the line in the window and not with a
// newer estimate.
std::optional<DateTime> EndOfBrewDisplay::ShownEnd() const {
    if (!shown_ || shownMinutes_.empty() || shownMinutes_[0] == kNothing) {
        return std::nullopt;
    }
    return DateTime::FromMilliseconds(shownMinutes_[0] * kMinuteMs);
}

std::int64_t EndOfBrewDisplay::WallMinute(std::int64_t tickMs, std::int64_t nowTickMs) const {
    const std::int64_t wallMs = clock_.Now().Milliseconds() + (tickMs - nowTickMs);
    // Adding half a minute before the division rounds to the nearest minute: 90,000 ms gives 2,
    // while 89,999 ms gives 1.
    return (wallMs + kMinuteMs / 2) / kMinuteMs;
}

void EndOfBrewDisplay::TakeShownMinutes(std::int64_t tickMs, std::vector<std::int64_t>& minutes) const {
    minutes.clear();
    const BrewEstimate& estimate = followed_.Estimate();
    const auto shown = [&](const std::optional<std::int64_t>& ms) { return ms ? WallMinute(*ms, tickMs) : kNothing; };
    minutes.push_back(shown(estimate.EndMs()));
    minutes.push_back(estimate.CoolingUnforeseen() ? 1 : 0);
    for (int row = 1; row < table_.RowCount(); ++row) {
        const BrewEstimate::RestTimes& times = estimate.Rest(row);
        // An ended rest is stored as nothing, so its row loses its tool tip.
        minutes.push_back(times.ended ? kNothing : shown(times.beginMs));
        minutes.push_back(times.ended ? kNothing : shown(times.endMs));
        minutes.push_back(times.holding ? 1 : 0);
    }
}

void EndOfBrewDisplay::Show(std::int64_t tickMs) {
    TakeShownMinutes(tickMs, nowMinutes_);
    // A changed number of rows changes the length of the list, so that leads to a rewrite as well.
    if (shown_ && nowMinutes_ == shownMinutes_) {
        return;
    }
    shown_ = true;
    // Swapping keeps the memory of both lists for the next tick.
    std::swap(shownMinutes_, nowMinutes_);
    ControlState& line = window_[ControlId::EstimateLabel];
    line.visible = shownMinutes_[0] != kNothing;
    line.text = line.visible ? "Fertig ca. " + ClockText(shownMinutes_[0]) : std::string();
    if (line.visible && shownMinutes_[1] != 0) {
        line.text += " + Kühlen";
    }
    window_.restRowHints.assign(static_cast<std::size_t>(table_.RowCount()), std::string());
    for (int row = 1; row < table_.RowCount(); ++row) {
        // Row 2, for example, begins at (2 - 1) * 3 + 2 = 5. This must match the order in which
        // TakeShownMinutes fills the list.
        const std::size_t at = static_cast<std::size_t>(row - 1) * kPerRow + kFirstRowAt;
        const std::int64_t begin = shownMinutes_[at];
        const std::int64_t end = shownMinutes_[at + 1];
        if (begin == kNothing || end == kNothing) {
            continue;
        }
        const bool holding = shownMinutes_[at + 2] != 0;
        window_.restRowHints[static_cast<std::size_t>(row)] =
            (holding ? "Beginn " : "Beginn ca. ") + ClockText(begin) + ", Ende ca. " + ClockText(end);
    }
}

void EndOfBrewDisplay::Hide() {
    // With shown_ false, the next Show writes the texts even if the minutes are the same as
    // before.
    shown_ = false;
    shownMinutes_.clear();
    window_[ControlId::EstimateLabel].visible = false;
    window_[ControlId::EstimateLabel].text.clear();
    window_.restRowHints.clear();
}

} // namespace maischtakt
