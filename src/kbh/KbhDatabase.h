#pragma once

#include <string>

#include "platform/Result.h"

namespace maischtakt {

class Dialogs;
class KbhBrowser;
class RestTable;
struct ImportOptions;

// What reads KBH databases for the page "KBH Rezept Import": the Sud the
// page's browser stands on, with its preview, and the imports of that Sud.
// The page keeps its choices in its own browser and hands it in; the reading
// (SQLite) lives in a library of its own, maischtakt-kbh.so, that the program
// loads when the page first needs a database, so a start loads no SQLite.
class KbhDatabase {
public:
    virtual ~KbhDatabase() = default;

    // Whether the reading is there: where it comes from a library, the first
    // call loads it, and this fails, in German, when the library is missing.
    virtual Result<void> Load() = 0;
    // KbhBrowser::ShowKbhSud on the page's browser.
    virtual Result<bool> ShowKbhSud(KbhBrowser& browser) = 0;
    // KbhImport's imports of the browser's Sud.
    virtual Result<void> ImportMash(KbhBrowser& browser, RestTable& table, const ImportOptions& options) = 0;
    virtual Result<void> ImportBoil(KbhBrowser& browser, RestTable& table, const ImportOptions& options,
                                    const std::string& boilTemperature) = 0;
};

// The library's one entry point: the reading, owned by the caller, showing
// its messages through dialogs.
using KbhDatabaseEntry = KbhDatabase* (*)(Dialogs& dialogs);
inline constexpr const char* kMakeKbhDatabaseSymbol = "maischtakt_make_kbh_database";

} // namespace maischtakt
