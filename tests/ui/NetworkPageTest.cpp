/*
 * Drives the network page without a window, by calling what its controls would call, and checks
 * the link it offers, the list of listen addresses and the handling of typed input. The page
 * changes the shared network settings and reports refused input through the dialogs, so each step
 * is checked in the values, the notices or the link built from them. The machine's addresses come
 * from a list the test edits between calls.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/LocalAddresses.h"
#include "platform/ScriptedDialogs.h"
#include "settings/CurrentNetworkSettings.h"
#include "settings/InMemoryCredentialStore.h"
#include "settings/InstallDir.h"
#include "support/TempDir.h"
#include "ui/NetworkPage.h"
#include "window/MessageLines.h"

namespace maischtakt {
namespace {

struct ListedAddresses : LocalAddresses {
    std::vector<std::string> List() const override { return addresses; }
    std::vector<std::string> addresses;
};

class NetworkPageTest : public ::testing::Test {
protected:
    NetworkPageTest() {
        // The network settings live in this folder, so it exists before StartUp, which in turn
        // runs before a test touches the page.
        std::filesystem::create_directories(temp.Path() / "Setup");
        settings.StartUp("Kessel 1");
    }

    TempDir temp;
    InstallDir installDir{temp.Path()};
    InMemoryCredentialStore store;
    MessageLines messages;
    ScriptedDialogs dialogs;
    // Built from the members above it, as the page is built from this one, so the order of
    // declaration matters.
    CurrentNetworkSettings settings{installDir, store, messages, dialogs};
    NetworkPage page{settings, dialogs};
    ListedAddresses machine;
};

TEST_F(NetworkPageTest, TheLinkCarriesTheKeyOnTheAddressListenedOn) {
    machine.addresses = {"192.168.178.20", "fd00::5%eth0", "127.0.0.1"};
    EXPECT_EQ(page.Link(machine), "") << "no key before the view is first on";
    EXPECT_FALSE(page.NewKeyAllowed());
    page.WebViewChecked(true);
    const std::string key = page.Values().web.accessKey;
    // An empty listen address means all addresses, and the link then needs a concrete one: the
    // first in the list, with port 8080 as long as none is set.
    EXPECT_EQ(page.Link(machine), "http://192.168.178.20:8080/?key=" + key) << "all addresses: the first one";

    page.WebPortLeft("8181");
    page.ListenAddressChosen("fd00::5%eth0");
    // An IPv6 address needs brackets in a URL to keep its colons apart from the port, and the
    // percent sign before the interface name is written as %25.
    EXPECT_EQ(page.Link(machine), "http://[fd00::5%25eth0]:8181/?key=" + key);
    EXPECT_EQ(page.ListenChoices(machine),
              (std::vector<std::string>{"alle Adressen", "192.168.178.20", "fd00::5%eth0", "127.0.0.1"}));
    // Index 0 is "alle Adressen", so the machine's second address is choice 2.
    EXPECT_EQ(page.ListenChoice(machine), 2);

    machine.addresses = {"10.0.0.7"};
    EXPECT_EQ(page.ListenChoices(machine), (std::vector<std::string>{"alle Adressen", "10.0.0.7", "fd00::5%eth0"}))
        << "an address gone from the machine still shows what is set";
    // The missing address is added after the one remaining, which puts it at index 2 again.
    EXPECT_EQ(page.ListenChoice(machine), 2);
    page.ListenAddressChosen("alle Adressen");
    EXPECT_EQ(page.Values().web.listenAddress, "");
    EXPECT_EQ(page.ListenChoice(machine), 0);

    machine.addresses.clear();
    // With no address to offer, the link falls back to the loopback address and keeps port and
    // key.
    EXPECT_EQ(page.Link(machine), "http://127.0.0.1:8181/?key=" + key);
    page.NewKeyClicked();
    EXPECT_NE(page.Values().web.accessKey, key);
}

TEST_F(NetworkPageTest, ABadPortOrPrefixKeepsWhatItHadWithAMessage) {
    // Each case names the handler as a member pointer, so one loop serves several fields. Text
    // that is no number gets one message; numbers outside 1 to 65535 and unusable prefixes get the
    // other. A # is a wildcard in MQTT and cannot be part of a topic to publish on.
    const struct {
        void (NetworkPage::*left)(const std::string&);
        std::string typed;
        std::string notice;
    } cases[] = {
        {&NetworkPage::WebPortLeft, "80x80", "Unerlaubtes Zeichen!"},
        {&NetworkPage::WebPortLeft, "65536", "Unerlaubte Wert!"},
        {&NetworkPage::BrokerPortLeft, "0", "Unerlaubte Wert!"},
        {&NetworkPage::BrokerPortLeft, "-1883", "Unerlaubte Wert!"},
        {&NetworkPage::TopicPrefixLeft, "haus/#", "Unerlaubte Wert!"},
        {&NetworkPage::TopicPrefixLeft, "  ", "Unerlaubte Wert!"},
    };
    const NetworkSettings before = page.Values();
    for (const auto& c : cases) {
        dialogs.notices.clear();
        (page.*c.left)(c.typed);
        // Compares all settings, so a refused entry may not alter another field either.
        EXPECT_EQ(page.Values(), before) << c.typed;
        EXPECT_EQ(dialogs.notices, std::vector<std::string>{c.notice}) << c.typed;
    }
    // Blanks around valid input are dropped, and a prefix without a final slash gets one.
    page.BrokerPortLeft(" 8883 ");
    page.TopicPrefixLeft("haus/sudkessel");
    page.BrokerLeft("  broker.fritz.box ");
    EXPECT_EQ(page.Values().mqtt.port, 8883);
    EXPECT_EQ(page.Values().mqtt.topicPrefix, "haus/sudkessel/");
    EXPECT_EQ(page.Values().mqtt.host, "broker.fritz.box");
}

} // namespace
} // namespace maischtakt
