/*
 * Feeds raw HTTP request bytes to the parser and checks what comes of them. A request is either
 * refused with a status code, or the parser asks for more until the headers, and the body if a
 * length was given, are there; then its parts can be read from Request.
 */
#include <gtest/gtest.h>

#include <string>

#include "remote/WebRequestParser.h"

namespace maischtakt {
namespace {

struct Refusal {
    const char* what;
    std::string bytes;
    int status;
};

// GoogleTest prints parameters through this, so a failure shows the short name instead of the
// whole request.
void PrintTo(const Refusal& r, std::ostream* out) { *out << r.what; }

class RefusedRequest : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedRequest, IsRefusedWithTheStatusThatSaysWhy) {
    WebRequestParser parser;
    EXPECT_EQ(parser.Feed(GetParam().bytes), WebRequestParser::State::Refused);
    EXPECT_EQ(parser.RefusalStatus(), GetParam().status);
}

// With the slash the target alone is one character over the limit for the whole line.
const std::string kLongTarget = "/" + std::string(WebRequestParser::kMaxRequestLine, 'a');

// Both body cases are refused from the header alone, without a body byte sent; the twenty-digit
// length exceeds 64 bits and still has to count as too long, not as malformed.
INSTANTIATE_TEST_SUITE_P(
    Requests, RefusedRequest,
    testing::Values(
        Refusal{"LineTooLong", "GET " + kLongTarget + " HTTP/1.1\r\n\r\n", 414},
        // Refused before the line ends: a peer that never sends "\n" fills nothing.
        Refusal{"LineTooLongUnfinished", "GET " + kLongTarget, 414},
        Refusal{"HeadersTooLong", "GET / HTTP/1.1\r\nX-A: " + std::string(WebRequestParser::kMaxHeaderBytes, 'b'), 431},
        Refusal{"BodyTooLong", "POST /api/ok HTTP/1.1\r\nContent-Length: 1025\r\n\r\n", 413},
        Refusal{"BodyFarTooLong", "POST /api/ok HTTP/1.1\r\nContent-Length: 99999999999999999999\r\n\r\n", 413},
        Refusal{"LengthNoNumber", "POST /api/ok HTTP/1.1\r\nContent-Length: -5\r\n\r\n", 400},
        Refusal{"Chunked", "POST /api/ok HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 501},
        Refusal{"NoVersion", "GET /\r\n\r\n", 400}, Refusal{"OtherVersion", "GET / HTTP/2.0\r\n\r\n", 505},
        Refusal{"TargetNotAPath", "GET http://x/ HTTP/1.1\r\n\r\n", 400},
        Refusal{"ControlCharacterInTarget", std::string("GET /a\x01 HTTP/1.1\r\n\r\n"), 400},
        Refusal{"HeaderWithoutColon", "GET / HTTP/1.1\r\nNoColon\r\n\r\n", 400}));

TEST(WebRequestParser, AGetIsReadWhateverPiecesItComesIn) {
    const std::string bytes = "GET /api/zustand?key=abc HTTP/1.1\r\nHost: x\r\nCookie:  a=1; b=2 \r\n\r\n";
    WebRequestParser parser;
    // Leaves out the last byte, since the closing line feed completes the request.
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        ASSERT_EQ(parser.Feed(bytes.substr(i, 1)), WebRequestParser::State::NeedMore) << i;
    }
    ASSERT_EQ(parser.Feed(bytes.substr(bytes.size() - 1)), WebRequestParser::State::Complete);
    EXPECT_EQ(parser.Request().method, "GET");
    EXPECT_EQ(parser.Request().path, "/api/zustand");
    EXPECT_EQ(parser.Request().query, "key=abc");
    // The header is found although its name is written in another case, and the blanks around the
    // value are gone.
    EXPECT_EQ(parser.Request().Header("cookie"), "a=1; b=2");
    EXPECT_EQ(parser.Request().Header("host"), "x");
}

TEST(WebRequestParser, APostTakesItsBodyByItsLengthAndNothingAfterIt) {
    WebRequestParser parser;
    EXPECT_EQ(parser.Feed("POST /api/start HTTP/1.1\r\nContent-Length: 12\r\n\r\nautomatik"),
              WebRequestParser::State::NeedMore);
    // Nine body bytes came before, so "=ja" fills the twelve and the rest stays out of the body.
    EXPECT_EQ(parser.Feed("=ja and more"), WebRequestParser::State::Complete);
    EXPECT_EQ(parser.Request().body, "automatik=ja");
}

} // namespace
} // namespace maischtakt
