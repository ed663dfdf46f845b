#pragma once

#include <string>
#include <string_view>

namespace maischtakt {

// The program's files are single-byte Windows-1252 text; inside the program
// text is UTF-8. The mapping is lossless for every byte: the five bytes that
// the code page leaves undefined map to the control characters of the same
// value, so a file read and written again is byte-identical.
class Cp1252 {
public:
    static std::string ToUtf8(std::string_view bytes);
    // A character that has no byte in the code page becomes "?"; bytes that
    // are not valid UTF-8 become "?" each.
    static std::string FromUtf8(std::string_view text);
};

} // namespace maischtakt
