/*
 * Checks how the stirrer's output becomes HTTP requests to the plug and what the log says of the
 * answers. A command is sent as two requests, first with Basic and then with Digest
 * authentication, and the fake HTTP port holds each one open until the test answers it, so the
 * test decides when the next may follow. ForceOn and Release change the output, a second of
 * program time sends the command, and Answer or AnswerCommand completes it.
 */
#include <gtest/gtest.h>

#include "devices/EdimaxProtocol.h"
#include "devices/HttpDeviceFixture.h"

namespace maischtakt::test {
namespace {

using Auth = HttpRequest::Authentication;

constexpr const char* kPlugUrl = "http://192.168.1.60:10000/smartplug.cgi";
constexpr const char* kSubject = "Edimax 192.168.1.60 Rührwerk: ";

// The stirrer on the plug at 192.168.1.60.
class EdimaxTest : public HttpDeviceFixture {
protected:
    void SetUp() override {
        HttpDeviceFixture::SetUp();
        form.Settings().SetChecked(Setting::UseEdimaxStirrer, true);
        form.Settings().SetValue(Setting::EdimaxStirrerAddress, "192.168.1.60");
        form.Settings().SetValue(Setting::EdimaxStirrerUser, "admin");
        form.Settings().SetValue(Setting::EdimaxStirrerPassword, "pa:ss@word");
        NewLines();
    }
    std::string Ok() { return DeviceReplyFile("edimax/reply-setup-ok.xml"); }
    std::string Failed() { return DeviceReplyFile("edimax/reply-setup-failed.xml"); }
    std::string InstallFile(const std::string& name) { return ReadBytes(dir.Path() / "curl" / name); }
    // Answers the Basic request, then the Digest request that follows it.
    void AnswerCommand(const Result<HttpReply>& basic, const Result<HttpReply>& digest) {
        // A failed ASSERT leaves only this helper, not the test that called it. An answered
        // request drops out of the open list, so the Digest request, sent at once without another
        // tick, is at index 0 again.
        ASSERT_TRUE(RunUntilRequest());
        ASSERT_EQ(http.open.front().request.authentication, Auth::Basic);
        http.Answer(0, basic);
        ASSERT_EQ(http.open.size(), 1u);
        ASSERT_EQ(http.open.front().request.authentication, Auth::Digest);
        http.Answer(0, digest);
    }
};

TEST_F(EdimaxTest, EachCommandIsTwoPostsFirstBasicThenDigestWhenTheFirstHasEnded) {
    ForceOn(ControlId::StirrerModeButton);
    RunSeconds(1);
    ASSERT_EQ(http.open.size(), 1u) << "the Digest request waits for the Basic one";
    const HttpRequest basic = http.open.front().request;
    EXPECT_EQ(basic.method, HttpRequest::Method::Post);
    EXPECT_EQ(basic.url, kPlugUrl);
    EXPECT_EQ(basic.body, InstallFile("ON.xml"));
    EXPECT_NE(basic.body.find("id=\"edimax\""), std::string::npos);
    EXPECT_EQ(basic.authentication, Auth::Basic);
    EXPECT_EQ(basic.user, "admin");
    EXPECT_EQ(basic.password, "pa:ss@word");
    Answer(401, "");
    ASSERT_EQ(http.open.size(), 1u);
    const HttpRequest digest = http.open.front().request;
    EXPECT_EQ(digest.url, kPlugUrl);
    EXPECT_EQ(digest.body, basic.body);
    EXPECT_EQ(digest.authentication, Auth::Digest);
    EXPECT_EQ(digest.password, "pa:ss@word");
    Answer(200, Ok());
    EXPECT_EQ(NewLines(), std::vector<std::string>{});
}

TEST_F(EdimaxTest, TheCommandRepeatsAfterTwoAndSevenSecondsAndOffGoesOutAsOffXml) {
    ForceOn(ControlId::StirrerModeButton);
    std::vector<int> sentAt;
    for (int second = 1; second <= 14; ++second) {
        RunSeconds(1);
        // Both requests are answered in the same second; one left open would hold back the next
        // command.
        if (!http.open.empty()) {
            sentAt.push_back(second);
            Answer(200, Ok());
            Answer(200, Ok());
        }
    }
    // The first command goes out at 1 s and its repeats 2 s and 7 s later, at 3 and 8; the next
    // follows at 14.
    EXPECT_EQ(sentAt, (std::vector<int>{1, 3, 8, 14}));
    Release(ControlId::StirrerModeButton);
    RunSeconds(1);
    ASSERT_EQ(http.open.size(), 1u);
    EXPECT_EQ(http.open.front().request.body, InstallFile("OFF.xml"));
}

TEST_F(EdimaxTest, NoPlugInUseNoRequest) {
    form.Settings().SetChecked(Setting::UseEdimaxStirrer, false);
    ForceOn(ControlId::StirrerModeButton);
    RunSeconds(20);
    EXPECT_TRUE(http.sent.empty());
}

TEST_F(EdimaxTest, ThePasswordComesFromTheCredentialStoreAndIsInNoUrlAndNoLine) {
    EXPECT_EQ(credentials.ReadSecret("Password-Ruehrwerk").Value(), "pa:ss@word");
    ForceOn(ControlId::StirrerModeButton);
    // The failure puts a line in the log, so there is something to search. Failed needs its
    // namespace here because the fixture's own method Failed hides the type.
    AnswerCommand(maischtakt::Failed{"Verbindung abgelehnt"}, maischtakt::Failed{"Verbindung abgelehnt"});
    for (const HttpRequest& request : http.sent) {
        EXPECT_EQ(request.url.find("pa:ss"), std::string::npos) << request.url;
    }
    for (const std::string& line : form.Window().messageLog.Lines()) {
        EXPECT_EQ(line.find("pa:ss"), std::string::npos) << line;
    }
}

TEST_F(EdimaxTest, WhatThePlugAnsweredIsToldOncePerChange) {
    const Result<HttpReply> ok = HttpReply{200, Ok()};
    const Result<HttpReply> challenge = HttpReply{401, ""};
    const Result<HttpReply> none = maischtakt::Failed{"Verbindung abgelehnt"};
    struct Case {
        const char* what;
        Result<HttpReply> basic;
        Result<HttpReply> digest;
        std::string line;
    };
    const Case cases[] = {
        {"wrong password", challenge, challenge, "Passwort falsch"},
        {"plug refused", challenge, HttpReply{200, Failed()}, "Steckdose hat nicht geschaltet (FAILED)"},
        {"unreachable", none, none, "keine Antwort (Verbindung abgelehnt)"},
        {"not a plug", HttpReply{404, ""}, HttpReply{404, ""}, "unerwartete Antwort (HTTP 404)"},
    };
    // Forcing the output once is enough: the command repeats by itself, and each AnswerCommand
    // waits for the next repeat.
    ForceOn(ControlId::StirrerModeButton);
    // Each fault is answered twice and must be logged once; the success after it is logged as
    // recovery, so the next row starts from a working plug. A 401 to the Basic request is no fault
    // by itself, since the successful command begins with one too.
    for (const Case& c : cases) {
        AnswerCommand(c.basic, c.digest);
        AnswerCommand(c.basic, c.digest);
        EXPECT_EQ(NewLines(), std::vector<std::string>{kSubject + c.line}) << c.what;
        AnswerCommand(challenge, ok);
        EXPECT_EQ(NewLines(), std::vector<std::string>{std::string(kSubject) + "schaltet wieder"}) << c.what;
    }
    // Older firmware switches on the Basic request.
    AnswerCommand(ok, challenge);
    // One accepted request of the two is enough, so the refused Digest request logs nothing.
    EXPECT_EQ(NewLines(), std::vector<std::string>{});
}

TEST_F(EdimaxTest, ACommandWaitsForBothRequestsOfTheOneBeforeAndOnlyTheNewestFollows) {
    ForceOn(ControlId::StirrerModeButton);
    RunSeconds(1);
    Release(ControlId::StirrerModeButton);
    RunSeconds(1);
    ForceOn(ControlId::StirrerModeButton);
    RunSeconds(1);
    Release(ControlId::StirrerModeButton);
    RunSeconds(1);
    Answer(401, "");
    ASSERT_EQ(http.open.size(), 1u);
    EXPECT_EQ(http.open.front().request.body, InstallFile("ON.xml"));
    Answer(200, Ok());
    ASSERT_EQ(http.open.size(), 1u);
    EXPECT_EQ(http.open.front().request.body, InstallFile("OFF.xml"));
    // Four commands fell due, on, off, on and off, while the first Basic request was still open.
    // Those in between are dropped: the three requests are ON with Basic, ON with Digest and the
    // last OFF.
    EXPECT_EQ(http.sent.size(), 3u);
}

TEST_F(EdimaxTest, AMissingBodyFileIsToldAndSendsNothing) {
    // Removed after the program is set up, so the body must be read later than that. Ten seconds
    // cover the repeats as well, which don't log the line again.
    std::filesystem::remove(dir.Path() / "curl" / "ON.xml");
    ForceOn(ControlId::StirrerModeButton);
    RunSeconds(10);
    EXPECT_TRUE(http.sent.empty());
    EXPECT_EQ(NewLines(), std::vector<std::string>{std::string(kSubject) + "Datei curl/ON.xml fehlt"});
}

TEST(EdimaxProtocol, ThePlugsPortUnlessTheAddressNamesOne) {
    EXPECT_EQ(EdimaxProtocol::Url("192.168.178.56"), "http://192.168.178.56:10000/smartplug.cgi");
    EXPECT_EQ(EdimaxProtocol::Url("127.0.0.1:8080"), "http://127.0.0.1:8080/smartplug.cgi");
}

} // namespace
} // namespace maischtakt::test
