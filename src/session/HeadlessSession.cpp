/*
 * Runs a brew session with itself as the window and the displays, and takes it through start-up
 * and the saving of its settings.
 */
#include "session/HeadlessSession.h"

#include "platform/Clock.h"
#include "platform/MessageLog.h"
#include "settings/StaleTemporaries.h"
#include "settings/StartUpRecovery.h"

namespace maischtakt {

// session_ receives this object while it is still being built itself. SelectRow and
// CheckAutomaticModes lead back into session_, so they must not be called before its constructor
// has returned.
HeadlessSession::HeadlessSession(const Clock& clock, Scheduler& scheduler, Dialogs& dialogs,
                                 CredentialStore& credentials, UdpPort& udp, SoundPort& sound, HttpPort& http,
                                 MessageLog& messages, std::filesystem::path installDir, const Clock& diskClock)
    : dialogs_(dialogs), diskClock_(diskClock),
      session_({clock, scheduler, dialogs, credentials, udp, sound, http, messages, *this, *this, *this, *this, *this},
               std::move(installDir)),
      settingsFile_(session_.Settings(), session_.InstallDir(), session_.SettingsOnBrew()) {
    // The report holds messages by reference, so the log must outlive the settings file.
    settingsFile_.SetSaveFailureReport([&messages](const std::string& line) { messages.Append(line); });
}

bool HeadlessSession::StartUp() {
    StaleTemporaries::RemoveFrom(session_.InstallDir());
    StartUpRecovery recovery(settingsFile_, session_.InstallDir(), dialogs_);
    // Ends before a recipe is loaded, the link is configured or a resume is offered.
    if (recovery.Run() == StartUpOutcome::EndProgram) {
        return false;
    }
    session_.Estimate().LoadKettleProfile();
    session_.Recipes().LoadStandardRecipe();
    session_.Link().ConfigureUdp();
    SelectRow(1);
    // Comes last because a resumed brew restores its own table, which loading the standard recipe
    // afterwards would overwrite.
    session_.Resume().OfferResume();
    return true;
}

void HeadlessSession::SaveSettings() {
    // Timed on the disk clock, so the pace of the brew's clock doesn't decide when a save is due.
    if (settingsFile_.SaveIsDue(diskClock_.ElapsedMs())) {
        // A failed save is in the message log already, and the next one tries again.
        static_cast<void>(settingsFile_.SaveSettings(session_.InstallDir().SettingsFile()));
    }
}

} // namespace maischtakt
