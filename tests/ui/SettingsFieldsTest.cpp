#include "support/SettingStream.h"
#include "support/BrewFixture.h"

namespace maischtakt::test {
namespace {

class SettingsFieldsTest : public BrewFixture {
protected:
    SettingsFields& Fields() { return form.Fields(); }
    const std::string& Value(Setting setting) { return form.Settings().Value(setting); }
};

TEST_F(SettingsFieldsTest, PidFieldsRefillWhenEmptiedAndAreCheckedWhenLeft) {
    Fields().OnTextChanged(Setting::Edit20, "");
    EXPECT_EQ(Value(Setting::Edit20), "0");
    Fields().OnTextChanged(Setting::Edit32, "");
    EXPECT_EQ(Value(Setting::Edit32), "20");
    const struct {
        Setting control;
        const char* typed;
        const char* shown;
        const char* message;
    } cases[] = {
        {Setting::Edit20, ".", "0.0000", "Unerlaubtes Zeichen!"},
        {Setting::Edit18, "2.5", "2.5000", nullptr},
        {Setting::Edit31, "10000", "0.0000", "Unerlaubte Wert!"},
        {Setting::Edit32, "5", "20", "Unerlaubte Wert!"},
        {Setting::Edit32, "060", "60", nullptr},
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
        Setting control;
        char32_t key;
        KeyAction action;
    } cases[] = {
        {Setting::Edit18, U'7', KeyAction::Insert}, {Setting::Edit18, U'.', KeyAction::Insert},
        {Setting::Edit18, U',', KeyAction::Drop},   {Setting::Edit18, U'\r', KeyAction::FocusNext},
        {Setting::Edit32, U'.', KeyAction::Drop},   {Setting::Edit32, U'\b', KeyAction::Insert},
        {Setting::Edit7, U' ', KeyAction::Insert},  {Setting::Edit93, U',', KeyAction::Insert},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Fields().FilterKey(c.control, c.key), c.action) << c.control << " " << static_cast<int>(c.key);
    }
}

TEST_F(SettingsFieldsTest, AChangeTakesEffectAtOnce) {
    Fields().OnChecked(Setting::CheckBox3, true);
    EXPECT_TRUE(Control(ControlId::ComboBox4).visible);
    Fields().OnTextChanged(Setting::Edit22, "Pumpe");
    EXPECT_EQ(Control(ControlId::ComboBox4).items[2], "ZF2 ON - Pumpe");
    Fields().OnTextChanged(Setting::Edit94, "abc");
    EXPECT_TRUE(dialogs.notices.empty()) << "a correction is taken over when the field is left";
    Fields().OnFieldExit(Setting::Edit94);
    EXPECT_EQ(Value(Setting::Edit94), "1.0");
    EXPECT_EQ(dialogs.notices, std::vector<std::string>{"Unerlaubte Eingabe!"});
}

} // namespace
} // namespace maischtakt::test
