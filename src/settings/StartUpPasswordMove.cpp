#include "settings/StartUpPasswordMove.h"

#include "settings/DeferredCredentialStore.h"
#include "settings/InstallDir.h"
#include "settings/SafeCopyRecovery.h"

namespace maischtakt {

StartUpPasswordMove::StartUpPasswordMove(const InstallDir& installDir) : installDir_(installDir) {}

void StartUpPasswordMove::HoldIn(DeferredCredentialStore& heldPasswords) { heldPasswords_ = &heldPasswords; }

void StartUpPasswordMove::Finish() {
    if (heldPasswords_ == nullptr) {
        return;
    }
    const bool moving = heldPasswords_->HoldsSecrets();
    const Result<void> stored = heldPasswords_->WriteHeld();
    heldPasswords_ = nullptr;
    // A store that could not keep one leaves Setup.txt as it is, with the
    // passwords, until the next save of the settings.
    if (moving && stored) {
        SafeCopyRecovery::ReplaceByExistingCopy(installDir_.SafeCopyFile(), installDir_.SettingsFile());
    }
}

} // namespace maischtakt
