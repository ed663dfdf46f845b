/*
 * Checks the text of a numeric field and returns what the field should show. Both public functions
 * use one template and differ in how they parse and format: whole numbers, or decimals with four
 * places. Each problem found is reported through the dialogs.
 */
#include "ui/FieldValidation.h"

#include "text/NumberText.h"
#include "platform/Dialogs.h"

namespace maischtakt {

namespace {

constexpr const char* kBadCharacter = "Unerlaubtes Zeichen!";
constexpr const char* kBadValue = "Unerlaubte Wert!";

// Number is deduced from the limits, and parse must return an optional of that same type.
template <typename Parse, typename Format, typename Number>
std::string Validate(const std::string& text, const std::string& fallback, Number minimum, Number maximum,
                     Dialogs& dialogs, Parse parse, Format format) {
    const std::string input = text.empty() ? "0" : text;
    std::string result;
    std::optional<Number> value = parse(input);
    if (value) {
        result = format(*value);
    } else {
        result = fallback;
        dialogs.ShowNotice(kBadCharacter);
        // The fallback goes through the range check too. For "abc" with the fallback "1000" and
        // limits 0 to 9999 there is one notice; a fallback outside the limits would bring a
        // second.
        value = parse(fallback);
    }
    if (!value || *value < minimum || *value > maximum) {
        result = fallback;
        dialogs.ShowNotice(kBadValue);
    }
    return result;
}

} // namespace

std::string ValidateIntegerEdit(const std::string& text, long minimum, long maximum, const std::string& fallback,
                                Dialogs& dialogs) {
    return Validate<>(
        text, fallback, minimum, maximum, dialogs,
        [](const std::string& t) -> std::optional<long> {
            const auto v = ParseInteger(t);
            return v ? std::optional<long>(*v) : std::nullopt;
        },
        [](long v) { return std::to_string(v); });
}

std::string ValidateDecimalEdit(const std::string& text, const std::string& fallback, double minimum, double maximum,
                                Dialogs& dialogs) {
    return Validate<>(
        text, fallback, minimum, maximum, dialogs, [](const std::string& t) { return ParseDecimal(t); },
        [](double v) { return FormatFixed(v, 4); });
}

} // namespace maischtakt
