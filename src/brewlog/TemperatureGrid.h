#pragma once

namespace maischtakt {

// The horizontal grid lines of the temperature chart: on whole multiples of
// a step of 1, 2, 5, 10, 20, 50 ... K, the smallest that keeps to the lines
// the plot has room for, all inside the axis range, so that each line's
// label is exactly the temperature it marks.
struct TemperatureGrid {
    // In °C: the lowest line and the distance between lines; how many lines.
    double first = 0;
    double step = 1;
    int count = 0;

    // For the axis range low..high in °C and room for mostLines lines.
    static TemperatureGrid For(double low, double high, int mostLines);
};

} // namespace maischtakt
