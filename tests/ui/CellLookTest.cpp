/*
 * Checks how a cell of the rest table turns into what is drawn: a text with or without a
 * background, a picture or a progress bar. Look fills one cell of a fresh table and asks
 * LookOfCell about it, Text builds the look expected, and most checks compare the two as whole
 * values, so a wrong kind or colour fails as well as a wrong text.
 */
#include <gtest/gtest.h>

#include "core/BrewState.h"
#include "core/RestTable.h"
#include "ui/CellLook.h"

namespace maischtakt {
namespace {

// The call cell is filled only when it is not the cell under test; otherwise the default Nein
// would overwrite the text just set.
CellLook Look(const char* text, int column, ProcessState state = ProcessState::Running,
              const char* brewerCall = "Nein") {
    RestTable table;
    table.SetColumnCount(RestTable::kRunColumns);
    table.SetCell(1, column, text);
    if (column != RestTable::BrewerCall) {
        table.SetCell(1, RestTable::BrewerCall, brewerCall);
    }
    return LookOfCell(table, 1, column, state);
}

CellLook Text(std::optional<Rgb> background, std::string text) {
    CellLook look;
    look.kind = CellLook::Kind::Text;
    look.background = background;
    look.text = std::move(text);
    return look;
}

TEST(CellLook, RulesInOrder) {
    EXPECT_EQ(Look("Ja", RestTable::Stirrer), Text(kLightGreen, "Ja"));
    EXPECT_EQ(Look("Nein", RestTable::Name), Text(kLightRed, "Nein")) << "a rest named Nein is red";
    EXPECT_EQ(Look("Kühlrast", RestTable::Type).picture, "Graphics/eis_kl.bmp");
    EXPECT_EQ(Look("Heizrast", RestTable::Type).kind, CellLook::Kind::Picture);
    EXPECT_EQ(Look("3", RestTable::StartExtra), Text(kLightGreen, "ZF 3 ON"));
    // 13 shows as number 3 switched off: ten above the number means OFF, the bare number ON. Zero,
    // a negative number and a text give a single blank without background.
    EXPECT_EQ(Look("13", RestTable::EndExtra), Text(kLightRed, "ZF 3 OFF"));
    EXPECT_EQ(Look("0", RestTable::EndExtra), Text(std::nullopt, " "));
    EXPECT_EQ(Look("-1", RestTable::StartExtra), Text(std::nullopt, " "));
    EXPECT_EQ(Look("x", RestTable::StartExtra), Text(std::nullopt, " "));
    EXPECT_EQ(Look("63", RestTable::Temperature), Text(std::nullopt, "63 °C"));
    EXPECT_EQ(Look("10", RestTable::Duration), Text(std::nullopt, "10 min."));
    EXPECT_EQ(Look("9", RestTable::Remaining), Text(std::nullopt, "9 min."));
    EXPECT_EQ(Look("30", RestTable::StirrerOn), Text(std::nullopt, "30 sek."));
    EXPECT_EQ(Look("Eiweißrast", RestTable::Name), CellLook{});
}

TEST(CellLook, ProgressBar) {
    const CellLook half = Look("50", RestTable::Progress);
    EXPECT_EQ(half.kind, CellLook::Kind::ProgressBar);
    EXPECT_EQ(half.progress, 50);
    EXPECT_EQ(half.text, "50 %");
    // A text that is no number counts as 0 percent.
    EXPECT_EQ(Look("abc", RestTable::Progress).progress, 0);
}

TEST(CellLook, BrewerCallTextIsGreenOnlyWhileAProcessRuns) {
    EXPECT_EQ(Look("Malz!", RestTable::BrewerCallText, ProcessState::Running, "Ja"), Text(kLightGreen, "Malz!"));
    EXPECT_EQ(Look("Malz!", RestTable::BrewerCallText, ProcessState::Paused, "Nein"), Text(std::nullopt, "Malz!"));
    EXPECT_EQ(Look("Malz!", RestTable::BrewerCallText, ProcessState::Stopped, "Ja"), CellLook{});
}

// Row 0 is the heading. In row 1 this column adds the unit, 63 becoming 63 °C; here the look stays
// the default one.
TEST(CellLook, TheHeadingRowHasOnlyTheTextRules) {
    RestTable table;
    EXPECT_EQ(LookOfCell(table, 0, RestTable::Temperature, ProcessState::Stopped), CellLook{});
}

} // namespace
} // namespace maischtakt
