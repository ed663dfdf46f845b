#pragma once

#include <filesystem>

namespace maischtakt {

enum class LockOutcome {
    Taken,         // this run holds the folder until it ends
    HeldByAnother, // a running program holds it
    NotPossible,   // no lock can be made there (no lock file can be written)
};

// A lock on an installation folder, held for the whole run, so that two
// programs never write the same files. A lock left behind by a program that
// crashed does not count: the next start takes it over.
class InstanceLock {
public:
    virtual ~InstanceLock() = default;
    virtual LockOutcome TryLock(const std::filesystem::path& installDir) = 0;
};

} // namespace maischtakt
