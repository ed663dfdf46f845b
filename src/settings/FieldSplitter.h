#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace maischtakt {

// Splits a line of the settings file into fields. Bytes 1 to 32 and ';'
// separate fields; a field that begins with '"' runs to the next single '"'
// ("" inside stands for one '"'), or to the end of the line. A ';' that is the
// last character of the line gives one more, empty, field. A NUL byte ends
// the line. Works on single-byte text and on UTF-8 alike.
class FieldSplitter {
public:
    static std::vector<std::string> Fields(std::string_view line);
    // The value of a line is its last field; nullopt when the line has none
    // (empty, or blanks only).
    static std::optional<std::string> LastField(std::string_view line);
};

} // namespace maischtakt
