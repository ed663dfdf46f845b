/*
 * Checks an address and rewrites it in the same pass: PlainIpv4Address cuts the text at each
 * separator, and Number turns each piece into a value that is written back without leading zeros.
 * A port is dealt with in the fourth octet's turn. The first piece that does not fit ends the
 * check with no result.
 */
#include "text/Ipv4Address.h"

#include "text/Blanks.h"

namespace maischtakt {

namespace {

constexpr unsigned kMaxOctet = 255;
constexpr unsigned kMaxPort = 65535;
constexpr std::size_t kOctetDigits = 3;
constexpr std::size_t kPortDigits = 5;
constexpr int kOctets = 4;

// A decimal number of one to maxDigits digits, at most maximum.
std::optional<unsigned> Number(std::string_view text, std::size_t maxDigits, unsigned maximum) {
    // The length limit keeps value below 100000, so the loop cannot overflow. It also refuses
    // "0001" as an octet, although its value would fit.
    if (text.empty() || text.size() > maxDigits) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value <= maximum ? std::optional<unsigned>(value) : std::nullopt;
}

} // namespace

std::optional<std::string> PlainIpv4Address(std::string_view text, bool portAllowed) {
    std::string_view rest = WithoutSurroundingBlanks(text);
    std::string plain;
    for (int octet = 0; octet < kOctets; ++octet) {
        const bool last = octet == kOctets - 1;
        // The last octet runs to a colon or to the end, so in "1.2.3.4.5" its piece is "4.5", and
        // Number refuses the point.
        const std::size_t end = last ? rest.find(':') : rest.find('.');
        if (!last && end == std::string_view::npos) {
            return std::nullopt;
        }
        const auto value = Number(rest.substr(0, end), kOctetDigits, kMaxOctet);
        if (!value) {
            return std::nullopt;
        }
        plain += std::to_string(*value);
        if (!last) {
            plain += '.';
        }
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (last && end != std::string_view::npos) {
            const auto port = Number(rest, kPortDigits, kMaxPort);
            if (!portAllowed || !port || *port == 0) {
                return std::nullopt;
            }
            plain += ':' + std::to_string(*port);
        }
    }
    return plain;
}

} // namespace maischtakt
