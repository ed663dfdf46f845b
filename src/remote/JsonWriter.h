#pragma once

#include <string>
#include <string_view>

namespace maischtakt {

// Writes JSON text piece by piece. Strings are escaped so that no text of
// the brew (a rest's name, a message line) can end a string or the script
// the page is in.
class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The name of the next member of the object being written.
    void Key(std::string_view name);
    void String(std::string_view text);
    void Number(long long value);
    // With the given number of decimals, "." always.
    void Decimal(double value, int decimals);
    void Bool(bool value);
    void Null();

    const std::string& Text() const { return text_; }

private:
    void BeforeValue();

    std::string text_;
    // Whether the value about to be written follows another in its object or array.
    bool needComma_ = false;
};

} // namespace maischtakt
