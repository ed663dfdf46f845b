/*
 * Moves one rest between the table row and the editor fields, and tracks whether the fields hold
 * changes not yet applied. Each change by the brewer goes through MarkModified, which blocks
 * starting, adding, saving and choosing another row. Loading or storing a row goes through
 * MarkClean and then gives back the row selection and the start actions as far as the process
 * state permits. ShowCells only fills the fields, so a caller that wants the values in the table
 * has to store them afterwards.
 */
#include "ui/RestEditor.h"

#include "core/BrewState.h"
#include "text/NumberText.h"
#include "core/RestTable.h"
#include "core/RunControl.h"
#include "ui/FieldValidation.h"
#include "window/WindowState.h"

namespace maischtakt {

namespace {

// Loading, storing and ShowCells walk the same list of pairs, so a text field added there takes
// part in all three.
struct FieldColumn {
    ControlId field;
    int column;
};

// The text fields and the columns they show.
constexpr FieldColumn kTextFields[] = {
    {ControlId::RestNameField, RestTable::Name},
    {ControlId::RestTemperatureField, RestTable::Temperature},
    {ControlId::RestDurationField, RestTable::Duration},
    {ControlId::RestBrewerCallTextField, RestTable::BrewerCallText},
    {ControlId::RestStirrerOffField, RestTable::StirrerOff},
    {ControlId::RestStirrerOnField, RestTable::StirrerOn},
};

struct NumericRule {
    ControlId field;
    long minimum;
    long maximum;
    const char* fallback;
};

// Being listed here also makes a field numeric for IsNumericField, and so for the key filter and
// the "0" put in place of an empty text. The limits and the fallback are used when the field is
// left.
constexpr NumericRule kNumericRules[] = {
    {ControlId::RestTemperatureField, 0, 110, "20"},
    {ControlId::RestDurationField, 0, 9999, "60"},
    {ControlId::RestStirrerOffField, 0, 9999, "0"},
    {ControlId::RestStirrerOnField, 0, 9999, "9999"},
};

// Item 0 for no function, then ten ON items and ten OFF items.
constexpr int kComboItems = 21;

bool IsNumericField(ControlId field) {
    for (const auto& rule : kNumericRules) {
        if (rule.field == field) {
            return true;
        }
    }
    return false;
}

} // namespace

RestEditor::RestEditor(RestTable& table, BrewState& brew, WindowState& window, Dialogs& dialogs, RunControl& runControl)
    : table_(table), brew_(brew), window_(window), dialogs_(dialogs), runControl_(runControl) {}

const char* RestEditor::TypePicture(const std::string& type) {
    if (type == "Heizrast") {
        return "Graphics/Feuer.bmp";
    }
    if (type == "Zeitrast") {
        return "Graphics/Uhr.bmp";
    }
    // Whatever is neither of the two types above gets the ice picture, unknown texts included.
    return "Graphics/Eis.bmp";
}

// Fills the fields directly and not through the change handlers, so the editor does not count as
// modified afterwards.
void RestEditor::Initialise() {
    window_[ControlId::RestNameField].text = "Neue Rast";
    window_[ControlId::RestTemperatureField].text = "22";
    window_[ControlId::RestDurationField].text = "0";
    window_[ControlId::RestStirrerOffField].text = "0";
    window_[ControlId::RestStirrerOnField].text = "9999";
    window_[ControlId::RestBrewerCallTextField].text = "";
    window_[ControlId::RestBrewerCallCheck].checked = false;
    window_[ControlId::RestStirrerCheck].checked = false;
    SetType("Heizrast");
    window_[ControlId::RestTypeButton].hint = "Feuer : Raststart bei Rasttemperaturüberschreitung\r\n"
                                              "Uhr   : Raststart bei Temperaturunabhängig\r\n"
                                              "Eis   : Raststart bei Rasttemperaturunterschreitung";
    for (ControlId box : {ControlId::RestStartFunctionList, ControlId::RestEndFunctionList}) {
        // The lists get their full length first, because SetExtraFunctionNames writes the items by
        // index. It leaves item 0 alone, so that text is set here.
        window_[box].items.assign(kComboItems, "");
        window_[box].items[0] = "keine Zusatzfunktion";
        window_[box].itemIndex = 0;
    }
    std::array<std::string, 10> names;
    for (std::size_t n = 0; n < names.size(); ++n) {
        names[n] = "Zusatzfunktion " + std::to_string(n + 1);
    }
    SetExtraFunctionNames(names);
}

void RestEditor::SetExtraFunctionNames(const std::array<std::string, 10>& names) {
    for (ControlId box : {ControlId::RestStartFunctionList, ControlId::RestEndFunctionList}) {
        auto& items = window_[box].items;
        items.resize(kComboItems);
        for (std::size_t n = 1; n <= names.size(); ++n) {
            // ON items take 1 to 10 and OFF items 11 to 20. For n = 3 the ON item is 3 and the OFF
            // item is 3 + 10 = 13. The table stores these indexes, so changing the order would
            // change what saved rests mean.
            items[n] = "ZF" + std::to_string(n) + " ON - " + names[n - 1];
            items[n + names.size()] = "ZF" + std::to_string(n) + " OFF - " + names[n - 1];
        }
    }
}

// Text and picture are set together. The text is also the stored value, since StoreEditorIntoRest
// copies it into the Type column.
void RestEditor::SetType(const std::string& type) {
    window_[ControlId::RestTypeButton].text = type;
    window_[ControlId::RestTypeButton].picture = TypePicture(type);
}

void RestEditor::LoadRestIntoEditor(int row) {
    for (const auto& [field, column] : kTextFields) {
        window_[field].text = table_.Cell(row, column);
    }
    window_[ControlId::RestBrewerCallCheck].checked = table_.Cell(row, RestTable::BrewerCall) == "Ja";
    window_[ControlId::RestStirrerCheck].checked = table_.Cell(row, RestTable::Stirrer) == "Ja";
    const std::string& type = table_.Cell(row, RestTable::Type);
    // Any other type in the table is shown as "Kühlrast", and storing the row then writes that
    // word back.
    SetType(type == "Heizrast" || type == "Zeitrast" ? type : "Kühlrast");
    const auto comboFrom = [&](ControlId box, int column) {
        const auto index = ParseInteger(table_.Cell(row, column));
        // Only 0 to 20 is a valid item. A cell with "21" or with text that is no whole number
        // gives -1, which selects nothing.
        window_[box].itemIndex = index && *index >= 0 && *index < kComboItems ? *index : -1;
    };
    comboFrom(ControlId::RestStartFunctionList, RestTable::StartExtra);
    comboFrom(ControlId::RestEndFunctionList, RestTable::EndExtra);

    MarkClean();
    // During a run the row lock and the start actions are left as they are. A paused process may
    // be started again, but a timed start is given back only when it is stopped.
    if (brew_.processState != ProcessState::Running) {
        window_.RowSelectionLocked = false;
        runControl_.Allow(RunAction::Start, true);
        if (brew_.processState != ProcessState::Paused) {
            runControl_.Allow(RunAction::TimedStart, true);
        }
    }
}

// Writes all fields back to the row, the counterpart of LoadRestIntoEditor. The check boxes become
// "Ja" or "Nein", and the lists store their item index as a number.
void RestEditor::StoreEditorIntoRest(int row) {
    for (const auto& [field, column] : kTextFields) {
        table_.SetCell(row, column, window_[field].text);
    }
    table_.SetCell(row, RestTable::BrewerCall, window_[ControlId::RestBrewerCallCheck].checked ? "Ja" : "Nein");
    table_.SetCell(row, RestTable::Stirrer, window_[ControlId::RestStirrerCheck].checked ? "Ja" : "Nein");
    table_.SetCell(row, RestTable::Type, window_[ControlId::RestTypeButton].text);
    table_.SetCell(row, RestTable::StartExtra, std::to_string(window_[ControlId::RestStartFunctionList].itemIndex));
    table_.SetCell(row, RestTable::EndExtra, std::to_string(window_[ControlId::RestEndFunctionList].itemIndex));
    // In a running or paused process the remaining time starts again from the new duration:
    // storing a duration of 45 sets it to 45. The column check is needed because the table does
    // not have this column in every layout.
    if (brew_.processState != ProcessState::Stopped && table_.ColumnCount() > RestTable::Remaining) {
        table_.SetCell(row, RestTable::Remaining, table_.Cell(row, RestTable::Duration));
    }
    if (brew_.processState != ProcessState::Running) {
        window_.RowSelectionLocked = false;
    }
    MarkClean();
    runControl_.Allow({RunAction::Start, RunAction::TimedStart}, true);
}

// Leaves the table, the modified flag and the buttons alone.
void RestEditor::ShowCells(const std::array<std::string, 11>& cells) {
    for (const auto& [field, column] : kTextFields) {
        // The array begins with column 1, so column c is found at index c - 1.
        window_[field].text = cells[static_cast<std::size_t>(column - 1)];
    }
    const auto cell = [&](int column) -> const std::string& { return cells[static_cast<std::size_t>(column - 1)]; };
    window_[ControlId::RestBrewerCallCheck].checked = cell(RestTable::BrewerCall) == "Ja";
    window_[ControlId::RestStirrerCheck].checked = cell(RestTable::Stirrer) == "Ja";
    SetType(cell(RestTable::Type));
    // Text that is no whole number selects nothing. Unlike on loading from the table, the index is
    // not checked against the list length.
    window_[ControlId::RestStartFunctionList].itemIndex = ParseInteger(cell(RestTable::StartExtra)).value_or(-1);
    window_[ControlId::RestEndFunctionList].itemIndex = ParseInteger(cell(RestTable::EndExtra)).value_or(-1);
}

// Apply and discard become the way out of a change: until one of them has run, starting, adding
// and saving are disabled and the row selection is locked.
void RestEditor::MarkModified() {
    modified_ = true;
    window_[ControlId::ApplyRestButton].enabled = true;
    window_[ControlId::DiscardRestButton].enabled = true;
    runControl_.Allow({RunAction::Start, RunAction::TimedStart}, false);
    for (ControlId id : {ControlId::AddRestButton, ControlId::SaveRecipeButton}) {
        window_[id].enabled = false;
    }
    window_[ControlId::RestButtonBar].colour = kLightRed;
    window_.RowSelectionLocked = true;
}

// Undoes the button states and the colour only. The row lock and the start actions depend on the
// process state, so the two callers release them.
void RestEditor::MarkClean() {
    modified_ = false;
    window_[ControlId::ApplyRestButton].enabled = false;
    window_[ControlId::DiscardRestButton].enabled = false;
    window_[ControlId::AddRestButton].enabled = true;
    window_[ControlId::SaveRecipeButton].enabled = true;
    window_[ControlId::RestButtonBar].colour.reset();
}

void RestEditor::OnTextChanged(ControlId field, const std::string& text) {
    // An emptied numeric field becomes "0" at once, so it does not hold an empty text while the
    // brewer types. The limits are checked only in OnFieldExit.
    window_[field].text = text.empty() && IsNumericField(field) ? "0" : text;
    MarkModified();
}

void RestEditor::OnCheckBoxClicked(ControlId box, bool checked) {
    window_[box].checked = checked;
    MarkModified();
}

void RestEditor::OnComboSelected(ControlId box, int index) {
    window_[box].itemIndex = index;
    MarkModified();
}

void RestEditor::OnTypeButtonClicked() {
    // This refers to the button's own text, which SetType overwrites. It must therefore not be
    // read after a SetType call; the else-if chain makes sure that only one step is taken per
    // click.
    const std::string& type = window_[ControlId::RestTypeButton].text;
    if (type == "Heizrast") {
        SetType("Kühlrast");
    } else if (type == "Kühlrast") {
        SetType("Zeitrast");
    } else if (type == "Zeitrast") {
        SetType("Heizrast");
    } else {
        // An unknown text enters the cycle at "Zeitrast", and the next click leads on to
        // "Heizrast".
        SetType("Zeitrast");
    }
    MarkModified();
}

// Fields without a numeric rule are left as typed. The validation gets the dialogs along with the
// limits, and its result replaces the text.
void RestEditor::OnFieldExit(ControlId field) {
    for (const auto& rule : kNumericRules) {
        if (rule.field == field) {
            window_[field].text =
                ValidateIntegerEdit(window_[field].text, rule.minimum, rule.maximum, rule.fallback, dialogs_);
        }
    }
}

// Enter in the name field moves on to the next field. Numeric fields leave the decision to
// NumericFieldKey, and the others accept each key.
KeyAction RestEditor::FilterKey(ControlId field, char32_t key) const {
    const bool enter = key == U'\r' || key == U'\n';
    if (field == ControlId::RestNameField) {
        return enter ? KeyAction::FocusNext : KeyAction::Insert;
    }
    if (IsNumericField(field)) {
        return NumericFieldKey(key, false);
    }
    return KeyAction::Insert;
}

} // namespace maischtakt
