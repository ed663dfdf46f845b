#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "platform/TimerQueue.h"

namespace maischtakt {
namespace {

// Timers armed, re-timed, fired and disarmed in every order a scheduler can
// do it: the queue always holds exactly the armed ones, earliest first and
// creation order among equal due times, as a sorted set of them would.
TEST(TimerQueue, KeepsTheArmedTimersInFiringOrderWhateverMoves) {
    constexpr std::size_t kTimers = 9;
    TimerQueue queue;
    std::vector<std::uint64_t> queued(kTimers, TimerQueue::kNotQueued);
    std::set<std::uint64_t> expected;
    std::mt19937 random(7);
    for (int move = 0; move < 5000; ++move) {
        const std::size_t order = random() % kTimers;
        // Due times close together, so that many are equal.
        const std::uint64_t due = random() % 5 == 0 ? TimerQueue::kNever : random() % 12;
        const std::uint64_t key = TimerQueue::KeyOf(due, order);
        if (queued[order] != TimerQueue::kNotQueued && key != TimerQueue::kNotQueued && key > queued[order] &&
            random() % 2 == 0) {
            // A timer that fires is found by its place.
            std::size_t at = 0;
            while (queue.KeyAt(at) != queued[order]) {
                ++at;
            }
            queue.MoveLater(at, key);
        } else {
            queue.Move(queued[order], key);
        }
        expected.erase(queued[order]);
        if (key != TimerQueue::kNotQueued) {
            expected.insert(key);
        }
        queued[order] = key;
        ASSERT_EQ(queue.Size(), expected.size()) << "after move " << move;
        for (std::size_t at = 0; const std::uint64_t want : expected) {
            ASSERT_EQ(queue.KeyAt(at++), want) << "after move " << move;
        }
        ASSERT_EQ(queue.EarliestDue(), expected.empty() ? TimerQueue::kNever : TimerQueue::DueOf(*expected.begin()));
    }
}

TEST(TimerQueue, OrdersByDueTimeThenCreationOrder) {
    EXPECT_LT(TimerQueue::KeyOf(100, 7), TimerQueue::KeyOf(101, 0));
    EXPECT_LT(TimerQueue::KeyOf(100, 0), TimerQueue::KeyOf(100, 1));
    EXPECT_EQ(TimerQueue::DueOf(TimerQueue::KeyOf(3'600'000, 12)), 3'600'000U);
    EXPECT_EQ(TimerQueue::OrderOf(TimerQueue::KeyOf(3'600'000, 12)), 12U);
    EXPECT_EQ(TimerQueue::KeyOf(TimerQueue::kNever, 3), TimerQueue::kNotQueued);
}

} // namespace
} // namespace maischtakt
