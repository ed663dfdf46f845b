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
        {Setting::Edit96, U'7', KeyAction::Insert},         {Setting::Edit96, U'.', KeyAction::Insert},
        {Setting::Edit96, U'\b', KeyAction::Insert},        {Setting::Edit96, U'a', KeyAction::Drop},
        {Setting::Edit96, U'\r', KeyAction::FocusNext},     {Setting::Edit96, U':', KeyAction::Drop},
        {Setting::Edit100, U'.', KeyAction::Insert},        {Setting::Edit100, U':', KeyAction::Insert},
        {Setting::Edit113, U'x', KeyAction::Drop},          {Setting::Edit110, U':', KeyAction::Insert},
        {Setting::ComboBox36, U'5', KeyAction::Insert},     {Setting::ComboBox37, U'.', KeyAction::Drop},
        {Setting::ComboBox37, U'\r', KeyAction::FocusNext}, {Setting::Edit7, U'x', KeyAction::Insert},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(form.Fields().FilterKey(c.field, c.key), c.action)
            << static_cast<int>(c.field) << " " << static_cast<unsigned>(c.key);
    }
}

// The brewer enters an address field, something arrives in it (typed or
// pasted), and the field is left.
class AddressFieldTest : public DeviceLinkFieldsTest {
protected:
    void Edit(Setting field, const std::string& text) {
        form.Fields().OnFieldEnter(field);
        form.Fields().OnTextChanged(field, text);
        form.Fields().OnFieldExit(field);
    }
};

TEST_F(AddressFieldTest, ALeftAddressThatIsNoneGoesBackToTheValueBefore) {
    Edit(Setting::Edit96, "127.0.0.1");
    ASSERT_TRUE(dialogs.notices.empty());
    for (const char* garbage : {"192.168.1127.0.0.178.255", "", "10.0.0", "127.0.0.1:5000", "kessel"}) {
        dialogs.notices.clear();
        Edit(Setting::Edit96, garbage);
        EXPECT_EQ(form.Settings().Value(Setting::Edit96), "127.0.0.1") << garbage;
        EXPECT_EQ(dialogs.notices, std::vector<std::string>{"Unerlaubte Eingabe!"}) << garbage;
        RunSeconds(1);
        EXPECT_EQ(udp.sent.back().address, "127.0.0.1") << "the status still goes to the device";
    }
}

TEST_F(AddressFieldTest, TheDevicesReachedOverHttpKeepAPortOfTheirOwn) {
    const struct {
        Setting field;
        const char* typed;
        const char* kept;
        bool refused;
    } cases[] = {
        {Setting::Edit110, "127.0.0.1:8080", "127.0.0.1:8080", false},
        {Setting::Edit97, " 10.0.0.08:10000", "10.0.0.8:10000", false},
        {Setting::Edit113, "10.0.0.9", "10.0.0.9", false},
        {Setting::Edit98, "10.0.0.256", "192.168.178.56", true},
        {Setting::Edit111, "tasmota:80", "192.168.178.56", true},
    };
    for (const auto& c : cases) {
        dialogs.notices.clear();
        Edit(c.field, c.typed);
        EXPECT_EQ(form.Settings().Value(c.field), c.kept) << c.typed;
        EXPECT_EQ(dialogs.notices.size(), c.refused ? 1u : 0u) << c.typed;
    }
}

TEST_F(AddressFieldTest, AnAddressLeftUnchangedIsNotCheckedAgain) {
    // A host name from the settings file, as it is allowed there.
    form.Settings().SetValue(Setting::Edit112, "pumpe.local");
    Edit(Setting::Edit112, "pumpe.local");
    EXPECT_EQ(form.Settings().Value(Setting::Edit112), "pumpe.local");
    EXPECT_TRUE(dialogs.notices.empty());
}

} // namespace
} // namespace maischtakt::test
