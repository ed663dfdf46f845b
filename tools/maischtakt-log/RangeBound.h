#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace maischtakt {

// One end of the range asked for on the command line: a time of day
// "hh:mm:ss", or a date and time "dd.mm.yyyy hh:mm:ss".
class RangeBound {
public:
    // Nothing when the text is neither.
    static std::optional<RangeBound> Parse(std::string_view text);

    // The moment meant, on the count of ParseLogTime, for a log whose first
    // line is at logStart: a date and time as it stands, a time of day at its
    // first occurrence at or after logStart, so that in a brew from 23:30 to
    // 00:30 "00:10:00" is the next day's.
    std::int64_t In(std::int64_t logStart) const;

private:
    RangeBound(std::int64_t ms, bool withDate) : ms_(ms), withDate_(withDate) {}

    // Since midnight, or the whole moment when it has a date.
    std::int64_t ms_;
    bool withDate_;
};

} // namespace maischtakt
