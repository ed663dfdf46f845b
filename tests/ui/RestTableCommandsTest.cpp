/*
 * Appends, copies, moves, drags, deletes and presets rests in the table and checks the resulting
 * order, numbering, selection and editor contents. Five rests named A to E let Names() show the
 * order as one string. While a brew is paused, the rests before the current one count as done:
 * nothing may be moved into or out of them. After a change the selection and the editor have to
 * follow the rest concerned.
 */
#include "core/RestPresets.h"
#include "support/BrewFixture.h"

namespace maischtakt::test {
namespace {

class RestTableCommandsTest : public BrewFixture {
protected:
    RestTableCommandsTest() {
        // A and C carry extra functions, so a move that leaves those cells behind shows up.
        SetRests({MakeRest("A", 50, 1, "Heizrast", "Nein", "", "1", "11"), MakeRest("B", 52, 2, "Heizrast"),
                  MakeRest("C", 54, 3, "Zeitrast", "Ja", "rufen", "3", "13"), MakeRest("D", 56, 4, "Kühlrast"),
                  MakeRest("E", 58, 5, "Heizrast")});
    }
    std::string Names() {
        std::string s;
        // Row 0 is the heading, so the rests start at row 1.
        for (int r = 1; r < form.Table().RowCount(); ++r) {
            s += Cell(r, RestTable::Name);
        }
        return s;
    }
    // Numbers belong to the position and not to the rest, so they have to run from 1 again after
    // any reordering.
    bool Numbered() {
        for (int r = 1; r < form.Table().RowCount(); ++r) {
            if (Cell(r, RestTable::Number) != std::to_string(r)) {
                return false;
            }
        }
        return true;
    }
    void Select(int row) { form.SelectRow(row); }
    void PauseOnRest(int rest) {
        Click(ControlId::StartButton);
        RunSeconds(0.5);
        // Sets the current rest directly instead of brewing up to it. This has to happen between
        // start and pause, so that pausing already finds the new position.
        Brew().CurrentRest = rest;
        Click(ControlId::PauseButton);
    }
};

TEST_F(RestTableCommandsTest, AppendAddsADefaultRestAndSelectsIt) {
    Click(ControlId::AddRestButton);
    ASSERT_EQ(form.Table().RowCount(), 7);
    EXPECT_EQ(Cell(6, RestTable::Number), "6");
    EXPECT_EQ(Cell(6, RestTable::Name), "Neue Rast");
    EXPECT_EQ(Cell(6, RestTable::StirrerOn), "9999");
    EXPECT_EQ(form.Table().SelectedRow(), 6);
    EXPECT_EQ(Control(ControlId::RestNameField).text, "Neue Rast");
    EXPECT_TRUE(Control(ControlId::RestGridHint).visible);
    // Three more rests bring the 7 rows to 10, the point at which the hint disappears.
    for (int i = 0; i < 3; ++i) {
        Click(ControlId::AddRestButton);
    }
    EXPECT_FALSE(Control(ControlId::RestGridHint).visible) << "hidden from 10 rows, heading included";
}

TEST_F(RestTableCommandsTest, ACopyOfRowTwoIsAppendedAtTheEnd) {
    Select(2);
    form.Rows().AppendRestCopy();
    ASSERT_EQ(form.Table().RowCount(), 7);
    // The number column lies outside this range, since the copy has to carry its own number, 6.
    for (int c = 1; c <= 11; ++c) {
        EXPECT_EQ(Cell(6, c), Cell(2, c)) << c;
    }
    EXPECT_EQ(Cell(6, RestTable::Number), "6");
    EXPECT_EQ(form.Table().SelectedRow(), 6);
}

TEST_F(RestTableCommandsTest, ACopyOfARestWithBrokenExtraFunctionsKeepsTheDefaults) {
    // "x" cannot be read as a number. The new row is still appended, but it keeps the default
    // values, and one notice says so.
    form.Table().SetCell(3, RestTable::EndExtra, "x");
    Select(3);
    form.Rows().AppendRestCopy();
    ASSERT_EQ(form.Table().RowCount(), 7);
    EXPECT_EQ(Cell(6, RestTable::Name), "Neue Rast");
    EXPECT_EQ(dialogs.notices.size(), 1u);
}

TEST_F(RestTableCommandsTest, MovesRespectTheCurrentRest) {
    Select(1);
    form.Rows().MoveRestUp();
    Select(5);
    form.Rows().MoveRestDown();
    EXPECT_EQ(Names(), "ABCDE") << "first up and last down do nothing while stopped";
    Select(2);
    form.Rows().MoveRestDown();
    EXPECT_EQ(Names(), "ACBDE");
    EXPECT_EQ(form.Table().SelectedRow(), 3) << "the selection follows the rest";
    EXPECT_TRUE(Numbered());

    // The order is now ACBDE with B as the current rest, so A and C are done. D may move up from
    // row 4 to 3, which gives ACDBE, but no further.
    PauseOnRest(3);
    Select(4);
    form.Rows().MoveRestUp();
    EXPECT_EQ(Names(), "ACDBE");
    Select(3);
    form.Rows().MoveRestUp();
    Select(2);
    form.Rows().MoveRestDown();
    Select(1);
    form.Rows().MoveRestDown();
    EXPECT_EQ(Names(), "ACDBE") << "nothing moves above or out of the done rests";
    // Swapping the current row with the one below stays clear of the done rests, so it is allowed.
    Select(3);
    form.Rows().MoveRestDown();
    EXPECT_EQ(Names(), "ACBDE");
}

TEST_F(RestTableCommandsTest, ADragAboveTheCurrentRestIsUndone) {
    PauseOnRest(3);
    // The result is the row where the rest ends up; 5 means it went back to where it came from.
    EXPECT_EQ(form.Rows().DragMove(5, 1), 5);
    EXPECT_EQ(Names(), "ABCDE") << "the first drag of the run too";
    EXPECT_TRUE(Numbered());
    form.Rows().DragMove(5, 1);
    // Fails for the other reason: row 2 is already done, so its rest may not be dragged out.
    form.Rows().DragMove(2, 4);
    EXPECT_EQ(Names(), "ABCDE") << "every drag after it";
    // E goes from row 5 to 3, and C and D each slide down one row.
    form.Rows().DragMove(5, 3);
    EXPECT_EQ(Names(), "ABECD") << "onto the current rest's own position is allowed";
    EXPECT_EQ(form.Table().SelectedRow(), 3);
    EXPECT_EQ(Control(ControlId::RestNameField).text, "E");
}

TEST_F(RestTableCommandsTest, DeleteAsksThenMovesTheRestsBelowUp) {
    Select(2);
    dialogs.answers = {DialogAnswer::No};
    form.Rows().DeleteRest();
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, "Rast unwiderruflich löschen?");
    EXPECT_EQ(dialogs.questions[0].kind, DialogKind::Information);
    EXPECT_EQ(Names(), "ABCDE");
    dialogs.answers = {DialogAnswer::Yes};
    form.Rows().DeleteRest();
    EXPECT_EQ(Names(), "ACDE");
    EXPECT_TRUE(Numbered());
    // C has moved up into row 2, so its extra functions 3 and 13 must be found there.
    EXPECT_EQ(Cell(2, RestTable::StartExtra), "3") << "all cells move, extra functions too";
    EXPECT_EQ(Cell(2, RestTable::EndExtra), "13");
    EXPECT_EQ(Control(ControlId::RestNameField).text, "C") << "the editor shows the rest now selected";
}

TEST_F(RestTableCommandsTest, DeletingWhilePausedKeepsTheCurrentRow) {
    PauseOnRest(3);
    Select(3);
    dialogs.answers = {DialogAnswer::Yes};
    form.Rows().DeleteRest();
    // The current rest is a row number and stays 3, so D, which moved up, becomes the current
    // rest.
    EXPECT_EQ(Brew().CurrentRest, 3);
    EXPECT_EQ(Cell(3, RestTable::Name), "D");
}

TEST_F(RestTableCommandsTest, WhileRunningNeitherDelNorDragChangeTheTable) {
    Click(ControlId::StartButton);
    RunSeconds(0.5);
    // A Yes is ready, so if the question were asked after all, the deletion would go through and
    // show in the names.
    dialogs.answers = {DialogAnswer::Yes};
    form.GridDeleteKey();
    form.GridDragMove(5, 4);
    EXPECT_EQ(Names(), "ABCDE");
    EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(RestTableCommandsTest, TheLastRestCannotBeDeleted) {
    SetRests({MakeRest("Allein", 50, 1, "Heizrast")});
    // A table keeps at least one rest; the deletion stops before the question is even asked.
    form.Rows().DeleteRest();
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_EQ(form.Table().RowCount(), 2);
}

TEST_F(RestTableCommandsTest, APresetOverwritesTheSelectedRestAndLeavesTheEditorClean) {
    Select(4);
    form.Rows().ApplyRestPreset(10); // Hopfengabe
    EXPECT_EQ(Cell(4, RestTable::Name), "Hopfengabe");
    EXPECT_EQ(Cell(4, RestTable::Temperature), "99") << "the boil temperature setting";
    EXPECT_EQ(Cell(4, RestTable::Type), "Zeitrast");
    EXPECT_EQ(Cell(4, RestTable::Stirrer), "Nein");
    EXPECT_EQ(Cell(4, RestTable::BrewerCallText), "Hopfen zugeben");
    EXPECT_EQ(Cell(4, RestTable::StartExtra), "0");
    // The preset is written to the row and loaded into the editor from there, so it does not count
    // as an edit that still needs applying.
    EXPECT_FALSE(form.Editor().Modified());
    EXPECT_EQ(Control(ControlId::RestNameField).text, "Hopfengabe");

    // Presets read the setting when they are applied, so the new value takes effect at the next
    // one.
    form.Settings().SetValue(Setting::BoilTemperature, "101");
    form.Rows().ApplyRestPreset(9);
    EXPECT_EQ(Cell(4, RestTable::Temperature), "101");
}

TEST_F(RestTableCommandsTest, APresetWhilePausedResetsTheRemainingTime) {
    PauseOnRest(3);
    Select(4);
    // Row 4 had a duration of 4 minutes; its remaining time has to follow the preset's 35, or the
    // resumed brew would run with the old one.
    form.Rows().ApplyRestPreset(4); // Maltoserast, 35 minutes
    EXPECT_EQ(Cell(4, RestTable::Remaining), "35");
}

} // namespace
} // namespace maischtakt::test
