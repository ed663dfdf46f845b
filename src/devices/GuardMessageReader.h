#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "devices/GuardMessage.h"

namespace maischtakt {

// Cuts the bytes of the pipe, as they arrive in pieces of any size, into
// messages. A line that is no message, or longer than any message, is
// dropped and counted; a line that the pipe's end cut off is never taken.
class GuardMessageReader {
public:
    // The messages that these bytes complete, oldest first.
    std::vector<GuardMessage> Feed(std::string_view bytes);
    // Lines dropped so far.
    std::size_t Rejected() const { return rejected_; }

private:
    void TakeLine(std::vector<GuardMessage>& messages);

    std::string line_;
    // The current line outgrew any message: dropped up to its end.
    bool overlong_ = false;
    std::size_t rejected_ = 0;
};

} // namespace maischtakt
