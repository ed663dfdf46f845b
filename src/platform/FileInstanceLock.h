#pragma once

#include <filesystem>

#include "platform/InstanceLock.h"

namespace maischtakt {

// The installation folder's lock: the lock file "Maischtakt.lock" in it,
// locked with flock for as long as this object lives. The system lets go of
// the lock when the process ends, crashed or not, so a file left behind
// holds nothing and the next start takes it over; after a power cut no lock
// is held at all. The file names the holding process for a reader, which is
// why nothing waits for it to reach the disk.
class FileInstanceLock : public InstanceLock {
public:
    FileInstanceLock() = default;
    ~FileInstanceLock() override;
    FileInstanceLock(const FileInstanceLock&) = delete;
    FileInstanceLock& operator=(const FileInstanceLock&) = delete;

    Result<LockOutcome> TryLock(const std::filesystem::path& installDir) override;

private:
    void Release();

    int descriptor_ = -1;
    std::filesystem::path file_;
};

} // namespace maischtakt
