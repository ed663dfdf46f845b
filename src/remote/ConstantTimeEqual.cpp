#include "remote/ConstantTimeEqual.h"

namespace maischtakt {

bool ConstantTimeEqual(std::string_view given, std::string_view expected) {
    unsigned difference = given.size() == expected.size() ? 0U : 1U;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Past the end of a shorter guess every digit counts as wrong.
        const unsigned char g = i < given.size() ? static_cast<unsigned char>(given[i]) : 0U;
        difference |= static_cast<unsigned>(g ^ static_cast<unsigned char>(expected[i]));
    }
    // Read through a volatile, so the loop is not cut short by the compiler.
    const volatile unsigned result = difference;
    return result == 0U;
}

} // namespace maischtakt
