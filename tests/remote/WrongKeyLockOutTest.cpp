/*
 * Checks the lock-out for wrong keys and the comparison of keys on their own, without a server.
 * Times are handed in as milliseconds, so the edges of the minute can be hit exactly and no test
 * waits.
 */
#include <gtest/gtest.h>

#include <string>

#include "remote/ConstantTimeEqual.h"
#include "remote/WrongKeyLockOut.h"

namespace maischtakt {
namespace {

TEST(WrongKeyLockOut, TheTenthWrongKeyWithinAMinuteLocksThatAddressForAMinute) {
    WrongKeyLockOut lockOut;
    // Nine tries at 0, 6000 and so on up to 48000 lock nothing. The tenth at 59999 is still within
    // a minute of the first, and its lock ends at 59999 + 60000 = 119999. The try at 60001 neither
    // reports again nor prolongs it.
    for (int i = 0; i < 9; ++i) {
        EXPECT_FALSE(lockOut.RecordWrongKey("192.168.1.20", i * 6'000));
    }
    EXPECT_FALSE(lockOut.Locked("192.168.1.20", 54'000));
    EXPECT_TRUE(lockOut.RecordWrongKey("192.168.1.20", 59'999)) << "said once, for the one message line";
    EXPECT_TRUE(lockOut.Locked("192.168.1.20", 60'000));
    EXPECT_FALSE(lockOut.RecordWrongKey("192.168.1.20", 60'001));
    EXPECT_FALSE(lockOut.Locked("192.168.1.21", 60'000)) << "another address goes on";
    EXPECT_TRUE(lockOut.Locked("192.168.1.20", 119'998));
    EXPECT_FALSE(lockOut.Locked("192.168.1.20", 119'999));
}

TEST(WrongKeyLockOut, WrongKeysSpreadOverMoreThanAMinuteLockNothing) {
    WrongKeyLockOut lockOut;
    for (int i = 0; i < 30; ++i) {
        // Ten tries in a row span 9 * 6700 = 60300 ms, just over the minute, so no window ever
        // holds ten.
        EXPECT_FALSE(lockOut.RecordWrongKey("10.0.0.5", i * 6'700)) << i;
    }
}

TEST(WrongKeyLockOut, AFloodOfAddressesKeepsTheLatestGuesserLocked) {
    WrongKeyLockOut lockOut;
    // One try from each of three times as many addresses as are kept. A newcomer must still find a
    // place, or a flood would let it guess without limit.
    for (std::size_t i = 0; i < 3 * WrongKeyLockOut::kMaxAddresses; ++i) {
        static_cast<void>(lockOut.RecordWrongKey("10.1." + std::to_string(i), 1'000));
    }
    for (int i = 0; i < 10; ++i) {
        static_cast<void>(lockOut.RecordWrongKey("10.0.0.9", 2'000));
    }
    EXPECT_TRUE(lockOut.Locked("10.0.0.9", 3'000));
}

TEST(ConstantTimeEqual, OnlyTheSameKeyIsEqual) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    EXPECT_TRUE(ConstantTimeEqual(key, key));
    // The wrong keys are empty, one character short, one too long, and different in the first or
    // the last character alone, so a comparison that stopped early or skipped an end would show.
    EXPECT_FALSE(ConstantTimeEqual("", key));
    EXPECT_FALSE(ConstantTimeEqual(key.substr(0, 31), key));
    EXPECT_FALSE(ConstantTimeEqual(key + "0", key));
    EXPECT_FALSE(ConstantTimeEqual("1123456789abcdef0123456789abcdef", key));
    EXPECT_FALSE(ConstantTimeEqual("0123456789abcdef0123456789abcdee", key));
}

} // namespace
} // namespace maischtakt
