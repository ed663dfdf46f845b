/*
 * Shifts the estimated course from tick time to local time by adding one offset to each point;
 * temperatures pass unchanged.
 */
#include "ui/BrewCourseEstimate.h"

#include "platform/Clock.h"
#include "regulation/EndOfBrewEstimate.h"

namespace maischtakt {

ChartSeries BrewCourseEstimate::Course() const {
    const auto points = estimate_.EstimatedCourse();
    // The same moment on both counts: now.
    const std::int64_t localMinusTick = clock_.Now().Milliseconds() - clock_.TickMs();
    ChartSeries course;
    course.reserve(points.size());
    for (const auto& point : points) {
        // If local time reads 5000 while the ticks read 2000, a point at tick 2600 lands on 5600.
        course.push_back({point.tickMs + localMinusTick, point.temperatureC});
    }
    return course;
}

} // namespace maischtakt
