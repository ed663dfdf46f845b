#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace maischtakt {

// The brew log file of a run: created or truncated at a fresh start and held
// open until the stop, so every line lands in the same file.
class BrewLogFile {
public:
    // Creates or truncates the file. False when it cannot be created, for
    // example because its folder is missing.
    bool Open(const std::filesystem::path& path);
    void Close();
    bool IsOpen() const { return file_.is_open(); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::ofstream file_;
    std::filesystem::path path_;
};

} // namespace maischtakt
