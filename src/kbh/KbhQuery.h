#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kbh/SqliteStatement.h"

namespace maischtakt {

class SqliteDb;

// A SELECT on a KBH database, read row by row with KBH's rules: a column is
// an integer, floating or text column by its declared type (INTEGER,
// BOOLEAN; NUMERIC, FLOAT, DOUBLE, REAL; anything else), a column without
// declared type by its value in the first row. Texts are UTF-8 in the file
// and come out as the program's own text, in which every character also has
// its byte in the program's files.
class KbhQuery {
public:
    // The statement may name ?1, which is bound to id.
    KbhQuery(const SqliteDb& db, std::string_view sql);
    KbhQuery(const SqliteDb& db, std::string_view sql, std::int64_t id);

    // The next row; false after the last. Throws SqliteError.
    bool Next();

    // NULL reads as 0; a text, or a column of text type, is a KbhReadError.
    double Number(std::string_view column) const;
    // An integer as its digits, a floating value in general form (63.0 as
    // "63"), NULL as empty; line breaks in a text as blanks.
    std::string Text(std::string_view column) const;
    // Text(column) == text, without making the text of an integer.
    bool TextIs(std::string_view column, const std::string& text) const;

private:
    enum class Kind { Integer, Floating, Text };

    int Column(std::string_view name) const;
    void LearnKinds();
    static Kind KindOfDeclared(const std::string& declared, int storedType);

    SqliteStatement statement_;
    std::vector<Kind> kinds_;
    // Columns looked up before, by the name asked for: the row loops ask
    // for the same few names on every row.
    mutable std::vector<std::pair<std::string, int>> found_;
};

} // namespace maischtakt
