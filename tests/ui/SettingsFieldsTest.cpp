/*
 * Feeds the settings fields as a user would and checks the stored value, the notices and the
 * controls that depend on a setting. FilterKey decides on a key before it becomes text,
 * OnTextChanged takes the text while it is typed, and OnFieldExit checks and formats it when the
 * field is left.
 */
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
    // An emptied field gets its default while still being edited. It is the plain "0" here; the
    // form with four decimals comes when the field is left.
    Fields().OnTextChanged(Setting::PidKi, "");
    EXPECT_EQ(Value(Setting::PidKi), "0");
    Fields().OnTextChanged(Setting::PidPeriod, "");
    EXPECT_EQ(Value(Setting::PidPeriod), "20");
    // The cases share one form and run in order. A period of 5 is refused and falls back to 20
    // with a notice, while "060" is accepted silently and loses its leading zero.
    const struct {
        Setting control;
        const char* typed;
        const char* shown;
        const char* message;
    } cases[] = {
        {Setting::PidKi, ".", "0.0000", "Unerlaubtes Zeichen!"},
        {Setting::PidKp, "2.5", "2.5000", nullptr},
        {Setting::PidKd, "10000", "0.0000", "Unerlaubte Wert!"},
        {Setting::PidPeriod, "5", "20", "Unerlaubte Wert!"},
        {Setting::PidPeriod, "060", "60", nullptr},
    };
    for (const auto& c : cases) {
        // Notices pile up in the fixture, so they are cleared to make the count belong to this
        // case alone.
        dialogs.notices.clear();
        Fields().OnTextChanged(c.control, c.typed);
        Fields().OnFieldExit(c.control);
        EXPECT_EQ(Value(c.control), c.shown) << c.control << " " << c.typed;
        EXPECT_EQ(dialogs.notices.size(), c.message ? 1u : 0u) << c.control << " " << c.typed;
        // The size expectation does not stop the loop, so the list is checked again before its
        // first entry is read.
        if (c.message && !dialogs.notices.empty()) {
            EXPECT_EQ(dialogs.notices[0], c.message);
        }
    }
}

TEST_F(SettingsFieldsTest, PidKeys) {
    // What passes depends on the field: a comma is dropped in PidKp but inserted in
    // TemperatureOffset, and a dot fits PidKp but not the period. Backspace must pass, or typing
    // could not be corrected.
    const struct {
        Setting control;
        char32_t key;
        KeyAction action;
    } cases[] = {
        {Setting::PidKp, U'7', KeyAction::Insert},      {Setting::PidKp, U'.', KeyAction::Insert},
        {Setting::PidKp, U',', KeyAction::Drop},        {Setting::PidKp, U'\r', KeyAction::FocusNext},
        {Setting::PidPeriod, U'.', KeyAction::Drop},    {Setting::PidPeriod, U'\b', KeyAction::Insert},
        {Setting::KettleName, U' ', KeyAction::Insert}, {Setting::TemperatureOffset, U',', KeyAction::Insert},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Fields().FilterKey(c.control, c.key), c.action) << c.control << " " << static_cast<int>(c.key);
    }
}

TEST_F(SettingsFieldsTest, AChangeTakesEffectAtOnce) {
    Fields().OnChecked(Setting::UseExtraFunctions, true);
    EXPECT_TRUE(Control(ControlId::RestStartFunctionList).visible);
    Fields().OnTextChanged(Setting::ExtraFunction2Name, "Pumpe");
    EXPECT_EQ(Control(ControlId::RestStartFunctionList).items[2], "ZF2 ON - Pumpe");
    Fields().OnTextChanged(Setting::TemperatureFactor, "abc");
    EXPECT_TRUE(dialogs.notices.empty()) << "a correction is taken over when the field is left";
    Fields().OnFieldExit(Setting::TemperatureFactor);
    EXPECT_EQ(Value(Setting::TemperatureFactor), "1.0");
    EXPECT_EQ(dialogs.notices, std::vector<std::string>{"Unerlaubte Eingabe!"});
}

} // namespace
} // namespace maischtakt::test
