/*
 * Token bucket: elapsed time refills it and each admitted message spends one token.
 */
#include "remote/CommandGate.h"

#include <algorithm>

namespace maischtakt {

CommandGate::Verdict CommandGate::Admit(std::uint64_t nowMs) {
    // A clock reading below the last one refills nothing instead of wrapping round.
    const double refill = static_cast<double>(nowMs - std::min(nowMs, lastMs_)) / 1000.0 * kPerSecond;
    tokens_ = std::min(kBurst, tokens_ + refill);
    lastMs_ = nowMs;
    // Only a full bucket ends a flood, not the first pass.
    if (tokens_ >= kBurst) {
        flooding_ = false;
    }
    if (tokens_ >= 1) {
        tokens_ -= 1;
        return Verdict::Pass;
    }
    if (flooding_) {
        return Verdict::TurnedAway;
    }
    flooding_ = true;
    return Verdict::FloodBegins;
}

} // namespace maischtakt
