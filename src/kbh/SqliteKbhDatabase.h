#pragma once

#include "kbh/KbhDatabase.h"

namespace maischtakt {

class Dialogs;

// The reading of KBH databases itself, over SQLite: what the library
// maischtakt-kbh.so makes, and what the tools and tests use directly.
class SqliteKbhDatabase : public KbhDatabase {
public:
    explicit SqliteKbhDatabase(Dialogs& dialogs) : dialogs_(dialogs) {}

    Result<void> Load() override { return {}; }
    Result<bool> ShowKbhSud(KbhBrowser& browser) override;
    Result<void> ImportMash(KbhBrowser& browser, RestTable& table, const ImportOptions& options) override;
    Result<void> ImportBoil(KbhBrowser& browser, RestTable& table, const ImportOptions& options,
                            const std::string& boilTemperature) override;

private:
    Dialogs& dialogs_;
};

} // namespace maischtakt
