#pragma once

#include <filesystem>
#include <string_view>

struct sqlite3;

namespace maischtakt {

// One connection to an SQLite file, opened read-only: a missing file is an
// error, never a new empty database, and nothing this program runs can
// change the file. A database that another program holds locked while it
// writes is waited for up to kBusyTimeoutMs, then read.
class SqliteDb {
public:
    static constexpr int kBusyTimeoutMs = 2000;

    // Throws SqliteError when the file is missing or no database.
    explicit SqliteDb(const std::filesystem::path& file);
    ~SqliteDb();
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    // Looks the table up in the schema; names are compared without case.
    bool HasTable(std::string_view name) const;
    bool HasColumn(std::string_view table, std::string_view column) const;
    sqlite3* Handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

} // namespace maischtakt
