/*
 * Runs the version check against fake ports, with no network, dialog or browser involved. Run
 * sends the request and returns; the test then hands in a reply, upon which the check writes its
 * verdict to the memo, asks a question or reports the server as unreachable, and opens the browser
 * on a Yes. The answers for the dialogs must be queued before the reply is given, because the
 * question comes up while it is handled.
 */
#include <gtest/gtest.h>

#include "platform/FakeHttpPort.h"
#include "platform/RecordingBrowser.h"
#include "platform/ScriptedDialogs.h"
#include "ui/VersionCheck.h"
#include "window/WindowState.h"

namespace maischtakt::test {
namespace {

class VersionCheckTest : public ::testing::Test {
protected:
    // Runs the check and answers its request with the reply.
    void Answer(const Result<HttpReply>& reply) {
        check.Run();
        // Index 0 below is right only while one request is open, also when a test calls Answer
        // repeatedly. A failure here leaves this helper but not the test that called it.
        ASSERT_EQ(http.open.size(), 1u);
        http.Answer(0, reply);
    }
    const std::string& Memo() { return window[ControlId::VersionCheckResult].text; }

    FakeHttpPort http;
    ScriptedDialogs dialogs;
    RecordingBrowser browser;
    WindowState window;
    // Declared last because it is built from the members above: they must exist before it and are
    // destroyed after it.
    VersionCheck check{http, dialogs, browser, window, "http://versions.example:8080/"};
};

TEST_F(VersionCheckTest, AsksTheVersionPageWithoutWaitingForIt) {
    check.Run();
    ASSERT_EQ(http.sent.size(), 1u);
    EXPECT_EQ(http.sent[0].method, HttpRequest::Method::Get);
    EXPECT_EQ(http.sent[0].url, "http://versions.example:8080/Help/version.html");
    EXPECT_EQ(http.sent[0].timeoutMs, 1000);
    EXPECT_EQ(Memo(), "") << "nothing shows before the reply";
}

TEST_F(VersionCheckTest, OneOfTheFirstFourLinesNamesTheCurrentVersion) {
    // A line has to match "V 2.02" exactly, with LF or CRLF as its end. The fourth line still
    // counts and the fifth does not, and a leading space or an empty page means not current.
    const struct {
        const char* page;
        bool current;
    } cases[] = {
        {"V 2.02", true},
        {"Maischtakt\r\nVersion\r\nV 2.02\r\n", true},
        {"a\nb\nc\nV 2.02", true},
        {"a\nb\nc\nd\nV 2.02\n", false},
        {"V 2.03\n", false},
        {" V 2.02\n", false},
        {"", false},
    };
    for (const auto& c : cases) {
        VersionCheckTest::SetUp();
        dialogs.questions.clear();
        dialogs.answers = {DialogAnswer::No};
        // The window outlives each case, so the memo is cleared to keep the previous verdict from
        // passing as this one.
        window[ControlId::VersionCheckResult].text.clear();
        Answer(HttpReply{200, c.page});
        EXPECT_EQ(Memo(), c.current ? "Version aktuell" : "Version nicht aktuell") << c.page;
        EXPECT_EQ(dialogs.questions.size(), c.current ? 0u : 1u) << c.page;
    }
    EXPECT_TRUE(browser.opened.empty()) << "No keeps the browser shut";
}

TEST_F(VersionCheckTest, YesOpensTheDownloadPage) {
    dialogs.answers = {DialogAnswer::Yes};
    // 1.99 is lower than the program's own 2.02 and still leads to the question: versions are not
    // ordered, the page either names the current one or it does not.
    Answer(HttpReply{200, "V 1.99\n"});
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, "Neue Version verfügbar! Zur Downloadseite wechseln?");
    EXPECT_EQ(dialogs.questions[0].kind, DialogKind::Information);
    EXPECT_EQ(dialogs.questions[0].buttons, DialogButtons::YesNo);
    EXPECT_EQ(browser.opened, std::vector<std::string>{"http://versions.example:8080/Download.html"});
}

TEST_F(VersionCheckTest, AnUnreachableServerIsNamedByItsHostAndTheMemoStaysEmpty) {
    // The 404 reply carries the current version in its body and must still count as unreachable,
    // so the status decides before the page is read.
    const Result<HttpReply> failures[] = {Failed{"Zeitüberschreitung"}, Failed{"Verbindung abgelehnt"},
                                          HttpReply{404, "V 2.02"}, HttpReply{500, ""}};
    for (const Result<HttpReply>& reply : failures) {
        dialogs.questions.clear();
        Answer(reply);
        ASSERT_EQ(dialogs.questions.size(), 1u) << (reply ? reply->status : 0) << reply.Error();
        EXPECT_EQ(dialogs.questions[0].text, "versions.example nicht erreichbar!");
        EXPECT_EQ(dialogs.questions[0].buttons, DialogButtons::Ok);
        EXPECT_EQ(dialogs.questions[0].kind, DialogKind::Information);
        // The memo is not cleared between the cases, so it stays empty only if none of the
        // failures writes to it.
        EXPECT_EQ(Memo(), "");
    }
}

TEST(VersionCheckHost, IsTheAddressWithoutSchemePortAndPath) {
    EXPECT_EQ(VersionCheck::HostName("https://maischtakt.de/"), "maischtakt.de");
    // The port goes together with the path; the last case shows that an address without either, or
    // a scheme, passes unchanged.
    EXPECT_EQ(VersionCheck::HostName("http://127.0.0.1:8000/x/"), "127.0.0.1");
    EXPECT_EQ(VersionCheck::HostName("brauen.example"), "brauen.example");
}

} // namespace
} // namespace maischtakt::test
