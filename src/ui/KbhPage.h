#pragma once

#include <filesystem>
#include <string>

#include "kbh/KbhBrowser.h"
#include "kbh/MissingKbhDatabase.h"
#include "core/ImportOptions.h"
#include "ui/KeyAction.h"
#include "window/ControlId.h"

namespace maischtakt {

class BrewLogFile;
class RestTable;
struct BrewState;
class WindowState;
class SettingsModel;
class Dialogs;
class ProcessEnvironment;
class RecipeCommands;
class InstallDir;

// The page "KBH Rezept Import": a KBH database opened, filtered and browsed
// Sud by Sud with its preview, its choices kept in import/file.txt, and the
// three buttons that import the selected Sud into the rest table. An import
// replaces the table only when it succeeds; the buttons wait for a Sud to
// be shown, and while a brew writes its log.
class KbhPage {
public:
    // Its place among the tab pages.
    static constexpr int kPageIndex = 3;

    KbhPage(RestTable& table, BrewState& brew, WindowState& window, const SettingsModel& settings, Dialogs& dialogs,
            ProcessEnvironment& environment, RecipeCommands& recipes, const InstallDir& installDir,
            const BrewLogFile& brewLog);

    void Initialise();
    // The reading of KBH databases; until it is given, the page says that
    // it cannot read one.
    void Attach(KbhDatabase& database) { database_ = &database; }
    // At program start: the choices of the state file, which the imports of
    // other programs' recipes take over too. Its database is read once the
    // window shows, or when the page is opened before that.
    void StartUp();
    // The window has first shown, or the page is opened or made by the window
    // to be shown: the first time after a start with a state file, its
    // database shows its last Sud. Any error is reported as "KBH Datenbank
    // nicht gefunden." and the page stays as it is.
    void Opened();
    // The log page's refresh: while this page is in front, the state file's
    // database (its filter kept) shown anew.
    void RefreshFromLogPage();

    // KbhOpenButton: another database, chosen in a file dialog.
    void OpenDatabase();
    // KbhMashImportButton, KbhBoilImportButton and KbhRecipeImportButton: the mash, the boil or the whole recipe.
    void Import(ControlId button);
    void OnSudScrolled(int position);
    void OnFilterChosen(int index);
    void CheckBoxClick(ControlId box, bool checked);
    void EditChange(ControlId field, const std::string& text);
    void EditExit(ControlId field);
    KeyAction FilterKey(char32_t key) const { return NumericFieldKey(key, false); }
    // Enables the three import buttons exactly while a Sud is shown and no
    // brew log is written.
    void ShowImportButtons();
    // The page's stirrer choices, which every import takes over, recipe
    // files of other programs too.
    static ImportOptions ImportOptionsIn(const WindowState& window);

private:
    std::filesystem::path StateFile() const;
    // Lines 1 to 6 of the state file into the controls, line 7 too when asked.
    bool ReadState(bool withFilter);
    void WriteState();
    // Whether the reading of KBH databases is there; says why not when it is
    // not, and the page then stays as it is.
    bool DatabaseReady();
    // ShowKbhSud with the page's fields; a failure names itself.
    void Show();
    // Fails with the database's reason; the page then shows what it showed.
    Result<void> ShowSud();
    Result<void> ShowLastSud();
    void Render();

    RestTable& table_;
    BrewState& brew_;
    WindowState& window_;
    const SettingsModel& settings_;
    Dialogs& dialogs_;
    ProcessEnvironment& environment_;
    RecipeCommands& recipes_;
    const InstallDir& installDir_;
    const BrewLogFile& brewLog_;
    MissingKbhDatabase missingDatabase_;
    KbhDatabase* database_ = &missingDatabase_;
    KbhBrowser browser_;
    std::string carriedFolder_;
    // The state file's database waits to show its last Sud until the page
    // is first opened.
    bool startUpSudPending_ = false;
};

} // namespace maischtakt
