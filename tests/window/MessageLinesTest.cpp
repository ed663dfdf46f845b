/*
 * Appends more lines than the log keeps and checks that the oldest drop out while the count goes
 * on.
 */
#include <gtest/gtest.h>

#include "window/MessageLines.h"

namespace maischtakt {
namespace {

TEST(MessageLines, KeepsTheLatestLinesAndCountsAllThatCame) {
    MessageLines log;
    const std::size_t total = MessageLines::kMaxLines + 5;
    for (std::size_t i = 0; i < total; ++i) {
        log.Append("line " + std::to_string(i));
    }
    EXPECT_EQ(log.Lines().size(), MessageLines::kMaxLines);
    EXPECT_EQ(log.Lines().front(), "line 5");
    EXPECT_EQ(log.Lines().back(), "line " + std::to_string(total - 1));
    EXPECT_EQ(log.Appended(), total);
}

} // namespace
} // namespace maischtakt
