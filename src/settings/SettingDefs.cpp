#include "settings/SettingDefs.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <utility>

namespace maischtakt {
namespace {

using Named = std::span<const std::string_view>;

constexpr std::array<std::string_view, 5> kTemperatureSources{
    "Kesselknoten / Sondenknoten", "Tasmota Device - Heizung", "Tasmota Device - Rührwerk",
    "Tasmota Device - Kühlung", "Tasmota Device - Alarm"};
constexpr std::array<std::string_view, 7> kStirrerDelays{
    "0 Sekunden", "5 Sekunden", "10 Sekunden", "30 Sekunden", "1 Minute", "2 Minuten", "5 Minuten"};
constexpr std::array<std::string_view, 5> kWindowColours{"grau", "weiß", "grün", "blau", "rot"};
constexpr std::array<std::string_view, 4> kRelays{"Relais 1", "Relais 2", "Relais 3", "Relais 4"};
constexpr std::array<std::string_view, 2> kControllers{"Manuell Parametrierung", "PID-Kontroller"};

constexpr NumberRange kTenths0To999{0, 999, 1};
constexpr NumberRange kWhole0To100{0, 100, 0};
constexpr NumberRange kTenths1To30{1, 30, 1};
constexpr NumberRange kTenths0To30{0, 30, 1};
constexpr NumberRange kTenths0To40{0, 40, 1};
constexpr NumberRange kFalling110To90{110, 90, 0};

// Ports: nine blocks of 51 entries, 1000-1050 up to 9000-9050.
constexpr int kPortBlocks = 9;
constexpr int kPortsPerBlock = 51;

constexpr SettingDef Constant(int line, std::string_view key, std::string_view value) {
    return {line, key, SettingKind::Constant, "", EntryPattern::None, {}, {}, value, false};
}
constexpr SettingDef NumberList(int line, std::string_view key, std::string_view control,
                                NumberRange range, std::string_view initial) {
    return {line, key, SettingKind::List, control, EntryPattern::Numbers, {}, range, initial, false};
}
// Named lists are all escaped: their entries contain blanks.
constexpr SettingDef NamedList(int line, std::string_view key, std::string_view control,
                               Named entries, std::string_view initial) {
    return {line, key, SettingKind::List, control, EntryPattern::Named, entries, {}, initial, true};
}
constexpr SettingDef PortList(int line, std::string_view key, std::string_view control,
                              std::string_view initial) {
    return {line, key, SettingKind::EditableList, control, EntryPattern::Ports, {}, {}, initial, false};
}
constexpr SettingDef Text(int line, std::string_view key, std::string_view control,
                          std::string_view initial, bool escaped = false) {
    return {line, key, SettingKind::Text, control, EntryPattern::None, {}, {}, initial, escaped};
}
constexpr SettingDef EscapedText(int line, std::string_view key, std::string_view control,
                                 std::string_view initial) {
    return Text(line, key, control, initial, true);
}
constexpr SettingDef Flag(int line, std::string_view key, std::string_view control, bool on) {
    return {line, key, SettingKind::Flag, control, EntryPattern::None, {}, {}, on ? "1" : "0", false};
}
constexpr SettingDef Slider(int line, std::string_view key, std::string_view control,
                            NumberRange range, std::string_view initial) {
    return {line, key, SettingKind::Slider, control, EntryPattern::None, {}, range, initial, false};
}
constexpr SettingDef Password(int line, std::string_view key, std::string_view control,
                              std::string_view initial) {
    return {line, key, SettingKind::Password, control, EntryPattern::None, {}, {}, initial, false};
}

constexpr std::array<SettingDef, 101> kTable{{
    Constant(1, "Installationsverzeichnis;", "Standard"),
    // Heating, stirrer, measurement, controller device
    NumberList(2, "Taktungstemperatur;", "ComboBox13", kTenths0To999, "2.0"),
    NumberList(3, "Einschaltpuls Stufe 1;", "ComboBox14", kWhole0To100, "5"),
    NumberList(4, "Ausschaltpuls Stufe 1;", "ComboBox15", kWhole0To100, "5"),
    NumberList(5, "Einschaltpuls Stufe 2;", "ComboBox17", kWhole0To100, "5"),
    NumberList(6, "Ausschaltpuls Stufe 2;", "ComboBox18", kWhole0To100, "5"),
    NumberList(7, "Einschaltpuls Stufe 3;", "ComboBox19", kWhole0To100, "5"),
    NumberList(8, "Ausschaltpuls Stufe 3;", "ComboBox20", kWhole0To100, "5"),
    NumberList(9, "Einschaltpuls Stufe 4;", "ComboBox21", kWhole0To100, "5"),
    NumberList(10, "Ausschaltpuls Stufe 4;", "ComboBox22", kWhole0To100, "5"),
    NumberList(11, "Einschaltpuls bis 100°C;", "ComboBox24", kWhole0To100, "5"),
    NumberList(12, "Ausschaltpuls bis 100°C;", "ComboBox23", kWhole0To100, "5"),
    NumberList(13, "Überschwingungsdämpfung;", "ComboBox25", kTenths1To30, "1.0"),
    NumberList(14, "Schalthysterese Heizung;", "ComboBox26", kTenths0To30, "2.0"),
    Flag(15, "Rührwerk mit Heizung koppeln sonst puls;", "CheckBox45", false),
    NumberList(16, "Schalthysterese Kühlung;", "ComboBox29", kTenths0To30, "2.0"),
    Text(17, "Pulstemperatur Stufe 1;", "Edit83", "60"),
    Text(18, "Pulstemperatur Stufe 2;", "Edit84", "70"),
    Text(19, "Pulstemperatur Stufe 3;", "Edit85", "80"),
    Text(20, "Pulstemperatur Stufe 4;", "Edit86", "90"),
    Flag(21, "Rührwerk in Heizungphasen AN;", "CheckBox43", false),
    Flag(22, "Log-Datei schreiben;", "CheckBox32", true),
    Flag(23, "Rührwerk mit Heizung koppeln sonst aus;", "CheckBox42", false),
    NamedList(24, "Temperaturmessungs-Device;", "ComboBox1", kTemperatureSources,
              "Kesselknoten / Sondenknoten"),
    NamedList(25, "Rührwerk-Zeitabstand1;", "ComboBox45", kStirrerDelays, "0 Sekunden"),
    NamedList(26, "Rührwerk-Zeitabstand2;", "ComboBox3", kStirrerDelays, "0 Sekunden"),
    NumberList(27, "Kochtemperatur;", "ComboBox38", kFalling110To90, "99"),
    Text(28, "Temperaturkorrekturwert;", "Edit93", "0.0"),
    Text(29, "Temperaturkorrekturfaktor;", "Edit94", "1.0"),
    Text(30, "Arduino-IP-Port-Nummer;", "Edit96", "192.168.178.255"),
    PortList(31, "Arduino-UDP-Port-OUT;", "ComboBox36", "5000"),
    PortList(32, "Arduino-UDP-Port-IN;", "ComboBox37", "5001"),
    // Edimax smart plugs
    Flag(33, "IP-Heizung;", "CheckBox46", false),
    Flag(34, "IP-Ruehrwerk;", "CheckBox47", false),
    Flag(35, "IP-Pumpe;", "CheckBox48", false),
    Flag(36, "IP-Alarm;", "CheckBox49", false),
    Text(37, "IP-Heizung;", "Edit97", "192.168.178.56"),
    Text(38, "IP-Ruehrwerk;", "Edit98", "192.168.178.56"),
    Text(39, "IP-Pumpe;", "Edit99", "192.168.178.56"),
    Text(40, "IP-Alarm;", "Edit100", "192.168.178.56"),
    Text(41, "User-Name-Heizung;", "Edit101", "admin"),
    Text(42, "User-Name-Ruehrwerk;", "Edit102", "admin"),
    Text(43, "User-Name-Pumpe;", "Edit103", "admin"),
    Text(44, "User-Name-Alarm;", "Edit104", "admin"),
    Password(45, "Password-Heizung;", "Edit105", "9073"),
    Password(46, "Password-Ruehrwerk;", "Edit106", "9073"),
    Password(47, "Password-Pumpe;", "Edit107", "9073"),
    Password(48, "Password-Alarm;", "Edit108", "9073"),
    // Program, heating modes, supervision, alarm
    NamedList(49, "Fensterfarbe;", "ComboBox54", kWindowColours, "grau"),
    Flag(50, "Versionsprüfung;", "CheckBox5", false),
    Flag(51, "Dauerheizen zum Kochen;", "CheckBox7", false),
    Flag(52, "Sensorueberwachung;", "CheckBox33", true),
    Flag(53, "Gepulste Heizung;", "CheckBox34", true),
    Flag(54, "Gradientbegrenzte Heizung;", "CheckBox36", true),
    Flag(55, "Hysterese verwenden;", "CheckBox37", true),
    Flag(56, "Heizung ueberwachen;", "CheckBox41", true),
    NumberList(57, "Überschwingungstemperatur;", "ComboBox55", kTenths0To40, "3.0"),
    NumberList(58, "Unterschwingungstemperatur;", "ComboBox56", kTenths0To40, "3.0"),
    Flag(59, "HendiBreak;", "CheckBox6", true),
    EscapedText(60, "Kessel-Name;", "Edit7", "Kessel 1"),
    Slider(61, "AlarmPulsDauer;", "TrackBar2", {10, 110, 0}, "10"),
    Slider(62, "AlarmPauseDauer;", "TrackBar3", {0, 100, 0}, "5"),
    // Rest-table column widths (in pixels + 1) and extra functions
    EscapedText(63, "Rührwerk-Tabellenbreite;", "Edit8", "58"),
    EscapedText(64, "Rührwerk-An-Tabellenbreite;", "Edit9", "50"),
    EscapedText(65, "Rührwerk-Aus-Tabellenbreite;", "Edit10", "50"),
    EscapedText(66, "Brauerruf-Tabellenbreite;", "Edit11", "58"),
    EscapedText(67, "Brauerruf-Text-Tabellenbreite;", "Edit12", "300"),
    EscapedText(68, "ZusatzfunktionStart-Tabellenbreite;", "Edit13", "50"),
    EscapedText(69, "ZusatzfunktionEnde-Tabellenbreite;", "Edit14", "50"),
    Flag(70, "Zusatzfunktionen nutzen;", "CheckBox3", false),
    EscapedText(71, "Zusatzfunktion1;", "Edit21", "Zusatzfunktion 1"),
    EscapedText(72, "Zusatzfunktion2;", "Edit22", "Zusatzfunktion 2"),
    EscapedText(73, "Zusatzfunktion3;", "Edit23", "Zusatzfunktion 3"),
    EscapedText(74, "Zusatzfunktion4;", "Edit24", "Zusatzfunktion 4"),
    EscapedText(75, "Zusatzfunktion5;", "Edit25", "Zusatzfunktion 5"),
    EscapedText(76, "Zusatzfunktion6;", "Edit26", "Zusatzfunktion 6"),
    EscapedText(77, "Zusatzfunktion7;", "Edit27", "Zusatzfunktion 7"),
    EscapedText(78, "Zusatzfunktion8;", "Edit28", "Zusatzfunktion 8"),
    EscapedText(79, "Zusatzfunktion9;", "Edit29", "Zusatzfunktion 9"),
    EscapedText(80, "Zusatzfunktion10;", "Edit30", "Zusatzfunktion 10"),
    EscapedText(81, "Raststartzeit;", "Edit16", "50"),
    EscapedText(82, "Rastendzeit;", "Edit17", "50"),
    EscapedText(83, "Brauruf-Text-gestartet;", "Edit19", "240"),
    // Tasmota devices and controller
    Flag(84, "Tasmota-Heizung;", "CheckBox8", false),
    Flag(85, "Tasmota-Ruehrwerk;", "CheckBox9", false),
    Flag(86, "Tasmota-Pumpe;", "CheckBox10", false),
    Flag(87, "Tasmota-Alarm;", "CheckBox11", false),
    Text(88, "Tasmota-Heizung;", "Edit110", "192.168.178.56"),
    Text(89, "Tasmota-Ruehrwerk;", "Edit111", "192.168.178.56"),
    Text(90, "Tasmota-Pumpe;", "Edit112", "192.168.178.56"),
    Text(91, "Tasmota-Alarm;", "Edit113", "192.168.178.56"),
    NamedList(92, "Tasmota-Heizung;", "ComboBox6", kRelays, "Relais 1"),
    NamedList(93, "Tasmota-Ruehrwerk;", "ComboBox7", kRelays, "Relais 1"),
    NamedList(94, "Tasmota-Pumpe;", "ComboBox8", kRelays, "Relais 1"),
    NamedList(95, "Tasmota-Alarm;", "ComboBox9", kRelays, "Relais 1"),
    NamedList(96, "Regler;", "ComboBox2", kControllers, "Manuell Parametrierung"),
    NumberList(97, "PID-Dead Band;", "ComboBox10", kTenths0To999, "2.0"),
    Text(98, "PID-Kp;", "Edit18", "1.0000"),
    Text(99, "PID-Ki;", "Edit20", "1.0000"),
    Text(100, "PID-Kd;", "Edit31", "1.0000"),
    Text(101, "Period duration;", "Edit32", "20"),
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

constexpr std::size_t kControlCount = SettingDefs::Count - 1;
using ControlIndex = std::array<std::pair<std::string_view, std::size_t>, kControlCount>;

// Control names differ mostly in their trailing number ("ComboBox26",
// "ComboBox29"): ordered by length and then from the last character
// backwards, a comparison is settled within a byte or two. The regulation
// looks settings up by name many times a tick.
constexpr bool ControlBefore(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return a.size() < b.size();
    }
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) {
            return a[i] < b[i];
        }
    }
    return false;
}

// Control name -> table position, sorted for binary search.
constexpr ControlIndex MakeControlIndex() {
    ControlIndex index{};
    for (std::size_t i = 1; i < kTable.size(); ++i) {
        index[i - 1] = {kTable[i].control, i};
    }
    std::sort(index.begin(), index.end(),
              [](const auto& a, const auto& b) { return ControlBefore(a.first, b.first); });
    return index;
}
constexpr ControlIndex kControlIndex = MakeControlIndex();

constexpr bool ControlsUnique() {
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
            const auto next = static_cast<unsigned char>(folded[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97) {
                folded[i + 1] = static_cast<char>(next + 0x20);
            }
            ++i;
        }
    }
    return folded;
}

