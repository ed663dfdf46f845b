/*
 * Turns a SavedBrew into the text of the brew state file and back. Format fixes the order of the
 * lines, and ParseHeader and ParseRests ask a LineCursor for the same keys in the same order, so a
 * change on one side needs the same change on the other. ParseHeader runs first because ParseRests
 * checks the current rest against the number of rows. Parse hands out a brew only after the
 * checksum has matched and nothing follows it, so half-filled values never leave it.
 */
#include "core/BrewStateFile.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "core/RecipeFile.h"
#include "core/RestTable.h"
#include "platform/AtomicFile.h"
#include "settings/FileReader.h"

namespace maischtakt {

namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr const char* kYes = "Ja";
constexpr const char* kNo = "Nein";
constexpr const char* kRunning = "Läuft";
constexpr const char* kPaused = "Pausiert";
constexpr const char* kChecksumKey = "Prüfsumme";

// Works bit by bit without a table. The register starts with all bits set and is inverted at the
// end, so empty input gives ~0xFFFFFFFF = 0.
std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        // Where char is signed, the cast keeps a byte above 0x7F, such as part of an umlaut, from
        // being sign-extended into the upper 24 bits.
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit) {
            // 0 - 1 wraps to all ones and 0 - 0 stays 0, so the constant is applied only when the
            // bit shifted out was 1.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

std::string Hex(std::uint32_t value) {
    std::array<char, 9> text{};
    std::snprintf(text.data(), text.size(), "%08X", value);
    return text.data();
}

std::string CellKey(std::size_t rest, std::size_t column) {
    return "Rast " + std::to_string(rest) + " " + RestTable::Headings()[column];
}

std::string Flags(const SavedBrew& brew) {
    std::string flags;
    // Index 0 is unused, so function 1 is the first character: 1 and 3 active give "1010000000".
    for (int i = 1; i <= kExtraFunctions; ++i) {
        flags += brew.ExtraFunctionActive[static_cast<std::size_t>(i)] ? '1' : '0';
    }
    return flags;
}

// The lines of a file as Format writes them: each ended by CR LF, nothing
// after the last one.
class LineCursor {
public:
    explicit LineCursor(std::string_view bytes) : rest_(bytes) {}

    // The value of the next line when its key is key.
    std::optional<std::string_view> Value(std::string_view key) {
        const auto end = rest_.find(kLineEnd);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view line = rest_.substr(0, end);
        // The length test comes first so that line[key.size()] exists. Requiring the ";" there
        // keeps "Rast" from matching the line "Rastzeit läuft;Ja".
        if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != ';') {
            return std::nullopt;
        }
        // Only a match moves the cursor: "Rast;3" takes 6 + 2 = 8 bytes. After a mismatch it stays
        // on the same line.
        consumed_ += end + 2;
        rest_.remove_prefix(end + 2);
        return line.substr(key.size() + 1);
    }
    std::size_t Consumed() const { return consumed_; }
    bool AtEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
    std::size_t consumed_ = 0;
};

// A whole number as Format writes it: no sign but "-", no leading zeros.
std::optional<std::int64_t> ParseWhole(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Turning the value back into text refuses what from_chars accepts but Format never writes,
    // such as "007" or "-0". Empty text and overflow already end in error.
    if (error != std::errc() || end != text.data() + text.size() || std::to_string(value) != text) {
        return std::nullopt;
    }
    return value;
}

