/*
 * Turns a kettle profile into "key;value" text and back. Writing goes from Write through Bytes,
 * which takes its number lines from the caller's KettleProfileLines, to a replacement of the whole
 * file. Reading goes from Read through Parse, which hands line after line to a LineReader that
 * fills a fresh profile. Both directions use the same key constants, so changing one makes files
 * that hold the old key unreadable: a single unknown or damaged line refuses the whole file.
 */
#include "regulation/KettleProfileFile.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/AtomicFile.h"
#include "settings/FileReader.h"
#include "text/Cp1252.h"
#include "text/NumberText.h"

namespace maischtakt {
namespace {

constexpr std::string_view kBrews = "Brauvorgänge";
constexpr std::string_view kMinutes = "Minuten";
constexpr std::string_view kLag = "Fühlerverzug";
constexpr std::string_view kApproach = "Annäherung ";
constexpr std::string_view kUnderway = "Laufender Brauvorgang";
// In the order of KettleProfile::Rate, whose value is the index here for writing and reading
// alike. The blank at the end of each name belongs to the prefix, so that what follows it is the
// bare number.
constexpr std::array<std::string_view, KettleProfile::kRates> kRateNames{"Heizen ", "Kühlen ", "Verlust "};
// A profile holds some hundred lines; anything longer is no profile.
constexpr std::uintmax_t kLargestFile = 64 * 1024;

std::optional<std::vector<double>> ParseNumbers(std::string_view text, std::size_t count) {
    std::vector<double> values;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const std::optional<double> value = ParseDecimal(text.substr(0, blank));
        if (!value) {
            return std::nullopt;
        }
        values.push_back(*value);
        // After the last number blank is npos, and npos + 1 wraps to 0: substr would give the same
        // text again and the loop would not end.
        text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    }
    if (values.size() != count) {
        return std::nullopt;
    }
    return values;
}

// The whole number after a key's prefix: "Heizen 60" gives 60.
std::optional<int> Suffix(std::string_view key, std::string_view prefix) {
    if (key.substr(0, prefix.size()) != prefix) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> number = ParseInteger(key.substr(prefix.size()));
    return number ? std::optional<int>(*number) : std::nullopt;
}

class LineReader {
public:
    explicit LineReader(KettleProfile& profile) : profile_(profile) {}

    bool Take(std::string_view key, std::string_view value) {
        if (key == kBrews) {
            const std::optional<std::int32_t> brews = ParseInteger(value);
            // SetCounts sets both counts, so the line of each passes on the other's value and the
            // two may come in either order. The -1 goes no further: Parse drops the profile when
            // Take fails.
            profile_.SetCounts(brews.value_or(-1), profile_.Minutes());
            return brews.has_value();
        }
        if (key == kMinutes) {
            const std::optional<double> minutes = ParseDecimal(value);
            profile_.SetCounts(profile_.Brews(), minutes.value_or(-1));
            return minutes.has_value();
        }
        if (key == kUnderway) {
            profile_.SetUnderwayBrew(std::string(value));
            // Bytes writes no such line for an empty name, so an empty value is damage.
            return !value.empty();
        }
        if (key == kLag) {
            const auto numbers = ParseNumbers(value, 2);
            if (numbers) {
                profile_.AddLag((*numbers)[0], (*numbers)[1]);
            }
            return numbers && (*numbers)[1] >= 0;
        }
        if (Suffix(key, kApproach)) {
            const auto n = ParseNumbers(value, 6);
            if (n) {
                profile_.AddApproach({(*n)[0], (*n)[1], (*n)[2], (*n)[3] != 0, (*n)[4], (*n)[5]});
            }
            return n.has_value();
        }
        for (std::size_t r = 0; r < KettleProfile::kRates; ++r) {
            if (const std::optional<int> lowC = Suffix(key, kRateNames[r])) {
                return TakeBin(static_cast<KettleProfile::Rate>(r), *lowC, value);
            }
        }
        return false;
    }

private:
    bool TakeBin(KettleProfile::Rate rate, int lowC, std::string_view value) {
        const auto numbers = ParseNumbers(value, 3);
        // The key names the bin's lower edge; half a bin more looks it up from its middle, clear
        // of the edges. Key 60 looks up 62.5 °C, and bin 14 starts at -10 + 5 * 14 = 60, so it is
        // taken. Key 61 falls into the same bin but is not its edge, and is refused.
        const std::size_t bin = KettleProfile::BinOf(lowC + KettleProfile::kBinK / 2);
        const double binLowC = KettleProfile::kLowestC + KettleProfile::kBinK * static_cast<double>(bin);
        if (!numbers || binLowC != lowC) {
            return false;
        }
        profile_.SetBin(rate, bin, {(*numbers)[0], (*numbers)[1], (*numbers)[2]});
        return true;
    }

