/*
 * Owns one prepared SQLite statement from construction to destruction and turns SQLite's result
 * codes into a bool or an SqliteError. Parameters are bound before the first Step, and column
 * values belong to the row reached last.
 */
#include "kbh/SqliteStatement.h"

#include <sqlite3.h>

#include <strings.h>

#include "kbh/SqliteDb.h"
#include "kbh/SqliteError.h"

namespace maischtakt {

SqliteStatement::SqliteStatement(const SqliteDb& db, std::string_view sql) : sql_(sql) {
    if (sqlite3_prepare_v2(db.Handle(), sql_.c_str(), static_cast<int>(sql_.size()), &statement_, nullptr) !=
        SQLITE_OK) {
        // The message is copied first, since later SQLite calls may overwrite it; finalizing a
        // null statement does nothing.
        const std::string message = sqlite3_errmsg(db.Handle());
        sqlite3_finalize(statement_);
        throw SqliteError(message);
    }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

void SqliteStatement::Bind(int parameter, std::int64_t value) { sqlite3_bind_int64(statement_, parameter, value); }

bool SqliteStatement::Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result == SQLITE_DONE) {
        return false;
    }
    // Any other result ends up here, including a database still busy after the timeout.
    throw SqliteError(sqlite3_errmsg(sqlite3_db_handle(statement_)));
}

int SqliteStatement::ColumnCount() const { return sqlite3_column_count(statement_); }

std::optional<int> SqliteStatement::FindColumn(std::string_view name) const {
    const std::string wanted(name);
    for (int column = 0; column < ColumnCount(); ++column) {
        const char* columnName = sqlite3_column_name(statement_, column);
        // Case is ignored, and the leftmost column wins when names repeat.
        if (columnName != nullptr && strcasecmp(columnName, wanted.c_str()) == 0) {
            return column;
        }
    }
    return std::nullopt;
}

std::string SqliteStatement::DeclaredType(int column) const {
    const char* declared = sqlite3_column_decltype(statement_, column);
    // SQLite gives null for an expression or a column declared without a type.
    return declared != nullptr ? declared : "";
}

} // namespace maischtakt
