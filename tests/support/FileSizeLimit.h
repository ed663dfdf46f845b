#pragma once

#include <csignal>
#include <cstdio>

#include <sys/resource.h>

namespace maischtakt {

// While it lives, files of this process grow to a number of bytes only, as
// on a full disk: a write beyond that fails with EFBIG (instead of the
// signal SIGXFSZ). Keep its scope to the write under test: a failure message
// printed meanwhile into an output file would be cut off too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::fflush(nullptr);
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};

} // namespace maischtakt
