/*
 * Loads the settings file into the model and writes the model back, walking the settings table so
 * that both directions share one line order. Loading converts each line, stores its value and runs
 * the follow-ups that depend on it, stopping at the first line that fails. Repeated saves stay
 * cheap: SaveIsDue spaces out the looks at the disk, and SaveSettings skips writing while path,
 * model revision and file stamp match the last good save. A first line whose folder was not taken
 * is remembered on loading and written back unchanged in place of the standard one.
 */
#include "settings/SettingsFile.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "text/Cp1252.h"
#include "platform/AtomicFile.h"
#include "settings/FieldSplitter.h"
#include "settings/FileReader.h"
#include "settings/InstallDir.h"
#include "settings/QuotedValue.h"
#include "settings/SettingDefs.h"
#include "settings/SettingsFollowUp.h"
#include "settings/SettingsModel.h"
#include "settings/WholeNumber.h"
#include "text/ReplaceAll.h"

namespace maischtakt {
namespace {

constexpr std::string_view kStandardDirectory = "Standard";
// Byte 0x80 is the euro sign in Windows-1252, so both constants are the same escape: reading
// replaces it before the conversion to UTF-8, writing inserts it before the conversion back.
constexpr std::string_view kSpaceEscapeBytes = "\x80\x80\x80";
constexpr std::string_view kSpaceEscapeUtf8 = "\u20AC\u20AC\u20AC";
constexpr std::string_view kPidController = "PID-Kontroller";

// Period duration in seconds as the PID loop can use it.
constexpr int kPeriodMinimum = 10;
constexpr int kPeriodMaximum = 60;
constexpr std::string_view kPeriodFallback = "20";

// A period that the PID loop cannot use (it divides by it and times by it)
// becomes the nearest usable one.
std::string PeriodWithinRange(const std::string& text) {
    // "5" becomes "10", "75" becomes "60", and text that does not parse becomes "20".
    const std::optional<int> seconds = WholeNumber::Parse(text);
    if (!seconds) {
        return std::string(kPeriodFallback);
    }
    return std::to_string(std::clamp(*seconds, kPeriodMinimum, kPeriodMaximum));
}

std::string WrittenValue(const SettingDef& def, const SettingsModel& model) {
    switch (def.kind) {
    case SettingKind::Constant: return std::string(def.initial);
    case SettingKind::Password: return {};
    default: break;
    }
    const std::string& value = model.ValueOf(def);
    // Blanks are escaped first, so quoting is decided on the text that will stand in the file.
    return QuotedWhereNeeded(def.escaped ? ReplaceAll(value, " ", kSpaceEscapeUtf8) : value);
}

} // namespace

SettingsFile::SettingsFile(SettingsModel& model, InstallDir& installDir, SettingsFollowUp& followUp)
    : model_(model), installDir_(installDir), followUp_(followUp) {}

Result<void> SettingsFile::LoadSettings(const std::filesystem::path& file) {
    // Cleared before reading, so follow-ups that run during the load do not see the result of an
    // earlier one.
    corrupt_ = false;
    corrupt_ = !ReadAllLines(file);
    followUp_.ApplyRestTableLayout();
    followUp_.ShowPidParameters(model_.Value(Setting::Regulator) == kPidController);
    if (corrupt_) {
        return Failed{"Einstellungen sind beschädigt: " + file.string()};
    }
    return {};
}

bool SettingsFile::SettingsCorrupt() const { return corrupt_; }

bool SettingsFile::ReadAllLines(const std::filesystem::path& file) {
    auto lines = FileReader::ReadLines(file, SettingDefs::Count);
    // Only a file of 0 bytes has no line: what a torn write or a full disk
    // leaves, so it is damaged rather than a file to fill from the standard.
    if (!lines || lines->empty()) {
        return false;
    }
    try {
        for (const SettingDef& def : SettingDefs::All()) {
            const auto index = static_cast<std::size_t>(def.line - 1);
            if (lines->size() <= index) {
                // Missing lines come from the standard settings, read afresh each time.
                lines = FileReader::ReadLines(installDir_.StandardSettingsFile(), SettingDefs::Count);
                if (!lines || lines->size() <= index) {
                    return false;
                }
            }
            if (!ApplyLine(def, (*lines)[index])) {
                return false;
            }
        }
    } catch (const std::exception&) {
        // A slider value that is no whole number, or a follow-up that failed.
        return false;
    }
    return true;
}

bool SettingsFile::ApplyLine(const SettingDef& def, const std::string& line) {
    std::optional<std::string> rawValue = FieldSplitter::LastField(line);
    if (!rawValue) {
        return false;
    }
    if (def.escaped) {
        *rawValue = ReplaceAll(*rawValue, kSpaceEscapeBytes, " ");
    }
    std::string text = Cp1252::ToUtf8(*rawValue);
    switch (def.kind) {
    case SettingKind::Constant: ApplyInstallDirLine(line, text); break;
    // The period is limited before ApplyText compares it, so an unusable value in the file never
    // reaches the model or the change handler.
    case SettingKind::Text: ApplyText(def, def.id == Setting::PidPeriod ? PeriodWithinRange(text) : text); break;
    // Any text other than "1" clears the flag.
    case SettingKind::Flag: ApplyFlag(def, text == "1"); break;
    case SettingKind::Password:
        // An empty field is what saving leaves, since only the key is written; the password is
        // then taken from the store. A password that does stand in the file is used as it is.
        if (text.empty()) {
            model_.TakeStoredPassword(def.id);
        } else {
            model_.SetValue(def.id, std::move(text));
        }
        break;
    case SettingKind::List:
    case SettingKind::EditableList:
    case SettingKind::Slider: model_.SetValue(def.id, std::move(text)); break;
    }
    // Runs even when the value is the same as before, unlike the change handlers in ApplyText and
    // ApplyFlag.
    RunFollowUp(def);
    return true;
}

void SettingsFile::ApplyInstallDirLine(const std::string& line, const std::string& directory) {
    std::optional<std::string> notTaken;
    // The word "Standard" keeps the present folder without trying a redirect.
    if (directory != kStandardDirectory && !installDir_.Redirect(directory)) {
        notTaken = Cp1252::ToUtf8(line);
    }
    // The same outcome as at the last load needs no second message and no new save.
    if (notTaken == notTakenFirstLine_) {
        return;
    }
    notTakenFirstLine_ = std::move(notTaken);
    // The first line to write has changed, which the model's revision does not show. Forgetting
    // the last save keeps StillOnDisk from skipping the next one.
    lastSaved_ = {};
    if (notTakenFirstLine_ && messageLog_) {
        messageLog_("Ordner aus Zeile 1 der Einstellungen nicht gefunden oder nicht beschreibbar: " + directory +
                    "; es gilt " + installDir_.Path().string() + ".");
    }
}

void SettingsFile::ApplyText(const SettingDef& def, const std::string& text) {
    if (text == model_.ValueOf(def)) {
        return;
    }
    model_.SetValue(def.id, text);
    followUp_.RunChangeHandler(def.id);
}

void SettingsFile::ApplyFlag(const SettingDef& def, bool checked) {
    if (checked == model_.Checked(def.id)) {
        return;
    }
    model_.SetChecked(def.id, checked);
    followUp_.RunChangeHandler(def.id);
}

void SettingsFile::RunFollowUp(const SettingDef& def) {
    switch (def.id) {
    case Setting::StirrerOnDelay: followUp_.RecomputeStirrerOnDelay(); break;
    case Setting::StirrerOffDelay: followUp_.RecomputeStirrerOffDelay(); break;
    case Setting::TemperatureOffset: followUp_.CheckTemperatureOffset(); break;
    case Setting::TemperatureFactor: followUp_.CheckTemperatureFactor(); break;
    case Setting::WindowColour: followUp_.ApplyWindowColour(); break;
    default: break;
    }
}

Result<void> SettingsFile::SaveSettings(const std::filesystem::path& file) {
    if (StillOnDisk(file)) {
        return {};
    }
    const std::string bytes = FileBytes(model_, notTakenFirstLine_);
    const Result<void> written = AtomicFile::Replace(file, bytes);
    if (written) {
        saveFailing_ = false;
        // The stamp is taken after the replacement, so it describes the file just written. If it
        // cannot be taken, StillOnDisk stays false and the next call writes again.
        lastSaved_ = {file, model_.Revision(), FileStamp::Of(file)};
        return {};
    }
    // With no path remembered, SaveIsDue answers true at once instead of waiting for the interval.
    lastSaved_ = {};
    const Failed failed{
        "Einstellungen konnten nicht gespeichert werden: " + file.string() + " (" + written.Error() + ")",
        written.Code()};
    if (!saveFailing_ && messageLog_) {
        messageLog_(failed.reason);
    }
    saveFailing_ = true;
    return failed;
}

bool SettingsFile::SaveIsDue(std::uint64_t nowMs) {
    constexpr std::uint64_t kLookIntervalMs = 1000;
    // After a look at 5000, an unchanged model waits until 6000. The subtraction is unsigned, so a
    // clock set back wraps to a huge difference and a look is due at once.
    if (lastSaved_.path.empty() || lastSaved_.revision != model_.Revision() || !lastLookMs_ ||
        nowMs - *lastLookMs_ >= kLookIntervalMs) {
        lastLookMs_ = nowMs;
        return true;
    }
    return false;
}

bool SettingsFile::StillOnDisk(const std::filesystem::path& file) const {
    if (lastSaved_.path != file || lastSaved_.revision != model_.Revision()) {
        return false;
    }
    const auto stamp = FileStamp::Of(file);
    // Two empty optionals compare equal, so without the first test a file that yields no stamp
    // could pass for unchanged.
    return stamp && stamp == lastSaved_.stamp;
}

void SettingsFile::SetSaveFailureReport(std::function<void(const std::string&)> report) {
    messageLog_ = std::move(report);
}

std::string SettingsFile::FileBytes(const SettingsModel& model, const std::optional<std::string>& firstLine) {
    std::string text;
    text.reserve(4096);
    for (const SettingDef& def : SettingDefs::All()) {
        // The remembered line already contains its key, so it replaces key and value together.
        if (def.kind == SettingKind::Constant && firstLine) {
            text.append(*firstLine);
        } else {
            text.append(def.key);
            text.append(WrittenValue(def, model));
        }
        text.append("\r\n");
    }
    // Everything above is UTF-8, the remembered first line included, so one conversion at the end
    // covers the whole file.
    return Cp1252::FromUtf8(text);
}

} // namespace maischtakt
