/*
 * Imports Suds from small databases into a RestTable and compares the rows with expected ones.
 * Helper functions compose the SQL for one Sud with ID 7 and its hops, OpenMade selects it, and
 * Mash and Boil each import into a fresh table. The boil tests follow the arithmetic that turns
 * hop times, counted back from the end of the boil, into the durations between rows. Others cover
 * the mash, amounts that cannot be read, and texts with line breaks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "KbhFixture.h"
#include "core/RecipeFile.h"
#include "text/AmountText.h"
#include "support/FileBytes.h"

namespace maischtakt::test {

namespace {

using KbhImportTest = KbhFixture;

// One Sud of version 2005 with ID 7, boil time B and post-isomerisation P.
std::string Sud(int boil, int isomerisation, const std::string& more) {
    return std::string(kKbh2005Schema) + "INSERT INTO Global VALUES (2005);" +
           "INSERT INTO Sud VALUES (7, 'Märzen 2/3', " + std::to_string(boil) + ", " + std::to_string(isomerisation) +
           ", 0);" + more;
}

// A hop whose amount and name are SQL expressions.
std::string RawHop(int addition, int zeit, const std::string& amount, const std::string& name, int sudId = 7) {
    // Amount and name go into the statement unquoted, so a test can pass NULL, a quoted text or a
    // char() call. The ID column is left out, and SQLite numbers the rows.
    return "INSERT INTO Hopfengaben (SudID, Vorderwuerze, Zeit, erg_Menge, Name) VALUES (" + std::to_string(sudId) +
           ", " + std::to_string(addition) + ", " + std::to_string(zeit) + ", " + amount + ", " + name + ");";
}

std::string Hop(int addition, int zeit, double grams, const std::string& name, int sudId = 7) {
    return RawHop(addition, zeit, std::to_string(grams), "'" + name + "'", sudId);
}

// A row lasts from the hop before it to its own: Herkules at 90 gives 90 - 90 = 0, the two hops at
// 15 share one row of 90 - 15 = 75, and 15 minutes remain. Cascade at -5 goes in 5 minutes after
// the boil, which leaves 15 - 5 = 10 of the isomerisation. The first wort hop takes no time, and
// 'Fremd' belongs to Sud 8 and must not appear.
TEST_F(KbhImportTest, theWorkedExampleBoilsInSixRows) {
    OpenMade(Sud(90, 15,
                 Hop(1, 0, 20, "Magnum") + Hop(0, 90, 15, "Herkules") + Hop(0, 15, 10, "Perle") +
                     Hop(0, 15, 10, "Tettnanger") + Hop(0, -5, 30, "Cascade") + Hop(0, 40, 50, "Fremd", 8)));
    const std::vector<ImportedRest> expected = {
        {"Vorderwürze", "99", "0", "Zeitrast", "20.0 g Magnum"},
        {"Hopfengabe", "99", "0", "Heizrast", "15.0 g Herkules"},
        {"Hopfengabe", "99", "75", "Zeitrast", "10.0 g Perle - 10.0 g Tettnanger"},
        {"Restkochzeit", "99", "15", "Zeitrast", "Restkochzeit abgeschlossen"},
        {"Iso-Hopfengabe", "78", "5", "Zeitrast", "30.0 g Cascade"},
        {"Isomerisierung", "78", "10", "Zeitrast", "Nachisomerisierungszeit abgeschlossen"},
    };
    EXPECT_EQ(Boil(), expected);
}

// With hops at 30 and 0 the rows last 60 - 30 and 30 - 0, and nothing remains. A hop at 61 gives
// 60 - 61 = -1, yet the remaining boil is 60 and not 61. Times after the boil add up in the same
// way: 5, then 20 - 5 = 15, then 30 - 20 = 10. The first row of the boil is a Heizrast, the later
// ones are Zeitrasten.
TEST_F(KbhImportTest, boilPlansOfTheEdgeCases) {
    const struct {
        const char* what;
        int boil;
        int isomerisation;
        std::string hops;
        std::vector<ImportedRest> expected;
    } cases[] = {
        {"no hops", 60, 0, "", {{"Restkochzeit", "99", "60", "Heizrast", "Restkochzeit abgeschlossen"}}},
        {"a last hop at 0 leaves no remaining boil",
         60,
         0,
         Hop(0, 30, 10, "Perle") + Hop(0, 0, 20, "Cascade"),
         {{"Hopfengabe", "99", "30", "Heizrast", "10.0 g Perle"},
          {"Hopfengabe", "99", "30", "Zeitrast", "20.0 g Cascade"}}},
        {"a hop a minute longer than the boil has its row too",
         60,
         0,
         Hop(0, 61, 10, "Perle"),
         {{"Hopfengabe", "99", "-1", "Heizrast", "10.0 g Perle"},
          {"Restkochzeit", "99", "60", "Zeitrast", "Restkochzeit abgeschlossen"}}},
        {"two post-boil times",
         60,
         30,
         Hop(0, -20, 5, "Citra") + Hop(0, -5, 10, "Cascade") + Hop(0, -5, 10, "Simcoe"),
         {{"Restkochzeit", "99", "60", "Heizrast", "Restkochzeit abgeschlossen"},
          {"Iso-Hopfengabe", "78", "5", "Zeitrast", "10.0 g Cascade - 10.0 g Simcoe"},
          {"Iso-Hopfengabe", "78", "15", "Zeitrast", "5.0 g Citra"},
          {"Isomerisierung", "78", "10", "Zeitrast", "Nachisomerisierungszeit abgeschlossen"}}},
    };
    for (const auto& c : cases) {
        OpenMade(Sud(c.boil, c.isomerisation, c.hops));
        EXPECT_EQ(Boil(), c.expected) << c.what;
        // The next case builds its database under the same name.
        std::filesystem::remove(dir.Path() / "kbh.sqlite");
    }
}

// Twelve hops at -1 to -12, each as many grams as its minutes, would need twelve rows after the
// remaining boil.
TEST_F(KbhImportTest, atMostTenBoilRowsComeBeforeTheIsomerisation) {
    std::string hops;
    for (int minutes = 1; minutes <= 12; ++minutes) {
        hops += Hop(0, -minutes, minutes, "H" + std::to_string(minutes));
    }
    OpenMade(Sud(60, 100, hops));
    const std::vector<ImportedRest> rests = Boil();
    ASSERT_EQ(rests.size(), 11u);
    EXPECT_EQ(rests[0].name, "Restkochzeit");
    for (std::size_t row = 1; row < 9; ++row) {
        EXPECT_EQ(rests[row], (ImportedRest{"Iso-Hopfengabe", "78", "1", "Zeitrast",
                                            std::to_string(row) + ".0 g H" + std::to_string(row)}));
    }
    // The tenth boil row is the last there is, and later hops replace its content, so it ends with
    // H12 instead of H9. Its duration is the step from 11 to 12.
    EXPECT_EQ(rests[9], (ImportedRest{"Iso-Hopfengabe", "78", "1", "Zeitrast", "12.0 g H12"}));
    // Only the nine one-minute rows kept are taken off: 100 - 9 = 91, so the rows after the boil
    // still add up to 100.
    EXPECT_EQ(rests[10],
              (ImportedRest{"Isomerisierung", "78", "91", "Zeitrast", "Nachisomerisierungszeit abgeschlossen"}));
}

// The mash-in comes first although its row has the higher ID, and the rest of Sud 8 is left out.
// 52.0 is written as "52", but 63.5 keeps its decimal.
TEST_F(KbhImportTest, theMashTakesTheRestsInOrderWithTheStirrerChoice) {
    OpenMade(Sud(60, 0,
                 "INSERT INTO Rasten VALUES (1, 7, 1, 'Eiweißrast 1', 57, 10), (2, 7, 0, 'Einmaischen', 52.0, 0),"
                 " (3, 7, 1, 'Maltoserast', 63.5, 35), (4, 8, 1, 'Fremd', 70, 5);"));
    // Stirrer on for the mash, off for the boil, then the off and on times.
    options = {true, false, "30", "120"};
    RestTable table;
    table.ClearRestTable();
    ASSERT_TRUE(import.ImportMash(table, options).Ok());
    EXPECT_EQ(Rests(table), (std::vector<ImportedRest>{
                                {"Einmaischen", "52", "0", "Heizrast", "Malz einfüllen"},
                                {"Eiweißrast", "57", "10", "Heizrast", ""},
                                {"Maltoserast", "63.5", "35", "Heizrast", "Maischeprozess beendet - Abmaischen"}}));
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(table.Cell(row, RestTable::Number), std::to_string(row));
        EXPECT_EQ(table.Cell(row, RestTable::Stirrer), "Ja");
        EXPECT_EQ(table.Cell(row, RestTable::StirrerOff), "30");
        EXPECT_EQ(table.Cell(row, RestTable::StirrerOn), "120");
        // A brewer call is set just where there is a call text; the middle rest has none.
        EXPECT_EQ(table.Cell(row, RestTable::BrewerCall), row == 2 ? "Nein" : "Ja");
        EXPECT_EQ(table.Cell(row, RestTable::StartExtra), "0");
        EXPECT_EQ(table.Cell(row, RestTable::EndExtra), "0");
    }
    // The whole recipe: the boil follows the mash and leaves it as it was.
    ASSERT_TRUE(import.ImportBoil(table, options, "98").Ok());
    // Row 0 holds no rest, so three mash rows and one boil row make five. Rests leaves row 0 out,
    // which is why its index 3 is table row 4.
    ASSERT_EQ(table.RowCount(), 5);
    EXPECT_EQ(Rests(table)[3], (ImportedRest{"Restkochzeit", "98", "60", "Heizrast", "Restkochzeit abgeschlossen"}));
    EXPECT_EQ(table.Cell(4, RestTable::Number), "4");
    EXPECT_EQ(table.Cell(4, RestTable::Stirrer), "Nein");
    EXPECT_EQ(table.Cell(4, RestTable::BrewerCall), "Ja");
    EXPECT_EQ(table.Cell(3, RestTable::Temperature), "63.5");
}

// The mash-in is first and last at once, and the text of the last row wins over "Malz einfüllen".
TEST_F(KbhImportTest, aSudWithoutRestsImportsTheMashInAlone) {
    OpenMade(Sud(60, 0, "INSERT INTO Rasten VALUES (1, 7, 0, 'Einmaischen', 45, 0);"));
    EXPECT_EQ(
        Mash(),
        (std::vector<ImportedRest>{{"Einmaischen", "45", "0", "Heizrast", "Maischeprozess beendet - Abmaischen"}}));
}

// Only a row's text needs the hop amounts; the rows come from the times.
TEST_F(KbhImportTest, anAmountThatCannotBeReadLeavesItsHopOutOfTheTextAlone) {
    // 100000 g is still accepted and 100000.5 is not. '1e999' is a text whose number is too large
    // for a double.
    const struct {
        const char* amount;
        const char* cascade;
    } cases[] = {
        {"NULL", ""},    {"'viel'", ""},   {"1e300", ""},
        {"'1e999'", ""}, {"100000.5", ""}, {"100000", "100000.0 g Cascade"},
    };
    for (const auto& c : cases) {
        OpenMade(Sud(60, 0, Hop(0, 60, 10, "Perle") + RawHop(0, 30, c.amount, "'Cascade'") + Hop(0, 10, 5, "Citra")));
        // Opening already builds the preview, which can report the same amount; only the notices
        // of the import are to be counted.
        dialogs.notices.clear();
        EXPECT_EQ(Boil(),
                  (std::vector<ImportedRest>{{"Hopfengabe", "99", "0", "Heizrast", "10.0 g Perle"},
                                             {"Hopfengabe", "99", "30", "Zeitrast", c.cascade},
                                             {"Hopfengabe", "99", "20", "Zeitrast", "5.0 g Citra"},
                                             {"Restkochzeit", "99", "10", "Zeitrast", "Restkochzeit abgeschlossen"}}))
            << c.amount;
        // An empty text marks a refused amount, which is reported exactly once.
        EXPECT_EQ(dialogs.notices.size(), *c.cascade == '\0' ? 1u : 0u) << c.amount;
        std::filesystem::remove(dir.Path() / "kbh.sqlite");
    }
}

// With no erg_Menge column at all the times can still be read: 60 - 60 = 0, 60 - 15 = 45 and 15
// remaining. Only the texts stay empty.
TEST_F(KbhImportTest, aHopTableWithoutAmountsStillGivesEveryBoilRow) {
    OpenMade(Sud(60, 0,
                 "DROP TABLE Hopfengaben;"
                 "CREATE TABLE Hopfengaben (ID INTEGER PRIMARY KEY, SudID INTEGER, Vorderwuerze INTEGER, "
                 "Zeit INTEGER, Name TEXT);"
                 "INSERT INTO Hopfengaben (SudID, Vorderwuerze, Zeit, Name) VALUES (7, 1, 0, 'Magnum'), "
                 "(7, 0, 60, 'Perle'), (7, 0, 15, 'Cascade');"));
    EXPECT_EQ(Boil(),
              (std::vector<ImportedRest>{{"Vorderwürze", "99", "0", "Zeitrast", ""},
                                         {"Hopfengabe", "99", "0", "Heizrast", ""},
                                         {"Hopfengabe", "99", "45", "Zeitrast", ""},
                                         {"Restkochzeit", "99", "15", "Zeitrast", "Restkochzeit abgeschlossen"}}));
}

// 1e300 has 301 digits before the point, and ".0" makes 303. The lowest double has 309, and its
// sign and ".0" make 312. The double nearest to 31.65 lies just below it, so plain rounding of the
// binary value would give 31.6; 31.7 is what the decimal number calls for.
TEST(KbhNumber, anyFiniteAmountIsWrittenInFullWithOneDecimal) {
    const std::string huge = AmountText(1e300);
    ASSERT_EQ(huge.size(), 303u);
    EXPECT_EQ(huge.substr(0, 5), "10000");
    EXPECT_EQ(huge.substr(301), ".0");
    EXPECT_EQ(huge.find_first_not_of("0123456789"), 301u);
    EXPECT_EQ(AmountText(-1.7976931348623157e308).size(), 312u);
    EXPECT_EQ(AmountText(31.65), "31.7");
}

// Every cell of a recipe is one line of its file: the recipe made of KBH
// texts with line breaks reads back as it was written.
TEST_F(KbhImportTest, lineBreaksInKbhTextsBecomeBlanks) {
    // A CR LF pair becomes one blank, not two. In the rest's name the break turns into a blank
    // first, and then the trailing 2 is dropped like any rest number. The semicolon in the hop
    // name is kept.
    OpenMade(Sud(60, 0,
                 "UPDATE Sud SET Sudname = 'Pale' || char(13, 10) || 'Ale';"
                 "INSERT INTO Rasten VALUES (1, 7, 0, 'Einmaischen', 52, 0), "
                 "(2, 7, 1, 'Maltoserast' || char(10) || '2', 63, 35);" +
                     RawHop(0, 30, "10", "'Hallertauer' || char(13, 10) || 'Mittelfrüh; Perle'")));
    EXPECT_EQ(browser.Name(), "Pale Ale");
    RestTable table;
    table.ClearRestTable();
    ASSERT_TRUE(import.ImportMash(table, options).Ok());
    ASSERT_TRUE(import.ImportBoil(table, options, "99").Ok());
    EXPECT_EQ(table.Cell(2, RestTable::Name), "Maltoserast");
    EXPECT_EQ(table.Cell(3, RestTable::BrewerCallText), "10.0 g Hallertauer Mittelfrüh; Perle");

    const auto recipe = dir.Path() / "recipe.rzt";
    ASSERT_TRUE(RecipeFile::WriteRecipeFile(recipe, table).Ok());
    const std::string bytes = ReadBytes(recipe);
    // A rest takes twelve lines, each ended by CR LF, so a break left in a cell would raise one of
    // these counts and shift the cells after it on reading.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 12 * table.RestCount());
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 12 * table.RestCount());
    RestTable read;
    ASSERT_TRUE(RecipeFile::ReadRecipeFile(recipe, read).Ok());
    EXPECT_EQ(Rests(read), Rests(table));
}

// Without the table there are no hop times to build rows from, unlike a table that only lacks its
// amounts. The show fails as well, so the database is opened without OpenMade.
TEST_F(KbhImportTest, aMissingHopTableEndsTheBoilImportWithAnError) {
    MakeKbhDatabase(dir.Path() / "kbh.sqlite", Sud(60, 0, "DROP TABLE Hopfengaben;"));
    browser.SetDatabasePath(dir.Path() / "kbh.sqlite");
    EXPECT_FALSE(browser.ShowKbhSud().Ok());
    RestTable table;
    table.ClearRestTable();
    EXPECT_FALSE(import.ImportBoil(table, options, "99").Ok());
}

} // namespace

} // namespace maischtakt::test
