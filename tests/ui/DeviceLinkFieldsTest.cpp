#include "devices/DeviceFixture.h"

namespace maischtakt::test {
namespace {

class DeviceLinkFieldsTest : public DeviceFixture {
protected:
    DeviceLinkFields& Fields() { return form.LinkFields(); }
    std::size_t SentOver(int seconds) {
        udp.sent.clear();
        RunSeconds(seconds);
        return udp.sent.size();
    }
};

TEST_F(DeviceLinkFieldsTest, APortTakesEffectWhileItIsTypedAndIsCheckedWhenLeft) {
    Fields().OnFieldEnter(Setting::ComboBox37);
    EXPECT_EQ(SentOver(3), 0u) << "no status while the field is edited";
    Fields().OnTextChanged(Setting::ComboBox37, "");
    EXPECT_EQ(form.Settings().Value(Setting::ComboBox37), "0");
    EXPECT_EQ(udp.boundPort, 0);
    Fields().OnTextChanged(Setting::ComboBox37, "6001");
    EXPECT_EQ(udp.boundPort, 6001);
    Fields().OnFieldExit(Setting::ComboBox37);
    EXPECT_TRUE(dialogs.notices.empty());
    EXPECT_EQ(SentOver(2), 2u);
}

TEST_F(DeviceLinkFieldsTest, ALeftPortOutsideItsRangeFallsBackTo1000) {
    const struct {
        const char* typed;
        const char* notice;
    } cases[] = {{"70000", "Unerlaubte Wert!"}, {"12a", "Unerlaubtes Zeichen!"}};
    for (const auto& c : cases) {
        dialogs.notices.clear();
        form.Settings().SetValue(Setting::ComboBox36, c.typed);
        Fields().OnFieldExit(Setting::ComboBox36);
        EXPECT_EQ(form.Settings().Value(Setting::ComboBox36), "1000");
        EXPECT_EQ(dialogs.notices, std::vector<std::string>{c.notice});
        RunSeconds(1);
        EXPECT_EQ(udp.sent.back().port, 1000);
    }
}

TEST_F(DeviceLinkFieldsTest, TheAddressTakesEffectWhenTheFieldIsLeft) {
    Fields().OnFieldEnter(Setting::Edit96);
    Fields().OnTextChanged(Setting::Edit96, "127.0.0.1");
    EXPECT_EQ(SentOver(2), 0u);
    Fields().OnFieldExit(Setting::Edit96);
    RunSeconds(1);
    EXPECT_EQ(udp.sent.back().address, "127.0.0.1");
    SetRaw(20.0);
    Receive("T20.5t", "127.0.0.1");
    EXPECT_EQ(Raw(), 20.5) << "the new device is heard";
    Receive("T21.0t");
    EXPECT_EQ(Raw(), 20.5) << "the old network no longer";
}

TEST_F(DeviceLinkFieldsTest, AddressAndPortFieldsTakeOnlyTheirCharacters) {
    const struct {
        Setting field;
        char32_t key;
        KeyAction action;
    } cases[] = {
        {Setting::Edit96, U'7', KeyAction::Insert},    {Setting::Edit96, U'.', KeyAction::Insert},
        {Setting::Edit96, U'\b', KeyAction::Insert},   {Setting::Edit96, U'a', KeyAction::Drop},
        {Setting::Edit96, U'\r', KeyAction::FocusNext}, {Setting::Edit100, U'.', KeyAction::Insert},
        {Setting::Edit113, U'x', KeyAction::Drop},     {Setting::ComboBox36, U'5', KeyAction::Insert},
        {Setting::ComboBox37, U'.', KeyAction::Drop},  {Setting::ComboBox37, U'\r', KeyAction::FocusNext},
        {Setting::Edit7, U'x', KeyAction::Insert},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeviceLinkFields::FilterKey(c.field, c.key), c.action)
            << static_cast<int>(c.field) << " " << static_cast<unsigned>(c.key);
    }
}

} // namespace
} // namespace maischtakt::test
