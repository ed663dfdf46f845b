#pragma once

#include <array>
#include <string>

#include "ui/KeyAction.h"
#include "window/ControlId.h"

namespace maischtakt {

class RestTable;
struct BrewState;
class WindowState;
class Dialogs;
class RunControl;

// The panel above the grid that shows one rest and lets the brewer change
// it. The fields live in the WindowState; changes go into the selected row
// with "Rastdaten übernehmen" or are thrown away with "Raständerung verwerfen".
class RestEditor {
public:
    RestEditor(RestTable& table, BrewState& brew, WindowState& window, Dialogs& dialogs, RunControl& runControl);

    // Puts the initial contents into the fields and the items into the
    // extra-function lists.
    void Initialise();
    void LoadRestIntoEditor(int row);
    void StoreEditorIntoRest(int row);
    // Fills the fields with the cells of columns 1..11, as typed in.
    void ShowCells(const std::array<std::string, 11>& cells);
    bool Modified() const { return modified_; }

    // Items 1..20 of both extra-function lists from the ten names.
    void SetExtraFunctionNames(const std::array<std::string, 10>& names);

    // The brewer's changes.
    void OnTextChanged(ControlId field, const std::string& text);
    void OnCheckBoxClicked(ControlId box, bool checked);
    void OnComboSelected(ControlId box, int index);
    void OnTypeButtonClicked();
    void OnFieldExit(ControlId field);
    KeyAction FilterKey(ControlId field, char32_t key) const;

    static const char* TypePicture(const std::string& type);

private:
    void SetType(const std::string& type);
    void MarkModified();
    void MarkClean();

    RestTable& table_;
    BrewState& brew_;
    WindowState& window_;
    Dialogs& dialogs_;
    RunControl& runControl_;
    bool modified_ = false;
};

} // namespace maischtakt
