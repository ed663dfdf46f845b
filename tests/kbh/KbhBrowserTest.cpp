/*
 * Opens small SQLite databases built from SQL text and checks what KbhBrowser then shows: name,
 * counter, preview lines, notices and errors. The fixture's OpenMade writes the file, sets path
 * and filter, selects the last Sud and expects ShowKbhSud to succeed; tests that expect a failure
 * make these calls themselves. The first tests cover the schema versions, the status filters and
 * the preview's wording, the middle ones databases that can be read only in part or not at all.
 * The last ones hold a second SQLite connection open and compare the folder before and after,
 * since reading must leave no trace there.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KbhFixture.h"
#include "support/FileBytes.h"

namespace maischtakt::test {

namespace {

using KbhBrowserTest = KbhFixture;

// A KBH 1.x database: Rast* columns, boil time after the bittering hops,
// brewed and used-up flags.
const std::string kVersion1999 =
    "CREATE TABLE Global (db_Version INTEGER); INSERT INTO Global VALUES (1999);"
    "CREATE TABLE Sud (ID INTEGER, Sudname TEXT, EinmaischenTemp NUMERIC, KochdauerNachBitterhopfung NUMERIC, "
    "Nachisomerisierungszeit NUMERIC, BierWurdeGebraut BOOL, BierWurdeVerbraucht BOOL);"
    "INSERT INTO Sud VALUES (3, 'Alt', 55, 80, 0, 1, 1), (4, 'Neu', 60, 75.5, 0, 0, 0);"
    "CREATE TABLE Rasten (SudID INTEGER, RastName NUMERIC, RastTemp NUMERIC, RastDauer NUMERIC);"
    "INSERT INTO Rasten VALUES (4, 'Maltoserast 2', 63, 35), (3, 'Other', 70, 5);"
    "CREATE TABLE Hopfengaben (SudID INTEGER, Vorderwuerze INTEGER, Zeit NUMERIC, erg_Menge NUMERIC, Name TEXT);";

// 'Alt' is brewed and used up, 'Neu' neither, so the name shown tells which flag a filter asked
// for. The mash-in line takes its 60°C from the Sud row, and 'Maltoserast 2' loses its number in
// the preview.
TEST_F(KbhBrowserTest, version1999ReadsTheRastColumnsAndFiltersOnTheBrewedFlags) {
    OpenMade(kVersion1999, 1);
    EXPECT_EQ(browser.Counter(), "1 / 1");
    EXPECT_EQ(browser.Name(), "Neu");
    EXPECT_EQ(browser.Preview(),
              (std::vector<std::string>{"Einmaischen - 60°C - 0 min.", "Maltoserast - 63°C - 35 min.", "", "",
                                        std::string(58, '='), "", "Gesamtkochdauer - 75.5 min.", "",
                                        "Hopfengabe nach :", ""}));
    // Filter 0 lists both Suds, and its last one is 'Neu'. Numbers outside 0 to 4 are no error: -1
    // ends on the same Sud as 0, and 7 on the same as 4.
    for (const auto& [filter, name] :
         {std::pair{2, "Alt"}, {3, "Neu"}, {4, "Alt"}, {0, "Neu"}, {-1, "Neu"}, {7, "Alt"}}) {
        browser.SetFilter(filter);
        browser.SelectLastSud();
        EXPECT_TRUE(browser.ShowKbhSud().Ok()) << filter;
        EXPECT_EQ(browser.Name(), name) << filter;
    }
}

// The Sud also carries a Kochdauer of 999, which must not win: this version's boil time is the 70
// of KochdauerNachBitterhopfung. Its rest has Typ 0 and is still listed as a rest, because the
// mash-in of 52°C comes from the Sud row. The version number is stored as text here and has to be
// understood all the same.
TEST_F(KbhBrowserTest, version2004ReadsNameTempDauerAndTheOldBoilColumn) {
    OpenMade("CREATE TABLE Global (db_Version TEXT); INSERT INTO Global VALUES ('2004');"
             "CREATE TABLE Sud (ID INTEGER, Sudname TEXT, EinmaischenTemp INTEGER, KochdauerNachBitterhopfung INTEGER,"
             " Nachisomerisierungszeit INTEGER, Status INTEGER, Kochdauer INTEGER);"
             "INSERT INTO Sud VALUES (1, 'Pils', 52, 70, 0, 0, 999);"
             "CREATE TABLE Rasten (SudID INTEGER, Typ INTEGER, Name TEXT, Temp REAL, Dauer REAL);"
             "INSERT INTO Rasten VALUES (1, 0, 'Eiweißrast 1', 63.5, 10);"
             "CREATE TABLE Hopfengaben (SudID INTEGER, Vorderwuerze INTEGER, Zeit INTEGER, erg_Menge REAL, "
             "Name TEXT);");
    EXPECT_EQ(std::vector<std::string>(browser.Preview().begin(), browser.Preview().begin() + 2),
              (std::vector<std::string>{"Einmaischen - 52°C - 0 min.", "Eiweißrast - 63.5°C - 10 min."}));
    EXPECT_EQ(browser.Preview().at(6), "Gesamtkochdauer - 70 min.");
    // Row 0 is the mash-in, so this is the only rest and also the last row, which is why it
    // carries the closing call text.
    EXPECT_EQ(Mash().at(1),
              (ImportedRest{"Eiweißrast", "63.5", "10", "Heizrast", "Maischeprozess beendet - Abmaischen"}));
}

// Eight Suds of a database of a version after 2.6: Status 0..3, four of them brewed, none used up.
std::string Version2010() {
    std::string sql = std::string(kKbh2005Schema) + "INSERT INTO Global VALUES (2010);";
    // IDs 2, 4, 6 and 8 get status 1, IDs 1, 5 and 7 status 0, and ID 3 alone status 2.
    const int statuses[] = {0, 1, 2, 1, 0, 1, 0, 1};
    for (int id = 1; id <= 8; ++id) {
        sql += "INSERT INTO Sud VALUES (" + std::to_string(id) + ", 'Sud " + std::to_string(id) + "', 60, 0, " +
               std::to_string(statuses[id - 1]) + ");";
    }
    return sql;
}

// Filter 2 lists the Suds of status 1, which are 2, 4, 6 and 8. Opening selects the last one,
// hence Sud 8 and "4 / 4". Index and scroll range count from 0 while the counter counts from 1, so
// four Suds give a maximum of 3, and index 0 shows as "1 / 4" with ID 2.
TEST_F(KbhBrowserTest, theStatusFilterListsOnlyItsSudsAndCountsThem) {
    OpenMade(Version2010(), 2);
    EXPECT_EQ(browser.Counter(), "4 / 4");
    EXPECT_EQ(browser.Name(), "Sud 8");
    EXPECT_EQ(browser.ScrollMaximum(), 3);
    browser.SetSudIndex(0);
    EXPECT_TRUE(browser.ShowKbhSud().Value());
    EXPECT_EQ(browser.Counter(), "1 / 4");
    EXPECT_EQ(browser.IdText(), "2");
}

// An empty list is a success that shows nothing, not an error, so no notice appears either. The
// test starts on a filter with Suds, so that the values of the Sud shown before have to be
// cleared.
TEST_F(KbhBrowserTest, anEmptyFilteredListShowsNoSudAndCountsNothing) {
    OpenMade(Version2010(), 2);
    ASSERT_TRUE(browser.HasSud());
    browser.SetFilter(4);
    EXPECT_TRUE(browser.ShowKbhSud().Ok());
    EXPECT_FALSE(browser.HasSud());
    EXPECT_EQ(browser.Counter(), "0 / 0");
    EXPECT_EQ(browser.Name(), "");
    EXPECT_EQ(browser.IdText(), "");
    EXPECT_EQ(browser.SelectedSudId(), 0);
    EXPECT_EQ(browser.ScrollMaximum(), 0);
    EXPECT_TRUE(browser.Preview().empty());
    EXPECT_TRUE(dialogs.notices.empty());
    // An import of nothing fails and leaves the table it was given.
    RestTable table;
    table.ClearRestTable();
    // A marked row makes a change visible: had either failing import cleared or extended the
    // table, this cell or the row count would differ.
    table.SetCell(1, RestTable::Name, "Kühlrast");
    EXPECT_FALSE(import.ImportMash(table, options).Ok());
    EXPECT_FALSE(import.ImportBoil(table, options, "99").Ok());
    EXPECT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.Cell(1, RestTable::Name), "Kühlrast");
}

// Boil time 90, post-isomerisation 15 and status 0. Tests append their rests and hops with SudID
// 7, the second value of those rows.
const std::string kOneSud2005 = std::string(kKbh2005Schema) + "INSERT INTO Global VALUES (2005);"
                                                              "INSERT INTO Sud VALUES (7, 'Märzen 2/3', 90, 15, 0);";

// In version 2005 the mash-in is a row of Rasten with Typ 0. This Sud has only a rest of Typ 1, so
// both the preview and the import fall back to 20.
TEST_F(KbhBrowserTest, aMashWithoutMashInRowStartsAt20Degrees) {
    OpenMade(kOneSud2005 + "INSERT INTO Rasten VALUES (1, 7, 1, 'Maltoserast', 63, 35);");
    EXPECT_EQ(browser.Preview().front(), "Einmaischen - 20°C - 0 min.");
    EXPECT_EQ(Mash().front().temperature, "20");
}

// First wort hops are listed without a time, though their rows say 60. The later hop's time is
// counted from the start of the boil: 90 - 30 = 60 min. The amount '12' is stored as text and
// still reads as 12.0. 5.25 is exact in binary, so the expected 5.3 needs halves rounded up;
// rounding to even would give 5.2.
TEST_F(KbhBrowserTest, firstWortHopsGetOneHeadingAndOneDecimal) {
    OpenMade(kOneSud2005 + "INSERT INTO Hopfengaben VALUES (1, 7, 1, 60, '12', 'Magnum'), "
                           "(2, 7, 1, 60, 5.25, 'Perle'), (3, 7, 0, 30, 10, 'Tettnanger');");
    const std::vector<std::string> expected = {"Gesamtkochdauer - 90 min.",
                                               "",
                                               "Vorderwürzhopfen :",
                                               "12.0 g - Magnum",
                                               "5.3 g - Perle",
                                               "",
                                               "Hopfengabe nach :",
                                               "60 min. - 10.0 g - Tettnanger",
                                               "",
                                               "Nachisomerisierungszeit - 15 min."};
    // The count of 10 matches the lines listed above; the mash lines in front of them are left
    // out.
    EXPECT_EQ(std::vector<std::string>(browser.Preview().end() - 10, browser.Preview().end()), expected);
}

// A value that cannot be read costs a notice and its own part of the preview, while ShowKbhSud
// still succeeds, as OpenMade checks.
TEST_F(KbhBrowserTest, aSectionThatCannotBeReadShowsItsMessageAndTheNextStillRuns) {
    OpenMade(kOneSud2005 + "INSERT INTO Rasten VALUES (1, 7, 0, 'Einmaischen', 'warm', 0), "
                           "(2, 7, 1, NULL, NULL, NULL);"
                           "INSERT INTO Hopfengaben VALUES (1, 7, 0, 'bald', 10, 'Perle');");
    EXPECT_EQ(dialogs.notices, (std::vector<std::string>{"Keine Einmaischtemperatur in DB vorhanden.",
                                                         "Kein Eintrag in DB vorhanden."}));
    EXPECT_EQ(browser.Preview().front(), " - °C -  min.");
    // With two mash lines the boil time stands at index 6; here only one was written, so it moves
    // up to 5.
    EXPECT_EQ(browser.Preview().at(5), "Gesamtkochdauer - 90 min.");
}

// SQLite by default creates a file that does not exist when it opens it, so the path is checked
// afterwards. The text file must fail and keep its bytes.
TEST_F(KbhBrowserTest, aDatabaseThatCannotBeReadIsReportedAndNeverCreatedOrChanged) {
    const auto missing = dir.Path() / "missing.sqlite";
    const auto empty = dir.Path() / "empty.sqlite";
    const auto text = dir.Path() / "text.sqlite";
    WriteBytes(empty, "");
    WriteBytes(text, "Sudname;Kochdauer\r\nPils;90\r\n");
    browser.SetDatabasePath(missing);
    EXPECT_FALSE(browser.ShowKbhSud().Ok());
    EXPECT_FALSE(std::filesystem::exists(missing));
    browser.SetDatabasePath(text);
    EXPECT_FALSE(browser.ShowKbhSud().Ok());
    EXPECT_EQ(ReadBytes(text), "Sudname;Kochdauer\r\nPils;90\r\n");
    // An empty file is an empty database: no Sud table, nothing shown.
    browser.SetDatabasePath(empty);
    // Value() tells "nothing to show" from a failure: the call succeeds and returns false.
    EXPECT_FALSE(browser.ShowKbhSud().Value());
    EXPECT_EQ(ReadBytes(empty), "");
    EXPECT_TRUE(browser.Preview().empty());
}

// The Sud row is read before the rests, so the name is already set when the query on Rasten fails.
// OpenMade cannot be used, as it expects the show to succeed.
TEST_F(KbhBrowserTest, aMissingTableEndsTheShowWithSqlitesWords) {
    MakeKbhDatabase(dir.Path() / "kbh.sqlite", "CREATE TABLE Global (db_Version INTEGER);"
                                               "INSERT INTO Global VALUES (2005);"
                                               "CREATE TABLE Sud (ID INTEGER, Sudname TEXT);"
                                               "INSERT INTO Sud VALUES (1, 'Pils');");
    browser.SetDatabasePath(dir.Path() / "kbh.sqlite");
    EXPECT_EQ(browser.ShowKbhSud().Error(), "no such table: Rasten");
    EXPECT_EQ(browser.Name(), "Pils");
}

// The version belongs to the browser and outlives a change of path. The first database sets it to
// 2005, and the second, which has no Global table, is then read as 2005 too. A new browser has no
// earlier version to fall back on and fails, so the order of the two opens matters.
TEST_F(KbhBrowserTest, aDatabaseWithoutGlobalKeepsTheVersionReadBefore) {
    OpenMade(kOneSud2005);
    MakeKbhDatabase(dir.Path() / "noglobal.sqlite",
                    std::string(kKbh2005Schema) + "DROP TABLE Global; INSERT INTO Sud VALUES (1, 'X', 60, 0, 0);");
    Open(dir.Path() / "noglobal.sqlite");
    EXPECT_EQ(browser.Name(), "X");
    KbhBrowser fresh(dialogs);
    fresh.SetDatabasePath(dir.Path() / "noglobal.sqlite");
    EXPECT_FALSE(fresh.ShowKbhSud().Ok());
}

// Name and bytes of every file in the folder.
std::map<std::string, std::string> FolderContent(const std::filesystem::path& folder) {
    // Comparing two of these maps finds a file added, removed or changed in its bytes.
    std::map<std::string, std::string> content;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        content[entry.path().filename().string()] = ReadBytes(entry.path());
    }
    return content;
}

// KBH itself, holding the database open.
class KbhConnection {
public:
    explicit KbhConnection(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db_); }
    ~KbhConnection() { sqlite3_close(db_); }
    // A copy would close the same handle a second time.
    KbhConnection(const KbhConnection&) = delete;
    KbhConnection& operator=(const KbhConnection&) = delete;
    // ASSERT_EQ returns from the function it stands in, so it needs a void one, and a failure ends
    // Run but not the test that called it.
    void Run(const char* sql) { ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }

private:
    sqlite3* db_ = nullptr;
};

// KBH may hold its database open with a write under way while the brewer
// browses it here: it is read as it was, and its folder left as it is.
TEST_F(KbhBrowserTest, aDatabaseThatKbhHoldsInAWriteIsReadAnyway) {
    MakeKbhDatabase(dir.Path() / "kbh.sqlite", kOneSud2005);
    KbhConnection kbh(dir.Path() / "kbh.sqlite");
    // The transaction stays open, so 'Bock' is not committed and a reader must still get the old
    // name.
    kbh.Run("BEGIN IMMEDIATE; UPDATE Sud SET Sudname = 'Bock';");
    // Taken after the update, so that files KBH's own write made count as already there.
    const auto before = FolderContent(dir.Path());
    Open(dir.Path() / "kbh.sqlite");
    EXPECT_EQ(browser.Name(), "Märzen 2/3");
    EXPECT_EQ(FolderContent(dir.Path()), before);
    kbh.Run("ROLLBACK;");
}

// Reading never writes into the brewer's folder: no -shm, -wal or -journal
// beside a database in either journal mode, closed or held open by KBH.
TEST_F(KbhBrowserTest, eitherJournalModeIsReadWithoutAFileMadeBesideIt) {
    for (const char* mode : {"DELETE", "WAL"}) {
        // A fresh folder for each mode, declared before the connection so that it outlives it.
        TempDir folder;
        MakeKbhDatabase(folder.Path() / "kbh.sqlite", std::string("PRAGMA journal_mode = ") + mode + ";" + kOneSud2005);
        const auto closed = FolderContent(folder.Path());
        Open(folder.Path() / "kbh.sqlite");
        EXPECT_EQ(browser.Name(), "Märzen 2/3") << mode;
        EXPECT_EQ(FolderContent(folder.Path()), closed) << mode;

        KbhConnection kbh(folder.Path() / "kbh.sqlite");
        // SQLite touches the file only at the first statement. In WAL mode this query makes KBH's
        // own -wal and -shm, which must be there before the next snapshot.
        kbh.Run("SELECT count(*) FROM Sud;");
        const auto open = FolderContent(folder.Path());
        Open(folder.Path() / "kbh.sqlite");
        EXPECT_EQ(FolderContent(folder.Path()), open) << mode;
    }
}

// What KBH committed into its WAL is read, whether KBH still runs or
// crashed and left its -wal without -shm; the folder stays as it was.
TEST_F(KbhBrowserTest, whatKbhCommittedIntoItsWalIsRead) {
    MakeKbhDatabase(dir.Path() / "kbh.sqlite", std::string("PRAGMA journal_mode = WAL;") + kOneSud2005);
    KbhConnection kbh(dir.Path() / "kbh.sqlite");
    // Without automatic checkpoints the committed 'Bock' stays in the -wal, and the main file
    // still holds 'Märzen 2/3'. The connection must stay open during the copy below, because
    // closing the last one would move the change into the main file and delete the -wal.
    kbh.Run("PRAGMA wal_autocheckpoint = 0; UPDATE Sud SET Sudname = 'Bock';");
    TempDir crashed;
    for (const char* file : {"kbh.sqlite", "kbh.sqlite-wal"}) {
        WriteBytes(crashed.Path() / file, ReadBytes(dir.Path() / file));
    }
    for (const std::filesystem::path& folder : {dir.Path(), crashed.Path()}) {
        const auto before = FolderContent(folder);
        // Without this file the name could have come from the main database, and the test would
        // prove nothing.
        ASSERT_TRUE(before.count("kbh.sqlite-wal")) << folder;
        Open(folder / "kbh.sqlite");
        EXPECT_EQ(browser.Name(), "Bock") << folder;
        EXPECT_EQ(FolderContent(folder), before) << folder;
    }
}

} // namespace

} // namespace maischtakt::test
