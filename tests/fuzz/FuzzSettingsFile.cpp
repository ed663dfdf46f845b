// Any bytes as Setup/Setup.txt. What loads without damage saves to a file
// that loads back to the same values.
#include "FuzzInput.h"
#include "maischtakt-sim/TempInstallDir.h"
#include "settings/InMemoryCredentialStore.h"
#include "settings/InstallDir.h"
#include "settings/RecordingFollowUp.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsModel.h"

namespace maischtakt {
namespace {

// Builds a new model for each call, so the second load cannot lean on values left by the first.
// The bytes are returned even when loading failed, so a caller must look at loaded before using
// them.
std::string LoadAndSave(const InstallDir& where, const std::filesystem::path& file, bool& loaded) {
    InMemoryCredentialStore credentials;
    SettingsModel model(credentials);
    InstallDir installDir = where;
    RecordingFollowUp followUp;
    SettingsFile settings(model, installDir, followUp);
    loaded = settings.LoadSettings(file).Ok();
    return SettingsFile::FileBytes(model);
}

} // namespace
} // namespace maischtakt

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace maischtakt;
    static const TempInstallDir dir;
    const InstallDir installDir(dir.Path());
    fuzz::WriteInput(installDir.SettingsFile(), fuzz::Bytes(data, size));
    bool loaded = false;
    const std::string saved = LoadAndSave(installDir, installDir.SettingsFile(), loaded);
    if (!loaded) {
        return 0;
    }
    const std::filesystem::path again = dir.Path() / "Setup" / "again.txt";
    fuzz::WriteInput(again, saved);
    bool loadedAgain = false;
    // The first save is the reference, not the input, which may be spelled differently. The call
    // has to stand left of the ||, because it sets loadedAgain; with the sides swapped, the flag
    // would still be false and each input would trap.
    if (LoadAndSave(installDir, again, loadedAgain) != saved || !loadedAgain) {
        fuzz::RoundTripBroken();
    }
    return 0;
}
