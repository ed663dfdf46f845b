/*
 * Writes a three-hour log to a temporary file and checks that the JSON made from it holds a
 * limited number of points, from the oldest row to the newest, and none without a log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "remote/BrewHistory.h"
#include "support/TempDir.h"

namespace maischtakt {
namespace {

TEST(BrewHistory, TheLogIsSpreadOverAtMostItsPointsEachWithItsAge) {
    TempDir dir;
    const std::filesystem::path log = dir.Path() / "brew.log";
    {
        // The block ends the stream's life, so the rows are flushed before Json opens the log.
        std::ofstream out(log, std::ios::binary);
        // Three hours every 5 s, as the brew log writes them: 2160 rows.
        for (int s = 0; s < 3 * 3600; s += 5) {
            const int minute = s / 60;
            char line[80];
            std::snprintf(line, sizeof line, "14.03.2026;%02d:%02d:%02d;1;1;0;0;%d.5;63;\r\n", 9 + minute / 60,
                          minute % 60, s % 60, 20 + s / 600);
            out << line;
        }
    }
    const std::string json = BrewHistory::Json(log, DateTime::FromCivil(2026, 3, 14, 12, 0, 0));
    EXPECT_EQ(json.rfind("{\"points\":[[10800,20.5,63],", 0), 0u) << json.substr(0, 60);
    // The last row is from 11:59:55, 5 s old at noon, with 20 + 10795 / 600 = 37 whole degrees.
    EXPECT_NE(json.find("[5,37.5,63]]}"), std::string::npos) << json.substr(json.size() - 60);
    // The bracket of the outer array is not a point, hence the minus one.
    EXPECT_LE(static_cast<std::size_t>(std::count(json.begin(), json.end(), '[')) - 1, BrewHistory::kMaxPoints);
}

TEST(BrewHistory, WithoutALogThereAreNoPoints) {
    EXPECT_EQ(BrewHistory::Json("", DateTime::FromCivil(2026, 3, 14, 12, 0, 0)), "{\"points\":[]}");
    EXPECT_EQ(BrewHistory::Json("/nonexistent/brew.log", DateTime::FromCivil(2026, 3, 14, 12, 0, 0)),
              "{\"points\":[]}");
}

} // namespace
} // namespace maischtakt
