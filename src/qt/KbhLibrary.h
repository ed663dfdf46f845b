#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "kbh/KbhDatabase.h"
#include "kbh/MissingKbhDatabase.h"
#include "qt/OnceFoundEntry.h"

namespace maischtakt {

class Dialogs;

// The reading of KBH databases from its library, loaded at the first call:
// a start that never reads a database loads no SQLite.
class KbhLibrary : public KbhDatabase {
public:
    // The folders to look for the library in, in order; dialogs shows the
    // messages of the reading.
    KbhLibrary(Dialogs& dialogs, std::vector<std::filesystem::path> folders);
    KbhLibrary(const KbhLibrary&) = delete;
    KbhLibrary& operator=(const KbhLibrary&) = delete;
    ~KbhLibrary() override;

    Result<void> Load() override;
    Result<bool> ShowKbhSud(KbhBrowser& browser) override;
    Result<void> ImportMash(KbhBrowser& browser, RestTable& table, const ImportOptions& options) override;
    Result<void> ImportBoil(KbhBrowser& browser, RestTable& table, const ImportOptions& options,
                            const std::string& boilTemperature) override;

    // The file name of the library.
    static constexpr const char* kLibraryName = "maischtakt-kbh.so";

private:
    // The reading, loaded at the first call; the missing one without library.
    KbhDatabase& Database();

    Dialogs& dialogs_;
    OnceFoundEntry<KbhDatabaseEntry> make_;
    MissingKbhDatabase missing_;
    std::unique_ptr<KbhDatabase> loaded_;
};

} // namespace maischtakt
