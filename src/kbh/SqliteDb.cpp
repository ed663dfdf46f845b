#include "kbh/SqliteDb.h"

#include <sqlite3.h>

#include "kbh/SqliteError.h"
#include "kbh/SqliteStatement.h"

namespace maischtakt {

SqliteDb::SqliteDb(const std::filesystem::path& file) {
    const int result = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
    if (result != SQLITE_OK) {
        const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(result);
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqliteError(message + ": " + file.string());
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // SQLite opens lazily: the first read of the schema tells a file that is
    // no database. The destructor does not run for a constructor that
    // throws, so the connection is closed here.
    try {
        SqliteStatement probe(*this, "SELECT count(*) FROM sqlite_master");
        probe.Step();
    } catch (...) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

SqliteDb::~SqliteDb() { sqlite3_close(db_); }

bool SqliteDb::HasTable(std::string_view name) const {
    SqliteStatement lookup(*this,
                           "SELECT 1 FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(?1)");
    sqlite3_bind_text(lookup.Handle(), 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    return lookup.Step();
}

bool SqliteDb::HasColumn(std::string_view table, std::string_view column) const {
    SqliteStatement lookup(*this, "SELECT 1 FROM pragma_table_info(?1) WHERE lower(name) = lower(?2)");
    sqlite3_bind_text(lookup.Handle(), 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(lookup.Handle(), 2, column.data(), static_cast<int>(column.size()), SQLITE_TRANSIENT);
    return lookup.Step();
}

} // namespace maischtakt
