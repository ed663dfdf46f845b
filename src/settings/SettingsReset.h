#pragma once

#include <string_view>

namespace maischtakt {

class Dialogs;
class InstallDir;
class SettingsFile;

// The button "Einstellungen zurücksetzen" (ResetSettingsButton): back to the standard settings.
class SettingsReset {
public:
    static constexpr std::string_view Question = "Einstellungen auf Standardeinstellungen zurücksetzen?";

    // All three must outlive this object.
    SettingsReset(SettingsFile& settingsFile, const InstallDir& installDir, Dialogs& dialogs);

    // Asks first; on Yes reads Setup/Standard_Setup.txt into the settings and
    // returns true, so the caller refreshes the log view and the help page.
    // Whether that reading was complete is not looked at.
    bool ResetToStandard();

private:
    SettingsFile& settingsFile_;
    const InstallDir& installDir_;
    Dialogs& dialogs_;
};

} // namespace maischtakt
