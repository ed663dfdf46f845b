#pragma once

#include <filesystem>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/FileStamp.h"
#include "platform/Result.h"
#include "settings/SettingDef.h"

namespace maischtakt {

class InstallDir;
class SettingsFollowUp;
class SettingsModel;

// The settings file: 101 lines "key;value" in table order, Windows-1252,
// CR LF after every line. Passwords are never written; the file holds their
// key alone.
class SettingsFile {
public:
    // All three must outlive this object. Line 1 of a file read may move installDir.
    SettingsFile(SettingsModel& model, InstallDir& installDir, SettingsFollowUp& followUp);

    // Reads the file into the settings, line by line; lines the file lacks come
    // from the same lines of the standard settings, but a file of 0 bytes is
    // damaged. Reading stops at the first line that cannot be applied: what
    // was applied stays, the rest keeps its value, and SettingsCorrupt()
    // becomes true. Either way the rest-table layout and the PID group are
    // applied at the end. Fails when SettingsCorrupt().
    Result<void> LoadSettings(const std::filesystem::path& file);
    bool SettingsCorrupt() const;

    // Writes the settings through a temporary file renamed over the target.
    // Fails with the line for the message log; the first failure after a
    // good save (or the first ever) is passed to the failure report, later
    // ones are not until a save succeeds again. Every call tries again.
    Result<void> SaveSettings(const std::filesystem::path& file);
    // Whether a save at nowMs (milliseconds of the wall clock, on which the
    // looks at the disk run) has anything to do: a setting changed since the
    // last good save, or the last look at the file is a second old, so a removed or replaced file is
    // written again within a second. Otherwise the save is skipped without
    // any system call.
    bool SaveIsDue(std::uint64_t nowMs);
    // Receives one line of text for the message log: a failed save, and a
    // folder named by line 1 that is not taken (once for each new line 1).
    void SetSaveFailureReport(std::function<void(const std::string&)> report);

    // The bytes SaveSettings writes for a model. Line 1 is the standard one
    // unless firstLine is given.
    static std::string FileBytes(const SettingsModel& model,
                                 const std::optional<std::string>& firstLine = std::nullopt);

private:
    bool ReadAllLines(const std::filesystem::path& file);
    bool ApplyLine(const SettingDef& def, const std::string& line);
    // Takes the folder of line 1 or, when it cannot be used, keeps InstallDir
    // and the line as read, so the next save gives it back to the brewer
    // (a drive that is not mounted yet is there again at the next start).
    void ApplyInstallDirLine(const std::string& line, const std::string& directory);
    void ApplyText(const SettingDef& def, const std::string& text);
    void ApplyFlag(const SettingDef& def, bool checked);
    void RunFollowUp(const SettingDef& def);

    SettingsModel& model_;
    InstallDir& installDir_;
    SettingsFollowUp& followUp_;
    // True when no setting changed since the last save and the file is still
    // the one it wrote, so the save twice a second rewrites the disk only
    // when there is something new to keep.
    bool StillOnDisk(const std::filesystem::path& file) const;

    struct SavedFile {
        std::filesystem::path path;
        std::uint64_t revision = 0;
        std::optional<FileStamp> stamp;
    };
    SavedFile lastSaved_;
    std::optional<std::uint64_t> lastLookMs_;
    // Line 1 as read (UTF-8) while its folder is not taken.
    std::optional<std::string> notTakenFirstLine_;
    bool corrupt_ = false;
    bool saveFailing_ = false;
    std::function<void(const std::string&)> messageLog_;
};

} // namespace maischtakt
