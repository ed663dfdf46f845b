#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace maischtakt {

// Writes a whole file through a temporary file in the same folder that is
// then renamed over the target, so a crash in the middle of a write leaves
// the old file or the new one, never a truncated one.
class AtomicFile {
public:
    // Creates or replaces target. Returns the error; the target is untouched then.
    static std::error_code Replace(const std::filesystem::path& target, std::string_view bytes);
    // As Replace, but fails with file_exists when target is already there.
    static std::error_code CreateNew(const std::filesystem::path& target, std::string_view bytes);
};

} // namespace maischtakt
