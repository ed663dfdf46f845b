#pragma once

#include <stdexcept>
#include <string>

namespace maischtakt {

// A database that cannot be opened or a statement that SQLite refuses, with
// SQLite's own words for what went wrong.
class SqliteError : public std::runtime_error {
public:
    explicit SqliteError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace maischtakt
