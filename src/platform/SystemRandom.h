#pragma once

#include <cstddef>
#include <span>

#include "platform/Result.h"

namespace maischtakt {

// Random bytes from the operating system's generator, fit for keys.
class SystemRandom {
public:
    // Fills all of bytes, or fails when the system gives none.
    static Result<void> Fill(std::span<std::byte> bytes);
};

} // namespace maischtakt
