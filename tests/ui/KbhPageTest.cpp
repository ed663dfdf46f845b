/*
 * Checks the page that shows the Suds of a KBH database and imports them as recipes. The fixture
 * writes a real SQLite file into the import folder; a test opens it by the button or through the
 * state file, which keeps the database, the choices and the filter from one start to the next.
 * From there the shown Sud drives the rest: its fields, its position in the filtered list and
 * whether the import buttons are enabled. A failed or blocked step has to leave the table, the
 * recipe name and the state file as they were.
 */
#include <gtest/gtest.h>

#include <string>

#include "kbh/KbhImportState.h"
#include "kbh/KbhMessages.h"
#include "kbh/MissingKbhDatabase.h"
#include "support/BrewFixture.h"
#include "support/FileBytes.h"
#include "support/KbhTestDb.h"

namespace maischtakt::test {

namespace {

// The program with a KBH database of three Suds in its import folder.
class KbhPageTest : public BrewFixture {
protected:
    // The database path, though declared further down, is set before this body runs. Only Sud 13
    // has a rest and a hop addition, and its name holds a slash for the recipe name check.
    KbhPageTest() {
        MakeKbhDatabase(database, std::string(kKbh2005Schema) +
                                      "INSERT INTO Global VALUES (2008);"
                                      "INSERT INTO Sud VALUES (11, 'Pils', 60, 0, 1), (12, 'Weizen', 70, 0, 0),"
                                      " (13, 'Märzen 2/3', 90, 10, 1);"
                                      "INSERT INTO Rasten VALUES (1, 13, 1, 'Maltoserast', 63, 40);"
                                      "INSERT INTO Hopfengaben VALUES (1, 13, 0, 60, 20, 'Perle');");
    }

    KbhPage& Page() { return form.Kbh(); }
    // Hides the fixture's function of the same name and gives read-only access; a test that wants
    // to change a control goes through form.Window().
    const ControlState& Control(ControlId id) { return form.Window()[id]; }
    std::string StateFile() { return ReadBytes(dir.Path() / "import" / "file.txt"); }

