// A real KBH database with one value changed: the input picks a table, a
// row and a column of the database and the value (NULL, a whole number, a
// decimal, a text or a blob) written there. Table and column names come
// from the database itself, never from the input.
#include <sqlite3.h>

#include <string>
#include <vector>

#include "FuzzInput.h"
#include "KbhDatabaseRun.h"
#include "maischtakt-sim/TempInstallDir.h"

namespace maischtakt {
namespace {

// Takes the input apart from the front. Once it is used up, Byte gives 0, so even an empty input
// still makes a full set of choices. Rest copies what is left without consuming it.
struct Cursor {
    const std::uint8_t* data;
    std::size_t size;
    std::uint8_t Byte() {
        if (size == 0) {
            return 0;
        }
        --size;
        return *data++;
    }
    std::string Rest() { return {reinterpret_cast<const char*>(data), size}; }
};

// Collects the first column of each result row as text, with NULL as an empty string. SQL that
// does not prepare gives an empty list, which callers take as nothing to change. The text is
// copied at once because SQLite's pointer lasts only until the next step.
std::vector<std::string> Column0(sqlite3* db, const std::string& sql) {
    std::vector<std::string> result;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            result.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
        }
    }
    sqlite3_finalize(statement);
    return result;
}

// Makes a name usable as an SQL identifier by doubling the quotes inside it: a"b becomes "a""b".
// Names cannot be bound as parameters, so they have to go into the statement text.
std::string Quoted(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

void BindValue(sqlite3_stmt* statement, Cursor& input) {
    // The kind byte is reduced to 0 to 4, so 7 gives 2, a decimal. The remaining bytes are the
    // value.
    const std::uint8_t kind = input.Byte() % 5;
    const std::string bytes = input.Rest();
    switch (kind) {
    case 0: sqlite3_bind_null(statement, 1); break;
    case 1:
        // Reads leading digits only: 12x binds 12, and text without a number binds 0.
        sqlite3_bind_int64(statement, 1, static_cast<sqlite3_int64>(std::strtoll(bytes.c_str(), nullptr, 10)));
        break;
    case 2: sqlite3_bind_double(statement, 1, std::strtod(bytes.c_str(), nullptr)); break;
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because the local string is
    // gone before the caller steps the statement.
    case 3: sqlite3_bind_text(statement, 1, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT); break;
    default: sqlite3_bind_blob(statement, 1, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT); break;
    }
}

void ChangeOneValue(const std::filesystem::path& database, Cursor input) {
    sqlite3* db = nullptr;
    if (sqlite3_open(database.c_str(), &db) != SQLITE_OK) {
        // A failed open can still leave a handle that has to be closed; closing a null one does
        // nothing.
        sqlite3_close(db);
        return;
    }
    const std::vector<std::string> tables =
        Column0(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    if (!tables.empty()) {
        const std::string& table = tables[input.Byte() % tables.size()];
        const std::vector<std::string> columns =
            Column0(db, "SELECT name FROM pragma_table_info(" + Quoted(table) + ")");
        if (!columns.empty()) {
            const std::string& column = columns[input.Byte() % columns.size()];
            // An offset from 0 to 255. Past the table's last row the subquery finds no rowid and
            // the update changes nothing.
            const int row = input.Byte();
            const std::string sql = "UPDATE " + Quoted(table) + " SET " + Quoted(column) +
                                    " = ?1 WHERE rowid = (SELECT rowid FROM " + Quoted(table) + " LIMIT 1 OFFSET " +
                                    std::to_string(row) + ")";
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
                BindValue(statement, input);
                // The result is not looked at: if a constraint refuses the value, the database
                // stays as copied and is still browsed.
                sqlite3_step(statement);
            }
            sqlite3_finalize(statement);
        }
    }
    sqlite3_close(db);
}

} // namespace
} // namespace maischtakt

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace maischtakt;
    static const TempInstallDir dir;
    // Alternating between the newest database and one with the older rest table.
    const char* const real[] = {MAISCHTAKT_SHARED_DIR "/kbh/kbh2_db2009_kb_daten.sqlite",
                                MAISCHTAKT_SHARED_DIR "/kbh/kbh2_db2004_kb_daten.sqlite",
                                MAISCHTAKT_SHARED_DIR "/kbh/kbh1_db23_vorlage.sqlite"};
    // The bytes are used in a fixed order: database, table, column, row, kind of value, then the
    // value itself. Changing that order gives stored inputs another meaning.
    Cursor input{data, size};
    const std::filesystem::path database = dir.Path() / "kb_daten.sqlite";
    // A new copy for each input keeps earlier changes from piling up and leaves the shared
    // databases untouched.
    std::filesystem::copy_file(real[input.Byte() % 3], database, std::filesystem::copy_options::overwrite_existing);
    ChangeOneValue(database, input);
    fuzz::BrowseAndImport(database);
    return 0;
}
