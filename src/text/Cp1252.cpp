/*
 * Converts between single-byte text and UTF-8 one character at a time, with the code point as the
 * middle step. Towards UTF-8, CodePoint looks the byte up and AppendUtf8 writes it; on the way
 * back, Utf8::Decode reads a sequence and ByteOf finds its byte. Both directions share
 * kHighControls, so a changed entry there changes both.
 */
#include "text/Cp1252.h"

#include <array>
#include <cstdint>

#include "text/Utf8.h"

namespace maischtakt {

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the code page equals
// Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[byte - 0x80u];
    }
    return byte;
}

// Needs no four-byte form, because the largest code point that CodePoint gives is 0x2122. 0x20AC
// becomes the bytes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

int ByteOf(char32_t cp) {
    // 0x80..0x9F is left to the table: U+0081 is found there as itself, while U+0080 is not in it
    // and ends as "?".
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<int>(cp);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp) {
            return static_cast<int>(0x80 + i);
        }
    }
    return '?';
}

} // namespace

std::string Cp1252::ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        AppendUtf8(out, CodePoint(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string Cp1252::FromUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        const std::size_t length = Utf8::Decode(text, pos, cp);
        if (length == 0) {
            out.push_back('?');
            // Moves on by a single byte, since the next one may already begin a valid character.
            ++pos;
            continue;
        }
        out.push_back(static_cast<char>(static_cast<unsigned char>(ByteOf(cp))));
        pos += length;
    }
    return out;
}

} // namespace maischtakt
