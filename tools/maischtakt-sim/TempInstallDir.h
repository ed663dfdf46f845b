#pragma once

#include <filesystem>

namespace maischtakt {

// A fresh installation folder under the system's temporary directory for one
// dry run, removed with everything in it when the object goes. The program
// writes its settings there every 500 ms; nothing of the user's is touched.
class TempInstallDir {
public:
    TempInstallDir();
    ~TempInstallDir();
    TempInstallDir(const TempInstallDir&) = delete;
    TempInstallDir& operator=(const TempInstallDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The folders that the program writes into, in an installation folder.
    static void CreateFolders(const std::filesystem::path& installDir);

private:
    std::filesystem::path path_;
};

} // namespace maischtakt
