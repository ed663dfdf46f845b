/*
 * Wraps a settings value in double quotes where reading would otherwise cut it, and doubles the
 * quotes inside.
 */
#include "settings/QuotedValue.h"

#include <algorithm>

#include "text/ReplaceAll.h"

namespace maischtakt {

std::string QuotedWhereNeeded(std::string value) {
    // The cast matters where char is signed: bytes of umlauts would be negative there and count as
    // blanks. A '"' further in needs no quotes by itself; a"b stays bare, while a"b c becomes
    // "a""b c".
    const bool needsQuotes =
        (!value.empty() && value.front() == '"') ||
        std::any_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) <= 32 || c == ';'; });
    if (!needsQuotes) {
        return value;
    }
    return '"' + ReplaceAll(value, "\"", "\"\"") + '"';
}

} // namespace maischtakt
