/*
 * Asks the user and, on Yes alone, loads the standard settings file through SettingsFile, the
 * class that also reads the settings at start-up.
 */
#include "settings/SettingsReset.h"

#include <string>

#include "platform/Dialogs.h"
#include "settings/InstallDir.h"
#include "settings/SettingsFile.h"

namespace maischtakt {

SettingsReset::SettingsReset(SettingsFile& settingsFile, const InstallDir& installDir, Dialogs& dialogs)
    : settingsFile_(settingsFile), installDir_(installDir), dialogs_(dialogs) {}

bool SettingsReset::ResetToStandard() {
    const DialogAnswer answer =
        dialogs_.ShowQuestion(std::string(Question), DialogKind::Warning, DialogButtons::YesNo, DialogAnswer::No);
    // Any answer but Yes leaves the settings untouched, and false tells the caller that nothing
    // needs refreshing.
    if (answer != DialogAnswer::Yes) {
        return false;
    }
    // Damaged standard settings reset what they hold; the rest keeps its value.
    static_cast<void>(settingsFile_.LoadSettings(installDir_.StandardSettingsFile()));
    return true;
}

} // namespace maischtakt
