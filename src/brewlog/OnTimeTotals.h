#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace maischtakt {

// How long each output was on within the drawn range, and the range itself,
// in milliseconds. Outputs are indexed heater, stirrer, pump/cooling, alarm.
struct OnTimeTotals {
    std::array<std::int64_t, 4> outputs{};
    std::int64_t whole = 0;

    // The text of the on-times notice: lines separated by one CR, each
    // duration after two TABs as "hh:nn:ss".
    std::string Text() const;
};

// "hh:nn:ss" of a duration, whole seconds; the hours run on past 24, so a
// week of brewing reads "167:59:45". A negative one (a log whose clock was
// set back) keeps its sign.
std::string FormatDuration(std::int64_t ms);

} // namespace maischtakt