    KettleProfile& profile_;
};

Failed Damaged(std::string reason) { return Failed{std::move(reason)}; }

} // namespace

std::string KettleProfileFile::Bytes(const KettleProfile& profile) {
    KettleProfileLines fresh;
    return Bytes(profile, fresh);
}

std::string KettleProfileFile::Bytes(const KettleProfile& profile, KettleProfileLines& lines) {
    // Each line keeps its slot from write to write: the minutes, the lag,
    // the bins of each rate, then the approaches.
    constexpr std::size_t kMinutesSlot = 0;
    constexpr std::size_t kLagSlot = 1;
    constexpr std::size_t kFirstBinSlot = 2;
    // This is 2 + 3 * 24 = 74. The approaches come last because their number is not fixed, while a
    // bin has its slot even when it is empty: "Verlust 75" is rate 2, bin 17, and so slot 2 + 2 *
    // 24 + 17 = 67.
    constexpr std::size_t kFirstApproachSlot = kFirstBinSlot + KettleProfile::kRates * KettleProfile::kBins;
    std::string text = KettleProfileLines::TextLine(kBrews, std::to_string(profile.Brews()));
    text.append(lines.Line(kMinutesSlot, kMinutes, {profile.Minutes()}));
    if (!profile.UnderwayBrew().empty()) {
        text.append(KettleProfileLines::TextLine(kUnderway, profile.UnderwayBrew()));
    }
    for (std::size_t r = 0; r < KettleProfile::kRates; ++r) {
        const KettleProfile::Bins& bins = profile.RateBins(static_cast<KettleProfile::Rate>(r));
        for (std::size_t i = 0; i < bins.size(); ++i) {
            if (bins[i].minutes > 0) {
                const int lowC =
                    static_cast<int>(KettleProfile::kLowestC + KettleProfile::kBinK * static_cast<double>(i));
                text.append(lines.Line(kFirstBinSlot + r * KettleProfile::kBins + i,
                                       std::string(kRateNames[r]) + std::to_string(lowC),
                                       {bins[i].minutes, bins[i].meanC, bins[i].ratePerMinute}));
            }
        }
    }
    if (profile.LagWeight() > 0) {
        text.append(lines.Line(kLagSlot, kLag, {profile.LagMinutes(), profile.LagWeight()}));
    }
    std::size_t number = 0;
    for (const KettleProfile::Approach& a : profile.Approaches()) {
        // Slots go by position: when an earlier approach drops out, the later ones move up and
        // Line makes them again wherever their numbers differ from those kept.
        text.append(lines.Line(kFirstApproachSlot + number, std::string(kApproach) + std::to_string(number + 1),
                               {a.middleC, a.kelvin, a.minutes, a.coasted ? 1.0 : 0.0, a.weight, a.heatedFromC}));
        ++number;
    }
    return text;
}

Result<KettleProfile> KettleProfileFile::Parse(const std::string& bytes) {
    KettleProfile profile;
    LineReader reader(profile);
    // Converted before it is split, as the key constants are UTF-8; ";" and CR LF are the same
    // bytes in both.
    const std::string text = Cp1252::ToUtf8(bytes);
    std::string_view rest = text;
    int number = 0;
    while (!rest.empty()) {
        const std::size_t end = rest.find("\r\n");
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
        ++number;
        // Only the first ";" separates, so a brew name may hold further ones.
        const std::size_t separator = line.find(';');
        if (separator == std::string_view::npos ||
            !reader.Take(line.substr(0, separator), line.substr(separator + 1))) {
            return Damaged("Zeile " + std::to_string(number) + " ist beschädigt");
        }
    }
    if (!profile.Plausible()) {
        return Damaged("die Werte passen zu keinem Kessel");
    }
    return profile;
}

Result<KettleProfile> KettleProfileFile::Read(const std::filesystem::path& file) {
    const Result<std::string> bytes = FileReader::ReadAll(file, kLargestFile);
    if (!bytes) {
        return Failed{bytes.Error(), bytes.Code()};
    }
    return Parse(*bytes);
}

Result<void> KettleProfileFile::Write(const std::filesystem::path& file, const KettleProfile& profile,
                                      KettleProfileLines& lines) {
    return AtomicFile::Replace(file, Bytes(profile, lines));
}

} // namespace maischtakt
