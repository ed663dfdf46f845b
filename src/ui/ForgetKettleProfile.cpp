/*
 * Keeps the button in step with whether a kettle profile exists, and deletes the profile once the
 * brewer agrees.
 */
#include "ui/ForgetKettleProfile.h"

#include <string>

#include "platform/Dialogs.h"
#include "regulation/EndOfBrewEstimate.h"
#include "window/WindowState.h"

namespace maischtakt {

void ForgetKettleProfile::Show() {
    ControlState& button = window_[ControlId::ForgetKettleButton];
    const bool profile = estimate_.HasKettleProfile();
    button.text = kCaption;
    button.enabled = profile;
    button.hint = profile ? kHint : kNothingToForget;
}

void ForgetKettleProfile::Forget() {
    const DialogAnswer answer =
        dialogs_.ShowQuestion(kQuestion, DialogKind::Warning, DialogButtons::YesNo, DialogAnswer::No);
    // Any answer but Yes leaves the profile and the button as they are.
    if (answer != DialogAnswer::Yes) {
        return;
    }
    const Result<void> forgotten = estimate_.ForgetKettleProfile();
    if (!forgotten) {
        dialogs_.ShowNotice("Die Kesseldaten konnten nicht gelöscht werden: " + forgotten.Error());
    }
    // Runs after a failure too, since the button has to follow what the estimate still holds.
    Show();
}

} // namespace maischtakt
