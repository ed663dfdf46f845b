/*
 * Checks the link to the guard, a helper that switches the outputs off when the program hangs.
 * Towards the guard go a hello, the plan of what to switch off, a heartbeat each second and a
 * closing word; Told decodes what was written since the last look. Back comes the word that it has
 * switched off, which pauses the brew. SetUp only prepares the devices: a test attaches the guard
 * itself and then lets time pass, since heartbeats, changed plans and restarts wait for the
 * one-second tick.
 */
#include "devices/DeviceFixture.h"
#include "devices/GuardMessageReader.h"
#include "devices/GuardWire.h"
#include "devices/StatusDatagram.h"
#include "platform/FakeGuardChannel.h"

namespace maischtakt::test {
namespace {

// The program with a guard in memory; the heater on a Tasmota relay and the
// stirrer on an Edimax plug.
class GuardLinkTest : public DeviceFixture {
protected:
    // The devices are set before a guard is attached, so the first plan already names them. The
    // plug's password holds a blank and a colon, which the wire has to carry unchanged. The last
    // call drops the log lines written so far.
    void SetUp() override {
        DeviceFixture::SetUp();
        SettingsModel& settings = form.Settings();
        settings.SetChecked(Setting::UseTasmotaHeater, true);
        settings.SetValue(Setting::TasmotaHeaterAddress, "192.168.1.50");
        settings.SetChecked(Setting::UseEdimaxStirrer, true);
        settings.SetValue(Setting::EdimaxStirrerAddress, "192.168.1.60");
        settings.SetValue(Setting::EdimaxStirrerUser, "admin");
        settings.SetValue(Setting::EdimaxStirrerPassword, "pa ss:wort");
        NewLines();
    }
    // What the program told its guards since the last look.
    std::vector<GuardMessage> Told() {
        // The channel's text only grows; seen_ marks where the last look ended, so a second call
        // in a row gives nothing. Tests also call this just to drop what came before.
        std::vector<GuardMessage> messages = reader_.Feed(guard.written.substr(seen_));
        seen_ = guard.written.size();
        return messages;
    }
    static std::vector<GuardMessage::Kind> Kinds(const std::vector<GuardMessage>& messages) {
        std::vector<GuardMessage::Kind> kinds;
        for (const GuardMessage& message : messages) {
            kinds.push_back(message.kind);
        }
        return kinds;
    }
    // Encoded as on the wire, so the program has to decode it like any guard's message.
    static std::string SwitchedOff() {
        GuardMessage message;
        message.kind = GuardMessage::Kind::SwitchedOff;
        message.reason = "Programm reagierte 15 s lang nicht";
        return GuardWire::Encode(message);
    }
    void GuardSaysSwitchedOff() { guard.Say(SwitchedOff()); }
    bool InactiveShown() { return Control(ControlId::GuardInactiveLabel).visible; }

