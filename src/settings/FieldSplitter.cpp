/*
 * Cuts a settings line into fields with a cursor that eats the line from the front. Fields and
 * LastField run the same loop: skip blanks, take a field, then step over at most one ';' with the
 * blanks around it. The two must stay alike, or the last field would differ between them.
 */
#include "settings/FieldSplitter.h"

#include <cstddef>

namespace maischtakt {
namespace {

constexpr char kQuote = '"';
constexpr char kDelimiter = ';';

bool IsBlank(char c) {
    // As a signed char, a UTF-8 byte above 127 would be negative and fail the range test by
    // accident of sign; in EndsField it would even end the field.
    const auto code = static_cast<unsigned char>(c);
    return code >= 1 && code <= 32;
}

bool EndsField(char c) { return static_cast<unsigned char>(c) <= 32 || c == kDelimiter; }

// Walks a line field by field; `text` shrinks as fields are taken.
class Cursor {
public:
    // Cutting at the NUL also keeps the loops finite: TakePlain stops at a NUL without consuming
    // it, and SkipSeparator would not step over it either.
    explicit Cursor(std::string_view line) : text_(line.substr(0, line.find('\0'))) {}

    bool AtEnd() const { return text_.empty(); }

    void SkipBlanks() {
        while (!text_.empty() && IsBlank(text_.front())) {
            text_.remove_prefix(1);
        }
    }

    // Needs text left, which callers ensure through AtEnd. At a ';' the plain field is empty, so
    // ";a" gives "" and "a".
    std::string TakeField() { return text_.front() == kQuote ? TakeQuoted() : TakePlain(); }

    // After a field: true when a ';' closed the line, so one empty field follows.
    bool SkipSeparator() {
        SkipBlanks();
        if (text_.empty() || text_.front() != kDelimiter) {
            return false;
        }
        // Measured before trailing blanks are skipped: "a;" gives "a" and "", but "a; " gives just
        // "a".
        const bool last = text_.size() == 1;
        text_.remove_prefix(1);
        SkipBlanks();
        return last;
    }

private:
    std::string TakePlain() {
        std::size_t length = 0;
        while (length < text_.size() && !EndsField(text_[length])) {
            ++length;
        }
        std::string field(text_.substr(0, length));
        text_.remove_prefix(length);
        return field;
    }

    std::string TakeQuoted() {
        text_.remove_prefix(1);
        std::string field;
        while (!text_.empty()) {
            const std::size_t quote = text_.find(kQuote);
            if (quote == std::string_view::npos) {
                break;
            }
            field.append(text_.substr(0, quote));
            text_.remove_prefix(quote + 1);
            // A second quote right behind means a literal one. From "a""b"c this takes a"b and
            // leaves c as the next field, though no separator stands between them.
            if (text_.empty() || text_.front() != kQuote) {
                return field;
            }
            field.push_back(kQuote);
            text_.remove_prefix(1);
        }
        field.append(text_);
        text_ = {};
        return field;
    }

    std::string_view text_;
};

} // namespace

std::vector<std::string> FieldSplitter::Fields(std::string_view line) {
    std::vector<std::string> fields;
    Cursor cursor(line);
    cursor.SkipBlanks();
    while (!cursor.AtEnd()) {
        fields.push_back(cursor.TakeField());
        if (cursor.SkipSeparator()) {
            fields.emplace_back();
        }
    }
    return fields;
}

std::optional<std::string> FieldSplitter::LastField(std::string_view line) {
    std::optional<std::string> last;
    Cursor cursor(line);
    cursor.SkipBlanks();
    while (!cursor.AtEnd()) {
        last = cursor.TakeField();
        if (cursor.SkipSeparator()) {
            last.emplace();
        }
    }
    return last;
}

} // namespace maischtakt
