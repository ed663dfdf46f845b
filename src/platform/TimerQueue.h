#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace maischtakt {

// The armed timers of a scheduler in firing order: by due time, then by
// creation order. Each is one key, its due time above its creation order,
// so that comparing keys compares due times, then orders. The earliest is
// the first, the timers due now are the first few, and a timer that fires
// moves from near the front past the few due before its next time.
class TimerQueue {
public:
    // The key of a timer that is not armed.
    static constexpr std::uint64_t kNotQueued = ~std::uint64_t{0};
    static constexpr std::uint64_t kNever = ~std::uint64_t{0};
    static constexpr int kOrderBits = 16;
    static constexpr std::size_t kMostTimers = std::size_t{1} << kOrderBits;

    // Due times are milliseconds of uptime below 2^48 - 1 (some 8900
    // years); kNever gives kNotQueued.
    static std::uint64_t KeyOf(std::uint64_t due, std::size_t order) {
        return due == kNever ? kNotQueued : due << kOrderBits | order;
    }
    // Of a queued key.
    static std::uint64_t DueOf(std::uint64_t key) { return key >> kOrderBits; }
    static std::size_t OrderOf(std::uint64_t key) { return key & (kMostTimers - 1); }

    // A timer queued under the key from is now queued under the key to;
    // either may be kNotQueued.
    void Move(std::uint64_t from, std::uint64_t to);
    // The key at this place grows to a later one, as when its timer fires:
    // the keys it passes move up by one, into the gap it leaves. Inline, as
    // every firing does it.
    void MoveLater(std::size_t at, std::uint64_t key) {
        for (const std::size_t last = keys_.size() - 1; at < last && keys_[at + 1] < key; ++at) {
            keys_[at] = keys_[at + 1];
        }
        keys_[at] = key;
    }

    std::uint64_t EarliestDue() const { return keys_.empty() ? kNever : DueOf(keys_.front()); }
    // The armed timers by their place in firing order.
    std::size_t Size() const { return keys_.size(); }
    std::uint64_t KeyAt(std::size_t at) const { return keys_[at]; }

private:
    std::size_t Find(std::uint64_t key) const;
    void MoveEarlier(std::size_t at, std::uint64_t key);

    std::vector<std::uint64_t> keys_;
};

} // namespace maischtakt
