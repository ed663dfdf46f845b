#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/RestTable.h"
#include "kbh/KbhBrowser.h"
#include "kbh/KbhImport.h"
#include "platform/ScriptedDialogs.h"
#include "support/KbhTestDb.h"
#include "support/TempDir.h"

namespace maischtakt::test {

// One rest as the import writes it: name, temperature, duration, type and
// brewer-call text.
struct ImportedRest {
    std::string name;
    std::string temperature;
    std::string duration;
    std::string type;
    std::string callText;
    friend bool operator==(const ImportedRest&, const ImportedRest&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ImportedRest& rest) {
        return out << rest.name << " | " << rest.temperature << " | " << rest.duration << " | " << rest.type << " | "
                   << rest.callText;
    }
};

inline std::vector<ImportedRest> Rests(const RestTable& table) {
    std::vector<ImportedRest> rests;
    for (int row = 1; row < table.RowCount(); ++row) {
        rests.push_back({table.Cell(row, RestTable::Name), table.Cell(row, RestTable::Temperature),
                         table.Cell(row, RestTable::Duration), table.Cell(row, RestTable::Type),
                         table.Cell(row, RestTable::BrewerCallText)});
    }
    return rests;
}

// A KBH browser and import on a database of the test's own or a real one.
class KbhFixture : public ::testing::Test {
protected:
    // Shows the last Sud of the filter's list, as opening a database does.
    void Open(const std::filesystem::path& file, int filter = 0) {
        browser.SetDatabasePath(file);
        browser.SetFilter(filter);
        browser.SelectLastSud();
        EXPECT_TRUE(browser.ShowKbhSud().Ok());
    }
    void OpenMade(const std::string& statements, int filter = 0) {
        MakeKbhDatabase(dir.Path() / "kbh.sqlite", statements);
        Open(dir.Path() / "kbh.sqlite", filter);
    }
    std::vector<ImportedRest> Mash() {
        RestTable table;
        table.ClearRestTable();
        EXPECT_TRUE(import.ImportMash(table, options).Ok());
        return Rests(table);
    }
    std::vector<ImportedRest> Boil() {
        RestTable table;
        table.ClearRestTable();
        EXPECT_TRUE(import.ImportBoil(table, options, "99").Ok());
        return Rests(table);
    }

    TempDir dir;
    ScriptedDialogs dialogs;
    KbhBrowser browser{dialogs};
    KbhImport import{browser, dialogs};
    ImportOptions options;
};

} // namespace maischtakt::test
