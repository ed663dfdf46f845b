#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace maischtakt {

class SqliteDb;

// One prepared statement of a connection. Values from data go in as bound
// parameters (?1, ?2 ...), never into the statement's text.
class SqliteStatement {
public:
    // Throws SqliteError when SQLite cannot prepare the text, for example
    // because a table it names is missing.
    SqliteStatement(const SqliteDb& db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    void Bind(int parameter, std::int64_t value);
    // Moves to the next result row; false after the last. Throws SqliteError.
    bool Step();

    int ColumnCount() const;
    // The column of that name, without regard to case.
    std::optional<int> FindColumn(std::string_view name) const;
    // The type the table declares for the column, as written there; empty
    // for an expression or a column declared without type.
    std::string DeclaredType(int column) const;
    sqlite3_stmt* Handle() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
    std::string sql_;
};

} // namespace maischtakt
