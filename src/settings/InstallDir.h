#pragma once

#include <array>
#include <filesystem>
#include <string_view>

namespace maischtakt {

// The directory below which every data file of the program lies. Start-up
// chooses it (InstallDirResolver); line 1 of a settings file may move it for
// the running program.
class InstallDir {
public:
    // The folders of an installation that the program reads and writes.
    static constexpr std::array<std::string_view, 9> kDataFolders{"Setup", "settings", "Rezepte", "log",   "Graphics",
                                                                  "Sound", "Help",     "curl",    "import"};

    explicit InstallDir(std::filesystem::path dir);

    const std::filesystem::path& Path() const;
    // A path below the directory, relative part written with '/': Below("Sound/alarm.wav").
    std::filesystem::path Below(std::string_view relative) const;

    // Kept ready: the settings are saved twice a second.
    const std::filesystem::path& SettingsFile() const { return settingsFile_; } // Setup/Setup.txt
    std::filesystem::path SafeCopyFile() const;                                 // Setup/Save.txt
    std::filesystem::path StandardSettingsFile() const;                         // Setup/Standard_Setup.txt

    // The directory named by line 1 of a settings file, written with '\' or
    // '/'. Only an existing directory whose settings folder can be written is
    // taken: false leaves it unchanged, since a wrong one would send every
    // later read and save into nowhere.
    bool Redirect(std::string_view directory);

private:
    void SetPath(std::filesystem::path dir);

    std::filesystem::path dir_;
    std::filesystem::path settingsFile_;
};

} // namespace maischtakt
