/*
 * Browses a KBH database one Sud at a time and turns the chosen one into rows of the rest table.
 * browser_ holds the path, filter, position and texts of the shown Sud: ShowSud has the database
 * work on it, and Render copies the outcome into the controls. StartUp takes the saved choices
 * from the state file but leaves the reading of the database to Opened. WriteState gathers the
 * choices from the controls and saves them. Every entry that reads a database calls Load first,
 * mostly through DatabaseReady.
 */
#include "ui/KbhPage.h"

#include "brewlog/BrewLogFile.h"
#include "core/BrewState.h"
#include "core/ProcessEnvironment.h"
#include "core/RestTable.h"
#include "kbh/KbhImportState.h"
#include "kbh/KbhMessages.h"
#include "kbh/KbhSchema.h"
#include "platform/Dialogs.h"
#include "settings/InstallDir.h"
#include "settings/SettingsModel.h"
#include "ui/FileNameSafe.h"
#include "ui/RecipeCommands.h"
#include "window/WindowState.h"

namespace maischtakt {

namespace {

// The position in this list is the filter number that is handed to the browser and saved in the
// state file, so reordering the entries would change the meaning of saved files.
constexpr const char* kFilterItems[] = {"Alle", "ungebraut", "gebraut", "unverbraucht", "verbraucht"};

// Each line ends with a line break, the last one too; an empty list gives an empty text.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

} // namespace

KbhPage::KbhPage(RestTable& table, BrewState& brew, WindowState& window, const SettingsModel& settings,
                 Dialogs& dialogs, ProcessEnvironment& environment, RecipeCommands& recipes,
                 const InstallDir& installDir, const BrewLogFile& brewLog)
    : table_(table), brew_(brew), window_(window), settings_(settings), dialogs_(dialogs), environment_(environment),
      recipes_(recipes), installDir_(installDir), brewLog_(brewLog), browser_(dialogs) {}

// Runs before StartUp, so the values set here hold only until ReadState finds a state file to take
// over.
void KbhPage::Initialise() {
    window_[ControlId::KbhFilterList].items.assign(std::begin(kFilterItems), std::end(kFilterItems));
    window_[ControlId::KbhFilterList].itemIndex = 0;
    window_[ControlId::KbhStirrerOffField].text = "0";
    window_[ControlId::KbhStirrerOnField].text = "99999";
    const std::pair<ControlId, const char*> captions[] = {
        {ControlId::KbhOpenButton, "KBH Datenbank laden"},
        {ControlId::KbhMashImportButton, "Maischen in Maischtakt importieren"},
        {ControlId::KbhBoilImportButton, "Kochen in Maischtakt importieren"},
        {ControlId::KbhRecipeImportButton, "Gesamtrezept in Maischtakt importieren"},
        {ControlId::KbhStirrerInMashCheck, "Rührwerk beim Maischen nutzen"},
        {ControlId::KbhStirrerInBoilCheck, "Rührwerk beim Hopfenkochen nutzen"},
    };
    for (const auto& [id, caption] : captions) {
        window_[id].text = caption;
    }
    ShowImportButtons();
}

// Needs a fresh call whenever one of its two conditions may have changed: Render calls it after
// each Sud, and the main form when the brew log opens or closes.
void KbhPage::ShowImportButtons() {
    for (ControlId button :
         {ControlId::KbhMashImportButton, ControlId::KbhBoilImportButton, ControlId::KbhRecipeImportButton}) {
        window_[button].enabled = browser_.HasSud() && !brewLog_.IsOpen();
    }
}

std::filesystem::path KbhPage::StateFile() const { return installDir_.Below("import/file.txt"); }

// Without a readable state file nothing is pending, and Opened then does nothing.
void KbhPage::StartUp() { startUpSudPending_ = ReadState(true); }

void KbhPage::Opened() {
    if (!startUpSudPending_) {
        return;
    }
    // Cleared before the first attempt, so a failure is reported once and not again at each visit
    // to the page.
    startUpSudPending_ = false;
    if (!DatabaseReady()) {
        return;
    }
    if (!ShowLastSud()) {
        dialogs_.ShowNotice(kKbhNotFound);
    }
    Render();
}

bool KbhPage::DatabaseReady() {
    const Result<void> loaded = database_->Load();
    if (!loaded) {
        dialogs_.ShowNotice(loaded.Error());
    }
    return loaded.Ok();
}

// At the start the page stands on the last Sud of the list, as after
// "KBH Datenbank laden".
Result<void> KbhPage::ShowLastSud() {
    // The first showing comes before the scroll range is asked for. With position 0 and maximum 11
    // afterwards, index 11 is set and shown in a second pass; when both are equal, the one pass is
    // enough.
    if (Result<void> shown = ShowSud(); !shown) {
        return shown;
    }
    if (browser_.ScrollPosition() != browser_.ScrollMaximum()) {
        browser_.SetSudIndex(browser_.ScrollMaximum());
        if (Result<void> shown = ShowSud(); !shown) {
            return shown;
        }
        WriteState();
    }
    return {};
}

void KbhPage::RefreshFromLogPage() {
    // A missing library is said when the brewer asks for a database, not
    // at every refresh.
    if (window_.activePage == kPageIndex && ReadState(false) && database_->Load()) {
        Show();
    }
}

// Returns false before any control is touched when the state file gives no state, so the page
// keeps what it had.
bool KbhPage::ReadState(bool withFilter) {
    const auto state = KbhImportState::Read(StateFile());
    if (!state) {
        return false;
    }
    std::error_code ignored;
    const std::filesystem::path database = state->databasePath;
    browser_.SetDatabasePath(
        std::filesystem::is_regular_file(database, ignored) ? database : installDir_.Below("import/no.sqlite"));
    // Kept only to be written back by WriteState; without it each save would lose this entry of
    // the file.
    carriedFolder_ = state->carriedFolder;
    window_[ControlId::KbhStirrerInMashCheck].checked = state->stirrerMash;
    window_[ControlId::KbhStirrerInBoilCheck].checked = state->stirrerBoil;
    window_[ControlId::KbhStirrerOffField].text = state->stirrerOff;
    window_[ControlId::KbhStirrerOnField].text = state->stirrerOn;
    if (withFilter) {
        // A filter number from outside the list, such as -1, falls back to 0, "Alle".
        const bool listed = state->filter >= 0 && state->filter < KbhSchema::kFilterCount;
        browser_.SetFilter(listed ? state->filter : 0);
        window_[ControlId::KbhFilterList].itemIndex = browser_.Filter();
    }
    return true;
}

void KbhPage::WriteState() {
    // The values must stand in the order of KbhImportState's members. The database path comes from
    // its field, which ShowSud fills from the browser.
    const KbhImportState state{window_[ControlId::KbhDatabaseField].text,
                               carriedFolder_,
                               window_[ControlId::KbhStirrerInMashCheck].checked,
                               window_[ControlId::KbhStirrerInBoilCheck].checked,
                               window_[ControlId::KbhStirrerOffField].text,
                               window_[ControlId::KbhStirrerOnField].text,
                               browser_.Filter()};
    if (!state.Write(StateFile())) {
        dialogs_.ShowNotice("E/A-Fehler: " + StateFile().string() + " kann nicht geschrieben werden.");
    }
}

Result<void> KbhPage::ShowSud() {
    // Set before the database is read, so the field, and with it the next WriteState, names the
    // chosen path even when the reading fails.
    window_[ControlId::KbhDatabaseField].text = browser_.DatabasePath().string();
    const Result<bool> moved = database_->ShowKbhSud(browser_);
    if (!moved) {
        return Failed{moved.Error()};
    }
    Render();
    // The state is saved after Render and only when the database reports true, so showing the same
    // Sud anew need not write the file.
    if (*moved) {
        WriteState();
    }
    return {};
}

void KbhPage::Show() {
    if (const Result<void> shown = ShowSud(); !shown) {
        // ShowSud returns before its own Render on a failure, so the controls are brought in line
        // with the browser here, before the notice.
        Render();
        dialogs_.ShowNotice("KBH Datenbank kann nicht gelesen werden: " + shown.Error());
    }
}

void KbhPage::Render() {
    window_[ControlId::KbhPositionField].text = browser_.Counter();
    window_[ControlId::KbhSudIdField].text = browser_.IdText();
    window_[ControlId::KbhSudNameField].text = browser_.Name();
    ControlState& bar = window_[ControlId::KbhSudScrollBar];
    bar.minimum = 0;
    bar.maximum = browser_.ScrollMaximum();
    bar.position = browser_.ScrollPosition();
    window_[ControlId::KbhMashPlan].text = Lines(browser_.Preview());
    ShowImportButtons();
}

void KbhPage::OpenDatabase() {
    if (!DatabaseReady()) {
        return;
    }
    // The brewer's own choice replaces the waiting Sud of the start; otherwise a later Opened
    // would still jump to it.
    startUpSudPending_ = false;
    browser_.SelectLastSud();
    const std::filesystem::path current = browser_.DatabasePath();
    const auto chosen =
        dialogs_.ChooseOpenFile({current.parent_path(), current.filename().string(), "*.SQLite|*.SQLite", "SQLite"});
    if (!chosen) {
        return;
    }
    browser_.SetDatabasePath(*chosen);
    Show();
    // Saved whether or not Show succeeded, so the chosen path is in the state file for the next
    // start.
    WriteState();
}

void KbhPage::OnSudScrolled(int position) {
    if (!DatabaseReady()) {
        return;
    }
    browser_.SetSudIndex(position);
    Show();
    WriteState();
}

void KbhPage::OnFilterChosen(int index) {
    window_[ControlId::KbhFilterList].itemIndex = index;
    browser_.SetFilter(index);
    browser_.SelectLastSud();
    // The filter is already set in the list and the browser when this is asked, so the choice
    // stands even if no database can be read.
    if (DatabaseReady()) {
        Show();
    }
}

void KbhPage::CheckBoxClick(ControlId box, bool checked) {
    window_[box].checked = checked;
    WriteState();
}

// Only the control changes while the brewer types; the file is written once, at EditExit. An
// emptied field becomes "0", so neither an import nor the state file gets an empty text from it.
void KbhPage::EditChange(ControlId field, const std::string& text) { window_[field].text = text.empty() ? "0" : text; }

void KbhPage::EditExit(ControlId) { WriteState(); }

ImportOptions KbhPage::ImportOptionsIn(const WindowState& window) {
    return {window[ControlId::KbhStirrerInMashCheck].checked, window[ControlId::KbhStirrerInBoilCheck].checked,
            window[ControlId::KbhStirrerOffField].text, window[ControlId::KbhStirrerOnField].text};
}

void KbhPage::Import(ControlId button) {
    if (!DatabaseReady()) {
        return;
    }
    // Built apart, with the table's columns, and put in only when it worked.
    RestTable imported = table_;
    imported.ClearRestTable();
    const ImportOptions options = ImportOptionsIn(window_);
    // Starts out as a success, which the boil import relies on: it skips the mash step and must
    // still pass the test before ImportBoil.
    Result<void> read;
    if (button != ControlId::KbhBoilImportButton) {
        read = database_->ImportMash(browser_, imported, options);
    }
    // The whole recipe passes both tests, mash first and then boil, into the same copy. A failed
    // mash skips the boil, so the notice names the first error.
    if (read && button != ControlId::KbhMashImportButton) {
        read = database_->ImportBoil(browser_, imported, options, settings_.Value(Setting::BoilTemperature));
    }
    if (!read) {
        dialogs_.ShowNotice("KBH Import fehlgeschlagen: " + read.Error());
        return;
    }
    // No step after this one can break the import off, so table, editor and recipe name change
    // together.
    table_ = std::move(imported);
    window_.ShowHintPanelFor(table_.RowCount());
    environment_.LoadSelectedRowIntoEditor();
    const char* prefix = button == ControlId::KbhMashImportButton   ? "KBH Maische-Import - "
                         : button == ControlId::KbhBoilImportButton ? "KBH Koch-Import - "
                                                                    : "KBH Gesamtrezept-Import - ";
    brew_.RecipeName = prefix + FileNameSafe(window_[ControlId::KbhSudNameField].text);
    recipes_.RebuildCaption();
    window_.activePage = 0;
}

} // namespace maischtakt
