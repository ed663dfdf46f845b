#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KbhFixture.h"

namespace maischtakt::test {

namespace {

using KbhImportTest = KbhFixture;

// One Sud of version 2005 with ID 7, boil time B and post-isomerisation P.
std::string Sud(int boil, int isomerisation, const std::string& more) {
    return std::string(kKbh2005Schema) + "INSERT INTO Global VALUES (2005);" +
           "INSERT INTO Sud VALUES (7, 'Märzen 2/3', " + std::to_string(boil) + ", " +
           std::to_string(isomerisation) + ", 0);" + more;
}

std::string Hop(int addition, int zeit, double grams, const std::string& name, int sudId = 7) {
    return "INSERT INTO Hopfengaben (SudID, Vorderwuerze, Zeit, erg_Menge, Name) VALUES (" +
           std::to_string(sudId) + ", " + std::to_string(addition) + ", " + std::to_string(zeit) + ", " +
           std::to_string(grams) + ", '" + name + "');";
}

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
        std::filesystem::remove(dir.Path() / "kbh.sqlite");
    }
}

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
    EXPECT_EQ(rests[9], (ImportedRest{"Iso-Hopfengabe", "78", "1", "Zeitrast", "12.0 g H12"}));
    EXPECT_EQ(rests[10], (ImportedRest{"Isomerisierung", "78", "91", "Zeitrast",
                                       "Nachisomerisierungszeit abgeschlossen"}));
}

TEST_F(KbhImportTest, theMashTakesTheRestsInOrderWithTheStirrerChoice) {
    OpenMade(Sud(60, 0,
                 "INSERT INTO Rasten VALUES (1, 7, 1, 'Eiweißrast 1', 57, 10), (2, 7, 0, 'Einmaischen', 52.0, 0),"
                 " (3, 7, 1, 'Maltoserast', 63.5, 35), (4, 8, 1, 'Fremd', 70, 5);"));
    options = {true, false, "30", "120"};
    RestTable table;
    table.ClearRestTable();
    import.ImportMash(table, options);
    EXPECT_EQ(Rests(table), (std::vector<ImportedRest>{
                                {"Einmaischen", "52", "0", "Heizrast", "Malz einfüllen"},
                                {"Eiweißrast", "57", "10", "Heizrast", ""},
                                {"Maltoserast", "63.5", "35", "Heizrast", "Maischeprozess beendet - Abmaischen"}}));
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(table.Cell(row, RestTable::Number), std::to_string(row));
        EXPECT_EQ(table.Cell(row, RestTable::Stirrer), "Ja");
        EXPECT_EQ(table.Cell(row, RestTable::StirrerOff), "30");
        EXPECT_EQ(table.Cell(row, RestTable::StirrerOn), "120");
        EXPECT_EQ(table.Cell(row, RestTable::BrewerCall), row == 2 ? "Nein" : "Ja");
        EXPECT_EQ(table.Cell(row, RestTable::StartExtra), "0");
        EXPECT_EQ(table.Cell(row, RestTable::EndExtra), "0");
    }
    // The whole recipe: the boil follows the mash and leaves it as it was.
    import.ImportBoil(table, options, "98");
    ASSERT_EQ(table.RowCount(), 5);
    EXPECT_EQ(Rests(table)[3], (ImportedRest{"Restkochzeit", "98", "60", "Heizrast", "Restkochzeit abgeschlossen"}));
    EXPECT_EQ(table.Cell(4, RestTable::Number), "4");
    EXPECT_EQ(table.Cell(4, RestTable::Stirrer), "Nein");
    EXPECT_EQ(table.Cell(4, RestTable::BrewerCall), "Ja");
    EXPECT_EQ(table.Cell(3, RestTable::Temperature), "63.5");
}

TEST_F(KbhImportTest, aSudWithoutRestsImportsTheMashInAlone) {
    OpenMade(Sud(60, 0, "INSERT INTO Rasten VALUES (1, 7, 0, 'Einmaischen', 45, 0);"));
    EXPECT_EQ(Mash(), (std::vector<ImportedRest>{
                          {"Einmaischen", "45", "0", "Heizrast", "Maischeprozess beendet - Abmaischen"}}));
}

TEST_F(KbhImportTest, aMissingHopTableEndsTheBoilImportWithAnError) {
    MakeKbhDatabase(dir.Path() / "kbh.sqlite", Sud(60, 0, "DROP TABLE Hopfengaben;"));
    browser.SetDatabasePath(dir.Path() / "kbh.sqlite");
    EXPECT_THROW(browser.ShowKbhSud(), std::runtime_error);
    RestTable table;
    table.ClearRestTable();
    EXPECT_THROW(import.ImportBoil(table, options, "99"), std::runtime_error);
}

} // namespace

} // namespace maischtakt::test
