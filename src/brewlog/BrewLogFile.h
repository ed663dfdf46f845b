#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/Result.h"

namespace maischtakt {

// The brew log file of a run: created or truncated at a fresh start and held
// open until the stop, so every line lands in the same file.
class BrewLogFile {
public:
    // Creates or truncates the file. Fails when it cannot be created, for
    // example because its folder is missing.
    Result<void> Open(const std::filesystem::path& path);
    // Opens the file of an interrupted run to go on writing at its end;
    // creates it when it is gone. A last line that the interruption cut off
    // stays as it is, and the first line written starts a line of its own.
    // Fails when the file cannot be opened.
    Result<void> Append(const std::filesystem::path& path);
    void Close();
    // Appends the text and hands it to the operating system at once, so a
    // crash of the program loses at most the line being written. Fails when
    // the file is not open or the write failed; the next write tries again.
    Result<void> Write(std::string_view text);
    bool IsOpen() const { return file_.is_open(); }
    const std::filesystem::path& Path() const { return path_; }

private:
    Result<void> OpenWith(const std::filesystem::path& path, std::ios::openmode mode);

    std::ofstream file_;
    std::filesystem::path path_;
    // Written before the next line: what ends the cut-off line of an
    // interrupted run, until it is on the disk.
    std::string pendingLineBreak_;
};

} // namespace maischtakt
