#include "platform/FileInstanceLock.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace maischtakt {
namespace {

// A holder that lets go removes the file; one that opened it just before
// then locks a file no longer in the folder and opens the new one.
constexpr int kAttempts = 3;

// Whether the open file is still the one the folder names.
bool StillInFolder(int descriptor, const std::filesystem::path& file) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(descriptor, &opened) == 0 && ::stat(file.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

void WriteHolder(int descriptor) {
    const std::string holder = std::to_string(::getpid()) + "\n";
    if (::ftruncate(descriptor, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(descriptor, holder.data(), holder.size(), 0);
    }
}

} // namespace

FileInstanceLock::~FileInstanceLock() { Release(); }

void FileInstanceLock::Release() {
    if (descriptor_ < 0) {
        return;
    }
    // Removed while still locked, so no other start takes this file over.
    ::unlink(file_.c_str());
    ::close(descriptor_);
    descriptor_ = -1;
}

Result<LockOutcome> FileInstanceLock::TryLock(const std::filesystem::path& installDir) {
    const std::filesystem::path file = installDir / "Maischtakt.lock";
    const Failed cannotLock{"Sperrdatei kann nicht angelegt werden: " + file.string()};
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (descriptor < 0) {
            return cannotLock;
        }
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            const bool held = errno == EWOULDBLOCK;
            ::close(descriptor);
            if (held) {
                return LockOutcome::HeldByAnother;
            }
            return cannotLock;
        }
        if (StillInFolder(descriptor, file)) {
            Release();
            descriptor_ = descriptor;
            file_ = file;
            WriteHolder(descriptor);
            return LockOutcome::Taken;
        }
        ::close(descriptor);
    }
    return cannotLock;
}

} // namespace maischtakt
