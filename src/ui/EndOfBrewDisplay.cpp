#include "ui/EndOfBrewDisplay.h"

#include "core/RestTable.h"
#include "platform/Clock.h"
#include "regulation/HeaterControl.h"
#include "window/WindowState.h"

namespace maischtakt {
namespace {

constexpr std::int64_t kNothing = -1;
// Per row in the shown minutes: begin, end, holding.
constexpr std::size_t kPerRow = 3;
constexpr std::size_t kFirstRowAt = 2;

std::string ClockText(std::int64_t wallMinute) {
    const DateTime time = DateTime::FromMilliseconds(wallMinute * kMinuteMs);
    const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return two(time.Hour()) + ":" + two(time.Minute());
}

} // namespace

EndOfBrewDisplay::EndOfBrewDisplay(const RestTable& table, const BrewState& brew, WindowState& window,
                                   const RegulationSettings& settings, const HeaterControl& heater, const Clock& clock)
    : table_(table), brew_(brew), window_(window), heater_(heater), clock_(clock), estimate_(table, brew, settings) {
    Hide();
}

void EndOfBrewDisplay::ProcessTick() {
    const ProcessState state = brew_.processState;
    if (state != ProcessState::Running) {
        if (shown_) {
            Hide();
        }
        previousState_ = state;
        return;
    }
    if (previousState_ == ProcessState::Stopped) {
        estimate_.Begin();
    }
    previousState_ = state;
    const std::int64_t tick = clock_.TickMs();
    estimate_.Observe(tick, heater_.HeatDemand());
    Show(tick);
}

void EndOfBrewDisplay::BrewMovedOn() {
    // Only a run the estimate has followed since its start has anything to lay out.
    if (brew_.processState != ProcessState::Running || previousState_ != ProcessState::Running) {
        return;
    }
    const std::int64_t tick = clock_.TickMs();
    estimate_.Relayout(tick, heater_.HeatDemand());
    Show(tick);
}

std::int64_t EndOfBrewDisplay::WallMinute(std::int64_t tickMs, std::int64_t nowTickMs) const {
    const std::int64_t wallMs = clock_.Now().Milliseconds() + (tickMs - nowTickMs);
    return (wallMs + kMinuteMs / 2) / kMinuteMs;
}

void EndOfBrewDisplay::TakeShownMinutes(std::int64_t tickMs, std::vector<std::int64_t>& minutes) const {
    minutes.clear();
    const auto shown = [&](const std::optional<std::int64_t>& ms) { return ms ? WallMinute(*ms, tickMs) : kNothing; };
    minutes.push_back(shown(estimate_.EndMs()));
    minutes.push_back(estimate_.CoolingUnforeseen() ? 1 : 0);
    for (int row = 1; row < table_.RowCount(); ++row) {
        const BrewEstimate::RestTimes& times = estimate_.Rest(row);
        minutes.push_back(times.ended ? kNothing : shown(times.beginMs));
        minutes.push_back(times.ended ? kNothing : shown(times.endMs));
        minutes.push_back(times.holding ? 1 : 0);
    }
}

void EndOfBrewDisplay::Show(std::int64_t tickMs) {
    TakeShownMinutes(tickMs, nowMinutes_);
    if (shown_ && nowMinutes_ == shownMinutes_) {
        return;
    }
    shown_ = true;
    std::swap(shownMinutes_, nowMinutes_);
    ControlState& line = window_[ControlId::EstimateLabel];
    line.visible = shownMinutes_[0] != kNothing;
    line.text = line.visible ? "Fertig ca. " + ClockText(shownMinutes_[0]) : std::string();
    if (line.visible && shownMinutes_[1] != 0) {
        line.text += " + Kühlen";
    }
    window_.restRowHints.assign(static_cast<std::size_t>(table_.RowCount()), std::string());
    for (int row = 1; row < table_.RowCount(); ++row) {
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
    shown_ = false;
    shownMinutes_.clear();
    window_[ControlId::EstimateLabel].visible = false;
    window_[ControlId::EstimateLabel].text.clear();
    window_.restRowHints.clear();
}

} // namespace maischtakt
