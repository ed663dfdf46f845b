#pragma once

#include <cstdint>

#include "platform/SystemClock.h"

namespace maischtakt {

// The real clock with a millisecond count that the operating system keeps
// at its scheduling tick (a few milliseconds), read without asking the
// processor's time stamp counter: for looks at the disk that come every
// second, asked for every 500 ms of a dry run that passes hours in
// milliseconds.
class CoarseSystemClock final : public SystemClock {
public:
    CoarseSystemClock();
    std::uint64_t ElapsedMs() const override;

private:
    std::int64_t startMs_;
};

} // namespace maischtakt
