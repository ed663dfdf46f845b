/*
 * Checks which sender addresses are listened to for a configured device address, and that a
 * foreign sender is reported once, within a bounded memory.
 */
#include <gtest/gtest.h>

#include "devices/SenderCheck.h"

namespace maischtakt {
namespace {

TEST(SenderCheck, OnlyTheConfiguredDeviceOrItsNetworkIsListenedTo) {
    // A last number of 255 stands for the network sharing the first three numbers, and four times
    // 255 accepts any well-formed address. A configured text that is no full address, such as one
    // with three numbers, a 256 or a trailing blank, accepts nobody. Numbers are compared by
    // decimal value, so 040 equals 40.
    const struct {
        const char* configured;
        const char* sender;
        bool accepted;
    } cases[] = {
        {"192.168.178.40", "192.168.178.40", true},
        {"192.168.178.40", "192.168.178.41", false},
        {"192.168.178.40", "127.0.0.1", false},
        {"192.168.178.255", "192.168.178.40", true},
        {"192.168.178.255", "192.168.178.1", true},
        {"192.168.178.255", "192.168.179.40", false},
        {"192.168.178.255", "10.0.0.7", false},
        {"10.1.2.255", "10.1.2.3", true},
        {"255.255.255.255", "10.0.0.7", true},
        {"255.255.255.255", "not an address", false},
        {"127.0.0.1", "127.0.0.1", true},
        {"", "192.168.178.40", false},
        {"192.168.178", "192.168.178.40", false},
        {"192.168.178.256", "192.168.178.40", false},
        {"192.168.178.40 ", "192.168.178.40", false},
        {"192.168.178.40", "192.168.178.040", true},
        {"192.168.178.40", "192.168.178.40.1", false},
        {"192.168.178.40", "", false},
    };
    for (const auto& c : cases) {
        SenderCheck check;
        check.Configure(c.configured);
        EXPECT_EQ(check.Accepts(c.sender), c.accepted) << c.configured << " from " << c.sender;
    }
}

TEST(SenderCheck, AForeignSenderIsNamedOnceAndOnlySoManyAreRemembered) {
    SenderCheck check;
    EXPECT_TRUE(check.FirstFromForeignSender("10.0.0.1"));
    EXPECT_FALSE(check.FirstFromForeignSender("10.0.0.1"));
    EXPECT_TRUE(check.FirstFromForeignSender("10.0.0.2"));
    // Two senders are remembered already, so counting from 2 fills the memory exactly. After that
    // a sender never seen before is no longer announced.
    for (std::size_t i = 2; i < SenderCheck::kRememberedSenders; ++i) {
        check.FirstFromForeignSender("10.0.1." + std::to_string(i));
    }
    EXPECT_FALSE(check.FirstFromForeignSender("10.0.2.1")) << "the memory is full";
}

} // namespace
} // namespace maischtakt
