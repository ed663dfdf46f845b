#pragma once

#include "brewlog/ChartPoint.h"

namespace maischtakt {

// The kettle temperature the rest of the running schedule is estimated to
// take from now on, as the log page draws it after the live log. The
// estimate lives above this folder, so it answers through this port.
class EstimatedCourse {
public:
    virtual ~EstimatedCourse() = default;

    // Points from now to the schedule's end, x on the count of ParseLogTime
    // (local time in milliseconds), y in °C; none while nothing is foreseen.
    virtual ChartSeries Course() const = 0;
};

} // namespace maischtakt
