/*
 * Counts wrong keys per address in a sliding window and locks an address that reaches the limit.
 * RecordWrongKey adds a guess and sets the lock, and Locked only reads it. Both need times from
 * the same clock.
 */
#include "remote/WrongKeyLockOut.h"

#include <algorithm>

namespace maischtakt {

bool WrongKeyLockOut::Locked(const std::string& address, std::int64_t nowMs) const {
    const auto found = addresses_.find(address);
    return found != addresses_.end() && nowMs < found->second.lockedUntil;
}

bool WrongKeyLockOut::RecordWrongKey(const std::string& address, std::int64_t nowMs) {
    if (Locked(address, nowMs)) {
        return false;
    }
    // Room is made before the new entry goes in, so the map never grows beyond kMaxAddresses.
    if (!addresses_.contains(address)) {
        MakeRoom(nowMs);
    }
    Guesses& guesses = addresses_[address];
    while (!guesses.times.empty() && nowMs - guesses.times.front() >= kWindowMs) {
        guesses.times.pop_front();
    }
    guesses.times.push_back(nowMs);
    if (guesses.times.size() < kWrongKeys) {
        return false;
    }
    guesses.times.clear();
    // Ten wrong keys at 0, 1000, ... 9000 lock until 69000; at 69000 the address is free and
    // starts from zero.
    guesses.lockedUntil = nowMs + kLockMs;
    return true;
}

void WrongKeyLockOut::MakeRoom(std::int64_t nowMs) {
    if (addresses_.size() < kMaxAddresses) {
        return;
    }
    std::erase_if(addresses_, [nowMs](const auto& entry) {
        const Guesses& g = entry.second;
        // Neither locked nor with a guess inside the window: forgetting such an entry changes
        // nothing.
        return nowMs >= g.lockedUntil && (g.times.empty() || nowMs - g.times.back() >= kWindowMs);
    });
    if (addresses_.size() < kMaxAddresses) {
        return;
    }
    // Still full of recent guessers: the one whose last guess lies furthest back goes.
    const auto oldest = std::min_element(addresses_.begin(), addresses_.end(), [](const auto& a, const auto& b) {
        const auto last = [](const Guesses& g) { return g.times.empty() ? g.lockedUntil : g.times.back(); };
        return last(a.second) < last(b.second);
    });
    addresses_.erase(oldest);
}

} // namespace maischtakt
