#include "kbh/SqliteDb.h"

#include <sqlite3.h>

#include <cctype>
#include <string>

#include "kbh/SqliteError.h"
#include "kbh/SqliteStatement.h"

namespace maischtakt {

namespace {

// The file as an SQLite URI: every byte but letters, digits and "/-._~" is
// written %XX, so a "?" or "#" in a folder's name stays part of the path
// and no name can add a parameter of its own.
std::string FileUri(const std::filesystem::path& file, std::string_view parameters) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(file).string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || std::string_view("/-._~").find(c) != std::string_view::npos) {
            uri += c;
        } else {
            uri += {'%', kHex[byte >> 4], kHex[byte & 0x0F]};
        }
    }
    return uri.append(parameters);
}

} // namespace

SqliteDb::SqliteDb(const std::filesystem::path& file) {
    if (SqliteCommittedCopy::IsNeededFor(file)) {
        copy_ = std::make_unique<SqliteCommittedCopy>(file);
        // The copy is opened writable, which SQLite needs to roll back a
        // copied journal; only SELECTs run on it, and it goes with the copy.
        Open(FileUri(copy_->Database(), ""), SQLITE_OPEN_READWRITE, file);
    } else {
        Open(FileUri(file, "?mode=ro&immutable=1"), SQLITE_OPEN_READONLY, file);
    }
}

void SqliteDb::Open(const std::string& uri, int mode, const std::filesystem::path& file) {
    const int result = sqlite3_open_v2(uri.c_str(), &db_, mode | SQLITE_OPEN_URI, nullptr);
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
    SqliteStatement lookup(*this, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(?1)");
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
