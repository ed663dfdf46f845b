/*
 * Checks the 19 bytes of a status datagram in both directions: building them from a status, and
 * parsing them back while refusing what does not fit.
 */
#include <gtest/gtest.h>

#include "devices/StatusDatagram.h"

namespace maischtakt {
namespace {

std::string Hex(const std::string& bytes) {
    std::string text;
    // Room for two digits, the blank and the terminating zero.
    char byte[4];
    for (char c : bytes) {
        // Without the cast to unsigned char, a byte such as 8D could be sign-extended where char
        // is signed and print as FFFFFF8D.
        std::snprintf(byte, sizeof byte, "%02X ", static_cast<unsigned>(static_cast<unsigned char>(c)));
        text += byte;
    }
    // pop_back on an empty string is undefined, and the refusal test passes one in.
    if (!text.empty()) {
        text.pop_back();
    }
    return text;
}

StatusDatagram Example() {
    StatusDatagram status;
    status.outputs = {true, false, false, true};
    status.processState = ProcessState::Paused;
    status.setTemperature = 72;
    status.rawTemperature = 65.3L;
    status.extraFunctions[0] = true;
    status.extraFunctions[9] = true;
    return status;
}

TEST(StatusDatagram, HeaterAndAlarmPausedAt72And65Point3WithExtraFunctions1And10) {
    const std::string bytes = BuildStatusDatagram(Example());
    ASSERT_EQ(bytes.size(), StatusDatagram::kSize);
    // Read in order: the letter C, heater 1 plus alarm 8, R for paused, 72 as 48, and 653 tenths
    // as 02 8D. Function 1 is the highest bit of the seventh byte, function 10 the lowest of the
    // eighth.
    EXPECT_EQ(Hex(bytes.substr(0, 8)), "43 09 52 48 02 8D 80 01");
    EXPECT_EQ(bytes.substr(8), "----------c");
}

TEST(StatusDatagram, TenthsAreRoundedHalfToEvenAndSplitHighByteFirst) {
    // 652.5 tenths go to the even 652 and 657.5 to 658. Negative values keep just their low byte
    // under a high byte of 0, so -15 becomes 00 F1. Above 65535 tenths the value stays at FF FF.
    const struct {
        long double raw;
        const char* bytes45;
    } cases[] = {
        {65.25L, "02 8C"}, {65.75L, "02 92"}, {0, "00 00"},       {25.5L, "00 FF"}, {25.6L, "01 00"},
        {-0.1L, "00 FF"},  {-1.5L, "00 F1"},  {6553.5L, "FF FF"}, {1e30L, "FF FF"}, {1e999L, "FF FF"},
    };
    for (const auto& c : cases) {
        StatusDatagram status;
        status.rawTemperature = c.raw;
        EXPECT_EQ(Hex(BuildStatusDatagram(status).substr(4, 2)), c.bytes45) << static_cast<double>(c.raw);
    }
}

TEST(StatusDatagram, EachExtraFunctionHasItsBitAndTheProcessStateItsLetter) {
    StatusDatagram status;
    status.extraFunctions[2] = true; // function 3
    status.extraFunctions[8] = true; // function 9
    status.setTemperature = 300;     // only the low 8 bits go
    // 300 is 12C in hexadecimal, of which 2C remains.
    EXPECT_EQ(Hex(BuildStatusDatagram(status).substr(1, 7)), "00 54 2C 00 00 20 02");
    status.processState = ProcessState::Running;
    EXPECT_EQ(BuildStatusDatagram(status)[2], 'Q');
}

TEST(StatusDatagram, ParseGivesBackWhatWasBuilt) {
    StatusDatagram status = Example();
    status.extraFunctions = {false, true, false, true, false, true, false, true, true, false};
    status.processState = ProcessState::Running;
    const auto parsed = ParseStatusDatagram(BuildStatusDatagram(status));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->outputs, status.outputs);
    EXPECT_EQ(parsed->processState, status.processState);
    EXPECT_EQ(parsed->setTemperature, 72);
    EXPECT_EQ(parsed->extraFunctions, status.extraFunctions);
    EXPECT_DOUBLE_EQ(static_cast<double>(parsed->rawTemperature), 65.3);
}

TEST(StatusDatagram, ParseRefusesBytesThatAreNoStatusDatagram) {
    const std::string good = BuildStatusDatagram(Example());
    std::string wrongState = good;
    wrongState[2] = 'X';
    std::string wrongTail = good;
    // The last byte must be a small c; the capital is refused.
    wrongTail[18] = 'C';
    for (const std::string& bytes :
         {std::string(), good.substr(0, 18), good + "x", "T" + good.substr(1), wrongState, wrongTail}) {
        EXPECT_FALSE(ParseStatusDatagram(bytes)) << Hex(bytes);
    }
}

} // namespace
} // namespace maischtakt
