/*
 * Runs one change at a time on a small rest table and compares the revision before and after it.
 * Changes to cells, rows or columns must move the revision, while writing the same text again or
 * selecting another row must not.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/RestTable.h"

namespace maischtakt {
namespace {

// Readers that keep what they parsed from the table (the stirrer's pulse
// times) rely on the revision to tell them when to read again.
TEST(RestTable, EveryChangeCountsInTheRevisionAndAnUnchangedCellDoesNot) {
    struct Case {
        const char* what;
        std::function<void(RestTable&)> change;
        bool counts;
    };
    const Case cases[] = {
        {"same text", [](RestTable& t) { t.SetCell(1, RestTable::Name, "Rast"); }, false},
        {"new text", [](RestTable& t) { t.SetCell(1, RestTable::Name, "Eiweißrast"); }, true},
        {"selection", [](RestTable& t) { t.SetSelectedRow(2); }, false},
        {"rows", [](RestTable& t) { t.SetRowCount(5); }, true},
        {"columns", [](RestTable& t) { t.SetColumnCount(RestTable::kRunColumns); }, true},
        {"swap", [](RestTable& t) { t.SwapRows(1, 2); }, true},
        {"remove", [](RestTable& t) { t.RemoveRestKeepingNumbers(1); }, true},
        {"renumber", [](RestTable& t) { t.RenumberRests(); }, true},
        {"defaults", [](RestTable& t) { t.InitRestDefaults(1, false); }, true},
        {"clear", [](RestTable& t) { t.ClearRestTable(); }, true},
    };
    for (const Case& c : cases) {
        // A fresh table for each case keeps one change from affecting the next. "Rast" is what
        // makes the first case an unchanged cell.
        RestTable table;
        table.SetRowCount(3);
        table.SetCell(1, RestTable::Name, "Rast");
        // Read after the set-up, whose own calls change the table too.
        const auto before = table.Revision();
        c.change(table);
        // Compares for a difference, not for one step, so a change may raise the revision more
        // than once.
        EXPECT_EQ(table.Revision() != before, c.counts) << c.what;
    }
}

} // namespace
} // namespace maischtakt