// A time in ms within the range that tick arithmetic can take.
std::optional<std::int64_t> ParseTime(std::string_view text) {
    const auto value = ParseWhole(text);
    // Negative times are valid: a waiting skip forward is saved with kRestEndRequestInPauseMs
    // added to the pause total.
    if (!value || *value < -BrewStateFile::kMaxTimeMs || *value > BrewStateFile::kMaxTimeMs) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> ParseYesNo(std::optional<std::string_view> text) {
    if (text == kYes) {
        return true;
    }
    if (text == kNo) {
        return false;
    }
    return std::nullopt;
}

// "dd.mm.yyyy hh:nn:ss", only a real date and time: what formats back to
// the same text.
std::optional<DateTime> ParseStamp(std::string_view text) {
    if (text.size() != 19) {
        return std::nullopt;
    }
    // Two or four digits each; the text formatted back decides.
    const auto field = [&](std::size_t at, std::size_t length) {
        std::int64_t value = -1;
        std::from_chars(text.data() + at, text.data() + at + length, value);
        return value;
    };
    const std::int64_t day = field(0, 2), month = field(3, 2), year = field(6, 4);
    const std::int64_t hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
    // Keeps impossible numbers out of FromCivil, including the -1 of a field without digits. Wrong
    // separators and a date such as 31.02. still pass here; the text comparison decides on those.
    if (day < 1 || day > 31 || month < 1 || month > 12 || year < 0 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    const DateTime stamp =
        DateTime::FromCivil(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day),
                            static_cast<int>(hour), static_cast<int>(minute), static_cast<int>(second));
    if (stamp.FormatDateTime() != text) {
        return std::nullopt;
    }
    return stamp;
}

bool ParseFlags(std::string_view text, SavedBrew& brew) {
    if (text.size() != static_cast<std::size_t>(kExtraFunctions)) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '0' && text[i] != '1') {
            return false;
        }
        // Character 0 belongs to function 1. A bad character further on leaves brew partly filled,
        // and Parse then discards it.
        brew.ExtraFunctionActive[i + 1] = text[i] == '1';
    }
    return true;
}

bool ParseHeader(LineCursor& lines, SavedBrew& brew) {
    // These reads follow the order of the file's lines and each match moves the cursor, so they
    // cannot be reordered. Missing lines are checked for together afterwards.
    const auto written = lines.Value("Geschrieben");
    const auto recipe = lines.Value("Rezept");
    const auto log = lines.Value("Brau-Log");
    const auto process = lines.Value("Prozess");
    const auto rest = lines.Value("Rast");
    const auto timerRunning = ParseYesNo(lines.Value("Rastzeit läuft"));
    const auto done = lines.Value("Rastzeit erledigt ms");
    const auto pauseTotal = lines.Value("Pausensumme ms");
    const auto brewerCall = ParseYesNo(lines.Value("Brauerruf wartet"));
    const auto flags = lines.Value("Zusatzfunktionen");
    if (!written || !recipe || !log || !process || !rest || !timerRunning || !done || !pauseTotal || !brewerCall ||
        !flags) {
        return false;
    }
    const auto stamp = ParseStamp(*written);
    const auto current = ParseWhole(*rest);
    const auto doneMs = ParseTime(*done);
    const auto pauseMs = ParseTime(*pauseTotal);
    if (!stamp || !current || !doneMs || !pauseMs || (*process != kRunning && *process != kPaused) ||
        !ParseFlags(*flags, brew)) {
        return false;
    }
    brew.written = *stamp;
    brew.RecipeName = *recipe;
    brew.BrewLogFileName = *log;
    brew.paused = *process == kPaused;
    // Checked before the narrowing cast. The row count is not known yet, so this is only the outer
    // limit; ParseRests tightens it.
    if (*current < 1 || *current > RecipeFile::kMaxRests + 1) {
        return false;
    }
    brew.CurrentRest = static_cast<std::int32_t>(*current);
    brew.RestTimerRunning = *timerRunning;
    brew.holdingDoneMs = *doneMs;
    brew.PauseTotal = *pauseMs;
    brew.BrewerCallPending = *brewerCall;
    return true;
}

