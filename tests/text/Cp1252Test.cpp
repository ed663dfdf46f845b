/*
 * Checks the conversion between UTF-8 and Windows-1252 both ways: all 256 byte values, German
 * text, and input that has no byte.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/Cp1252.h"

namespace maischtakt {
namespace {

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    EXPECT_EQ(Cp1252::FromUtf8(Cp1252::ToUtf8(all)), all);
}

TEST(Cp1252, GermanTextIsOneBytePerCharacter) {
    EXPECT_EQ(Cp1252::FromUtf8("Kühlrast"), "K\xFChlrast");
    // The literal is split because "\xB0C" would be read as one hex escape.
    EXPECT_EQ(Cp1252::FromUtf8("€ °C ß"), "\x80 \xB0"
                                          "C \xDF");
    EXPECT_EQ(Cp1252::ToUtf8("Vorderw\xFCrzhopfung"), "Vorderwürzhopfung");
}

TEST(Cp1252, CharactersWithoutAByteBecomeQuestionMarks) {
    EXPECT_EQ(Cp1252::FromUtf8("a\u4E2Db"), "a?b");
    EXPECT_EQ(Cp1252::FromUtf8("\xF0\x9F\x8D\xBA"), "?"); // a beer mug
    EXPECT_EQ(Cp1252::FromUtf8("x\xC3"), "x?");           // cut-off sequence
    EXPECT_EQ(Cp1252::FromUtf8("\xC0\xAF"), "??");        // overlong "/"
    // A valid character without a byte gives one question mark, an invalid sequence here one per
    // byte: three for ED A0 80.
    EXPECT_EQ(Cp1252::FromUtf8("\xED\xA0\x80"), "???");   // a surrogate
}

} // namespace
} // namespace maischtakt