    using Kind = GuardMessage::Kind;
    FakeGuardChannel guard;

private:
    GuardMessageReader reader_;
    std::size_t seen_ = 0;
};

TEST_F(GuardLinkTest, TheGuardHearsHelloThePlanWheneverItChangesAndAHeartbeatEverySecond) {
    form.Guard().Attach(guard);
    EXPECT_EQ(guard.starts, 1);
    const std::vector<GuardMessage> first = Told();
    ASSERT_EQ(Kinds(first), (std::vector{Kind::Hello, Kind::Plan}));
    EXPECT_EQ(first[0].version, GuardWire::kVersion);
    const GuardPlan& plan = first[1].plan;
    EXPECT_EQ(plan.deviceAddress, form.Settings().Value(Setting::DeviceAddress));
    EXPECT_EQ(plan.devicePort, 5000);
    EXPECT_EQ(plan.relays, (std::vector<GuardPlan::TasmotaRelay>{{"192.168.1.50", 1}}));
    EXPECT_EQ(plan.plugs, (std::vector<GuardPlan::EdimaxPlug>{{"192.168.1.60", "admin", "pa ss:wort"}}));
    EXPECT_NE(plan.plugOffBody.find(">OFF<"), std::string::npos) << plan.plugOffBody;
    EXPECT_EQ(plan.reportFile, (dir.Path() / "log" / "Wachdienst.log").string());

    RunSeconds(3);
    // Three seconds without a change bring three heartbeats and no second plan.
    EXPECT_EQ(Kinds(Told()), (std::vector{Kind::Alive, Kind::Alive, Kind::Alive}));
    // The pump on the same Tasmota device, relay 3.
    form.Settings().SetChecked(Setting::UseTasmotaPump, true);
    form.Settings().SetValue(Setting::TasmotaPumpAddress, "192.168.1.50");
    form.Settings().SetValue(Setting::TasmotaPumpRelay, "Relais 3");
    RunSeconds(2);
    const std::vector<GuardMessage> changed = Told();
    // Three settings changed between two ticks make one plan, sent ahead of the heartbeat. Two
    // relays at one address stay two entries.
    ASSERT_EQ(Kinds(changed), (std::vector{Kind::Plan, Kind::Alive, Kind::Alive}));
    EXPECT_EQ(changed[0].plan.relays, (std::vector<GuardPlan::TasmotaRelay>{{"192.168.1.50", 1}, {"192.168.1.50", 3}}));
}

TEST_F(GuardLinkTest, ADeadGuardIsReplacedWithinASecondWithOneLineInTheMessageLog) {
    form.Guard().Attach(guard);
    Told();
    guard.Die();
    // The line comes at once when the guard dies; the new guard follows with the next tick.
    EXPECT_EQ(NewLines(), std::vector<std::string>{"Wachdienst unerwartet beendet - ein neuer wird gestartet"});
    RunSeconds(1);
    EXPECT_EQ(guard.starts, 2);
    EXPECT_EQ(Kinds(Told()), (std::vector{Kind::Hello, Kind::Plan})) << "the new one hears everything anew";
    EXPECT_TRUE(NewLines().empty());
}

TEST_F(GuardLinkTest, AGuardThatCannotBeStartedShowsBesideTheOutputsWhileABrewRuns) {
    EXPECT_FALSE(InactiveShown()) << "hidden from the start";
    guard.startFailure = "Programmdatei fehlt";
    form.Guard().Attach(guard);
    EXPECT_EQ(NewLines(), std::vector<std::string>{"Wachdienst kann nicht gestartet werden: Programmdatei fehlt"});
    EXPECT_FALSE(InactiveShown()) << "nothing runs yet";
    Start();
    RunSeconds(1);
    EXPECT_TRUE(InactiveShown());
    EXPECT_EQ(Control(ControlId::GuardInactiveLabel).text, "Wachdienst nicht aktiv");
    RunSeconds(5);
    EXPECT_TRUE(NewLines().empty()) << "tried again every second, told once";
    guard.startFailure.clear();
    RunSeconds(1);
    // Still 1 after several failed tries: starts counts only those that succeeded.
    EXPECT_EQ(guard.starts, 1);
    EXPECT_FALSE(InactiveShown());
}

TEST_F(GuardLinkTest, AProgramBackFromAHangFindsItsOutputsOffAndTheBrewPaused) {
    form.Guard().Attach(guard);
    SetTemperature(20);
    Start();
    RunSeconds(2);
    // Without an output that is on, the zeros expected below would prove nothing.
    ASSERT_EQ(Brew().Output(OutputChannel::Heater), 1);
    GuardSaysSwitchedOff();
    EXPECT_EQ(Brew().processState, ProcessState::Paused);
    // The empty braces set all four elements to 0, so this compares with all outputs off.
    EXPECT_EQ(Brew().Outputs, (std::array<int, 4>{}));
    EXPECT_EQ(NewLines(), std::vector<std::string>{"Wachdienst: Programm reagierte 15 s lang nicht - alle Ausgänge "
                                                   "wurden ausgeschaltet, der Brauvorgang ist pausiert"});
    RunSeconds(5);
    EXPECT_EQ(Brew().Outputs, (std::array<int, 4>{})) << "nothing switches on before the brewer's Start";
    Told();
    // After its word the guard's end is expected and not logged as a sudden one, but a new guard
    // is started all the same.
    guard.Die();
    EXPECT_TRUE(NewLines().empty()) << "the guard that switched off ends as it said";
    RunSeconds(1);
    EXPECT_EQ(guard.starts, 2);
}

// Back from a hang the event loop may run the overdue send tick before it
// looks at the pipe: the guard's word waiting there still comes first.
TEST_F(GuardLinkTest, TheGuardsWordWaitingInThePipeComesBeforeTheNextStatus) {
    form.Guard().Attach(guard);
    SetTemperature(20);
    Start();
    RunSeconds(2);
    ASSERT_EQ(Brew().Output(OutputChannel::Heater), 1);
    // Unlike Say, Queue leaves the word unread in the channel, so the program has to fetch it
    // itself before it sends.
    guard.Queue(SwitchedOff());
    const std::size_t before = udp.sent.size();
    RunSeconds(1);
    // At least one status must have gone out, or the loop below would check nothing and still
    // pass.
    ASSERT_GT(udp.sent.size(), before);
    for (std::size_t i = before; i < udp.sent.size(); ++i) {
        const auto status = ParseStatusDatagram(udp.sent[i].bytes);
        ASSERT_TRUE(status);
        EXPECT_EQ(status->outputs, (std::array<bool, 4>{})) << "an output went out on behind the guard";
    }
    EXPECT_EQ(Brew().processState, ProcessState::Paused);
}

TEST_F(GuardLinkTest, AtTheCleanEndTheGuardHearsClosedAndIsNotReplaced) {
    form.Guard().Attach(guard);
    RunSeconds(1);
    Told();
    form.ShutDown();
    EXPECT_EQ(Kinds(Told()), std::vector{Kind::Closed});
    guard.Die();
    // Three seconds would be enough for a restart, which takes one second at most elsewhere; after
    // the shutdown there is none.
    RunSeconds(3);
    EXPECT_EQ(guard.starts, 1);
    // The word and its line break are 7 characters. Standing at the very end, they also show that
    // no heartbeat followed the closing.
    EXPECT_TRUE(guard.written.substr(guard.written.size() - 7) == "closed\n");
    EXPECT_TRUE(NewLines().empty());
}

} // namespace
} // namespace maischtakt::test
