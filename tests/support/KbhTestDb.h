#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace maischtakt {

// Writes a small KBH database for a test: the statements run in one go on a
// new file. Throws when SQLite refuses one, so a broken fixture shows at once.
inline void MakeKbhDatabase(const std::filesystem::path& file, const std::string& statements) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot create " + file.string());
    }
    char* error = nullptr;
    const int result = sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &error);
    const std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (result != SQLITE_OK) {
        throw std::runtime_error(message);
    }
}

// The tables of a KBH 2 database as the import reads them, from 2005 on:
// Rasten split by Typ, Kochdauer, Status.
inline const char* const kKbh2005Schema =
    "CREATE TABLE Global (db_Version INTEGER);"
    "CREATE TABLE Sud (ID INTEGER PRIMARY KEY, Sudname TEXT, Kochdauer INTEGER, "
    "Nachisomerisierungszeit INTEGER, Status INTEGER);"
    "CREATE TABLE Rasten (ID INTEGER PRIMARY KEY, SudID INTEGER, Typ INTEGER, Name TEXT, Temp REAL, Dauer REAL);"
    "CREATE TABLE Hopfengaben (ID INTEGER PRIMARY KEY, SudID INTEGER, Vorderwuerze INTEGER, Zeit INTEGER, "
    "erg_Menge REAL, Name TEXT);";

} // namespace maischtakt
