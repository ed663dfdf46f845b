#pragma once

#include <algorithm>
#include <cstdint>

namespace maischtakt {

// The pixel column of the plot in which a moment of the time axis falls,
// for a plot `count` columns wide showing from..to.
class PixelColumns {
public:
    PixelColumns(std::int64_t from, std::int64_t to, int count) : from_(from), span_(to - from), count_(count) {}

    int Of(std::int64_t x) const {
        if (span_ <= 0) {
            return 0;
        }
        // Clamped before it becomes a whole number: a log whose clock went
        // back lies far outside the range, beyond what an int can hold.
        const double share = static_cast<double>(x - from_) / static_cast<double>(span_);
        return static_cast<int>(std::clamp(share * count_, 0.0, static_cast<double>(count_ - 1)));
    }

private:
    std::int64_t from_;
    std::int64_t span_;
    int count_;
};

} // namespace maischtakt
