/*
 * Ties each clickable button to the function that its click runs, in one constant table. Entries
 * hands out the whole table and Find looks up a single button. The actions hold nothing
 * themselves: they get the form and the clicked button as arguments and pass the click on to one
 * of the form's view objects. The table therefore needs no form to exist when it is built, and a
 * new button needs just one more entry.
 */
#include "ui/ClickTable.h"

#include <algorithm>

#include "ui/MainForm.h"

namespace maischtakt {
namespace {

// Serves all the mode buttons, with the button's id selecting the switch to step. The result of
// SwitchOf is dereferenced without a test, so an entry may name this action only if SwitchOf knows
// its button.
void StepMode(MainForm& form, ControlId button) { form.Modes().Step(*OperatingModesView::SwitchOf(button)); }

// The id goes along so that Import can tell the mash, boil and recipe buttons apart.
void ImportFromKbh(MainForm& form, ControlId button) { form.Kbh().Import(button); }

// Each entry gives the button, its action and followBrew. The lambdas capture nothing, which is
// what lets them convert to the plain function pointer Action and keeps the table constexpr. What
// an action needs from the window, such as the selected row for ApplyRestButton, is therefore read
// at the moment of the click. A button should stand here once: Find stops at the first match, so a
// second entry for it would never be reached through Find.
constexpr ClickTable::Entry kEntries[] = {
    // The run-control bar and the banners over the grid.
    {ControlId::StartButton, [](MainForm& form, ControlId) { form.Run().StartProcess(); }, true},
    {ControlId::PauseButton, [](MainForm& form, ControlId) { form.Run().PauseProcess(); }, true},
    {ControlId::StopButton, [](MainForm& form, ControlId) { form.Run().StopProcess(); }, true},
    {ControlId::PreviousRestButton, [](MainForm& form, ControlId) { form.Run().SkipBack(); }, true},
    {ControlId::NextRestButton, [](MainForm& form, ControlId) { form.Run().SkipForward(); }, true},
    {ControlId::ExtendRestButton, [](MainForm& form, ControlId) { form.Run().ExtendRest(); }, true},
    {ControlId::ShortenRestButton, [](MainForm& form, ControlId) { form.Run().ShortenRest(); }, true},
    {ControlId::TimedStartButton, [](MainForm& form, ControlId) { form.Timed().OpenDialog(); }, true},
    {ControlId::BrewerCallOkButton, [](MainForm& form, ControlId) { form.Run().AcknowledgeBanner(); }, true},
    {ControlId::AlarmOkButton, [](MainForm& form, ControlId) { form.Run().AcknowledgeAlarm(); }, true},
    {ControlId::SimulationButton, [](MainForm& form, ControlId) { form.Temperature().OnSimulationClicked(); }, true},
    // Recipes and the rest editor.
    {ControlId::LoadRecipeButton, [](MainForm& form, ControlId) { form.Recipes().LoadRecipe(); }, true},
    {ControlId::SaveRecipeButton, [](MainForm& form, ControlId) { form.Recipes().SaveRecipe(); }, true},
    {ControlId::ApplyRestButton,
     [](MainForm& form, ControlId) { form.Editor().StoreEditorIntoRest(form.Table().SelectedRow()); }, true},
    {ControlId::AddRestButton, [](MainForm& form, ControlId) { form.Rows().AppendRest(); }, true},
    {ControlId::DiscardRestButton,
     [](MainForm& form, ControlId) { form.Editor().LoadRestIntoEditor(form.Table().SelectedRow()); }, true},
    {ControlId::RestTypeButton, [](MainForm& form, ControlId) { form.Editor().OnTypeButtonClicked(); }, true},
    {ControlId::RefreshLogButton, [](MainForm& form, ControlId) { form.RefreshLogView(); }, true},
    {ControlId::AutoUpdateButton, [](MainForm& form, ControlId) { form.Logs().ToggleAutoUpdate(); }, true},
    // The page "KBH Rezept Import".
    {ControlId::KbhOpenButton, [](MainForm& form, ControlId) { form.Kbh().OpenDatabase(); }, false},
    {ControlId::KbhMashImportButton, ImportFromKbh, false},
    {ControlId::KbhBoilImportButton, ImportFromKbh, false},
    {ControlId::KbhRecipeImportButton, ImportFromKbh, false},
    // The settings and the hidden debug page.
    {ControlId::ResetSettingsButton, [](MainForm& form, ControlId) { form.ResetSettings(); }, true},
    {ControlId::ForgetKettleButton, [](MainForm& form, ControlId) { form.KettleProfileButton().Forget(); }, false},
    {ControlId::DebugFreezeButton, [](MainForm& form, ControlId) { form.Debug().OnFreezeClicked(); }, true},
    // The page "Log Auswertung".
    {ControlId::LoadLogButton, [](MainForm& form, ControlId) { form.Logs().LoadLog(); }, true},
    {ControlId::ZoomOutButton, [](MainForm& form, ControlId) { form.Logs().ZoomOut(); }, true},
    {ControlId::ZoomInButton, [](MainForm& form, ControlId) { form.Logs().ZoomIn(); }, true},
    {ControlId::LogScrollLeftButton, [](MainForm& form, ControlId) { form.Logs().ScrollLeft(); }, true},
    {ControlId::LogScrollRightButton, [](MainForm& form, ControlId) { form.Logs().ScrollRight(); }, true},
    {ControlId::OnTimesButton, [](MainForm& form, ControlId) { form.Logs().ShowOnTimes(); }, true},
    // The operating modes of the four outputs and the ten extra functions.
    {ControlId::HeaterModeButton, StepMode, false},
    {ControlId::StirrerModeButton, StepMode, false},
    {ControlId::PumpModeButton, StepMode, false},
    {ControlId::AlarmModeButton, StepMode, false},
    {ControlId::ExtraFunction1ModeButton, StepMode, false},
    {ControlId::ExtraFunction2ModeButton, StepMode, false},
    {ControlId::ExtraFunction3ModeButton, StepMode, false},
    {ControlId::ExtraFunction4ModeButton, StepMode, false},
    {ControlId::ExtraFunction5ModeButton, StepMode, false},
    {ControlId::ExtraFunction6ModeButton, StepMode, false},
    {ControlId::ExtraFunction7ModeButton, StepMode, false},
    {ControlId::ExtraFunction8ModeButton, StepMode, false},
    {ControlId::ExtraFunction9ModeButton, StepMode, false},
    {ControlId::ExtraFunction10ModeButton, StepMode, false},
};

} // namespace

// The span points into the constant table, which lives as long as the program, so a caller may
// keep it.
std::span<const ClickTable::Entry> ClickTable::Entries() { return kEntries; }

// Searches from the top of the table. For KbhMashImportButton it gives the entry with
// ImportFromKbh and followBrew false; the caller then runs the action with the form and the same
// id, which ImportFromKbh passes on.
const ClickTable::Entry* ClickTable::Find(ControlId control) {
    const auto found = std::find_if(std::begin(kEntries), std::end(kEntries),
                                    [control](const Entry& e) { return e.control == control; });
    // The end of the array is one past the last entry and must not be dereferenced, so a miss
    // becomes null, which the caller has to test for.
    return found == std::end(kEntries) ? nullptr : found;
}

} // namespace maischtakt
