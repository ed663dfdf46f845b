/*
 * Follows a rest from the table into the editor's controls and back. Selecting a row fills the
 * controls; an edit marks the editor as modified, which locks the grid and several buttons until
 * the change is applied to the row or discarded. Most tests call the editor's handlers directly,
 * as the window would on typing, clicking or leaving a field, and then read the controls or cells.
 * The field checks are covered as well: keys are filtered while typing, and a value is checked
 * again when its field is left.
 */
#include "support/BrewFixture.h"
#include "ui/FieldValidation.h"

namespace maischtakt::test {
namespace {

class RestEditorTest : public BrewFixture {
protected:
    RestEditorTest() {
        // The first rest fills the fields with values that can be told apart; the second has the
        // type "Rast", which the editor does not know.
        SetRests({MakeRest("Eiweißrast", 57, 10, "Heizrast", "Ja", "Probe", "3", "13"),
                  MakeRest("Maltoserast", 63, 30, "Rast")});
    }
    RestEditor& Editor() { return form.Editor(); }
};

TEST_F(RestEditorTest, LoadsTheSelectedRest) {
    EXPECT_EQ(Control(ControlId::RestNameField).text, "Eiweißrast");
    EXPECT_EQ(Control(ControlId::RestTemperatureField).text, "57");
    EXPECT_EQ(Control(ControlId::RestDurationField).text, "10");
    EXPECT_TRUE(Control(ControlId::RestBrewerCallCheck).checked);
    EXPECT_TRUE(Control(ControlId::RestStirrerCheck).checked);
    EXPECT_EQ(Control(ControlId::RestBrewerCallTextField).text, "Probe");
    EXPECT_EQ(Control(ControlId::RestTypeButton).text, "Heizrast");
    EXPECT_EQ(Control(ControlId::RestTypeButton).picture, "Graphics/Feuer.bmp");
    // The list index equals the stored number. For extra function 3, ON is at 3 and OFF at 13;
    // with 21 entries the last valid index is 20.
    EXPECT_EQ(Control(ControlId::RestStartFunctionList).itemIndex, 3);
    EXPECT_EQ(Control(ControlId::RestStartFunctionList).items[3], "ZF3 ON - Zusatzfunktion 3");
    EXPECT_EQ(Control(ControlId::RestEndFunctionList).itemIndex, 13);
    EXPECT_EQ(Control(ControlId::RestEndFunctionList).items[13], "ZF3 OFF - Zusatzfunktion 3");
    EXPECT_EQ(Control(ControlId::RestEndFunctionList).items.size(), 21u);
}

TEST_F(RestEditorTest, AnUnknownTypeLoadsAndStoresAsKuehlrast) {
    form.GridClick(2);
    EXPECT_EQ(Control(ControlId::RestTypeButton).text, "Kühlrast");
    // The edit gives Apply a change to take over. The type was not touched, yet it is written back
    // as shown, so the unknown "Rast" is replaced in the table.
    Editor().OnTextChanged(ControlId::RestNameField, "Maltose");
    Click(ControlId::ApplyRestButton);
    EXPECT_EQ(Cell(2, RestTable::Type), "Kühlrast");
    EXPECT_EQ(Cell(2, RestTable::Name), "Maltose");
}

TEST_F(RestEditorTest, AChangeLocksTheGridUntilTakenOverOrDiscarded) {
    Editor().OnTextChanged(ControlId::RestNameField, "Geändert");
    EXPECT_TRUE(Editor().Modified());
    EXPECT_TRUE(Control(ControlId::ApplyRestButton).enabled);
    EXPECT_TRUE(Control(ControlId::DiscardRestButton).enabled);
    for (ControlId id :
         {ControlId::StartButton, ControlId::AddRestButton, ControlId::TimedStartButton, ControlId::SaveRecipeButton}) {
        EXPECT_FALSE(Control(id).enabled) << ControlName(id);
    }
    EXPECT_EQ(Control(ControlId::RestButtonBar).colour, kLightRed);
    form.GridClick(2);
    EXPECT_EQ(form.Table().SelectedRow(), 1) << "no other row while modified";
    Click(ControlId::DiscardRestButton);
    EXPECT_EQ(Control(ControlId::RestNameField).text, "Eiweißrast");
    // The bar's colour is optional; discarding takes the red away instead of setting another
    // colour.
    EXPECT_FALSE(Control(ControlId::RestButtonBar).colour);
    EXPECT_TRUE(Control(ControlId::StartButton).enabled);
    form.GridClick(2);
    EXPECT_EQ(form.Table().SelectedRow(), 2);
}

TEST_F(RestEditorTest, TakingOverWritesEveryFieldIntoTheRow) {
    Editor().OnTextChanged(ControlId::RestTemperatureField, "66");
    Editor().OnCheckBoxClicked(ControlId::RestBrewerCallCheck, false);
    Editor().OnCheckBoxClicked(ControlId::RestStirrerCheck, false);
    Editor().OnComboSelected(ControlId::RestStartFunctionList, 0);
    // Two clicks take the type from Heizrast past Kühlrast to Zeitrast.
    Editor().OnTypeButtonClicked();
    Editor().OnTypeButtonClicked();
    Click(ControlId::ApplyRestButton);
    EXPECT_EQ(Cell(1, RestTable::Temperature), "66");
    EXPECT_EQ(Cell(1, RestTable::BrewerCall), "Nein");
    EXPECT_EQ(Cell(1, RestTable::Stirrer), "Nein");
    EXPECT_EQ(Cell(1, RestTable::StartExtra), "0");
    EXPECT_EQ(Cell(1, RestTable::Type), "Zeitrast");
    EXPECT_FALSE(Editor().Modified());
}

TEST_F(RestEditorTest, ANoSelectionInTheExtraFunctionListsIsStoredAsMinusOne) {
    // 25 lies beyond the last list index, 20, so no entry can be selected.
    form.Table().SetCell(2, RestTable::StartExtra, "25");
    form.GridClick(2);
    EXPECT_EQ(Control(ControlId::RestStartFunctionList).itemIndex, -1);
    // Any edit will do here: applying writes all the fields back, so the untouched list replaces
    // the 25 with -1.
    Editor().OnTextChanged(ControlId::RestBrewerCallTextField, "x");
    Click(ControlId::ApplyRestButton);
    EXPECT_EQ(Cell(2, RestTable::StartExtra), "-1");
}

TEST_F(RestEditorTest, TheTypeButtonCycles) {
    EXPECT_EQ(Control(ControlId::RestTypeButton).text, "Heizrast");
    Editor().OnTypeButtonClicked();
    EXPECT_EQ(Control(ControlId::RestTypeButton).picture, "Graphics/Eis.bmp");
    Editor().OnTypeButtonClicked();
    EXPECT_EQ(Control(ControlId::RestTypeButton).text, "Zeitrast");
    Editor().OnTypeButtonClicked();
    EXPECT_EQ(Control(ControlId::RestTypeButton).text, "Heizrast");
    // The type is back where it began after three clicks, but the editor still counts as modified:
    // it records that something was changed and does not compare values.
    EXPECT_TRUE(Editor().Modified());
}

TEST_F(RestEditorTest, ANumericFieldClearedCompletelyShowsZero) {
    // An emptied numeric field turns to 0 during typing, while a text field may stay empty.
    Editor().OnTextChanged(ControlId::RestStirrerOffField, "");
    EXPECT_EQ(Control(ControlId::RestStirrerOffField).text, "0");
    EXPECT_TRUE(Editor().Modified());
    Editor().OnTextChanged(ControlId::RestBrewerCallTextField, "");
    EXPECT_EQ(Control(ControlId::RestBrewerCallTextField).text, "");
}

TEST_F(RestEditorTest, KeysInTheFields) {
    // Numeric fields take digits and backspace and drop letters and the minus sign. Enter moves on
    // to the next field, except in the brewer call text, where it is inserted.
    const struct {
        ControlId field;
        char32_t key;
        KeyAction action;
    } cases[] = {
        {ControlId::RestDurationField, U'a', KeyAction::Drop},
        {ControlId::RestDurationField, U'7', KeyAction::Insert},
        {ControlId::RestDurationField, U'\b', KeyAction::Insert},
        {ControlId::RestTemperatureField, U'-', KeyAction::Drop},
        {ControlId::RestStirrerOnField, U'\r', KeyAction::FocusNext},
        {ControlId::RestNameField, U'\r', KeyAction::FocusNext},
        {ControlId::RestNameField, U'a', KeyAction::Insert},
        {ControlId::RestBrewerCallTextField, U'\r', KeyAction::Insert},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Editor().FilterKey(c.field, c.key), c.action)
            << ControlName(c.field) << " " << static_cast<int>(c.key);
    }
}

TEST_F(RestEditorTest, LeavingANumericFieldChecksIt) {
    // A rejected value is replaced by the field's own default: 60 for the duration, 20 for the
    // temperature, 0 and 9999 for the stirrer times. An empty field becomes 0 without a message,
    // even where the default is 9999, and leading zeros go, so 007 becomes 7. Eleven nines are too
    // large for a 32-bit integer and are reported as a wrong character, not as a wrong value.
    const struct {
        ControlId field;
        const char* typed;
        const char* shown;
        const char* message;
    } cases[] = {
        {ControlId::RestDurationField, "12a", "60", "Unerlaubtes Zeichen!"},
        {ControlId::RestTemperatureField, "150", "20", "Unerlaubte Wert!"},
        {ControlId::RestTemperatureField, "007", "7", nullptr},
        {ControlId::RestTemperatureField, "110", "110", nullptr},
        {ControlId::RestStirrerOffField, "10000", "0", "Unerlaubte Wert!"},
        {ControlId::RestStirrerOnField, "", "0", nullptr},
        {ControlId::RestStirrerOnField, "99999999999", "9999", "Unerlaubtes Zeichen!"},
    };
    for (const auto& c : cases) {
        dialogs.notices.clear();
        // The text is set on the control itself, past OnTextChanged, which would already have
        // turned the empty text into 0.
        Control(c.field).text = c.typed;
        Editor().OnFieldExit(c.field);
        EXPECT_EQ(Control(c.field).text, c.shown) << c.typed;
        if (c.message) {
            EXPECT_EQ(dialogs.notices, std::vector<std::string>{c.message}) << c.typed;
        } else {
            EXPECT_TRUE(dialogs.notices.empty()) << c.typed;
        }
    }
}

TEST(FieldValidation, DecimalFieldsShowFourDecimals) {
    ScriptedDialogs dialogs;
    EXPECT_EQ(ValidateDecimalEdit("1.5", "0.0000", 0.0, 9999.9999, dialogs), "1.5000");
    EXPECT_EQ(ValidateDecimalEdit("1,5", "0.0000", 0.0, 9999.9999, dialogs), "0.0000");
    EXPECT_EQ(ValidateDecimalEdit("10000", "0.0000", 0.0, 9999.9999, dialogs), "0.0000");
    EXPECT_EQ(ValidateDecimalEdit("", "0.0000", 0.0, 9999.9999, dialogs), "0.0000");
    // Four calls, two notices: the comma is a wrong character and 10000 exceeds 9999.9999, while
    // 1.5 is valid and the empty text falls back silently.
    EXPECT_EQ(dialogs.notices, (std::vector<std::string>{"Unerlaubtes Zeichen!", "Unerlaubte Wert!"}));
}

TEST_F(RestEditorTest, WhileRunningTheGridIsLockedAndPauseUnlocksIt) {
    Click(ControlId::StartButton);
    RunSeconds(0.5);
    form.GridClick(2);
    EXPECT_EQ(form.Table().SelectedRow(), 1);
    Click(ControlId::PauseButton);
    EXPECT_FALSE(form.Window().RowSelectionLocked);
    EXPECT_FALSE(Control(ControlId::TimedStartButton).enabled) << "no timed start while paused";
    // Pausing gives the grid back, so a rest can be selected and edited in the middle of a brew.
    form.GridClick(2);
    EXPECT_EQ(form.Table().SelectedRow(), 2);
    Editor().OnTextChanged(ControlId::RestDurationField, "45");
    Click(ControlId::ApplyRestButton);
    EXPECT_EQ(Cell(2, RestTable::Remaining), "45") << "a changed duration while paused resets Restzeit";
}

} // namespace
} // namespace maischtakt::test
