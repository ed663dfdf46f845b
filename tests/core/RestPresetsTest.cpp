/*
 * Checks that presets expand to the eleven cells after the rest number, and which of them take the
 * boil temperature passed in.
 */
#include <gtest/gtest.h>

#include "core/RestPresets.h"

namespace maischtakt {
namespace {

TEST(RestPresets, BoilStepsTakeTheBoilTemperature) {
    const auto& all = RestPresets::All();
    ASSERT_EQ(all.size(), 13u);
    const auto mash = RestPresets::Cells(all[0], "99");
    EXPECT_EQ(mash, (std::array<std::string, 11>{"Einmaischen", "59", "0", "Heizrast", "Ja", "0", "9999", "Ja",
                                                 "Malz einfüllen!", "0", "0"}));
    // Cell 1 is the temperature. The bound i + 1 leaves out the last preset, index 12, which keeps
    // its 78.
    for (std::size_t i = RestPresets::kMashCount; i + 1 < all.size(); ++i) {
        EXPECT_EQ(RestPresets::Cells(all[i], "101")[1], "101") << all[i].caption;
    }
    EXPECT_EQ(RestPresets::Cells(all[12], "101")[1], "78") << "Isomerisierung has its own";
    EXPECT_STREQ(all[6].caption, "Verzuckerungsrast  (70-75°C) - Daten übernehmen");
}

} // namespace
} // namespace maischtakt
