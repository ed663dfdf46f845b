#include "support/BrewFixture.h"
#include "ui/FieldValidation.h"

namespace maischtakt::test {
namespace {

class RestEditorTest : public BrewFixture {
protected:
    RestEditorTest() {
        SetRests({MakeRest("Eiweißrast", 57, 10, "Heizrast", "Ja", "Probe", "3", "13"),
                  MakeRest("Maltoserast", 63, 30, "Rast")});
    }
    RestEditor& Editor() { return form.Editor(); }
};

TEST_F(RestEditorTest, LoadsTheSelectedRest) {
    EXPECT_EQ(Control(ControlId::Edit1).text, "Eiweißrast");
    EXPECT_EQ(Control(ControlId::Edit2).text, "57");
    EXPECT_EQ(Control(ControlId::Edit3).text, "10");
    EXPECT_TRUE(Control(ControlId::CheckBox1).checked);
    EXPECT_TRUE(Control(ControlId::CheckBox2).checked);
    EXPECT_EQ(Control(ControlId::Edit6).text, "Probe");
    EXPECT_EQ(Control(ControlId::RastTypBtn1).text, "Heizrast");
    EXPECT_EQ(Control(ControlId::RastTypBtn1).picture, "Graphics/Feuer.bmp");
    EXPECT_EQ(Control(ControlId::ComboBox4).itemIndex, 3);
    EXPECT_EQ(Control(ControlId::ComboBox4).items[3], "ZF3 ON - Zusatzfunktion 3");
    EXPECT_EQ(Control(ControlId::ComboBox5).itemIndex, 13);
    EXPECT_EQ(Control(ControlId::ComboBox5).items[13], "ZF3 OFF - Zusatzfunktion 3");
    EXPECT_EQ(Control(ControlId::ComboBox5).items.size(), 21u);
}

TEST_F(RestEditorTest, AnUnknownTypeLoadsAndStoresAsKuehlrast) {
    form.GridClick(2);
    EXPECT_EQ(Control(ControlId::RastTypBtn1).text, "Kühlrast");
    Editor().OnTextChanged(ControlId::Edit1, "Maltose");
    Click(ControlId::BitBtn10);
    EXPECT_EQ(Cell(2, RestTable::Type), "Kühlrast");
    EXPECT_EQ(Cell(2, RestTable::Name), "Maltose");
}

TEST_F(RestEditorTest, AChangeLocksTheGridUntilTakenOverOrDiscarded) {
    Editor().OnTextChanged(ControlId::Edit1, "Geändert");
    EXPECT_TRUE(Editor().Modified());
    EXPECT_TRUE(Control(ControlId::BitBtn10).enabled);
    EXPECT_TRUE(Control(ControlId::BitBtn13).enabled);
    for (ControlId id : {ControlId::BitBtn1, ControlId::BitBtn11, ControlId::BitBtn16, ControlId::BitBtn9}) {
        EXPECT_FALSE(Control(id).enabled) << ControlName(id);
    }
    EXPECT_EQ(Control(ControlId::Panel7).colour, kLightRed);
    form.GridClick(2);
    EXPECT_EQ(form.Table().SelectedRow(), 1) << "no other row while modified";
    Click(ControlId::BitBtn13);
    EXPECT_EQ(Control(ControlId::Edit1).text, "Eiweißrast");
    EXPECT_FALSE(Control(ControlId::Panel7).colour);
    EXPECT_TRUE(Control(ControlId::BitBtn1).enabled);
    form.GridClick(2);
    EXPECT_EQ(form.Table().SelectedRow(), 2);
}

TEST_F(RestEditorTest, TakingOverWritesEveryFieldIntoTheRow) {
    Editor().OnTextChanged(ControlId::Edit2, "66");
    Editor().OnCheckBoxClicked(ControlId::CheckBox1, false);
    Editor().OnCheckBoxClicked(ControlId::CheckBox2, false);
    Editor().OnComboSelected(ControlId::ComboBox4, 0);
    Editor().OnTypeButtonClicked();
    Editor().OnTypeButtonClicked();
    Click(ControlId::BitBtn10);
    EXPECT_EQ(Cell(1, RestTable::Temperature), "66");
    EXPECT_EQ(Cell(1, RestTable::BrewerCall), "Nein");
    EXPECT_EQ(Cell(1, RestTable::Stirrer), "Nein");
    EXPECT_EQ(Cell(1, RestTable::StartExtra), "0");
    EXPECT_EQ(Cell(1, RestTable::Type), "Zeitrast");
    EXPECT_FALSE(Editor().Modified());
}

TEST_F(RestEditorTest, ANoSelectionInTheExtraFunctionListsIsStoredAsMinusOne) {
    form.Table().SetCell(2, RestTable::StartExtra, "25");
    form.GridClick(2);
    EXPECT_EQ(Control(ControlId::ComboBox4).itemIndex, -1);
    Editor().OnTextChanged(ControlId::Edit6, "x");
    Click(ControlId::BitBtn10);
    EXPECT_EQ(Cell(2, RestTable::StartExtra), "-1");
}

TEST_F(RestEditorTest, TheTypeButtonCycles) {
    EXPECT_EQ(Control(ControlId::RastTypBtn1).text, "Heizrast");
    Editor().OnTypeButtonClicked();
    EXPECT_EQ(Control(ControlId::RastTypBtn1).picture, "Graphics/Eis.bmp");
    Editor().OnTypeButtonClicked();
    EXPECT_EQ(Control(ControlId::RastTypBtn1).text, "Zeitrast");
    Editor().OnTypeButtonClicked();
    EXPECT_EQ(Control(ControlId::RastTypBtn1).text, "Heizrast");
    EXPECT_TRUE(Editor().Modified());
}

TEST_F(RestEditorTest, ANumericFieldClearedCompletelyShowsZero) {
    Editor().OnTextChanged(ControlId::Edit4, "");
    EXPECT_EQ(Control(ControlId::Edit4).text, "0");
    EXPECT_TRUE(Editor().Modified());
    Editor().OnTextChanged(ControlId::Edit6, "");
    EXPECT_EQ(Control(ControlId::Edit6).text, "");
}

TEST_F(RestEditorTest, KeysInTheFields) {
    const struct {
        ControlId field;
        char32_t key;
        KeyAction action;
    } cases[] = {
        {ControlId::Edit3, U'a', KeyAction::Drop},       {ControlId::Edit3, U'7', KeyAction::Insert},
        {ControlId::Edit3, U'\b', KeyAction::Insert},    {ControlId::Edit2, U'-', KeyAction::Drop},
        {ControlId::Edit5, U'\r', KeyAction::FocusNext}, {ControlId::Edit1, U'\r', KeyAction::FocusNext},
        {ControlId::Edit1, U'a', KeyAction::Insert},     {ControlId::Edit6, U'\r', KeyAction::Insert},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Editor().FilterKey(c.field, c.key), c.action)
            << ControlName(c.field) << " " << static_cast<int>(c.key);
    }
}

TEST_F(RestEditorTest, LeavingANumericFieldChecksIt) {
    const struct {
        ControlId field;
        const char* typed;
        const char* shown;
        const char* message;
    } cases[] = {
        {ControlId::Edit3, "12a", "60", "Unerlaubtes Zeichen!"},
        {ControlId::Edit2, "150", "20", "Unerlaubte Wert!"},
        {ControlId::Edit2, "007", "7", nullptr},
        {ControlId::Edit2, "110", "110", nullptr},
        {ControlId::Edit4, "10000", "0", "Unerlaubte Wert!"},
        {ControlId::Edit5, "", "0", nullptr},
        {ControlId::Edit5, "99999999999", "9999", "Unerlaubtes Zeichen!"},
    };
    for (const auto& c : cases) {
        dialogs.notices.clear();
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
    EXPECT_EQ(dialogs.notices, (std::vector<std::string>{"Unerlaubtes Zeichen!", "Unerlaubte Wert!"}));
}

TEST_F(RestEditorTest, WhileRunningTheGridIsLockedAndPauseUnlocksIt) {
    Click(ControlId::BitBtn1);
    RunSeconds(0.5);
    form.GridClick(2);
    EXPECT_EQ(form.Table().SelectedRow(), 1);
    Click(ControlId::BitBtn2);
    EXPECT_FALSE(form.Window().RowSelectionLocked);
    EXPECT_FALSE(Control(ControlId::BitBtn16).enabled) << "no timed start while paused";
    form.GridClick(2);
    EXPECT_EQ(form.Table().SelectedRow(), 2);
    Editor().OnTextChanged(ControlId::Edit3, "45");
    Click(ControlId::BitBtn10);
    EXPECT_EQ(Cell(2, RestTable::Remaining), "45") << "a changed duration while paused resets Restzeit";
}

} // namespace
} // namespace maischtakt::test
