// maischtakt-kbh: the KBH recipe import on the command line.

#include <iostream>
#include <string>
#include <vector>

#include "core/RecipeFile.h"
#include "core/RestTable.h"
#include "kbh/KbhBrowser.h"
#include "kbh/KbhImport.h"
#include "kbh/KbhMessages.h"
#include "maischtakt-kbh/KbhCommandLine.h"
#include "options/RestRows.h"
#include "platform/ScriptedDialogs.h"

namespace {

using namespace maischtakt;

constexpr int kFailed = 1;
// The boil temperature of the program's standard settings, in °C.
constexpr const char* kBoilTemperature = "99";

// Prints the rows it has first and reports entries->failed only as a notice: the result is still a
// success, so the exit status stays 0.
Result<void> ListSuds(KbhBrowser& browser, Dialogs& dialogs) {
    const Result<KbhSudEntries> entries = browser.ListSuds();
    if (!entries) {
        return Failed{entries.Error()};
    }
    for (std::size_t index = 0; index < entries->suds.size(); ++index) {
        std::cout << index << '\t' << entries->suds[index].id << '\t' << entries->suds[index].name << '\n';
    }
    if (entries->failed) {
        dialogs.ShowNotice(kKbhNoEntry);
    }
    return {};
}

// The Sud asked for, or the last; the preview only where it is printed, as
// it reads the tables of both imports.
Result<void> Select(KbhBrowser& browser, const KbhToolOptions& options) {
    const Result<bool> selected = options.action == KbhAction::Preview ? browser.ShowKbhSud() : browser.SelectKbhSud();
    if (!selected) {
        return Failed{selected.Error()};
    }
    // The browser's own index after the selection shows whether the position was kept; if it
    // differs, the request is refused rather than answered with another Sud. Without --sud there
    // is nothing to compare.
    if (options.sud && *options.sud != browser.SudIndex()) {
        return Failed{"no Sud at position " + std::to_string(*options.sud)};
    }
    return {};
}

Result<void> Preview(KbhBrowser& browser, const KbhToolOptions& options) {
    if (Result<void> selected = Select(browser, options); !selected) {
        return selected;
    }
    for (const std::string& line : browser.Preview()) {
        std::cout << line << '\n';
    }
    return {};
}

// Fills one table with the mash, the boil or both, then prints it or writes it as a recipe. A
// failed import returns at once, so a half-filled table is neither printed nor written.
Result<void> Import(KbhBrowser& browser, Dialogs& dialogs, const KbhToolOptions& options) {
    if (Result<void> selected = Select(browser, options); !selected) {
        return selected;
    }
    KbhImport import(browser, dialogs);
    RestTable table;
    table.ClearRestTable();
    // This test and the one for the boil each exclude only the other action, so All passes both.
    // The mash has to come first, as the boil follows it in the same table.
    if (options.action != KbhAction::Boil) {
        if (Result<void> mash = import.ImportMash(table, options.import); !mash) {
            return mash;
        }
    }
    if (options.action != KbhAction::Mash) {
        if (Result<void> boil = import.ImportBoil(table, options.import, kBoilTemperature); !boil) {
            return boil;
        }
    }
    if (!options.recipe) {
        PrintRests(std::cout, table);
        return {};
    }
    if (const Result<void> written = RecipeFile::WriteRecipeFile(*options.recipe, table); !written) {
        return Failed{"cannot write " + options.recipe->string() + ": " + written.Error()};
    }
    return {};
}

int Run(const KbhToolOptions& options) {
    ScriptedDialogs dialogs;
    KbhBrowser browser(dialogs);
    // Path, filter and position have to be set before the action, which lists or selects by them.
    browser.SetDatabasePath(options.database);
    browser.SetFilter(options.filter);
    if (options.sud) {
        browser.SetSudIndex(*options.sud);
    } else {
        browser.SelectLastSud();
    }
    int status = 0;
    // Exactly one of the three runs; Import is left with Mash, Boil and All.
    const Result<void> done = options.action == KbhAction::List      ? ListSuds(browser, dialogs)
                              : options.action == KbhAction::Preview ? Preview(browser, options)
                                                                     : Import(browser, dialogs, options);
    if (!done) {
        dialogs.notices.push_back("KBH Datenbank kann nicht gelesen werden: " + done.Error());
        status = kFailed;
    }
    // Printed after the action whatever its outcome; only a failed result changes the status.
    for (const std::string& notice : dialogs.notices) {
        std::cerr << "maischtakt-kbh: " << notice << '\n';
    }
    return status;
}

} // namespace

int main(int argc, char* argv[]) {
    // Leaves out argv[0], the program name, which Parse would take for the database.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const KbhCommandLine::Parsed parsed = KbhCommandLine::Parse(arguments);
    // Help is tested first: Parse leaves the options empty for it as well, and the next test would
    // report it as an error without a text.
    if (parsed.help) {
        std::cout << KbhCommandLine::Help();
        return 0;
    }
    if (!parsed.options) {
        std::cerr << "maischtakt-kbh: " << parsed.error << "\n(maischtakt-kbh --help explains the options)\n";
        return kFailed;
    }
    return Run(*parsed.options);
}
