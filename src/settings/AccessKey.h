#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Result.h"

namespace maischtakt {

// The key a browser must show to see the web view: 128 random bits from the
// operating system, written as 32 lower-case hex digits.
class AccessKey {
public:
    static constexpr std::size_t kHexDigits = 32;

    // Fails when the system gives no random bytes.
    static Result<std::string> Generate();
    // Whether key has the form Generate gives.
    static bool IsWellFormed(std::string_view key);
};

} // namespace maischtakt
