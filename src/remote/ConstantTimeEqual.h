#pragma once

#include <string_view>

namespace maischtakt {

// Whether given equals expected, in a time that depends on the length of
// expected only: where the first wrong digit of a guessed key lies cannot be
// told from how long the answer took.
bool ConstantTimeEqual(std::string_view given, std::string_view expected);

} // namespace maischtakt
