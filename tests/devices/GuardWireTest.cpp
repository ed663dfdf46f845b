/*
 * Checks the text protocol of the guard: Encode turns a message into one line of blank-separated
 * fields, Decode takes such a line back without its newline, and GuardMessageReader cuts a byte
 * stream into lines and decodes them. A line that isn't exactly one whole message yields nothing;
 * the reader counts it as rejected and goes on with the next.
 */
#include <gtest/gtest.h>

#include "devices/GuardMessageReader.h"
#include "devices/GuardWire.h"

namespace maischtakt::test {
namespace {

GuardPlan FullPlan() {
    GuardPlan plan;
    plan.reportFile = "/home/brauer/Maischtakt Daten/log/Wachdienst.log";
    plan.deviceAddress = "192.168.178.40";
    plan.devicePort = 5000;
    plan.relays = {{"192.168.1.50", 1}, {"127.0.0.1:8080", 4}};
    // The first password holds characters that would break the format if sent as they are: the
    // blank separates fields, the newline ends the message, and %41 would come back as another
    // character if the percent sign weren't escaped. The second plug's empty user and password
    // must survive as fields too.
    plan.plugs = {{"192.168.1.60", "admin", "pa:ss@word %41 \n\t;"}, {"127.0.0.1:9000", "", ""}};
    plan.plugOffBody = "<?xml version=\"1.0\" encoding=\"UTF8\"?>\r\n<SMARTPLUG id=\"edimax\">OFF</SMARTPLUG>\r\n";
    return plan;
}

GuardMessage Of(GuardMessage::Kind kind) {
    GuardMessage message;
    message.kind = kind;
    return message;
}

GuardMessage PlanMessage(const GuardPlan& plan) {
    GuardMessage message = Of(GuardMessage::Kind::Plan);
    message.plan = plan;
    return message;
}

TEST(GuardWire, EveryMessageComesBackAsItWentOnOneLine) {
    GuardMessage hello = Of(GuardMessage::Kind::Hello);
    hello.version = GuardWire::kVersion;
    GuardMessage switchedOff = Of(GuardMessage::Kind::SwitchedOff);
    switchedOff.reason = "Programm reagierte 15 s lang nicht";
    for (const GuardMessage& message : {hello, PlanMessage(FullPlan()), PlanMessage(GuardPlan{}),
                                        Of(GuardMessage::Kind::Alive), Of(GuardMessage::Kind::Closed), switchedOff}) {
        const std::string line = GuardWire::Encode(message);
        ASSERT_EQ(line.find('\n'), line.size() - 1) << line;
        EXPECT_EQ(GuardWire::Decode(std::string_view(line).substr(0, line.size() - 1)), message) << line;
    }
    EXPECT_EQ(GuardWire::Encode(hello), "hello 1\n");
    EXPECT_EQ(GuardWire::Encode(Of(GuardMessage::Kind::Alive)), "alive\n");
}

TEST(GuardWire, ALineThatIsNoWholeMessageIsRefused) {
    std::string plan = GuardWire::Encode(PlanMessage(FullPlan()));
    // Decode wants the line without its newline; otherwise the two rows built from this plan would
    // be refused for the newline and not for their own fault.
    plan.pop_back();
    const std::vector<std::string> refused = {
        "",
        "alive ",
        "alive now",
        "Alive",
        "hello",
        "hello one",
        "hello -1",
        "closed%",
        "switched-off a b",
        "plan",
        "plan f 127.0.0.1 5000 body 0",                   // no plug count
        "plan f 127.0.0.1 70000 body 0 0",                // no port
        "plan f 127.0.0.1 5000 body 1 127.0.0.1 0 0",     // relay 0
        "plan f 127.0.0.1 5000 body 2 127.0.0.1 1 0",     // one relay short
        "plan f 127.0.0.1 5000 body 0 1 127.0.0.1 admin", // no password
        "plan f 127.0.0.1 5000 body 0 0 surplus",         // a field too many
        "plan f 127.0.0.1 5000 body 9 " + std::string(36, 'x'),
        "plan f%2 127.0.0.1 5000 body 0 0", // escape cut short
        "plan f%zz 127.0.0.1 5000 body 0 0",
        "plan f 127.0.0.1 5000 a;b 0 0", // a byte that travels escaped only
        plan.substr(0, plan.size() - 3), // cut within the last password
        plan + " ",
    };
    for (const std::string& line : refused) {
        EXPECT_EQ(GuardWire::Decode(line), std::nullopt) << line;
    }
}

TEST(GuardMessageReader, TakesMessagesInPiecesOfAnySizeAndDropsWhatIsNoMessage) {
    const std::string plan = GuardWire::Encode(PlanMessage(FullPlan()));
    // One rejected line is expected, the nonsense; the 40 bytes at the end have no newline yet, so
    // they are neither a message nor a rejection.
    const std::string bytes = "hello 1\n" + plan + "nonsense\nalive\n" + plan.substr(0, 40);
    // Pieces of one and of seven bytes cut the lines at arbitrary places, so the reader has to
    // keep an unfinished line between two calls.
    for (std::size_t piece : {std::size_t{1}, std::size_t{7}, bytes.size()}) {
        GuardMessageReader reader;
        std::vector<GuardMessage> messages;
        for (std::size_t at = 0; at < bytes.size(); at += piece) {
            for (const GuardMessage& message : reader.Feed(std::string_view(bytes).substr(at, piece))) {
                messages.push_back(message);
            }
        }
        ASSERT_EQ(messages.size(), 3u) << "the plan cut off at the end is never taken; piece " << piece;
        EXPECT_EQ(messages[0].kind, GuardMessage::Kind::Hello);
        EXPECT_EQ(messages[1], PlanMessage(FullPlan()));
        EXPECT_EQ(messages[2].kind, GuardMessage::Kind::Alive);
        EXPECT_EQ(reader.Rejected(), 1u);
    }
}

TEST(GuardMessageReader, AnOverlongLineIsDroppedAndTheNextOneTaken) {
    GuardMessageReader reader;
    // The three feeds make one line of more than three times the limit. What follows an overlong
    // beginning belongs to it until the newline comes, so the line is counted once and the alive
    // behind it is taken.
    const std::string flood(GuardWire::kMaxLine, 'x');
    EXPECT_TRUE(reader.Feed("plan " + flood).empty());
    EXPECT_TRUE(reader.Feed(flood).empty());
    const std::vector<GuardMessage> messages = reader.Feed(flood + "\nalive\n");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, GuardMessage::Kind::Alive);
    EXPECT_EQ(reader.Rejected(), 1u);
}

} // namespace
} // namespace maischtakt::test
