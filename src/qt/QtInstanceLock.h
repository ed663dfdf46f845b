#pragma once

#include <memory>

#include "platform/InstanceLock.h"

class QLockFile;

namespace maischtakt {

// The installation folder's lock as a lock file "Maischtakt.lock" in it.
// The file names the process that holds it; one whose process has gone
// is stale and taken over. The lock goes with this object.
class QtInstanceLock : public InstanceLock {
public:
    QtInstanceLock();
    ~QtInstanceLock() override;
    QtInstanceLock(const QtInstanceLock&) = delete;
    QtInstanceLock& operator=(const QtInstanceLock&) = delete;

    Result<LockOutcome> TryLock(const std::filesystem::path& installDir) override;

private:
    std::unique_ptr<QLockFile> lock_;
};

} // namespace maischtakt
