#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Result.h"

namespace maischtakt {

// Reads the program's small text files whatever bytes they hold. A settings
// file is about 3 kB; anything that needs more than MaxBytes to deliver what
// is asked for counts as unreadable instead of filling the memory.
class FileReader {
public:
    static constexpr std::size_t MaxBytes = 16u * 1024u * 1024u;

    // Fails when the path is no readable regular file or holds more than
    // maxBytes: a file that says so is not read at all, one whose size lies
    // (a file of the kernel, one still growing) is read only up to the limit.
    static Result<std::string> ReadAll(const std::filesystem::path& file, std::uintmax_t maxBytes = MaxBytes);
    // The first maxLines lines, without their line ends. A line ends at CR,
    // at LF or at CR LF; a last line without a line end counts too; an empty
    // file has no lines. Reading stops as soon as maxLines are there.
    static Result<std::vector<std::string>> ReadLines(const std::filesystem::path& file, std::size_t maxLines);
};

} // namespace maischtakt
