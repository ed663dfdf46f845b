/*
 * Hands out waits of 1000, 2000, 4000 up to 32000, then 60000 ms.
 */
#include "remote/ReconnectDelay.h"

#include <algorithm>

namespace maischtakt {

std::uint32_t ReconnectDelay::Next() {
    const std::uint32_t delay = nextMs_;
    nextMs_ = std::min(nextMs_ * 2, kLongestMs);
    return delay;
}

} // namespace maischtakt
