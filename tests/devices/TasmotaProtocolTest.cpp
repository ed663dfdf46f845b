/*
 * Checks the text side of talking to a Tasmota device, with no transport involved: the URLs for
 * switching and status, the temperature text cut from a status reply, and the relay state read
 * from a switch reply. Each expectation depends only on the arguments passed in, so the tests
 * share no state and can run in any order. Longer replies are loaded through DeviceReplyFile,
 * short ones stand inline.
 */
#include <gtest/gtest.h>

#include "devices/HttpDeviceFixture.h"
#include "devices/TasmotaProtocol.h"
#include "text/NumberText.h"

namespace maischtakt::test {
namespace {

using Relay = TasmotaProtocol::Relay;

TEST(TasmotaProtocol, RequestsInsertTheAddressAsTyped) {
    // The relay number is joined straight to Power and the space before the state travels as %20.
    EXPECT_EQ(TasmotaProtocol::SwitchUrl("192.168.1.50", 2, true), "http://192.168.1.50/cm?cmnd=Power2%20On");
    EXPECT_EQ(TasmotaProtocol::SwitchUrl("127.0.0.1:8081", 1, false), "http://127.0.0.1:8081/cm?cmnd=Power1%20Off");
    EXPECT_EQ(TasmotaProtocol::StatusUrl("192.168.178.56"), "http://192.168.178.56/cm?cmnd=status%2010");
}

struct StatusCase {
    const char* fixture;
    const char* text; // what the cut yields
    bool number;
};

// The temperature is cut between "Temperature": and the two characters before
// "TempUnit: only a single sensor whose last member is Temperature gives a number.
TEST(TasmotaProtocol, TheCutRuleOnEveryStatusReplyOfTheDevices) {
    const StatusCase cases[] = {
        {"status10-ds18b20.json", "63.4", true},
        {"status10-aht1x-two-members.json", "21.0,\"Humidity\":29.0", false},
        {"status10-two-ds18b20.json", "44.3},\"DS18B20-2\":{\"Id\":\"0301A279EA92\",\"Temperature\":2.4", false},
        {"status10-sensor-failed.json", "null", false},
        {"status10-no-sensor.json", "", false},
        {"status10-old-2017.json", "", false},
    };
    for (const StatusCase& c : cases) {
        const std::string text = TasmotaProtocol::TemperatureText(DeviceReplyFile(std::string("tasmota/") + c.fixture));
        EXPECT_EQ(text, c.text) << c.fixture;
        // A leading number is not enough: 21.0,"Humidity":29.0 starts with one, but the whole text
        // has to parse.
        EXPECT_EQ(ParseExtendedDecimal(text).has_value(), c.number) << c.fixture;
    }
}

TEST(TasmotaProtocol, TheRelayStateOfEveryPowerReply) {
    const auto reply = [](const char* fixture) { return DeviceReplyFile(std::string("tasmota/") + fixture); };
    EXPECT_EQ(TasmotaProtocol::RelayState(reply("power1-on-multi-relay.json"), 1), Relay::On);
    EXPECT_EQ(TasmotaProtocol::RelayState(reply("power-off-single-relay.json"), 1), Relay::Off);
    EXPECT_EQ(TasmotaProtocol::RelayState(reply("power2-on-single-relay-device.json"), 2), Relay::Missing);
    // RelayState gets the body without the HTTP status, so the missing password must be recognised
    // from the text alone.
    EXPECT_EQ(TasmotaProtocol::RelayState(reply("web-password-missing-401.json"), 1), Relay::PasswordNeeded);
    // The key of the relay asked for decides: POWER2 is OFF although POWER1 is ON.
    EXPECT_EQ(TasmotaProtocol::RelayState(R"({"POWER1":"ON","POWER2":"OFF"})", 2), Relay::Off);
    EXPECT_EQ(TasmotaProtocol::RelayState("<html>", 1), Relay::Unknown);
}

} // namespace
} // namespace maischtakt::test
