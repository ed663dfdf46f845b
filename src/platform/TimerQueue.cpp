#include "platform/TimerQueue.h"

namespace maischtakt {

void TimerQueue::Move(std::uint64_t from, std::uint64_t to) {
    if (from == to) {
        return;
    }
    if (to == kNotQueued) {
        keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(Find(from)));
    } else if (from == kNotQueued) {
        // A newly armed timer comes in at the back and moves forward from there.
        keys_.push_back(to);
        MoveEarlier(keys_.size() - 1, to);
    } else if (to > from) {
        MoveLater(Find(from), to);
    } else {
        MoveEarlier(Find(from), to);
    }
}

// Searched from the front, where the timers that fire are.
std::size_t TimerQueue::Find(std::uint64_t key) const {
    std::size_t at = 0;
    while (keys_[at] != key) {
        ++at;
    }
    return at;
}

void TimerQueue::MoveEarlier(std::size_t at, std::uint64_t key) {
    for (; at > 0 && keys_[at - 1] > key; --at) {
        keys_[at] = keys_[at - 1];
    }
    keys_[at] = key;
}

} // namespace maischtakt
