#include "qt/KbhLibrary.h"

namespace maischtakt {

KbhLibrary::KbhLibrary(Dialogs& dialogs, std::vector<std::filesystem::path> folders)
    : dialogs_(dialogs), make_(std::move(folders), kLibraryName, kMakeKbhDatabaseSymbol) {}

KbhLibrary::~KbhLibrary() = default;

Result<void> KbhLibrary::Load() { return Database().Load(); }

Result<bool> KbhLibrary::ShowKbhSud(KbhBrowser& browser) { return Database().ShowKbhSud(browser); }

Result<void> KbhLibrary::ImportMash(KbhBrowser& browser, RestTable& table, const ImportOptions& options) {
    return Database().ImportMash(browser, table, options);
}

Result<void> KbhLibrary::ImportBoil(KbhBrowser& browser, RestTable& table, const ImportOptions& options,
                                    const std::string& boilTemperature) {
    return Database().ImportBoil(browser, table, options, boilTemperature);
}

KbhDatabase& KbhLibrary::Database() {
    if (!loaded_) {
        if (const KbhDatabaseEntry make = make_.Get()) {
            loaded_.reset(make(dialogs_));
        }
    }
    if (loaded_) {
        return *loaded_;
    }
    return missing_;
}

} // namespace maischtakt
