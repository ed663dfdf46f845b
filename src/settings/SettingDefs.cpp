/*
 * Builds the table of settings at compile time, one row for each line of the settings file, and
 * checks its order with static assertions because the lookups index straight into it. A setting is
 * found by identity, by line number or by control name, the last through a sorted index of
 * positions in the same table. Number and port entries are computed on demand: EntryText turns an
 * index into text and FindEntry goes the other way. Both number and port searches work out an
 * index first and accept it only when EntryText gives back exactly the text asked for.
 */
#include "settings/SettingDefs.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <utility>

namespace maischtakt {
namespace {

using Named = std::span<const std::string_view>;

// The position in such an array is the index that FindEntry returns and EntryText takes, so
// reordering entries changes what an index means. An array size larger than the number of texts
// would add empty entries to the list.
constexpr std::array<std::string_view, 5> kTemperatureSources{"Kesselknoten / Sondenknoten", "Tasmota Device - Heizung",
                                                              "Tasmota Device - Rührwerk", "Tasmota Device - Kühlung",
                                                              "Tasmota Device - Alarm"};
constexpr std::array<std::string_view, 7> kStirrerDelays{"0 Sekunden", "5 Sekunden", "10 Sekunden", "30 Sekunden",
                                                         "1 Minute",   "2 Minuten",  "5 Minuten"};
constexpr std::array<std::string_view, 5> kWindowColours{"grau", "weiß", "grün", "blau", "rot"};
constexpr std::array<std::string_view, 4> kRelays{"Relais 1", "Relais 2", "Relais 3", "Relais 4"};
constexpr std::array<std::string_view, 2> kControllers{"Manuell Parametrierung", "PID-Kontroller"};

constexpr NumberRange kTenths0To999{0, 999, 1};
constexpr NumberRange kWhole0To100{0, 100, 0};
// {1, 30, 1} gives 30 entries, "0.1" to "3.0"; the range below starts at "0.0" and so has 31.
constexpr NumberRange kTenths1To30{1, 30, 1};
constexpr NumberRange kTenths0To30{0, 30, 1};
constexpr NumberRange kTenths0To40{0, 40, 1};
// Index 0 is "110" and index 20 is "90"; the larger first value is what makes the list fall.
constexpr NumberRange kFalling110To90{110, 90, 0};

// Ports: nine blocks of 51 entries, 1000-1050 up to 9000-9050.
constexpr int kPortBlocks = 9;
// Both ends count, so 1000 to 1050 are 51 ports and the whole list has 9 * 51 = 459 entries.
constexpr int kPortsPerBlock = 51;

// The rows of the table; the control and the identity come from the list's
// enumerator (see Shown).
constexpr SettingDef Constant(int line, std::string_view key, std::string_view value) {
    // The row functions leave the control empty and the identity at its default; Shown fills them
    // in.
    return {line, key, SettingKind::Constant, "", EntryPattern::None, {}, {}, value, false};
}
constexpr SettingDef NumberList(int line, std::string_view key, NumberRange range, std::string_view initial) {
    return {line, key, SettingKind::List, "", EntryPattern::Numbers, {}, range, initial, false};
}
// Named lists are all escaped: their entries contain blanks.
constexpr SettingDef NamedList(int line, std::string_view key, Named entries, std::string_view initial) {
    // The row keeps only a view of the entries, so they must live as long as the table, as the
    // constexpr arrays above do.
    return {line, key, SettingKind::List, "", EntryPattern::Named, entries, {}, initial, true};
}
constexpr SettingDef PortList(int line, std::string_view key, std::string_view initial) {
    return {line, key, SettingKind::EditableList, "", EntryPattern::Ports, {}, {}, initial, false};
}
constexpr SettingDef Text(int line, std::string_view key, std::string_view initial, bool escaped = false) {
    return {line, key, SettingKind::Text, "", EntryPattern::None, {}, {}, initial, escaped};
}
constexpr SettingDef EscapedText(int line, std::string_view key, std::string_view initial) {
    return Text(line, key, initial, true);
}
constexpr SettingDef Flag(int line, std::string_view key, bool on) {
    // The state is kept as text like every other initial value; string literals last for the whole
    // run, so the view stays valid.
    return {line, key, SettingKind::Flag, "", EntryPattern::None, {}, {}, on ? "1" : "0", false};
}
constexpr SettingDef Slider(int line, std::string_view key, NumberRange range, std::string_view initial) {
    // The range only limits the value here. With no entry pattern, EntryCount gives 0 and the
    // slider offers no list.
    return {line, key, SettingKind::Slider, "", EntryPattern::None, {}, range, initial, false};
}
constexpr SettingDef Password(int line, std::string_view key, std::string_view initial) {
    return {line, key, SettingKind::Password, "", EntryPattern::None, {}, {}, initial, false};
}

// A row of the list with its identity and, but for line 1, its control.
constexpr SettingDef Shown(SettingDef def, Setting id, std::string_view control) {
    def.id = id;
    if (def.kind != SettingKind::Constant) {
        def.control = control;
    }
    return def;
}

// The macro turns the enumerator's spelling into the control name, so renaming an enumerator also
// changes the name FindByControl answers to.
constexpr std::array<SettingDef, kSettingCount> kTable{{
#define MAISCHTAKT_SETTING_ROW(id, row) Shown(row, Setting::id, #id),
    MAISCHTAKT_SETTINGS(MAISCHTAKT_SETTING_ROW)
#undef MAISCHTAKT_SETTING_ROW
}};

static_assert(kTable.size() == SettingDefs::Count);

constexpr bool LinesInOrder() {
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        if (kTable[i].line != static_cast<int>(i + 1)) {
            return false;
        }
    }
    return true;
}
static_assert(LinesInOrder(), "the table must list the lines 1 to 101 in order");

// Of uses IndexOf(setting) as the table position, so the enumerators must stand in the same order
// as the rows.
constexpr bool IdentitiesInOrder() {
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        if (IndexOf(kTable[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(IdentitiesInOrder());

constexpr std::size_t kControlCount = SettingDefs::Count - 1;
using ControlIndex = std::array<std::pair<std::string_view, std::size_t>, kControlCount>;

// Control name -> table position, sorted for binary search.
constexpr ControlIndex MakeControlIndex() {
    ControlIndex index{};
    for (std::size_t i = 1; i < kTable.size(); ++i) {
        index[i - 1] = {kTable[i].control, i};
    }
    // FindByControl searches with the same plain byte comparison; the two must stay alike or the
    // binary search would miss names.
    std::sort(index.begin(), index.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return index;
}
constexpr ControlIndex kControlIndex = MakeControlIndex();

constexpr bool ControlsUnique() {
    // Equal names stand side by side after sorting, so comparing neighbours finds every duplicate.
    for (std::size_t i = 1; i < kControlIndex.size(); ++i) {
        if (kControlIndex[i - 1].first == kControlIndex[i].first || kControlIndex[i].first.empty()) {
            return false;
        }
    }
    return true;
}
static_assert(ControlsUnique(), "every setting has its own control");

// Folds ASCII and the Latin-1 capitals (U+00C0..U+00DE but U+00D7) of UTF-8 text,
// enough for the German entry texts.
std::string FoldCase(std::string_view text) {
    std::string folded(text);
    for (std::size_t i = 0; i < folded.size(); ++i) {
        const auto byte = static_cast<unsigned char>(folded[i]);
        if (byte >= 'A' && byte <= 'Z') {
            folded[i] = static_cast<char>(byte + ('a' - 'A'));
        } else if (byte == 0xC3 && i + 1 < folded.size()) {
            // In UTF-8 these capitals are 0xC3 followed by 0x80 to 0x9E, and the small letter lies
            // 0x20 higher: "Ü" is C3 9C and becomes C3 BC, "ü". 0x97 is the multiplication sign,
            // which has no small form.
            const auto next = static_cast<unsigned char>(folded[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97) {
                folded[i + 1] = static_cast<char>(next + 0x20);
            }
            // Steps over the second byte, which has been dealt with together with the first.
            ++i;
        }
    }
    return folded;
}

std::size_t NumberCount(const NumberRange& range) {
    // The distance is taken in either direction and both ends count: {0, 999, 1} gives 1000 and
    // {110, 90, 0} gives 21.
    const int span = range.last > range.first ? range.last - range.first : range.first - range.last;
    return static_cast<std::size_t>(span) + 1;
}

// Expects units of zero or more, since a negative remainder would bring its own minus sign into
// the fraction. With one decimal, 75 gives 75 / 10 = 7 and 75 % 10 = 5, so "7.5".
std::string FormatUnits(int units, int decimals) {
    if (decimals == 0) {
        return std::to_string(units);
    }
    int scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    std::string fraction = std::to_string(units % scale);
    // Keeps leading zeros of the fraction: 105 units with two decimals leave 5, padded to "05" for
    // "1.05".
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    return std::to_string(units / scale) + "." + fraction;
}

std::size_t EntryCount(const SettingDef& def) {
    switch (def.entries) {
    case EntryPattern::Named: return def.named.size();
    case EntryPattern::Numbers: return NumberCount(def.numbers);
    case EntryPattern::Ports: return static_cast<std::size_t>(kPortBlocks * kPortsPerBlock);
    case EntryPattern::None: break;
    }
    return 0;
}

// Reads unsigned decimal digits only; the caller checks the spelling by formatting back.
std::optional<int> DigitsValue(std::string_view digits) {
    // Six digits at most keep the value, and its later multiplication by 10 for one decimal, well
    // inside an int.
    if (digits.empty() || digits.size() > 6) {
        return std::nullopt;
    }
    int value = 0;
    const auto* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value);
    // Requires the whole text to be used up, so "12a" is refused rather than read as 12.
    if (result.ec != std::errc{} || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::size_t> FindNumberEntry(const SettingDef& def, std::string_view text) {
    const NumberRange& range = def.numbers;
    std::optional<int> units;
    if (range.decimals == 0) {
        units = DigitsValue(text);
    } else {
        const auto point = text.find('.');
        if (point == std::string_view::npos) {
            return std::nullopt;
        }
        int scale = 1;
        for (int i = 0; i < range.decimals; ++i) {
            scale *= 10;
        }
        const auto whole = DigitsValue(text.substr(0, point));
        const auto fraction = DigitsValue(text.substr(point + 1));
        // The fraction must fit the decimals: with one decimal "7.50" is refused, while "99.9"
        // gives 99 * 10 + 9 = 999.
        if (whole && fraction && *fraction < scale) {
            units = *whole * scale + *fraction;
        }
    }
    if (!units) {
        return std::nullopt;
    }
    // Counts from first in the direction of the list: in {110, 90, 0} the text "100" gives 110 -
    // 100 = 10, and "111" gives -1 and is refused.
    const int offset = range.last >= range.first ? *units - range.first : range.first - *units;
    if (offset < 0 || static_cast<std::size_t>(offset) >= NumberCount(range)) {
        return std::nullopt;
    }
    const auto index = static_cast<std::size_t>(offset);
    // Formatting back refuses other spellings of a value in range. "07.5" comes out as "7.5", and
    // "1.-5", which from_chars reads as 1 and -5, makes 5 units and comes out as "0.5".
    if (SettingDefs::EntryText(def, index) != text) {
        return std::nullopt;
    }
    return index;
}

std::optional<std::size_t> FindPortEntry(const SettingDef& def, std::string_view text) {
    const auto port = DigitsValue(text);
    if (!port) {
        return std::nullopt;
    }
    const int block = *port / 1000;
    const int within = *port % 1000;
    // "2007" splits into block 2 and 7 within it, giving index 1 * 51 + 7 = 58; "1051" has 51
    // within its block, one past the end.
    if (block < 1 || block > kPortBlocks || within >= kPortsPerBlock) {
        return std::nullopt;
    }
    const auto index = static_cast<std::size_t>((block - 1) * kPortsPerBlock + within);
    if (SettingDefs::EntryText(def, index) != text) {
        return std::nullopt;
    }
    return index;
}

} // namespace

std::span<const SettingDef> SettingDefs::All() { return kTable; }

const SettingDef& SettingDefs::Of(Setting setting) { return kTable[IndexOf(setting)]; }

const SettingDef& SettingDefs::ByLine(int line) {
    if (line < 1 || line > static_cast<int>(Count)) {
        throw std::out_of_range("no settings line " + std::to_string(line));
    }
    return kTable[static_cast<std::size_t>(line - 1)];
}

const SettingDef* SettingDefs::FindByControl(std::string_view control) {
    const auto found = std::lower_bound(kControlIndex.begin(), kControlIndex.end(), control,
                                        [](const auto& entry, std::string_view name) { return entry.first < name; });
    // lower_bound stops at the first name not below the one wanted, which may be a different name,
    // so equality is tested as well.
    if (found == kControlIndex.end() || found->first != control) {
        return nullptr;
    }
    return &kTable[found->second];
}

std::string_view SettingDefs::KeyName(const SettingDef& def) {
    std::string_view name = def.key;
    if (!name.empty() && name.back() == ';') {
        name.remove_suffix(1);
    }
    return name;
}

std::vector<std::string> SettingDefs::Entries(const SettingDef& def) {
    std::vector<std::string> entries;
    const std::size_t count = EntryCount(def);
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        entries.push_back(EntryText(def, i));
    }
    return entries;
}

std::optional<std::size_t> SettingDefs::FindEntry(const SettingDef& def, std::string_view text) {
    switch (def.entries) {
    case EntryPattern::Named: {
        // Only named entries ignore letter case: "RELAIS 2" finds index 1 of the relays. Numbers
        // and ports must match exactly.
        const std::string wanted = FoldCase(text);
        for (std::size_t i = 0; i < def.named.size(); ++i) {
            if (FoldCase(def.named[i]) == wanted) {
                return i;
            }
        }
        return std::nullopt;
    }
    case EntryPattern::Numbers: return FindNumberEntry(def, text);
    case EntryPattern::Ports: return FindPortEntry(def, text);
    case EntryPattern::None: break;
    }
    return std::nullopt;
}

std::string SettingDefs::EntryText(const SettingDef& def, std::size_t index) {
    // A definition without entries has a count of 0, so any index throws here and the None case
    // below is not reached.
    if (index >= EntryCount(def)) {
        throw std::out_of_range("no entry " + std::to_string(index) + " in the list " + std::string(def.control));
    }
    switch (def.entries) {
    case EntryPattern::Named: return std::string(def.named[index]);
    case EntryPattern::Numbers: {
        const int step = def.numbers.last >= def.numbers.first ? 1 : -1;
        const int units = def.numbers.first + step * static_cast<int>(index);
        return FormatUnits(units, def.numbers.decimals);
    }
    case EntryPattern::Ports: {
        // Reverses FindPortEntry: 58 / 51 + 1 = 2 and 58 % 51 = 7 give "2007"; index 50 is "1050"
        // and index 51 is "2000".
        const int block = static_cast<int>(index) / kPortsPerBlock + 1;
        const int within = static_cast<int>(index) % kPortsPerBlock;
        return std::to_string(block * 1000 + within);
    }
    case EntryPattern::None: break;
    }
    return {};
}

} // namespace maischtakt
