/*
 * Feeds raw HTTP request text to a WebViewServer through a fake port and checks the status lines,
 * headers and bodies it sends back, along with the state of each fake connection. The fixture
 * switches the view on with a known key, and time passes only when a test runs the scheduler.
 * Requests that need one answer go through the port's Request, while tests of open streams and
 * half-sent requests connect by hand, pass bytes to the server's event handler and look at the
 * peer afterwards. Settings changed by a test take hold only once Apply is called again. The last
 * test stands apart and checks how the JSON of a brew escapes its texts.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/Scheduler.h"
#include "platform/VirtualClock.h"
#include "remote/RemoteCommands.h"
#include "remote/SnapshotJson.h"
#include "remote/WebViewServer.h"
#include "support/FakeWebServerPort.h"
#include "window/MessageLines.h"

namespace maischtakt {
namespace {

// Shared by the settings, the cookie, the link and the header, so all of them carry the right key.
// The near miss further down differs from it in the last digit alone.
constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

// Stands in for the brewing side: it notes what the server asks for and returns whatever outcome
// the test has set. An empty run list therefore proves that a refused request never got this far.
class ScriptedCommands final : public RemoteCommands {
public:
    RemoteOutcome Run(RemoteCommand command, const std::vector<bool>& answers) override {
        run.push_back(command);
        // Overwritten by each call, unlike run, which grows.
        given = answers;
        return outcome;
    }
    std::vector<RemoteCommand> run;
    std::vector<bool> given;
    RemoteOutcome outcome = RemoteOutcome::Done;
};

// In "HTTP/1.1 403 ..." the three digits stand at offsets 9 to 11, so twelve characters are the
// least that hold a status. A shorter text, such as that of a peer with no answer yet, gives 0
// instead of letting substr or stoi throw.
int StatusOf(const std::string& response) { return response.size() < 12 ? 0 : std::stoi(response.substr(9, 3)); }

// The body starts four characters after the first blank line's "\r\n\r\n". A response without that
// mark gives an empty string.
std::string BodyOf(const std::string& response) {
    const std::size_t end = response.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : response.substr(end + 4);
}

// Extra headers must bring their own "\r\n", because the one added last is the blank line that
// ends the header block.
std::string Get(const std::string& target, const std::string& headers = "") {
    return "GET " + target + " HTTP/1.1\r\nHost: kessel\r\n" + headers + "\r\n";
}

// The length is counted from the body, so an empty one is sent as "Content-Length: 0". With
// keyInHeader false the request carries no key at all.
std::string Post(const std::string& target, const std::string& body, bool keyInHeader = true) {
    return "POST " + target + " HTTP/1.1\r\n" + (keyInHeader ? std::string("X-Maischtakt-Key: ") + kKey + "\r\n" : "") +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Starts each test with a server already applied and listening, and with control by the web left
// unset. The server is declared last because members are built in order of declaration and its
// initializer names the ones above it.
class WebViewServerTest : public testing::Test {
protected:
    WebViewServerTest() {
        settings.enabled = true;
        settings.port = 8080;
        settings.accessKey = kKey;
        server.Apply(settings);
    }
    // The scheduler counts in milliseconds, so 60 becomes 60000. The cast comes before the
    // multiplication to keep it out of int.
    void RunSeconds(int seconds) { scheduler.RunFor(clock, static_cast<std::uint64_t>(seconds) * 1000); }
    // Wrong keys are counted by peer address, so a test that provokes a lock-out passes an address
    // of its own.
    int Status(const std::string& request, const std::string& peer = "192.168.1.20") {
        return StatusOf(port.Request(request, peer).sent);
    }
    std::string WithCookie(const std::string& target) {
        return Get(target, std::string("Cookie: maischtakt_key=") + kKey + "\r\n");
    }

    VirtualClock clock;
    Scheduler scheduler{clock};
    MessageLines messages;
    ScriptedCommands commands;
    test::FakeWebServerPort port;
    WebViewSettings settings;
    WebViewServer server{{clock, scheduler, messages, commands, port}};
};

TEST_F(WebViewServerTest, ItListensOnlyWhileSwitchedOnAndSaysWhenThePortIsTaken) {
    // With no listen address set, the fake notes the port alone behind the colon.
    EXPECT_EQ(port.listens, std::vector<std::string>{":8080"});
    settings.enabled = false;
    server.Apply(settings);
    EXPECT_FALSE(port.listening);
    settings.enabled = true;
    settings.port = 8081;
    settings.listenAddress = "192.168.1.5";
    // The fake still notes the attempt in listens but lets it fail, so the address asked for can
    // be checked while Listening() is false.
    port.refuse = true;
    server.Apply(settings);
    EXPECT_EQ(port.listens.back(), "192.168.1.5:8081");
    EXPECT_FALSE(server.Listening());
    EXPECT_EQ(messages.Lines().back(),
              "Web-Ansicht: Port 8081 kann nicht geöffnet werden: Adresse wird bereits verwendet");
}

TEST_F(WebViewServerTest, WithoutTheRightKeyEveryPathIsForbiddenAndNothingElse) {
    // Unknown paths and climbing paths get the same 403 as real ones, so the key is checked before
    // the path and the answer does not tell which paths exist. Seven requests from one address
    // stay below the ten wrong keys that would lock it.
    for (const std::string& request :
         {Get("/"), Get("/?key=falsch"), Get("/api/zustand"), Get("/gibtsnicht"), Get("/../etc/passwd"),
          Get("/", "Cookie: maischtakt_key=0123456789abcdef0123456789abcdee\r\n"), Post("/api/ok", "", false)}) {
        const std::string& response = port.Request(request, "192.168.1.30").sent;
        EXPECT_EQ(StatusOf(response), 403) << request;
        EXPECT_EQ(BodyOf(response), "") << request;
        EXPECT_EQ(response.find("Set-Cookie"), std::string::npos);
    }
}

TEST_F(WebViewServerTest, TheKeyInTheLinkOpensThePageAndPutsItIntoAStrictCookie) {
    const std::string& page = port.Request(Get(std::string("/?key=") + kKey)).sent;
    EXPECT_EQ(StatusOf(page), 200);
    // 31536000 seconds are 365 days. The cookie is set only when the key came in the link; the
    // request below that already brings it gets no new one.
    EXPECT_NE(page.find(std::string("Set-Cookie: maischtakt_key=") + kKey +
                        "; Path=/; Max-Age=31536000; HttpOnly; SameSite=Strict\r\n"),
              std::string::npos);
    EXPECT_NE(page.find("<html lang=\"de\">"), std::string::npos);
    const std::string& again = port.Request(WithCookie("/")).sent;
    EXPECT_EQ(StatusOf(again), 200) << "the cookie is enough";
    EXPECT_EQ(again.find("Set-Cookie"), std::string::npos);
    EXPECT_EQ(Status(Get("/api/zustand", std::string("X-Maischtakt-Key: ") + kKey + "\r\n")), 200);
}

TEST_F(WebViewServerTest, PathsBeyondTheBuiltInPagesAreRefused) {
    // With the right key the statuses differ: 400 for a path that climbs with "..", also when
    // written as %2e%2e, 404 for an unknown one, and 405 for a known one asked for with the wrong
    // method.
    const std::pair<std::string, int> cases[] = {
        {WithCookie("/../Setup/Setup.txt"), 400},
        {WithCookie("/%2e%2e/Setup/Setup.txt"), 400},
        {WithCookie("/Setup/Setup.txt"), 404},
        {WithCookie("/index.html"), 404},
        {Post("/", ""), 405},
        {WithCookie("/api/pause"), 405},
    };
    for (const auto& [request, status] : cases) {
        EXPECT_EQ(Status(request), status) << request;
    }
}

TEST_F(WebViewServerTest, TenWrongKeysLockTheAddressOutForAMinuteWithOneLineThatHoldsNoKey) {
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Status(Get("/?key=" + std::string(32, 'f')), "192.168.1.66"), 403);
    }
    EXPECT_EQ(Status(Get(std::string("/?key=") + kKey), "192.168.1.66"), 403) << "not even the right key now";
    EXPECT_EQ(Status(Get(std::string("/?key=") + kKey), "192.168.1.20"), 200) << "another address goes on";
    // Ten wrong tries must not leave ten lines: the lock-out is told once, when it begins.
    ASSERT_EQ(messages.Lines().size(), 2u);
    EXPECT_EQ(messages.Lines().back(),
              "Web-Ansicht: 10 falsche Schlüssel von 192.168.1.66, diese Adresse ist für eine Minute gesperrt.");
    // No time is run between the tries, so one full minute from here ends the lock.
    RunSeconds(60);
    EXPECT_EQ(Status(Get(std::string("/?key=") + kKey), "192.168.1.66"), 200);
    for (const std::string& line : messages.Lines()) {
        EXPECT_EQ(line.find(kKey), std::string::npos) << line;
    }
}

// Two gates stand before a command: the setting has to allow control, and the key has to come in
// the header. The run list is checked after each refusal, as a 403 alone would not show that
// nothing was carried out.
TEST_F(WebViewServerTest, CommandsNeedTheSettingAndTheKeyInTheirHeader) {
    EXPECT_EQ(Status(Post("/api/pause", "")), 403);
    EXPECT_TRUE(commands.run.empty());
    settings.allowControl = true;
    server.Apply(settings);
    EXPECT_EQ(Status(std::string("POST /api/pause HTTP/1.1\r\nCookie: maischtakt_key=") + kKey + "\r\n\r\n"), 403)
        << "the cookie alone, as another site's form would send it";
    EXPECT_TRUE(commands.run.empty());
    EXPECT_EQ(Status(Post("/api/pause", "")), 200);
    // The body carries the answers as a list of "ja" and "nein" parted by commas; another word is
    // refused with 400 below.
    EXPECT_EQ(Status(Post("/api/start", "automatik=ja,nein")), 200);
    EXPECT_EQ(Status(Post("/api/ok", "")), 200);
    EXPECT_EQ(commands.run, (std::vector<RemoteCommand>{RemoteCommand::Pause, RemoteCommand::Start,
                                                        RemoteCommand::AcknowledgeBrewerCall}));
    EXPECT_EQ(Status(Post("/api/start", "automatik=vielleicht")), 400);
    // The outcome picks the status: Done gives 200, NotAllowed 409 and AnswerMissing 428.
    commands.outcome = RemoteOutcome::NotAllowed;
    EXPECT_EQ(Status(Post("/api/start", "")), 409);
    commands.outcome = RemoteOutcome::AnswerMissing;
    EXPECT_EQ(Status(Post("/api/start", "")), 428);
}

TEST_F(WebViewServerTest, TheStreamGetsTheBrewAtOnceAndEveryChange) {
    const ConnectionId stream = port.Connect();
    // Bytes go to the event handler directly, as the test needs the connection's id to look at the
    // same peer again after later snapshots.
    port.events_->OnReceived(stream, WithCookie("/api/ereignisse"));
    EXPECT_NE(port.peers[stream].sent.find("Content-Type: text/event-stream"), std::string::npos);
    EXPECT_FALSE(port.peers[stream].closed);
    BrewSnapshot snapshot;
    snapshot.actualTemperatureText = "63.5 °C";
    server.ShowSnapshot(snapshot);
    EXPECT_NE(port.peers[stream].sent.find("\"actualText\":\"63.5 °C\""), std::string::npos);
    // One byte over the limit. The server acts on it when the next snapshot is due to be sent, not
    // before.
    port.peers[stream].unsent = WebViewServer::kMaxUnsentBytes + 1;
    snapshot.actualTemperatureText = "63.6 °C";
    server.ShowSnapshot(snapshot);
    EXPECT_TRUE(port.peers[stream].dropped) << "a page that takes nothing is dropped, not buffered for";
}

TEST_F(WebViewServerTest, ThePeersOfTheServerStayBounded) {
    // Counting from 1 leaves one place free, which the slow peer takes; the request after it is
    // the first beyond the limit.
    for (std::size_t i = 1; i < WebViewServer::kMaxConnections; ++i) {
        port.Connect();
    }
    const ConnectionId slow = port.Connect();
    port.events_->OnReceived(slow, "GET / HTTP/1.1\r\nHost: ke");
    const std::string& beyond = port.Request(WithCookie("/")).sent;
    EXPECT_EQ(StatusOf(beyond), 503);
    // An unfinished request has ten seconds. After nine nothing has been sent, and the tenth
    // brings the 408 and the close.
    RunSeconds(9);
    EXPECT_EQ(port.peers[slow].sent, "");
    RunSeconds(1);
    EXPECT_EQ(StatusOf(port.peers[slow].sent), 408);
    EXPECT_TRUE(port.peers[slow].closed);
}

TEST_F(WebViewServerTest, AnsweredPeersThatStayCountApartAndForAWhile) {
    // As sockets whose peers have not closed yet.
    port.closeTellsAtOnce = false;
    std::vector<ConnectionId> answered;
    // Peers already answered but not yet gone have a limit of their own. The next connection past
    // it is dropped on connecting, before it sends a request.
    for (std::size_t i = 0; i < WebViewServer::kMaxKeptConnections; ++i) {
        answered.push_back(port.Connect());
        port.events_->OnReceived(answered.back(), WithCookie("/api/zustand"));
    }
    EXPECT_EQ(StatusOf(port.peers[answered.back()].sent), 200);
    const ConnectionId beyond = port.Connect();
    EXPECT_TRUE(port.peers[beyond].dropped);
    // Once the kept peers are dropped their places are free again, which the last request shows
    // with its 200.
    RunSeconds(20);
    EXPECT_TRUE(port.peers[answered.front()].dropped) << "twice the request time";
    EXPECT_EQ(Status(WithCookie("/api/zustand")), 200);
}

TEST_F(WebViewServerTest, OpenPagesBeyondTheirNumberAreRefused) {
    for (std::size_t i = 0; i < WebViewServer::kMaxStreams; ++i) {
        const ConnectionId stream = port.Connect();
        port.events_->OnReceived(stream, WithCookie("/api/ereignisse"));
        // ASSERT stops at the first refused stream, since the 503 below means something only with
        // all places taken.
        ASSERT_FALSE(port.peers[stream].closed);
    }
    EXPECT_EQ(Status(WithCookie("/api/ereignisse")), 503);
}

TEST_F(WebViewServerTest, WhileTheProgramClosesEveryRequestGets503) {
    const ConnectionId halfway = port.Connect();
    port.events_->OnReceived(halfway, "GET / HT");
    const ConnectionId stream = port.Connect();
    port.events_->OnReceived(stream, WithCookie("/api/ereignisse"));
    // Reaches all three kinds of peer: a half-sent request is answered without waiting for its
    // rest, an open stream is closed, and a later request with the right key is turned away.
    server.ProgramClosing();
    EXPECT_EQ(StatusOf(port.peers[halfway].sent), 503);
    EXPECT_TRUE(port.peers[stream].closed);
    EXPECT_EQ(Status(WithCookie("/")), 503);
}

TEST_F(WebViewServerTest, ANewKeyShutsOutThePagesOfTheOldOne) {
    const ConnectionId stream = port.Connect();
    port.events_->OnReceived(stream, WithCookie("/api/ereignisse"));
    settings.accessKey = "fedcba9876543210fedcba9876543210";
    // Applying a changed key closes the socket and opens it anew, so a stream that was let in with
    // the old key cannot go on. WithCookie still sends the old key and now gets 403.
    server.Apply(settings);
    EXPECT_FALSE(port.peers.contains(stream)) << "every connection went with the old socket";
    EXPECT_TRUE(port.listening);
    EXPECT_EQ(Status(WithCookie("/")), 403);
}

TEST(SnapshotJson, NoTextOfTheBrewCanBreakOutOfItsString) {
    BrewSnapshot snapshot;
    RestRowSnapshot rest;
    rest.name = "Rast \"1\" </script><script>alert(1)</script>\\\n";
    snapshot.rests.push_back(rest);
    snapshot.brewerCall = "Jod-Probe & Läutern";
    const std::string json = SnapshotJson(snapshot, false);
    EXPECT_NE(json.find(R"("name":"Rast \"1\" \u003c/script\u003e\u003cscript\u003ealert(1)\u003c/script\u003e\\\n")"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find(R"("brewerCall":"Jod-Probe \u0026 Läutern")"), std::string::npos);
    EXPECT_NE(json.find(R"("control":{"acknowledge":false,"pause":false,"start":false})"), std::string::npos);
}

} // namespace
} // namespace maischtakt
