/*
 * Converts text between the single-byte code page and UTF-8, one character at a time by way of its
 * code point. Decoding accepts every byte; encoding checks the UTF-8 strictly and puts a question
 * mark where it finds no byte.
 */
#include "settings/Cp1252.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace maischtakt {
namespace {

// Code points of the bytes 0x80 to 0x9F; all other bytes equal their code point.
constexpr std::array<char32_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char kNoByte = '?';

// Writes at most three bytes, enough for code points up to U+FFFF; Decode gives none above U+2122.
// U+20AC, for example, becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

char32_t Decode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[byte - 0x80u];
    }
    return byte;
}

// Gives the byte for a code point, or -1 if there is none. U+20AC is entry 0 of the table and so
// becomes 0x80, while U+0080 is not in the table and gives -1.
int Encode(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
        return static_cast<int>(code);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == code) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

struct Sequence {
    char32_t code = 0;
    std::size_t length = 0; // 0: malformed
};

// One well-formed UTF-8 sequence at the start of text (no overlongs, no
// surrogates, nothing above U+10FFFF).
Sequence NextSequence(std::string_view text) {
    // Reads the first byte unchecked, so text must not be empty; the loop in FromUtf8 sees to
    // that.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        return {lead, 1};
    }
    // C0 and C1 are left out because they could only begin overlong forms of ASCII characters.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
        minimum = 0x10000;
    } else {
        return {};
    }
    if (text.size() < length) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0u) != 0x80u) {
            return {};
        }
        code = (code << 6) | (next & 0x3Fu);
    }
    // Catches what the lead byte alone can't rule out: E0 80 80 decodes to 0, below the minimum of
    // 0x800, and F4 90 80 80 to 0x110000, above the last code point.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return {};
    }
    return {code, length};
}

} // namespace

std::string Cp1252::ToUtf8(std::string_view bytes) {
    std::string out;
    // The extra quarter is only an estimate, as a byte can grow to three; the string grows further
    // if needed.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (const char byte : bytes) {
        AppendUtf8(out, Decode(static_cast<unsigned char>(byte)));
    }
    return out;
}

std::string Cp1252::FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const Sequence sequence = NextSequence(utf8);
        if (sequence.length == 0) {
            out.push_back(kNoByte);
            // Skipping a single byte lets reading resume at the next one, so C3 followed by "A"
            // gives "?A" and the "A" is kept.
            utf8.remove_prefix(1);
            continue;
        }
        const int byte = Encode(sequence.code);
        // A well-formed character without a byte costs one question mark however long its sequence
        // is, since the whole sequence is removed below.
        out.push_back(byte < 0 ? kNoByte : static_cast<char>(static_cast<unsigned char>(byte)));
        utf8.remove_prefix(sequence.length);
    }
    return out;
}

} // namespace maischtakt
