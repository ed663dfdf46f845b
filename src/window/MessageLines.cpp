/*
 * Adds each line at the back and drops the oldest beyond kMaxLines, while the count of appended
 * lines keeps growing.
 */
#include "window/MessageLines.h"

#include <utility>

namespace maischtakt {

void MessageLines::Append(std::string line) {
    lines_.push_back(std::move(line));
    ++appended_;
    if (lines_.size() > kMaxLines) {
        lines_.pop_front();
    }
}

} // namespace maischtakt
