#include "support/BrewFixture.h"

namespace maischtakt::test {
namespace {

class SettingsFieldsTest : public BrewFixture {
protected:
    SettingsFields& Fields() { return form.Fields(); }
    const std::string& Value(const char* control) { return form.Settings().Value(control); }
};

TEST_F(SettingsFieldsTest, PidFieldsRefillWhenEmptiedAndAreCheckedWhenLeft) {
    Fields().OnTextChanged("Edit20", "");
    EXPECT_EQ(Value("Edit20"), "0");
    Fields().OnTextChanged("Edit32", "");
    EXPECT_EQ(Value("Edit32"), "20");
    const struct {
        const char* control;
        const char* typed;
        const char* shown;
        const char* message;
    } cases[] = {
        {"Edit20", ".", "0.0000", "Unerlaubtes Zeichen!"},
        {"Edit18", "2.5", "2.5000", nullptr},
        {"Edit31", "10000", "0.0000", "Unerlaubte Wert!"},
        {"Edit32", "5", "20", "Unerlaubte Wert!"},
        {"Edit32", "060", "60", nullptr},
    };
    for (const auto& c : cases) {
        dialogs.notices.clear();
        Fields().OnTextChanged(c.control, c.typed);
        Fields().OnFieldExit(c.control);
        EXPECT_EQ(Value(c.control), c.shown) << c.control << " " << c.typed;
        EXPECT_EQ(dialogs.notices.size(), c.message ? 1u : 0u) << c.control << " " << c.typed;
        if (c.message && !dialogs.notices.empty()) {
            EXPECT_EQ(dialogs.notices[0], c.message);
        }
    }
}

TEST_F(SettingsFieldsTest, PidKeys) {
    const struct {
        const char* control;
        char32_t key;
        KeyAction action;
    } cases[] = {
        {"Edit18", U'7', KeyAction::Insert}, {"Edit18", U'.', KeyAction::Insert},
        {"Edit18", U',', KeyAction::Drop},   {"Edit18", U'\r', KeyAction::FocusNext},
        {"Edit32", U'.', KeyAction::Drop},   {"Edit32", U'\b', KeyAction::Insert},
        {"Edit7", U' ', KeyAction::Insert},  {"Edit93", U',', KeyAction::Insert},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Fields().FilterKey(c.control, c.key), c.action) << c.control << " " << static_cast<int>(c.key);
    }
}

TEST_F(SettingsFieldsTest, AChangeTakesEffectAtOnce) {
    Fields().OnChecked("CheckBox3", true);
    EXPECT_TRUE(Control(ControlId::ComboBox4).visible);
    Fields().OnTextChanged("Edit22", "Pumpe");
    EXPECT_EQ(Control(ControlId::ComboBox4).items[2], "ZF2 ON - Pumpe");
    Fields().OnTextChanged("Edit94", "abc");
    EXPECT_TRUE(dialogs.notices.empty()) << "a correction is taken over when the field is left";
    Fields().OnFieldExit("Edit94");
    EXPECT_EQ(Value("Edit94"), "1.0");
    EXPECT_EQ(dialogs.notices, std::vector<std::string>{"Unerlaubte Eingabe!"});
}

} // namespace
} // namespace maischtakt::test
