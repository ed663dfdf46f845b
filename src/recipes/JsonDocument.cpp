#include "recipes/JsonDocument.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "recipes/RecipeReadError.h"

namespace maischtakt {
namespace {

using Json = nlohmann::json;
using DomBuilder = nlohmann::detail::json_sax_dom_parser<Json>;

// Builds the value as the library's own parser does, but refuses a value
// beyond the count limit and a container beyond the depth limit, and keeps
// what went wrong.
class LimitedBuilder {
public:
    LimitedBuilder(Json& root, std::size_t inputBytes) : builder_(root, false), inputBytes_(inputBytes) {}

    bool null() { return Count() && builder_.null(); }
    bool boolean(bool value) { return Count() && builder_.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return Count() && builder_.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Count() && builder_.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const std::string& text) {
        return Count() && builder_.number_float(value, text);
    }
    bool string(std::string& value) { return Count() && builder_.string(value); }
    bool binary(Json::binary_t& value) { return Count() && builder_.binary(value); }
    bool key(std::string& value) { return builder_.key(value); }
    bool start_object(std::size_t elements) { return Open() && builder_.start_object(elements); }
    bool end_object() {
        --depth_;
        return builder_.end_object();
    }
    bool start_array(std::size_t elements) { return Open() && builder_.start_array(elements); }
    bool end_array() {
        --depth_;
        return builder_.end_array();
    }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) {
        fault_ = Describe(position, error);
        return builder_.parse_error(position, token, error);
    }

    const std::string& Fault() const { return fault_; }

private:
    bool Count() {
        if (++values_ > JsonDocument::MaxValues) {
            fault_ = "die Datei hat mehr als " + std::to_string(JsonDocument::MaxValues) + " JSON-Werte";
            return false;
        }
        return true;
    }

    bool Open() {
        if (!Count()) {
            return false;
        }
        if (++depth_ > JsonDocument::MaxDepth) {
            fault_ = "die Datei ist tiefer als " + std::to_string(JsonDocument::MaxDepth) + " Ebenen verschachtelt";
            return false;
        }
        return true;
    }

    // The library's errors by their ids: 101 a syntax error (its text says
    // whether a string held bytes that are not UTF-8), 406 a number beyond
    // a double. Positions count bytes from 1.
    std::string Describe(std::size_t position, const nlohmann::detail::exception& error) const {
        const std::string at = " (Byte " + std::to_string(position) + ")";
        if (error.id == 406) {
            return "eine Zahl ist zu groß" + at;
        }
        if (std::string_view(error.what()).find("UTF-8") != std::string_view::npos) {
            return "die Datei ist nicht in UTF-8 geschrieben" + at;
        }
        // The parser counts the end of the input as one more byte read.
        if (position > inputBytes_) {
            return "die Datei endet mitten im JSON" + at;
        }
        return "die Datei ist kein gültiges JSON" + at;
    }

    DomBuilder builder_;
    std::size_t inputBytes_;
    std::size_t depth_ = 0;
    std::size_t values_ = 0;
    std::string fault_;
};

bool StartsWith(std::string_view bytes, std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; }

} // namespace

bool JsonDocument::IsJsonFile(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".json";
}

Result<nlohmann::json> JsonDocument::Parse(std::string_view bytes) {
    // A file saved as UTF-16 starts with its byte order mark; the library
    // would only see a stray byte.
    if (StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF")) {
        return RecipeReadError::Because("die Datei ist in UTF-16 geschrieben, nicht in UTF-8");
    }
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return RecipeReadError::Because("die Datei ist leer");
    }
    Json root;
    LimitedBuilder builder(root, bytes.size());
    if (!Json::sax_parse(bytes.begin(), bytes.end(), &builder)) {
        return RecipeReadError::Because(builder.Fault());
    }
    return root;
}

} // namespace maischtakt
