#pragma once

#include <climits>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/SavedBrew.h"
#include "platform/Result.h"

namespace maischtakt {

// The brew state file beside the brew log: "key;value" lines in UTF-8 with
// CR LF, a version line first and a CRC-32 of everything before it last.
// UTF-8 rather than the recipe's code page, because the file only ever
// carries the table from one run of this program to the next, and every
// cell must come back exactly as the grid held it. The value is the rest of
// the line after the first ";", so a cell may hold ";" as it is.
class BrewStateFile {
public:
    static constexpr const char* kExtension = ".state";
    static constexpr const char* kVersionLine = "Maischtakt-Brauzustand;1";
    // A state file is a few kilobytes; anything far larger is no state file.
    static constexpr std::uintmax_t kMaxBytes = 4u * 1024u * 1024u;
    // The largest holding time done or pause total, either sign, in ms:
    // twice the longest rest a "Dauer" cell can hold. No brew comes near it,
    // and tick arithmetic on values this size cannot overflow.
    static constexpr std::int64_t kMaxTimeMs = 2 * std::int64_t{INT32_MAX} * kMinuteMs;

    static std::string Format(const SavedBrew& brew);
    // The value of the last line: CRC-32 of the bytes before it, 8 hex digits.
    static std::string ChecksumOf(std::string_view bytes);
    // None for anything that is not exactly what Format writes: another
    // version, a missing, reordered or extra line, a value out of range or a
    // checksum that does not match.
    static std::optional<SavedBrew> Parse(std::string_view bytes);

    // Written through a temporary that is renamed over the file, both synced.
    static Result<void> Write(const std::filesystem::path& file, const SavedBrew& brew);
    // Fails when the file is missing, unreadable, too large or damaged.
    static Result<SavedBrew> Read(const std::filesystem::path& file);
};

} // namespace maischtakt
