/*
 * Steps through a SELECT and converts its values by column name. The first row fixes the kind of
 * each column, and the lookups refuse to work before that, so Next must have returned true once
 * before a value is read. Values then come from the statement's current row, with the remembered
 * kind deciding whether a number may be read.
 */
#include "kbh/KbhQuery.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cctype>

#include "kbh/KbhNumber.h"
#include "kbh/KbhReadError.h"
#include "text/Cp1252.h"
#include "text/SingleLine.h"

namespace maischtakt {

KbhQuery::KbhQuery(const SqliteDb& db, std::string_view sql) : statement_(db, sql) {}

KbhQuery::KbhQuery(const SqliteDb& db, std::string_view sql, std::int64_t id) : statement_(db, sql) {
    statement_.Bind(1, id);
}

bool KbhQuery::Next() {
    const bool row = statement_.Step();
    // Stored types exist only on a row, so the kinds wait for the first one and are not learned
    // again for later rows.
    if (row && kinds_.empty()) {
        LearnKinds();
    }
    return row;
}

void KbhQuery::LearnKinds() {
    for (int column = 0; column < statement_.ColumnCount(); ++column) {
        kinds_.push_back(
            KindOfDeclared(statement_.DeclaredType(column), sqlite3_column_type(statement_.Handle(), column)));
    }
}

KbhQuery::Kind KbhQuery::KindOfDeclared(const std::string& declared, int storedType) {
    std::string upper = declared;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // The whole declaration has to match: "Integer" becomes Integer, but "INT" or "VARCHAR(20)"
    // falls through to Text, and Number then refuses its non-NULL values.
    if (upper == "INTEGER" || upper == "BOOLEAN") {
        return Kind::Integer;
    }
    if (upper == "NUMERIC" || upper == "FLOAT" || upper == "DOUBLE" || upper == "REAL") {
        return Kind::Floating;
    }
    if (!upper.empty()) {
        return Kind::Text;
    }
    if (storedType == SQLITE_INTEGER) {
        return Kind::Integer;
    }
    // A NULL in the first row counts as Floating, so numbers in later rows of that column can
    // still be read.
    return storedType == SQLITE_TEXT || storedType == SQLITE_BLOB ? Kind::Text : Kind::Floating;
}

int KbhQuery::Column(std::string_view name) const {
    for (const auto& [asked, column] : found_) {
        if (asked == name) {
            return column;
        }
    }
    const auto column = statement_.FindColumn(name);
    // Empty kinds_ means that no row has been read yet, which fails like an unknown column.
    if (!column || kinds_.empty()) {
        throw KbhReadError();
    }
    found_.emplace_back(name, *column);
    return *column;
}

double KbhQuery::Number(std::string_view name) const {
    const int column = Column(name);
    sqlite3_stmt* row = statement_.Handle();
    const int stored = sqlite3_column_type(row, column);
    // Tested before the kind, so NULL is 0 even in a text column.
    if (stored == SQLITE_NULL) {
        return 0.0;
    }
    // The stored type is checked as well, since SQLite can keep a text in a column declared as a
    // number.
    if (kinds_[static_cast<std::size_t>(column)] == Kind::Text || stored == SQLITE_TEXT || stored == SQLITE_BLOB) {
        throw KbhReadError();
    }
    return sqlite3_column_double(row, column);
}

std::string KbhQuery::Text(std::string_view name) const {
    const int column = Column(name);
    sqlite3_stmt* row = statement_.Handle();
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return std::to_string(sqlite3_column_int64(row, column));
    case SQLITE_FLOAT: return GeneralNumber(sqlite3_column_double(row, column));
    default: break;
    }
    // The text is fetched before its size, because sqlite3_column_text may convert the value and
    // so change its byte count.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(row, column));
    return SingleLine(Cp1252::ToUtf8(Cp1252::FromUtf8(std::string_view(bytes, size))));
}

bool KbhQuery::TextIs(std::string_view name, const std::string& text) const {
    const int column = Column(name);
    if (sqlite3_column_type(statement_.Handle(), column) == SQLITE_INTEGER) {
        char digits[24];
        const auto end =
            std::to_chars(digits, digits + sizeof digits, sqlite3_column_int64(statement_.Handle(), column)).ptr;
        // to_chars writes no terminating zero, so the length comes from its end pointer; the
        // longest 64-bit integer takes 20 characters with its sign.
        return std::string_view(digits, static_cast<std::size_t>(end - digits)) == text;
    }
    return Text(name) == text;
}

} // namespace maischtakt
