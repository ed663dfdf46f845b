/*
 * Reads one end of a range and later places it in a given log: Parse keeps a full moment or the
 * milliseconds since midnight, and In turns the latter into a moment.
 */
#include "maischtakt-log/RangeBound.h"

#include "brewlog/LogTime.h"
#include "platform/DateTime.h"

namespace maischtakt {

std::optional<RangeBound> RangeBound::Parse(std::string_view text) {
    const auto space = text.find(' ');
    if (space != std::string_view::npos) {
        const auto at = ParseLogTime(text.substr(0, space), text.substr(space + 1));
        if (!at) {
            return std::nullopt;
        }
        return RangeBound(*at, true);
    }
    // Any date serves: only the time of day is wanted.
    const auto midnight = ParseLogTime("01.01.2000", "00:00:00");
    const auto at = ParseLogTime("01.01.2000", text);
    if (!at) {
        return std::nullopt;
    }
    // "00:10:00" becomes 600000.
    return RangeBound(*at - *midnight, false);
}

std::int64_t RangeBound::In(std::int64_t logStart) const {
    if (withDate_) {
        return ms_;
    }
    const std::int64_t sameDay = DateTime::FromMilliseconds(logStart).DatePart().Milliseconds() + ms_;
    // A time equal to the log's start stays on that day; only an earlier one moves to the next.
    return sameDay >= logStart ? sameDay : sameDay + kMillisecondsPerDay;
}

} // namespace maischtakt
