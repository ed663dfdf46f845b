/*
 * Checks how a settings line is cut into fields, and that LastField always agrees with the last
 * entry of Fields. A table covers the rules one by one; a long line of mixed bytes then checks
 * that the splitter comes to an end.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "settings/FieldSplitter.h"

namespace maischtakt {
namespace {

using Fields = std::vector<std::string>;

TEST(SettingsFieldSplitter, SplitsAtBlanksControlCharactersAndSemicolonsHonouringQuotes) {
    struct Case {
        std::string_view line;
        Fields fields;
    };
    using namespace std::string_view_literals;
    // A semicolon leaves an empty field when another follows or the line ends there, while runs of
    // blanks leave none. Within quotes blanks and semicolons are kept and a doubled quote stands
    // for one; a closing quote ends the field, so "ab"cd gives two.
    const Case cases[] = {
        {"Einschaltpuls Stufe 1;5", {"Einschaltpuls", "Stufe", "1", "5"}},
        {"Kessel-Name;", {"Kessel-Name", ""}},
        {"Kessel-Name; ", {"Kessel-Name"}}, // the ';' is not the last character
        {"Kessel-Name;\t5 ", {"Kessel-Name", "5"}},
        {"", {}},
        {"  \t ", {}},
        {";", {"", ""}},
        {"a;;b", {"a", "", "b"}},
        {"a\x01"
         "b\x1F"
         "c",
         {"a", "b", "c"}},
        {"Pulstemperatur Stufe 1", {"Pulstemperatur", "Stufe", "1"}},
        {"Kessel-Name;\"Sud 12\"", {"Kessel-Name", "Sud 12"}},
        {"\"a;b\"\"c\"", {"a;b\"c"}},
        {"x;\"open quote", {"x", "open quote"}},
        {"x;\"ends with doubled\"\"", {"x", "ends with doubled\""}},
        {"\"ab\"cd;x", {"ab", "cd", "x"}},
        {"\"\";", {"", ""}},
        {"Kessel-Name;Kessel\x80\x80\x80"
         "1",
         {"Kessel-Name", "Kessel\x80\x80\x80"
                         "1"}},
        {"Kessel-Name;Sud\0 12;x"sv, {"Kessel-Name", "Sud"}}, // NUL ends the line
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FieldSplitter::Fields(c.line), c.fields) << c.line;
        const auto last = FieldSplitter::LastField(c.line);
        // A line without fields has no last field at all, which is not the same as the empty last
        // field of ";".
        if (c.fields.empty()) {
            EXPECT_FALSE(last) << c.line;
        } else {
            EXPECT_EQ(last, c.fields.back()) << c.line;
        }
    }
}

TEST(SettingsFieldSplitter, LongLinesOfAnyBytesEnd) {
    std::string line;
    for (int i = 0; i < 200000; ++i) {
        // The remainder runs from 0 to 254, so the byte is 1 to 255. As 7919 and 255 share no
        // factor, all of these values turn up, quotes and semicolons among them. The largest
        // product, about 1.58 billion, still fits an int.
        line.push_back(static_cast<char>(1 + i * 7919 % 255)); // no NUL
    }
    const auto fields = FieldSplitter::Fields(line);
    EXPECT_FALSE(fields.empty());
    EXPECT_EQ(FieldSplitter::LastField(line), fields.back());
}

} // namespace
} // namespace maischtakt
