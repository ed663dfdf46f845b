/*
 * Takes both values from one stat call, which follows symbolic links; a failed call or anything
 * but a regular file gives no stamp.
 */
#include "platform/FileStamp.h"

#include <sys/stat.h>

namespace maischtakt {

std::optional<FileStamp> FileStamp::Of(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    // Whole seconds become nanoseconds before the rest is added: 2 s and 5 ns give 2'000'000'005.
    return FileStamp{static_cast<std::uintmax_t>(info.st_size),
                     static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

} // namespace maischtakt
