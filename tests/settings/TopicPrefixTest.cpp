/*
 * Checks two ways to a topic prefix: ForKettle derives one from a kettle name and falls back to
 * "kessel", while Usable takes a typed one and refuses what does not fit.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>

#include "settings/TopicPrefix.h"

namespace maischtakt {
namespace {

TEST(TopicPrefix, FollowsTheKettleNameInLowerCaseWithBlanksAsDashes) {
    // Blank, #, + and / each become one dash, so "Sud #1+2/3" gives "sud--1-2-3". A name of 300
    // letters is not cut but replaced.
    const struct {
        std::string kettle;
        std::string prefix;
    } cases[] = {
        {"Kessel 1", "maischtakt/kessel-1/"},
        {"  Großer Kessel ", "maischtakt/großer-kessel/"},
        {"ÄÖÜ", "maischtakt/äöü/"},
        {"Sud #1+2/3", "maischtakt/sud--1-2-3/"}, // no wildcard, no extra level
        {"", "maischtakt/kessel/"},
        {"   ", "maischtakt/kessel/"},
        {std::string(300, 'k'), "maischtakt/kessel/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TopicPrefix::ForKettle(c.kettle), c.prefix) << c.kettle;
    }
}

TEST(TopicPrefix, TypedPrefixEndsWithASlashAndHoldsNoWildcard) {
    // A missing slash is added, an existing one kept.
    EXPECT_EQ(TopicPrefix::Usable("haus/kessel"), "haus/kessel/");
    EXPECT_EQ(TopicPrefix::Usable(" haus/ "), "haus/");
    for (const std::string& bad :
         std::initializer_list<std::string>{"", "  ", "haus/#", "haus/+/", "ha\tus", std::string(201, 'a')}) {
        EXPECT_EQ(TopicPrefix::Usable(bad), std::nullopt) << bad;
    }
}

} // namespace
} // namespace maischtakt
