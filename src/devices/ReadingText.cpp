/*
 * Formats, cleans and judges the received readings, without keeping any state between calls.
 */
#include "devices/ReadingText.h"

#include <cstdio>

#include "platform/DateTime.h"
#include "text/NumberText.h"

namespace maischtakt {

namespace {

constexpr long double kMaxPlausible = 110; // °C, itself implausible
constexpr long double kMaxJump = 5;        // K between two readings

} // namespace

std::string LogTimestamp(const DateTime& now) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d %02d %04d %02d:%02d:%02d", now.Day(), now.Month(), now.Year(), now.Hour(),
                  now.Minute(), now.Second());
    return text;
}

std::string Printable(std::string_view field) {
    std::string text(field);
    for (char& c : text) {
        // Where char is signed, bytes from 0x80 on are negative and fail the first test; where it
        // is unsigned, the second catches them.
        if (c < ' ' || c > '~') {
            c = '?';
        }
    }
    return text;
}

bool IsImplausibleReading(long double celsius, long double diffKelvin) {
    // A jump of exactly 5 K still passes.
    return DecimalLess(celsius, 0) || !DecimalLess(celsius, kMaxPlausible) || DecimalLess(diffKelvin, -kMaxJump) ||
           DecimalGreater(diffKelvin, kMaxJump);
}

} // namespace maischtakt
