#pragma once

#include <optional>
#include <string>

namespace maischtakt {

class SqliteDb;

// db_Version of the KBH database read last. A database without a Global
// table keeps the version of the one before it.
class KbhVersion {
public:
    // Reads the first row of Global when the database has that table.
    void Read(const SqliteDb& db);
    // Throws std::runtime_error while no version is known or it is no number.
    int Number() const;

private:
    std::optional<std::string> text_;
};

} // namespace maischtakt
