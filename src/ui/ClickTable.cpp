#include "ui/ClickTable.h"

#include <algorithm>

#include "ui/MainForm.h"

namespace maischtakt {
namespace {

void StepMode(MainForm& form, ControlId button) { form.Modes().Step(*OperatingModesView::SwitchOf(button)); }

void ImportFromKbh(MainForm& form, ControlId button) { form.Kbh().Import(button); }

constexpr ClickTable::Entry kEntries[] = {
    // The run-control bar and the banners over the grid.
    {ControlId::BitBtn1, [](MainForm& form, ControlId) { form.Run().StartProcess(); }, true},
    {ControlId::BitBtn2, [](MainForm& form, ControlId) { form.Run().PauseProcess(); }, true},
    {ControlId::BitBtn3, [](MainForm& form, ControlId) { form.Run().StopProcess(); }, true},
    {ControlId::BitBtn4, [](MainForm& form, ControlId) { form.Run().SkipBack(); }, true},
    {ControlId::BitBtn5, [](MainForm& form, ControlId) { form.Run().SkipForward(); }, true},
    {ControlId::BitBtn6, [](MainForm& form, ControlId) { form.Run().ExtendRest(); }, true},
    {ControlId::BitBtn7, [](MainForm& form, ControlId) { form.Run().ShortenRest(); }, true},
    {ControlId::BitBtn16, [](MainForm& form, ControlId) { form.Timed().OpenDialog(); }, true},
    {ControlId::Button8, [](MainForm& form, ControlId) { form.Run().AcknowledgeBanner(); }, true},
    {ControlId::Button11, [](MainForm& form, ControlId) { form.Run().AcknowledgeAlarm(); }, true},
    {ControlId::Button13, [](MainForm& form, ControlId) { form.Temperature().Button13Click(); }, true},
    // Recipes and the rest editor.
    {ControlId::BitBtn8, [](MainForm& form, ControlId) { form.Recipes().LoadRecipe(); }, true},
    {ControlId::BitBtn9, [](MainForm& form, ControlId) { form.Recipes().SaveRecipe(); }, true},
    {ControlId::BitBtn10,
     [](MainForm& form, ControlId) { form.Editor().StoreEditorIntoRest(form.Table().SelectedRow()); }, true},
    {ControlId::BitBtn11, [](MainForm& form, ControlId) { form.Rows().AppendRest(); }, true},
    {ControlId::BitBtn13,
     [](MainForm& form, ControlId) { form.Editor().LoadRestIntoEditor(form.Table().SelectedRow()); }, true},
    {ControlId::RastTypBtn1, [](MainForm& form, ControlId) { form.Editor().OnTypeButtonClicked(); }, true},
    {ControlId::Button18, [](MainForm& form, ControlId) { form.RefreshLogView(); }, true},
    {ControlId::Button23, [](MainForm& form, ControlId) { form.Logs().ToggleAutoUpdate(); }, true},
    // The page "KBH Rezept Import".
    {ControlId::btnOpen, [](MainForm& form, ControlId) { form.Kbh().OpenDatabase(); }, false},
    {ControlId::Button2, ImportFromKbh, false},
    {ControlId::Button10, ImportFromKbh, false},
    {ControlId::Button12, ImportFromKbh, false},
    // The settings and the hidden debug page.
    {ControlId::Button9, [](MainForm& form, ControlId) { form.ResetSettings(); }, true},
    {ControlId::Button1, [](MainForm& form, ControlId) { form.Debug().Button1Click(); }, true},
    // The page "Log Auswertung".
    {ControlId::BitBtn12, [](MainForm& form, ControlId) { form.Logs().LoadLog(); }, true},
    {ControlId::Button19, [](MainForm& form, ControlId) { form.Logs().ZoomOut(); }, true},
    {ControlId::Button24, [](MainForm& form, ControlId) { form.Logs().ZoomIn(); }, true},
    {ControlId::BitBtn15, [](MainForm& form, ControlId) { form.Logs().ScrollLeft(); }, true},
    {ControlId::BitBtn14, [](MainForm& form, ControlId) { form.Logs().ScrollRight(); }, true},
    {ControlId::SpeedButton1, [](MainForm& form, ControlId) { form.Logs().ShowOnTimes(); }, true},
    // The operating modes of the four outputs and the ten extra functions.
    {ControlId::Button4, StepMode, false},
    {ControlId::Button5, StepMode, false},
    {ControlId::Button6, StepMode, false},
    {ControlId::Button7, StepMode, false},
    {ControlId::Button30, StepMode, false},
    {ControlId::Button31, StepMode, false},
    {ControlId::Button32, StepMode, false},
    {ControlId::Button33, StepMode, false},
    {ControlId::Button34, StepMode, false},
    {ControlId::Button35, StepMode, false},
    {ControlId::Button36, StepMode, false},
    {ControlId::Button37, StepMode, false},
    {ControlId::Button38, StepMode, false},
    {ControlId::Button39, StepMode, false},
};

} // namespace

std::span<const ClickTable::Entry> ClickTable::Entries() { return kEntries; }

const ClickTable::Entry* ClickTable::Find(ControlId control) {
    const auto found = std::find_if(std::begin(kEntries), std::end(kEntries),
                                    [control](const Entry& e) { return e.control == control; });
    return found == std::end(kEntries) ? nullptr : found;
}

} // namespace maischtakt