std::size_t NumberCount(const NumberRange& range) {
    const int span = range.last > range.first ? range.last - range.first : range.first - range.last;
    return static_cast<std::size_t>(span) + 1;
}

std::string FormatUnits(int units, int decimals) {
    if (decimals == 0) {
        return std::to_string(units);
    }
    int scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    std::string fraction = std::to_string(units % scale);
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    return std::to_string(units / scale) + "." + fraction;
}

std::size_t EntryCount(const SettingDef& def) {
    switch (def.entries) {
    case EntryPattern::Named:
        return def.named.size();
    case EntryPattern::Numbers:
        return NumberCount(def.numbers);
    case EntryPattern::Ports:
        return static_cast<std::size_t>(kPortBlocks * kPortsPerBlock);
    case EntryPattern::None:
        break;
    }
    return 0;
}

// Reads unsigned decimal digits only; the caller checks the spelling by formatting back.
std::optional<int> DigitsValue(std::string_view digits) {
    if (digits.empty() || digits.size() > 6) {
        return std::nullopt;
    }
    int value = 0;
    const auto* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value);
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
        if (whole && fraction && *fraction < scale) {
            units = *whole * scale + *fraction;
        }
    }
    if (!units) {
        return std::nullopt;
    }
    const int offset = range.last >= range.first ? *units - range.first : range.first - *units;
    if (offset < 0 || static_cast<std::size_t>(offset) >= NumberCount(range)) {
        return std::nullopt;
    }
    const auto index = static_cast<std::size_t>(offset);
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

