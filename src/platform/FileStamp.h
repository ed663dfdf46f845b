#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace maischtakt {

// Size and modification time of a file, taken with one call to the file
// system: enough to tell that nobody wrote the file since we did.
struct FileStamp {
    std::uintmax_t size = 0;
    std::int64_t modifiedNs = 0;

    static std::optional<FileStamp> Of(const std::filesystem::path& file);
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

} // namespace maischtakt
