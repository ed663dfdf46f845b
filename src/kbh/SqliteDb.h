#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "kbh/SqliteCommittedCopy.h"

struct sqlite3;

namespace maischtakt {

// One connection to an SQLite file, opened read-only: a missing file is an
// error, never a new empty database, and nothing this program runs can
// change the file or its folder. A file without writes pending beside it is
// opened as immutable, so SQLite takes no locks and makes no "-shm" or
// "-wal" file, not even for a database in WAL mode; one with a "-wal" or
// "-journal" beside it is read through a private copy in its committed state.
// A database that another program holds locked while it writes is waited
// for up to kBusyTimeoutMs, then read.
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
    // Opens the URI in SQLite's mode; errors name the brewer's file.
    void Open(const std::string& uri, int mode, const std::filesystem::path& file);

    // Outlives the connection to it, which the destructor closes first.
    std::unique_ptr<SqliteCommittedCopy> copy_;
    sqlite3* db_ = nullptr;
};

} // namespace maischtakt
