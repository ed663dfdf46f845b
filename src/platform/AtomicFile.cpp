#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstdio>

namespace maischtakt {
namespace {

std::error_code LastError() {
    const int code = errno;
    return code != 0 ? std::error_code(code, std::generic_category())
                     : std::make_error_code(std::errc::io_error);
}

std::filesystem::path TemporaryFor(const std::filesystem::path& target) {
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    return temporary;
}

std::error_code WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    errno = 0;
    std::FILE* handle = std::fopen(file.c_str(), "wb");
    if (handle == nullptr) {
        return LastError();
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), handle) == bytes.size();
    std::error_code error = written ? std::error_code() : LastError();
    // Closing flushes the buffer; a full disk may only show here.
    if (std::fclose(handle) != 0 && !error) {
        error = LastError();
    }
    return error;
}

} // namespace

std::error_code AtomicFile::Replace(const std::filesystem::path& target, std::string_view bytes) {
    const std::filesystem::path temporary = TemporaryFor(target);
    std::error_code error = WriteFile(temporary, bytes);
    if (!error) {
        std::filesystem::rename(temporary, target, error);
    }
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    }
    return error;
}

std::error_code AtomicFile::CreateNew(const std::filesystem::path& target, std::string_view bytes) {
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(target, error))) {
        return std::make_error_code(std::errc::file_exists);
    }
    return Replace(target, bytes);
}

} // namespace maischtakt
