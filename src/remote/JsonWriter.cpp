/*
 * Appends JSON to one string, with a single flag deciding where commas go. Every value and every
 * opening bracket passes through BeforeValue, which writes the comma that is due. The caller keeps
 * begin and end calls balanced and follows each Key with one value.
 */
#include "remote/JsonWriter.h"

#include "text/NumberText.h"

namespace maischtakt {

void JsonWriter::BeforeValue() {
    if (needComma_) {
        text_ += ',';
    }
    needComma_ = true;
}

void JsonWriter::BeginObject() {
    BeforeValue();
    text_ += '{';
    needComma_ = false;
}

void JsonWriter::EndObject() {
    text_ += '}';
    // The closed object is itself a value of its parent, so the next sibling needs a comma. That
    // is why one flag is enough for any nesting depth.
    needComma_ = true;
}

void JsonWriter::BeginArray() {
    BeforeValue();
    text_ += '[';
    needComma_ = false;
}

void JsonWriter::EndArray() {
    text_ += ']';
    needComma_ = true;
}

// String supplies the comma and the escaping; clearing the flag afterwards keeps a comma from
// following the colon.
void JsonWriter::Key(std::string_view name) {
    String(name);
    text_ += ':';
    needComma_ = false;
}

void JsonWriter::String(std::string_view text) {
    BeforeValue();
    static constexpr char kHex[] = "0123456789abcdef";
    text_ += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"': text_ += "\\\""; break;
        case '\\': text_ += "\\\\"; break;
        case '\n': text_ += "\\n"; break;
        case '\r': text_ += "\\r"; break;
        case '\t': text_ += "\\t"; break;
        // "</script>" and "<!--" cannot appear inside the page's script.
        case '<': text_ += "\\u003c"; break;
        case '>': text_ += "\\u003e"; break;
        case '&': text_ += "\\u0026"; break;
        default:
            if (byte < 0x20) {
                text_ += "\\u00";
                text_ += kHex[byte >> 4];
                text_ += kHex[byte & 0xF];
            } else {
                text_ += c;
            }
        }
    }
    text_ += '"';
}

void JsonWriter::Number(long long value) {
    BeforeValue();
    text_ += std::to_string(value);
}

void JsonWriter::Decimal(double value, int decimals) {
    BeforeValue();
    text_ += FormatFixed(value, decimals);
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    text_ += value ? "true" : "false";
}

void JsonWriter::Null() {
    BeforeValue();
    text_ += "null";
}

} // namespace maischtakt
