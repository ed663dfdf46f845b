#pragma once

#include <filesystem>

#include "core/RestTable.h"
#include "kbh/KbhBrowser.h"
#include "kbh/KbhImport.h"
#include "platform/ScriptedDialogs.h"

namespace maischtakt::fuzz {

// What the KBH page does with a database: each filter, the first Suds of
// its list with their previews, and the whole import of each. A failure of
// the database is the page's message, never a crash.
inline void BrowseAndImport(const std::filesystem::path& database) {
    constexpr int kFilters[] = {0, 1, 2, 3, 4};
    constexpr int kSudsPerFilter = 3;
    ScriptedDialogs dialogs;
    KbhBrowser browser(dialogs);
    browser.SetDatabasePath(database);
    for (int filter : kFilters) {
        browser.SetFilter(filter);
        for (int sud = 0; sud < kSudsPerFilter; ++sud) {
            browser.SetSudIndex(sud);
            // A failure the page shows as "KBH Datenbank kann nicht gelesen werden".
            KbhImport import(browser, dialogs);
            RestTable table;
            table.ClearRestTable();
            if (browser.ShowKbhSud() && import.ImportMash(table, {})) {
                static_cast<void>(import.ImportBoil(table, {true, true, "30", "120"}, "99"));
            }
            if (browser.SudIndex() != sud) {
                break;
            }
        }
    }
}

} // namespace maischtakt::fuzz
