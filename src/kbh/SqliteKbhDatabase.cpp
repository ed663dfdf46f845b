/*
 * Passes each request on to the browser or to a KbhImport made for that one call, so no import
 * state lasts from one call to the next; the dialogs are lent to each import.
 */
#include "kbh/SqliteKbhDatabase.h"

#include "kbh/KbhBrowser.h"
#include "kbh/KbhImport.h"

namespace maischtakt {

Result<bool> SqliteKbhDatabase::ShowKbhSud(KbhBrowser& browser) { return browser.ShowKbhSud(); }

Result<void> SqliteKbhDatabase::ImportMash(KbhBrowser& browser, RestTable& table, const ImportOptions& options) {
    return KbhImport(browser, dialogs_).ImportMash(table, options);
}

Result<void> SqliteKbhDatabase::ImportBoil(KbhBrowser& browser, RestTable& table, const ImportOptions& options,
                                           const std::string& boilTemperature) {
    return KbhImport(browser, dialogs_).ImportBoil(table, options, boilTemperature);
}

} // namespace maischtakt
