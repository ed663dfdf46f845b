#pragma once

#include <optional>

namespace maischtakt {

// The slope of readings that move in whole steps of the device's
// resolution, told by the moments they stepped. A slow fall read in tenths
// steps down every few minutes, and a stretch begins where the heater
// switched, on such a step, so a straight line through the readings leans
// by up to a tenth over a piece of a few minutes. The steps themselves lie
// on the water's own line: between the first and the last the kettle moved
// by exactly the tenths read. Readings that turn back (noise) leave the
// slope to the line.
class ReadingSteps {
public:
    // One reading, in °C, minute by minute.
    void Add(double minute, double celsius);
    void Clear() { *this = ReadingSteps(); }
    // In K/min; none before two steps one way only.
    std::optional<double> Slope() const;

private:
    double firstMinute_ = 0;
    double firstC_ = 0;
    double lastMinute_ = 0;
    double lastC_ = 0;
    double previousC_ = 0;
    int steps_ = 0;
    bool sampled_ = false;
    bool rising_ = false; // the way of the first step
    bool turnedBack_ = false;
};

} // namespace maischtakt
