#pragma once

#include <string>
#include <string_view>

namespace maischtakt {

// The single-byte code page of the program's files. Text inside the program
// is UTF-8. Every byte decodes to one character (the five bytes the code page
// leaves undefined become U+0081, U+008D, U+008F, U+0090 and U+009D), so
// decoding and encoding again gives back the same bytes. A character that has
// no byte, and each byte of malformed UTF-8, is encoded as "?".
class Cp1252 {
public:
    static std::string ToUtf8(std::string_view bytes);
    static std::string FromUtf8(std::string_view utf8);
};

} // namespace maischtakt
