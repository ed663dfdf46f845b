#pragma once

#include <type_traits>

#include "platform/Result.h"

namespace maischtakt {

// Runs a step of reading code that unwinds a failure as an exception of type
// Error, and hands that on as a Result with the exception's words for the
// reason.
template <typename Error, typename Step>
auto ResultOf(Step&& step) -> Result<std::invoke_result_t<Step>> {
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Step>>) {
            step();
            return {};
        } else {
            return step();
        }
    } catch (const Error& failure) {
        return Failed{failure.what()};
    }
}

} // namespace maischtakt
