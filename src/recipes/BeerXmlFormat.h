#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Result.h"

namespace maischtakt {

// What tells a BeerXML file without parsing it, which the program does
// before it loads the BeerXML reader's library.
class BeerXmlFormat {
public:
    // A file ending in ".xml" or starting with an XML declaration, after a
    // UTF-8 byte order mark.
    static bool Recognises(const std::filesystem::path& file, std::string_view start);
    // The bytes after a UTF-8 byte order mark, or all of them without one.
    static std::string_view WithoutByteOrderMark(std::string_view bytes);
    // ASCII letters in lower case, as extensions and encoding names compare.
    static std::string Lower(std::string text);
    // Why a BeerXML file cannot be read when the reader's library is missing.
    static Failed LibraryMissing();
};

} // namespace maischtakt
