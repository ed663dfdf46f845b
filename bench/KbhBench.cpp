/*
 * Measures browsing, importing and listing recipes on generated SQLite databases. Each benchmark
 * asks Database for a file of the size it needs, which is built on first use and shared from then
 * on, and points a KbhBrowser at it before the timed loop starts. The import benchmark also passes
 * that browser to a KbhImport, so a Sud must have been shown first.
 */
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "core/RestTable.h"
#include "kbh/KbhBrowser.h"
#include "kbh/KbhImport.h"
#include "platform/ScriptedDialogs.h"

namespace maischtakt {
namespace {

constexpr int kSuds = 2000;
constexpr int kHopsPerSud = 10;

// A KBH 2.6-like database of that many Suds with four rests and ten hops
// each (20 000 hop rows for 2 000 Suds), removed afterwards.
class LargeKbhDatabase {
public:
    // Writes the whole database as one SQL script. The single transaction matters: without it
    // SQLite would commit each of the 24,000 inserts for 2,000 Suds on its own, and the setup
    // would take far longer.
    explicit LargeKbhDatabase(int suds) {
        std::random_device random;
        file_ = std::filesystem::temp_directory_path() / ("maischtakt-kbh-bench-" + std::to_string(random()));
        sqlite3* db = nullptr;
        sqlite3_open(file_.c_str(), &db);
        std::string sql =
            "BEGIN; CREATE TABLE Global (db_Version INTEGER); INSERT INTO Global VALUES (2008);"
            "CREATE TABLE Sud (ID INTEGER PRIMARY KEY, Sudname TEXT, Kochdauer INTEGER, "
            "Nachisomerisierungszeit INTEGER, Status INTEGER);"
            "CREATE TABLE Rasten (ID INTEGER PRIMARY KEY, SudID INTEGER, Typ INTEGER, Name TEXT, Temp REAL, "
            "Dauer REAL);"
            "CREATE TABLE Hopfengaben (ID INTEGER PRIMARY KEY, SudID INTEGER, Vorderwuerze INTEGER, Zeit INTEGER, "
            "erg_Menge REAL, Name TEXT);";
        for (int id = 1; id <= suds; ++id) {
            const std::string sud = std::to_string(id);
            // The last value runs through 0 to 3, so the Suds are spread evenly over four Status
            // values.
            sql += "INSERT INTO Sud VALUES (" + sud + ", 'Sud " + sud + "', 90, 10, " + std::to_string(id % 4) + ");";
            sql += "INSERT INTO Rasten (SudID, Typ, Name, Temp, Dauer) VALUES (" + sud +
                   ", 0, 'Einmaischen', 57, 0), (" + sud + ", 1, 'Maltoserast', 63, 35), (" + sud +
                   ", 1, 'Verzuckerungsrast', 72, 20), (" + sud + ", 1, 'Abmaischen', 78, 0);";
            for (int hop = 0; hop < kHopsPerSud; ++hop) {
                // Zeit falls from 90 in steps of 10 down to 10 for hop 8. The last hop gets 90 -
                // 90 - 15 = -15, so each Sud also has one negative time; only hop 0 has
                // Vorderwuerze set.
                sql += "INSERT INTO Hopfengaben (SudID, Vorderwuerze, Zeit, erg_Menge, Name) VALUES (" + sud + ", " +
                       (hop == 0 ? "1" : "0") + ", " + std::to_string(90 - hop * 10 - (hop > 8 ? 15 : 0)) +
                       ", 12.5, 'Perle');";
            }
        }
        sql += "COMMIT;";
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(db));
        }
        sqlite3_close(db);
    }
    ~LargeKbhDatabase() { std::filesystem::remove(file_); }
    LargeKbhDatabase(const LargeKbhDatabase&) = delete;
    LargeKbhDatabase& operator=(const LargeKbhDatabase&) = delete;

    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
};

// The library may call a benchmark function several times while it settles on an iteration count,
// so the files are kept by size instead of being rebuilt. The static map deletes them at the
// normal end of the program.
const LargeKbhDatabase& Database(int suds = kSuds) {
    static std::map<int, std::unique_ptr<LargeKbhDatabase>> databases;
    auto& database = databases[suds];
    if (database == nullptr) {
        database = std::make_unique<LargeKbhDatabase>(suds);
    }
    return *database;
}

// One step of the scroll bar: the page shows the next Sud with its preview.
void BM_ScrollStep(benchmark::State& state) {
    ScriptedDialogs dialogs;
    KbhBrowser browser(dialogs);
    browser.SetDatabasePath(Database().File());
    int index = 1000;
    for (auto _ : state) {
        // The remainder wraps the index after the last Sud: 1999 is followed by 0, so any number
        // of iterations stays in range.
        browser.SetSudIndex(index++ % kSuds);
        benchmark::DoNotOptimize(browser.ShowKbhSud().Ok());
    }
}
BENCHMARK(BM_ScrollStep)->Unit(benchmark::kMillisecond);

// The whole recipe of one Sud: mash and boil into an empty table.
void BM_WholeImport(benchmark::State& state) {
    ScriptedDialogs dialogs;
    KbhBrowser browser(dialogs);
    browser.SetDatabasePath(Database().File());
    browser.SetSudIndex(1234);
    // Shown once before the loop, so that reading the Sud for display is not part of the measured
    // import.
    if (!browser.ShowKbhSud()) {
        state.SkipWithError("the bench database cannot be read");
        return;
    }
    KbhImport import(browser, dialogs);
    const ImportOptions options;
    RestTable table;
    for (auto _ : state) {
        // Emptied in each pass, so that every import starts from the same table; the clearing is
        // part of the measured time.
        table.ClearRestTable();
        benchmark::DoNotOptimize(import.ImportMash(table, options).Ok());
        benchmark::DoNotOptimize(import.ImportBoil(table, options, "99").Ok());
        benchmark::DoNotOptimize(table.RowCount());
    }
    // Read after the loop, so it reports the rests left by the last import.
    state.counters["rests"] = table.RestCount();
}
BENCHMARK(BM_WholeImport)->Unit(benchmark::kMillisecond);

// The list of every Sud that maischtakt-kbh prints without an action.
void BM_SudList(benchmark::State& state) {
    ScriptedDialogs dialogs;
    KbhBrowser browser(dialogs);
    browser.SetDatabasePath(Database(static_cast<int>(state.range(0))).File());
    for (auto _ : state) {
        benchmark::DoNotOptimize(browser.ListSuds()->suds.size());
    }
}
// Three sizes, each with a database of its own, show how the time grows with the number of Suds;
// at 6000 a file holds 60,000 hop rows.
BENCHMARK(BM_SudList)->Arg(500)->Arg(1500)->Arg(6000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace maischtakt

BENCHMARK_MAIN();
