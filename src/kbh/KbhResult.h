#pragma once

#include <stdexcept>
#include <utility>

#include "platform/ResultOf.h"

namespace maischtakt {

// The KBH reading code unwinds a query that SQLite refuses, or a database it
// cannot open, as a std::runtime_error (SqliteError among them); its public
// operations hand that on as a Result with SQLite's words for the reason.
template <typename Step>
auto KbhResultOf(Step&& step) {
    return ResultOf<std::runtime_error>(std::forward<Step>(step));
}

} // namespace maischtakt
