#pragma once

#include <vector>

#include "platform/InstanceLock.h"

namespace maischtakt {

// An instance lock for tests: answers with the scripted outcome and records
// the folders asked for.
class ScriptedInstanceLock : public InstanceLock {
public:
    Result<LockOutcome> TryLock(const std::filesystem::path& installDir) override;

    Result<LockOutcome> outcome = LockOutcome::Taken;
    std::vector<std::filesystem::path> requests;
};

} // namespace maischtakt
