#pragma once

#include <filesystem>
#include <vector>

namespace maischtakt {

// A fresh installation folder for one dry run, removed with everything in it
// when the object goes. The program writes its settings there every 500 ms;
// nothing of the user's is touched.
class TempInstallDir {
public:
    TempInstallDir();
    ~TempInstallDir();
    TempInstallDir(const TempInstallDir&) = delete;
    TempInstallDir& operator=(const TempInstallDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The folders that the program writes into, in an installation folder.
    static void CreateFolders(const std::filesystem::path& installDir);
    // Where such folders go, the first that takes one: the folder TMPDIR
    // names when it is set; else the memory-backed /dev/shm where the system
    // has it, then the system's temporary directory.
    static std::vector<std::filesystem::path> Roots();

private:
    std::filesystem::path path_;
};

} // namespace maischtakt
