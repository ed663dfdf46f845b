#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace maischtakt {

// The moment of a log row from its date cell "dd.mm.yyyy" and its time cell
// "hh:nn:ss", in milliseconds on one continuous count of calendar days, so
// the difference of two rows is their distance also across midnight and the
// ends of months and years. Day and month may have one digit, as a hand-made
// log may write them; anything that is no real date or time gives nothing.
std::optional<std::int64_t> ParseLogTime(std::string_view date, std::string_view time);

} // namespace maischtakt
