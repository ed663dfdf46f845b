#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "remote/TemperatureThrottle.h"

namespace maischtakt {
namespace {

struct Step {
    std::uint64_t atMs;
    std::optional<double> celsius;
};

// What goes out when the readings of steps arrive, each checked at its time
// and then once more 1 s after the last.
std::vector<std::optional<double>> Published(const std::vector<Step>& steps) {
    TemperatureThrottle throttle;
    std::vector<std::optional<double>> published;
    for (const Step& step : steps) {
        throttle.Offer(step.celsius);
        if (throttle.Due(step.atMs)) {
            published.push_back(throttle.Take(step.atMs));
        }
    }
    const std::uint64_t end = steps.back().atMs + TemperatureThrottle::kGapMs;
    if (throttle.Due(end)) {
        published.push_back(throttle.Take(end));
    }
    return published;
}

using Values = std::vector<std::optional<double>>;

TEST(TemperatureThrottle, PublishesMovesOfATenthAtMostOnceASecond) {
    // A jitter by hundredths stays quiet.
    EXPECT_EQ(Published({{0, 20.0}, {1000, 20.05}, {2000, 19.96}, {3000, 20.09}}), (Values{20.0}));
    // Exactly a tenth is a move, however the doubles round.
    EXPECT_EQ(Published({{0, 63.3}, {1000, 63.4}, {2000, 63.5}}), (Values{63.3, 63.4, 63.5}));
    // Small steps that add up to a tenth count from the one published.
    EXPECT_EQ(Published({{0, 50.0}, {1000, 50.04}, {2000, 50.08}, {3000, 50.12}}), (Values{50.0, 50.12}));
    // A fast rise sends one value a second, the newest; the last is not lost.
    EXPECT_EQ(Published({{0, 40.0}, {200, 40.5}, {400, 41.0}, {1000, 41.5}, {1200, 42.0}}), (Values{40.0, 41.5, 42.0}));
    // A reading that goes and comes back is published either way.
    EXPECT_EQ(Published({{0, 60.0}, {1000, std::nullopt}, {2000, 60.0}}), (Values{60.0, std::nullopt, 60.0}));
}

TEST(TemperatureThrottle, ANewConnectionGetsTheNewestAtOnce) {
    TemperatureThrottle throttle;
    throttle.Offer(70.0);
    ASSERT_TRUE(throttle.Due(0));
    static_cast<void>(throttle.Take(0));
    throttle.Forget();
    EXPECT_TRUE(throttle.Due(10));
    EXPECT_EQ(throttle.Take(10), 70.0);
    EXPECT_FALSE(throttle.Waiting());
}

} // namespace
} // namespace maischtakt
