#include <gtest/gtest.h>

#include <string>

#include "kbh/KbhImportState.h"
#include "support/BrewFixture.h"
#include "support/FileBytes.h"
#include "support/KbhTestDb.h"

namespace maischtakt::test {

namespace {

// The program with a KBH database of three Suds in its import folder.
class KbhPageTest : public BrewFixture {
protected:
    KbhPageTest() {
        MakeKbhDatabase(database, std::string(kKbh2005Schema) +
                                      "INSERT INTO Global VALUES (2008);"
                                      "INSERT INTO Sud VALUES (11, 'Pils', 60, 0, 1), (12, 'Weizen', 70, 0, 0),"
                                      " (13, 'Märzen 2/3', 90, 10, 1);"
                                      "INSERT INTO Rasten VALUES (1, 13, 1, 'Maltoserast', 63, 40);"
                                      "INSERT INTO Hopfengaben VALUES (1, 13, 0, 60, 20, 'Perle');");
    }

    KbhPage& Page() { return form.Kbh(); }
    const ControlState& Control(ControlId id) { return form.Window()[id]; }
    std::string StateFile() { return ReadBytes(dir.Path() / "import" / "file.txt"); }

    std::filesystem::path database = dir.Path() / "import" / "kb_daten.sqlite";
};

TEST_F(KbhPageTest, openingADatabaseShowsItsLastSudAndKeepsTheChoice) {
    dialogs.openChoices.push_back(database);
    Click(ControlId::btnOpen);
    EXPECT_EQ(dialogs.openRequests.at(0).filter, "*.SQLite|*.SQLite");
    EXPECT_EQ(Control(ControlId::Edit90).text, database.string());
    EXPECT_EQ(Control(ControlId::Edit89).text, "3 / 3");
    EXPECT_EQ(Control(ControlId::ebID).text, "13");
    EXPECT_EQ(Control(ControlId::ebName).text, "Märzen 2/3");
    EXPECT_EQ(Control(ControlId::ScrollBar1).maximum, 2);
    EXPECT_EQ(
        Control(ControlId::memMaisch).text.rfind("Einmaischen - 20°C - 0 min.\nMaltoserast - 63°C - 40 min.\n", 0), 0u);
    EXPECT_EQ(StateFile(), database.string() + "\r\n\r\nFALSE\r\nFALSE\r\n0\r\n99999\r\n0\r\n");

    Page().ScrollBar1Change(0);
    EXPECT_EQ(Control(ControlId::ebName).text, "Pils");
    Page().ComboBox43Change(2);
    EXPECT_EQ(Control(ControlId::Edit89).text, "2 / 2");
    EXPECT_EQ(Control(ControlId::ebName).text, "Märzen 2/3");
    EXPECT_EQ(StateFile().substr(StateFile().size() - 3), "2\r\n");
    EXPECT_TRUE(dialogs.notices.empty());
}

TEST_F(KbhPageTest, startUpShowsTheLastSudOfTheDatabaseInTheStateFile) {
    ASSERT_TRUE((KbhImportState{database.string(), "C:\\Brauen", true, false, "5", "60", 1}.Write(
                     dir.Path() / "import" / "file.txt"))
                    .Ok());
    Page().StartUp();
    EXPECT_EQ(Control(ControlId::ComboBox43).itemIndex, 1);
    EXPECT_EQ(Control(ControlId::ebName).text, "Weizen");
    EXPECT_TRUE(Control(ControlId::CheckBox44).checked);
    EXPECT_EQ(Control(ControlId::Edit91).text, "5");
    EXPECT_EQ(StateFile(), database.string() + "\r\nC:\\Brauen\r\nTRUE\r\nFALSE\r\n5\r\n60\r\n1\r\n");
}

TEST_F(KbhPageTest, startUpWithAVanishedDatabaseTakesNoSqliteAndAnUnreadableOneIsReported) {
    WriteBytes(dir.Path() / "import" / "file.txt", "/nowhere/kb_daten.sqlite\r\n");
    Page().StartUp();
    EXPECT_EQ(Control(ControlId::Edit90).text, (dir.Path() / "import" / "no.sqlite").string());
    EXPECT_TRUE(dialogs.notices.empty());
    WriteBytes(database, "no database");
    WriteBytes(dir.Path() / "import" / "file.txt", database.string() + "\r\n");
    Page().StartUp();
    EXPECT_EQ(dialogs.notices, std::vector<std::string>{"KBH Datenbank nicht gefunden."});
}

TEST_F(KbhPageTest, theImportButtonsNameTheRecipeAndBringTheProcessPageToTheFront) {
    dialogs.openChoices.push_back(database);
    Click(ControlId::btnOpen);
    const std::pair<ControlId, std::string> buttons[] = {{ControlId::Button2, "KBH Maische-Import - Märzen 23"},
                                                         {ControlId::Button10, "KBH Koch-Import - Märzen 23"},
                                                         {ControlId::Button12, "KBH Gesamtrezept-Import - Märzen 23"}};
    for (const auto& [button, recipe] : buttons) {
        form.PageChanged(KbhPage::kPageIndex);
        Click(button);
        EXPECT_EQ(form.Brew().RecipeName, recipe);
        EXPECT_EQ(form.Window().caption, "MaischtaktFunk V 2.02 - Kessel 1 - " + recipe);
        EXPECT_EQ(form.Window().activePage, 0);
    }
    EXPECT_EQ(form.Table().RowCount(), 6);
    EXPECT_EQ(form.Table().Cell(3, RestTable::Name), "Hopfengabe");
    EXPECT_EQ(form.Window()[ControlId::Edit1].text, "Einmaischen");
}

TEST_F(KbhPageTest, theImportButtonsWaitForAShownSudAndForTheEndOfALoggedBrew) {
    const ControlId buttons[] = {ControlId::Button2, ControlId::Button10, ControlId::Button12};
    const auto enabled = [&] {
        std::string states;
        for (ControlId button : buttons) {
            states += Control(button).enabled ? '1' : '0';
        }
        return states;
    };
    EXPECT_EQ(enabled(), "000") << "no database";
    dialogs.openChoices.push_back(database);
    Click(ControlId::btnOpen);
    EXPECT_EQ(enabled(), "111");

    Page().ComboBox43Change(4); // "verbraucht": no Sud
    EXPECT_EQ(Control(ControlId::Edit89).text, "0 / 0");
    EXPECT_EQ(Control(ControlId::ebID).text, "");
    EXPECT_EQ(Control(ControlId::ebName).text, "");
    EXPECT_EQ(Control(ControlId::memMaisch).text, "");
    EXPECT_EQ(enabled(), "000");
    Start();
    dialogs.answers = {DialogAnswer::Yes};
    Click(ControlId::BitBtn3);
    EXPECT_EQ(enabled(), "000") << "a stopped brew does not bring them back";

    Page().ComboBox43Change(0);
    EXPECT_EQ(enabled(), "111");
    Start();
    EXPECT_EQ(enabled(), "000") << "while the brew log is written";
    Page().ScrollBar1Change(1);
    EXPECT_EQ(enabled(), "000");
    dialogs.answers = {DialogAnswer::Yes};
    Click(ControlId::BitBtn3);
    EXPECT_EQ(enabled(), "111");
}

TEST_F(KbhPageTest, aFailedImportLeavesTheTableTheRecipeNameAndThePage) {
    dialogs.openChoices.push_back(database);
    Click(ControlId::btnOpen);
    form.Table().SetCell(1, RestTable::Name, "Kühlrast");
    const std::string caption = form.Window().caption;
    std::filesystem::remove(database);
    form.PageChanged(KbhPage::kPageIndex);
    for (ControlId button : {ControlId::Button2, ControlId::Button10, ControlId::Button12}) {
        dialogs.notices.clear();
        Click(button);
        ASSERT_EQ(dialogs.notices.size(), 1u);
        EXPECT_EQ(dialogs.notices[0].rfind("KBH Import fehlgeschlagen: ", 0), 0u) << dialogs.notices[0];
        EXPECT_EQ(form.Table().Cell(1, RestTable::Name), "Kühlrast");
        EXPECT_EQ(form.Brew().RecipeName, "noname");
        EXPECT_EQ(form.Window().caption, caption);
        EXPECT_EQ(form.Window().activePage, KbhPage::kPageIndex);
    }
}

TEST_F(KbhPageTest, theImportButtonsDoNothingWhileTheyAreDisabled) {
    dialogs.openChoices.push_back(database);
    Click(ControlId::btnOpen);
    form.Window()[ControlId::Button12].enabled = false;
    Click(ControlId::Button12);
    EXPECT_EQ(form.Brew().RecipeName, "noname");
}

TEST_F(KbhPageTest, theStirrerFieldsTakeOnlyDigitsAndAnEmptiedFieldIsZero) {
    EXPECT_EQ(Page().FilterKey(U'7'), KeyAction::Insert);
    EXPECT_EQ(Page().FilterKey(U'\b'), KeyAction::Insert);
    EXPECT_EQ(Page().FilterKey(U'-'), KeyAction::Drop);
    EXPECT_EQ(Page().FilterKey(U'\r'), KeyAction::FocusNext);
    Page().EditChange(ControlId::Edit92, "");
    EXPECT_EQ(Control(ControlId::Edit92).text, "0");
    Page().EditExit(ControlId::Edit92);
    EXPECT_EQ(StateFile(), "\r\n\r\nFALSE\r\nFALSE\r\n0\r\n0\r\n0\r\n");
}

} // namespace

} // namespace maischtakt::test
