/*
 * Records the folder asked for and returns outcome, which stays set for later calls.
 */
#include "platform/ScriptedInstanceLock.h"

namespace maischtakt {

Result<LockOutcome> ScriptedInstanceLock::TryLock(const std::filesystem::path& installDir) {
    requests.push_back(installDir);
    return outcome;
}

} // namespace maischtakt
