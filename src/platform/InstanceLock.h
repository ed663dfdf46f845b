#pragma once

#include <filesystem>

#include "platform/Result.h"

namespace maischtakt {

enum class LockOutcome {
    Taken,         // this run holds the folder until it ends
    HeldByAnother, // a running program holds it
};

// A lock on an installation folder, held for the whole run, so that two
// programs never write the same files. A lock left behind by a program that
// crashed does not count: the next start takes it over.
class InstanceLock {
public:
    virtual ~InstanceLock() = default;
    // Fails with the reason in German when no lock can be made there (no
    // lock file can be written).
    virtual Result<LockOutcome> TryLock(const std::filesystem::path& installDir) = 0;
};

} // namespace maischtakt
