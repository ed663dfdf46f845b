/*
 * Checks the settings fields that tell where the devices are reached. A port works with every
 * change of its text and is checked when the field is left, while an address works only from the
 * leaving on. The tests play the field's events in their order, enter, change and exit, and then
 * look at the stored setting, the notices and the datagrams collected in udp.sent. Edit bundles
 * the three events for the address tests.
 */
#include "devices/DeviceFixture.h"

namespace maischtakt::test {
namespace {

class DeviceLinkFieldsTest : public DeviceFixture {
protected:
    DeviceLinkFields& Fields() { return form.LinkFields(); }
    // Clears the record first, so the result counts only the datagrams of these seconds.
    std::size_t SentOver(int seconds) {
        udp.sent.clear();
        RunSeconds(seconds);
        return udp.sent.size();
    }
};

TEST_F(DeviceLinkFieldsTest, APortTakesEffectWhileItIsTypedAndIsCheckedWhenLeft) {
    Fields().OnFieldEnter(Setting::DeviceReceivePort);
    EXPECT_EQ(SentOver(3), 0u) << "no status while the field is edited";
    // An emptied port is stored as 0 and bound as 0 without a notice; the range is looked at only
    // on leaving.
    Fields().OnTextChanged(Setting::DeviceReceivePort, "");
    EXPECT_EQ(form.Settings().Value(Setting::DeviceReceivePort), "0");
    EXPECT_EQ(udp.boundPort, 0);
    Fields().OnTextChanged(Setting::DeviceReceivePort, "6001");
    EXPECT_EQ(udp.boundPort, 6001);
    // Leaving the field lets the status go out again, one datagram a second: two in two seconds.
    Fields().OnFieldExit(Setting::DeviceReceivePort);
    EXPECT_TRUE(dialogs.notices.empty());
    EXPECT_EQ(SentOver(2), 2u);
}

TEST_F(DeviceLinkFieldsTest, ALeftPortOutsideItsRangeFallsBackTo1000) {
    const struct {
        const char* typed;
        // 70000 is a number but above 65535, the highest UDP port; 12a is no number. Each has its
        // own notice, and both end at 1000.
        const char* notice;
    } cases[] = {{"70000", "Unerlaubte Wert!"}, {"12a", "Unerlaubtes Zeichen!"}};
    for (const auto& c : cases) {
        dialogs.notices.clear();
        form.Settings().SetValue(Setting::DeviceSendPort, c.typed);
        Fields().OnFieldExit(Setting::DeviceSendPort);
        EXPECT_EQ(form.Settings().Value(Setting::DeviceSendPort), "1000");
        EXPECT_EQ(dialogs.notices, std::vector<std::string>{c.notice});
        // The status goes out once a second, so one second has to pass before the last datagram
        // carries the new port.
        RunSeconds(1);
        EXPECT_EQ(udp.sent.back().port, 1000);
    }
}

TEST_F(DeviceLinkFieldsTest, TheAddressTakesEffectWhenTheFieldIsLeft) {
    Fields().OnFieldEnter(Setting::DeviceAddress);
    Fields().OnTextChanged(Setting::DeviceAddress, "127.0.0.1");
    EXPECT_EQ(SentOver(2), 0u);
    Fields().OnFieldExit(Setting::DeviceAddress);
    RunSeconds(1);
    EXPECT_EQ(udp.sent.back().address, "127.0.0.1");
    // A known start value, so that the 20.5 below can only come from the message.
    SetRaw(20.0);
    Receive("T20.5t", "127.0.0.1");
    EXPECT_EQ(Raw(), 20.5) << "the new device is heard";
    // Without a sender given, the message comes from the fixture's usual address, which no longer
    // fits the address set. Were it heard, the value would be 21.0.
    Receive("T21.0t");
    EXPECT_EQ(Raw(), 20.5) << "the old network no longer";
}

// The colon is taken only where an address may carry a port, as with the Edimax and Tasmota
// devices; the device address has separate port fields. Backspace counts as Insert, so that
// deleting works, and Enter moves the focus on. The kettle name stands for a free text field,
// which takes letters too.
TEST_F(DeviceLinkFieldsTest, AddressAndPortFieldsTakeOnlyTheirCharacters) {
    const struct {
        Setting field;
        char32_t key;
        KeyAction action;
    } cases[] = {
        {Setting::DeviceAddress, U'7', KeyAction::Insert},
        {Setting::DeviceAddress, U'.', KeyAction::Insert},
        {Setting::DeviceAddress, U'\b', KeyAction::Insert},
        {Setting::DeviceAddress, U'a', KeyAction::Drop},
        {Setting::DeviceAddress, U'\r', KeyAction::FocusNext},
        {Setting::DeviceAddress, U':', KeyAction::Drop},
        {Setting::EdimaxAlarmAddress, U'.', KeyAction::Insert},
        {Setting::EdimaxAlarmAddress, U':', KeyAction::Insert},
        {Setting::TasmotaAlarmAddress, U'x', KeyAction::Drop},
        {Setting::TasmotaHeaterAddress, U':', KeyAction::Insert},
        {Setting::DeviceSendPort, U'5', KeyAction::Insert},
        {Setting::DeviceReceivePort, U'.', KeyAction::Drop},
        {Setting::DeviceReceivePort, U'\r', KeyAction::FocusNext},
        {Setting::KettleName, U'x', KeyAction::Insert},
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
    Edit(Setting::DeviceAddress, "127.0.0.1");
    ASSERT_TRUE(dialogs.notices.empty());
    // Two addresses run together, nothing at all, three parts instead of four, a port where none
    // belongs, and a name. After each the old value is back, so every round starts from the same
    // address.
    for (const char* garbage : {"192.168.1127.0.0.178.255", "", "10.0.0", "127.0.0.1:5000", "kessel"}) {
        dialogs.notices.clear();
        Edit(Setting::DeviceAddress, garbage);
        EXPECT_EQ(form.Settings().Value(Setting::DeviceAddress), "127.0.0.1") << garbage;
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
        // True where a notice is expected; kept is then the value from before the edit. The
        // accepted entry with a leading blank is tidied, its last part 08 becoming 8, while its
        // port stays. 256 is one above the highest value of an address part, and a typed host name
        // is refused.
        bool refused;
    } cases[] = {
        {Setting::TasmotaHeaterAddress, "127.0.0.1:8080", "127.0.0.1:8080", false},
        {Setting::EdimaxHeaterAddress, " 10.0.0.08:10000", "10.0.0.8:10000", false},
        {Setting::TasmotaAlarmAddress, "10.0.0.9", "10.0.0.9", false},
        {Setting::EdimaxStirrerAddress, "10.0.0.256", "192.168.178.56", true},
        {Setting::TasmotaStirrerAddress, "tasmota:80", "192.168.178.56", true},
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
    form.Settings().SetValue(Setting::TasmotaPumpAddress, "pumpe.local");
    // The same text again is no change, so the name stays without a notice, although a typed host
    // name is refused above.
    Edit(Setting::TasmotaPumpAddress, "pumpe.local");
    EXPECT_EQ(form.Settings().Value(Setting::TasmotaPumpAddress), "pumpe.local");
    EXPECT_TRUE(dialogs.notices.empty());
}

} // namespace
} // namespace maischtakt::test