    std::filesystem::path database = dir.Path() / "import" / "kb_daten.sqlite";
};

TEST_F(KbhPageTest, openingADatabaseShowsItsLastSudAndKeepsTheChoice) {
    dialogs.openChoices.push_back(database);
    Click(ControlId::KbhOpenButton);
    EXPECT_EQ(dialogs.openRequests.at(0).filter, "*.SQLite|*.SQLite");
    EXPECT_EQ(Control(ControlId::KbhDatabaseField).text, database.string());
    // The position counts from 1 but the scroll bar from 0, so three Suds give 3 / 3 here and a
    // maximum of 2 below.
    EXPECT_EQ(Control(ControlId::KbhPositionField).text, "3 / 3");
    EXPECT_EQ(Control(ControlId::KbhSudIdField).text, "13");
    EXPECT_EQ(Control(ControlId::KbhSudNameField).text, "Märzen 2/3");
    EXPECT_EQ(Control(ControlId::KbhSudScrollBar).maximum, 2);
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // plan begins and leaves the rest of it open.
    EXPECT_EQ(
        Control(ControlId::KbhMashPlan).text.rfind("Einmaischen - 20°C - 0 min.\nMaltoserast - 63°C - 40 min.\n", 0),
        0u);
    // Seven lines, each ended by CR LF: the database, a folder, two switches, the stirrer's off
    // and on times and the filter's index.
    EXPECT_EQ(StateFile(), database.string() + "\r\n\r\nFALSE\r\nFALSE\r\n0\r\n99999\r\n0\r\n");

    Page().OnSudScrolled(0);
    EXPECT_EQ(Control(ControlId::KbhSudNameField).text, "Pils");
    // The filter leaves two of the three Suds and moves on to the last of them, away from the Pils
    // just scrolled to.
    Page().OnFilterChosen(2);
    EXPECT_EQ(Control(ControlId::KbhPositionField).text, "2 / 2");
    EXPECT_EQ(Control(ControlId::KbhSudNameField).text, "Märzen 2/3");
    EXPECT_EQ(StateFile().substr(StateFile().size() - 3), "2\r\n");
    EXPECT_TRUE(dialogs.notices.empty());
}

TEST_F(KbhPageTest, startUpShowsTheLastSudOfTheDatabaseInTheStateFile) {
    // The state file has to be there before StartUp reads it. The parentheses around the
    // expression are needed: the commas inside the braces would otherwise split the macro's
    // argument.
    ASSERT_TRUE((KbhImportState{database.string(), "C:\\Brauen", true, false, "5", "60", 1}.Write(
                     dir.Path() / "import" / "file.txt"))
                    .Ok());
    Page().StartUp();
    // The choices at once, for the imports of other programs' recipes too;
    // the database only once the page is opened.
    EXPECT_TRUE(Control(ControlId::KbhStirrerInMashCheck).checked);
    EXPECT_EQ(Control(ControlId::KbhSudNameField).text, "");
    form.PageChanged(KbhPage::kPageIndex);
    // Index 1 is the last line of the state file. Its filter leaves Weizen as the last Sud, where
    // the unfiltered list would end with Märzen.
    EXPECT_EQ(Control(ControlId::KbhFilterList).itemIndex, 1);
    EXPECT_EQ(Control(ControlId::KbhSudNameField).text, "Weizen");
    EXPECT_TRUE(Control(ControlId::KbhStirrerInMashCheck).checked);
    EXPECT_EQ(Control(ControlId::KbhStirrerOffField).text, "5");
    // Opening the page leaves the state file with the very choices it was read from.
    EXPECT_EQ(StateFile(), database.string() + "\r\nC:\\Brauen\r\nTRUE\r\nFALSE\r\n5\r\n60\r\n1\r\n");
}

// The start reads the state file's database once the window shows, whether
// or not the brewer opens the page.
TEST_F(KbhPageTest, theStartUpSudShowsOnceTheWindowShows) {
    ASSERT_TRUE((KbhImportState{database.string(), "C:\\Brauen", true, false, "5", "60", 1}.Write(
                     dir.Path() / "import" / "file.txt"))
                    .Ok());
    Page().StartUp();
    form.WindowShown();
    EXPECT_EQ(Control(ControlId::KbhSudNameField).text, "Weizen");
    form.PageChanged(KbhPage::kPageIndex);
    EXPECT_EQ(Control(ControlId::KbhSudNameField).text, "Weizen");
    EXPECT_TRUE(dialogs.notices.empty());
}

TEST_F(KbhPageTest, startUpWithAVanishedDatabaseTakesNoSqliteAndAnUnreadableOneIsReported) {
    // One line is enough for a state file. A database that is gone is replaced silently by
    // no.sqlite in the import folder, while a file that exists but is no database brings the
    // notice below.
    WriteBytes(dir.Path() / "import" / "file.txt", "/nowhere/kb_daten.sqlite\r\n");
    Page().StartUp();
    Page().Opened();
    EXPECT_EQ(Control(ControlId::KbhDatabaseField).text, (dir.Path() / "import" / "no.sqlite").string());
    EXPECT_TRUE(dialogs.notices.empty());
    WriteBytes(database, "no database");
    WriteBytes(dir.Path() / "import" / "file.txt", database.string() + "\r\n");
    Page().StartUp();
    Page().Opened();
    EXPECT_EQ(dialogs.notices, std::vector<std::string>{"KBH Datenbank nicht gefunden."});
}

// Without the reading's library the page says so when it is first opened
// and whenever a database is asked for, and its choices and state file
// stay as they were.
TEST_F(KbhPageTest, withoutItsLibraryThePageSaysSoAndKeepsItsChoices) {
    const std::filesystem::path stateFile = dir.Path() / "import" / "file.txt";
    ASSERT_TRUE((KbhImportState{database.string(), "", true, false, "5", "60", 1}.Write(stateFile)).Ok());
    const std::string state = StateFile();
    MissingKbhDatabase missing;
    // Put in place before StartUp, so that the page never gets to read with the fixture's own
    // database reader.
    form.AttachReaders(missing, beerXml);
    Page().StartUp();
    form.PageChanged(KbhPage::kPageIndex);
    EXPECT_EQ(dialogs.notices, std::vector<std::string>{kKbhLibraryMissing});
    form.RefreshLogView();
    EXPECT_EQ(dialogs.notices.size(), 1u) << "a refresh stays silent";
    dialogs.openChoices.push_back(database);
    Click(ControlId::KbhOpenButton);
    Page().OnSudScrolled(0);
    // Three in all: one from opening the page, one from the button and one from scrolling. The
    // button gives its notice before any file dialog, so the choice laid ready is not used.
    EXPECT_EQ(dialogs.notices.size(), 3u);
    EXPECT_TRUE(dialogs.openRequests.empty());
    EXPECT_EQ(StateFile(), state);
    EXPECT_TRUE(Control(ControlId::KbhStirrerInMashCheck).checked);
    EXPECT_EQ(Control(ControlId::KbhFilterList).itemIndex, 1);
}

TEST_F(KbhPageTest, theImportButtonsNameTheRecipeAndBringTheProcessPageToTheFront) {
    dialogs.openChoices.push_back(database);
    Click(ControlId::KbhOpenButton);
    // The slash of Märzen 2/3 is dropped from the recipe name, which gives Märzen 23.
    const std::pair<ControlId, std::string> buttons[] = {
        {ControlId::KbhMashImportButton, "KBH Maische-Import - Märzen 23"},
        {ControlId::KbhBoilImportButton, "KBH Koch-Import - Märzen 23"},
        {ControlId::KbhRecipeImportButton, "KBH Gesamtrezept-Import - Märzen 23"}};
    for (const auto& [button, recipe] : buttons) {
        // Back to this page in each round; otherwise only the first click would show that an
        // import brings page 0 to the front.
        form.PageChanged(KbhPage::kPageIndex);
        Click(button);
        EXPECT_EQ(form.Brew().RecipeName, recipe);
        EXPECT_EQ(form.Window().caption, "MaischtaktFunk V 2.02 - Kessel 1 - " + recipe);
        EXPECT_EQ(form.Window().activePage, 0);
    }
    EXPECT_EQ(form.Table().RowCount(), 6);
    // The whole recipe was imported last: row 1 is the mash-in, row 2 the Maltoserast and row 3
    // the hop addition.
    EXPECT_EQ(form.Table().Cell(3, RestTable::Name), "Hopfengabe");
    EXPECT_EQ(form.Window()[ControlId::RestNameField].text, "Einmaischen");
}

TEST_F(KbhPageTest, theImportButtonsWaitForAShownSudAndForTheEndOfALoggedBrew) {
    const ControlId buttons[] = {ControlId::KbhMashImportButton, ControlId::KbhBoilImportButton,
                                 ControlId::KbhRecipeImportButton};
    // One digit for each button in the order above, 1 for enabled, so a single comparison covers
    // all three.
    const auto enabled = [&] {
        std::string states;
        for (ControlId button : buttons) {
            states += Control(button).enabled ? '1' : '0';
        }
        return states;
    };
    EXPECT_EQ(enabled(), "000") << "no database";
    dialogs.openChoices.push_back(database);
    Click(ControlId::KbhOpenButton);
    EXPECT_EQ(enabled(), "111");

    Page().OnFilterChosen(4); // "verbraucht": no Sud
    EXPECT_EQ(Control(ControlId::KbhPositionField).text, "0 / 0");
    EXPECT_EQ(Control(ControlId::KbhSudIdField).text, "");
    EXPECT_EQ(Control(ControlId::KbhSudNameField).text, "");
    EXPECT_EQ(Control(ControlId::KbhMashPlan).text, "");
    EXPECT_EQ(enabled(), "000");
    Start();
    // Stopping asks first, so the Yes has to lie ready before the click.
    dialogs.answers = {DialogAnswer::Yes};
    Click(ControlId::StopButton);
    EXPECT_EQ(enabled(), "000") << "a stopped brew does not bring them back";

    // A shown Sud and no brew log being written are both needed; with the brew stopped, the Sud
    // alone brings the buttons back.
    Page().OnFilterChosen(0);
    EXPECT_EQ(enabled(), "111");
    Start();
    EXPECT_EQ(enabled(), "000") << "while the brew log is written";
    // Showing another Sud during the brew must not enable the buttons by the way.
    Page().OnSudScrolled(1);
    EXPECT_EQ(enabled(), "000");
    dialogs.answers = {DialogAnswer::Yes};
    Click(ControlId::StopButton);
    EXPECT_EQ(enabled(), "111");
}

TEST_F(KbhPageTest, aFailedImportLeavesTheTableTheRecipeNameAndThePage) {
    dialogs.openChoices.push_back(database);
    Click(ControlId::KbhOpenButton);
    // A mark in the table: any row the import replaced would lose it.
    form.Table().SetCell(1, RestTable::Name, "Kühlrast");
    const std::string caption = form.Window().caption;
    // Removed only after the Sud is shown, so the buttons stay enabled and the import itself meets
    // the file that is gone.
    std::filesystem::remove(database);
    form.PageChanged(KbhPage::kPageIndex);
    for (ControlId button :
         {ControlId::KbhMashImportButton, ControlId::KbhBoilImportButton, ControlId::KbhRecipeImportButton}) {
        dialogs.notices.clear();
        Click(button);
        ASSERT_EQ(dialogs.notices.size(), 1u);
        // Only the beginning is compared; the reason after it is left open.
        EXPECT_EQ(dialogs.notices[0].rfind("KBH Import fehlgeschlagen: ", 0), 0u) << dialogs.notices[0];
        EXPECT_EQ(form.Table().Cell(1, RestTable::Name), "Kühlrast");
        EXPECT_EQ(form.Brew().RecipeName, "noname");
        EXPECT_EQ(form.Window().caption, caption);
        EXPECT_EQ(form.Window().activePage, KbhPage::kPageIndex);
    }
}

TEST_F(KbhPageTest, theImportButtonsDoNothingWhileTheyAreDisabled) {
    dialogs.openChoices.push_back(database);
    Click(ControlId::KbhOpenButton);
    // A Sud is shown and no brew runs, so the flag set here is all that holds the click back.
    form.Window()[ControlId::KbhRecipeImportButton].enabled = false;
    Click(ControlId::KbhRecipeImportButton);
    EXPECT_EQ(form.Brew().RecipeName, "noname");
}

TEST_F(KbhPageTest, theStirrerFieldsTakeOnlyDigitsAndAnEmptiedFieldIsZero) {
    EXPECT_EQ(Page().FilterKey(U'7'), KeyAction::Insert);
    EXPECT_EQ(Page().FilterKey(U'\b'), KeyAction::Insert);
    EXPECT_EQ(Page().FilterKey(U'-'), KeyAction::Drop);
    EXPECT_EQ(Page().FilterKey(U'\r'), KeyAction::FocusNext);
    // The zero stands in the field as soon as it is emptied; the state file is looked at only
    // after the exit. There the sixth line, the on time, is now 0 instead of the 99999 of
    // untouched choices.
    Page().EditChange(ControlId::KbhStirrerOnField, "");
    EXPECT_EQ(Control(ControlId::KbhStirrerOnField).text, "0");
    Page().EditExit(ControlId::KbhStirrerOnField);
    EXPECT_EQ(StateFile(), "\r\n\r\nFALSE\r\nFALSE\r\n0\r\n0\r\n0\r\n");
}

} // namespace

} // namespace maischtakt::test
