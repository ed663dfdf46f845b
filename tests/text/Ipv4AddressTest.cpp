/*
 * Runs a table of typed addresses through PlainIpv4Address, which returns the address in its plain
 * form or nothing when the text is not one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "text/Ipv4Address.h"

namespace maischtakt {
namespace {

TEST(Ipv4Address, FourNumbersUpTo255AndAPortOnlyWhereAllowed) {
    const struct {
        const char* text;
        bool portAllowed;
        std::optional<std::string> plain;
    } cases[] = {
        {"192.168.178.255", false, "192.168.178.255"},
        {"0.0.0.0", false, "0.0.0.0"},
        {"255.255.255.255", false, "255.255.255.255"},
        {" 10.0.0.7 ", false, "10.0.0.7"},
        {"010.000.0.01", false, "10.0.0.1"},
        // What typing over an address without selecting it first made of it.
        {"192.168.1127.0.0.178.255", false, std::nullopt},
        {"192.168.178", false, std::nullopt},
        {"192.168.178.", false, std::nullopt},
        {".168.178.1", false, std::nullopt},
        {"192..178.1", false, std::nullopt},
        {"192.168.178.256", false, std::nullopt},
        {"192.168.178.0001", false, std::nullopt},
        {"192.168.178.1.", false, std::nullopt},
        {"192.168.178.1a", false, std::nullopt},
        {"-1.168.178.1", false, std::nullopt},
        {"fritz.box", false, std::nullopt},
        {"", false, std::nullopt},
        {"127.0.0.1:8080", false, std::nullopt},
        {"127.0.0.1:8080", true, "127.0.0.1:8080"},
        {"127.0.0.1", true, "127.0.0.1"},
        {"127.0.0.1:08080", true, "127.0.0.1:8080"},
        {"127.0.0.1:65535", true, "127.0.0.1:65535"},
        {"127.0.0.1:65536", true, std::nullopt},
        {"127.0.0.1:0", true, std::nullopt},
        {"127.0.0.1:", true, std::nullopt},
        {"127.0.0.1:80:80", true, std::nullopt},
        {"127.0.0:80", true, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlainIpv4Address(c.text, c.portAllowed), c.plain) << '"' << c.text << '"' << c.portAllowed;
    }
}

} // namespace
} // namespace maischtakt