std::span<const SettingDef> SettingDefs::All() {
    return kTable;
}

const SettingDef& SettingDefs::ByLine(int line) {
    if (line < 1 || line > static_cast<int>(Count)) {
        throw std::out_of_range("no settings line " + std::to_string(line));
    }
    return kTable[static_cast<std::size_t>(line - 1)];
}

const SettingDef* SettingDefs::FindByControl(std::string_view control) {
    const auto found = std::lower_bound(
        kControlIndex.begin(), kControlIndex.end(), control,
        [](const auto& entry, std::string_view name) { return ControlBefore(entry.first, name); });
    if (found == kControlIndex.end() || found->first != control) {
        return nullptr;
    }
    return &kTable[found->second];
}

const SettingDef& SettingDefs::ByControl(std::string_view control) {
    const SettingDef* def = FindByControl(control);
    if (def == nullptr) {
        throw std::out_of_range("no setting is shown by the control " + std::string(control));
    }
    return *def;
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
        const std::string wanted = FoldCase(text);
        for (std::size_t i = 0; i < def.named.size(); ++i) {
            if (FoldCase(def.named[i]) == wanted) {
                return i;
            }
        }
        return std::nullopt;
    }
    case EntryPattern::Numbers:
        return FindNumberEntry(def, text);
    case EntryPattern::Ports:
        return FindPortEntry(def, text);
    case EntryPattern::None:
        break;
    }
    return std::nullopt;
}

std::string SettingDefs::EntryText(const SettingDef& def, std::size_t index) {
    if (index >= EntryCount(def)) {
        throw std::out_of_range("no entry " + std::to_string(index) + " in the list " +
                                std::string(def.control));
    }
    switch (def.entries) {
    case EntryPattern::Named:
        return std::string(def.named[index]);
    case EntryPattern::Numbers: {
        const int step = def.numbers.last >= def.numbers.first ? 1 : -1;
        const int units = def.numbers.first + step * static_cast<int>(index);
        return FormatUnits(units, def.numbers.decimals);
    }
    case EntryPattern::Ports: {
        const int block = static_cast<int>(index) / kPortsPerBlock + 1;
        const int within = static_cast<int>(index) % kPortsPerBlock;
        return std::to_string(block * 1000 + within);
    }
    case EntryPattern::None:
        break;
    }
    return {};
}

} // namespace maischtakt
