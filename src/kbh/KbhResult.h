#pragma once

#include <stdexcept>
#include <type_traits>

#include "platform/Result.h"

namespace maischtakt {

// The KBH reading code unwinds a query that SQLite refuses, or a database it
// cannot open, as a std::runtime_error (SqliteError among them); its public
// operations hand that on as a Result with SQLite's words for the reason.
template <typename Step>
auto KbhResultOf(Step&& step) -> Result<std::invoke_result_t<Step>> {
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Step>>) {
            step();
            return {};
        } else {
            return step();
        }
    } catch (const std::runtime_error& failure) {
        return Failed{failure.what()};
    }
}

} // namespace maischtakt
