#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "platform/MessageLog.h"

namespace maischtakt {

// What the message log MessageLogMemo shows. A device sends a line a second for as
// long as the program runs, so only the latest lines are kept; a window that
// has shown some of them appends the ones that came since, by the count of
// lines ever appended.
class MessageLines final : public MessageLog {
public:
    static constexpr std::size_t kMaxLines = 10'000;

    void Append(std::string line) override;

    // Oldest first.
    const std::deque<std::string>& Lines() const { return lines_; }
    // Every line appended since the start, those that dropped out included.
    std::uint64_t Appended() const { return appended_; }

private:
    std::deque<std::string> lines_;
    std::uint64_t appended_ = 0;
};

} // namespace maischtakt
