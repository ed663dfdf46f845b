#include "ui/InstanceGuard.h"

#include "platform/Dialogs.h"
#include "platform/InstanceLock.h"

namespace maischtakt {

bool InstanceGuard::Claim(const std::filesystem::path& installDir) {
    // A folder that takes no lock file is used without one: the brewer can
    // do nothing about it at the start.
    if (lock_.TryLock(installDir) != LockOutcome::HeldByAnother) {
        return true;
    }
    dialogs_.ShowNotice("Maischtakt läuft bereits mit diesem Installationsordner (" + installDir.string() +
                        "). Bitte das laufende Programm verwenden.");
    return false;
}

} // namespace maischtakt
