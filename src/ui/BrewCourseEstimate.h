#pragma once

#include "brewlog/EstimatedCourse.h"

namespace maischtakt {

class EndOfBrewEstimate;
class Clock;

// The estimated course of the running brew for the log page: the
// estimate's points, counted in ticks, moved onto the local time that the
// log's lines carry.
class BrewCourseEstimate final : public EstimatedCourse {
public:
    BrewCourseEstimate(const EndOfBrewEstimate& estimate, const Clock& clock) : estimate_(estimate), clock_(clock) {}

    ChartSeries Course() const override;

private:
    const EndOfBrewEstimate& estimate_;
    const Clock& clock_;
};

} // namespace maischtakt