bool ParseRests(LineCursor& lines, SavedBrew& brew) {
    const auto count = ParseWhole(lines.Value("Rasten").value_or(""));
    // The current rest lies on a rest row, or just past the last one while
    // its brewer call waits.
    if (!count || *count < 1 || *count > RecipeFile::kMaxRests || brew.CurrentRest > *count + 1) {
        return false;
    }
    // The count is bounded by now, so a damaged number cannot ask for a huge table. With 3 rests,
    // CurrentRest may be 1 to 4.
    brew.rests.assign(static_cast<std::size_t>(*count), std::vector<std::string>(RestTable::kRunColumns));
    for (std::size_t rest = 0; rest < brew.rests.size(); ++rest) {
        for (std::size_t column = 0; column < RestTable::kRunColumns; ++column) {
            const auto cell = lines.Value(CellKey(rest + 1, column));
            if (!cell) {
                return false;
            }
            brew.rests[rest][column] = *cell;
        }
    }
    return true;
}

} // namespace

std::string BrewStateFile::Format(const SavedBrew& brew) {
    std::string text;
    const auto line = [&text](std::string_view key, std::string_view value) {
        text.append(key).append(";").append(value).append(kLineEnd);
    };
    text.append(kVersionLine).append(kLineEnd);
    line("Geschrieben", brew.written.FormatDateTime());
    line("Rezept", brew.RecipeName);
    line("Brau-Log", brew.BrewLogFileName);
    line("Prozess", brew.paused ? kPaused : kRunning);
    line("Rast", std::to_string(brew.CurrentRest));
    line("Rastzeit läuft", brew.RestTimerRunning ? kYes : kNo);
    line("Rastzeit erledigt ms", std::to_string(brew.holdingDoneMs));
    line("Pausensumme ms", std::to_string(brew.PauseTotal));
    line("Brauerruf wartet", brew.BrewerCallPending ? kYes : kNo);
    line("Zusatzfunktionen", Flags(brew));
    line("Rasten", std::to_string(brew.rests.size()));
    for (std::size_t rest = 0; rest < brew.rests.size(); ++rest) {
        for (std::size_t column = 0; column < RestTable::kRunColumns; ++column) {
            // A row with fewer cells is padded with empty ones, because ParseRests expects
            // kRunColumns lines for each rest.
            line(CellKey(rest + 1, column), column < brew.rests[rest].size() ? brew.rests[rest][column] : "");
        }
    }
    // ChecksumOf runs before line appends anything, so it covers the text up to the CR LF before
    // the checksum line and not that line itself.
    line(kChecksumKey, ChecksumOf(text));
    return text;
}

std::string BrewStateFile::ChecksumOf(std::string_view bytes) { return Hex(Crc32(bytes)); }

std::optional<SavedBrew> BrewStateFile::Parse(std::string_view bytes) {
    // Compared with its line end, so that a longer version number such as ";12" does not match.
    const std::string version = std::string(kVersionLine) + kLineEnd;
    if (bytes.substr(0, version.size()) != version) {
        return std::nullopt;
    }
    LineCursor lines(bytes.substr(version.size()));
    SavedBrew brew;
    if (!ParseHeader(lines, brew) || !ParseRests(lines, brew)) {
        return std::nullopt;
    }
    // Taken before the checksum line is read, since that read moves Consumed past it. Version line
    // plus consumed lines is the text that Format had when it computed the checksum.
    const std::string_view covered = bytes.substr(0, version.size() + lines.Consumed());
    const auto checksum = lines.Value(kChecksumKey);
    if (!checksum || *checksum != ChecksumOf(covered) || !lines.AtEnd()) {
        return std::nullopt;
    }
    return brew;
}

Result<void> BrewStateFile::Write(const std::filesystem::path& file, const SavedBrew& brew) {
    return AtomicFile::Replace(file, Format(brew));
}

Result<SavedBrew> BrewStateFile::Read(const std::filesystem::path& file) {
    const auto bytes = FileReader::ReadAll(file, kMaxBytes);
    if (!bytes) {
        return Failed{bytes.Error()};
    }
    std::optional<SavedBrew> brew = Parse(*bytes);
    if (!brew) {
        return Failed{"Brauzustand ist beschädigt: " + file.string()};
    }
    return std::move(*brew);
}

} // namespace maischtakt
