#include "qt/KbhLibrary.h"

#include "qt/LibraryEntry.h"

namespace maischtakt {

KbhLibrary::KbhLibrary(Dialogs& dialogs, std::vector<std::filesystem::path> folders)
    : dialogs_(dialogs), folders_(std::move(folders)) {}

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
    if (!loadTried_) {
        loadTried_ = true;
        const auto make =
            reinterpret_cast<KbhDatabaseEntry>(LibraryEntry::Find(folders_, kLibraryName, kMakeKbhDatabaseSymbol));
        if (make != nullptr) {
            loaded_.reset(make(dialogs_));
        }
    }
    if (loaded_) {
        return *loaded_;
    }
    return missing_;
}

} // namespace maischtakt
