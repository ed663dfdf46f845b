/*
 * Gives a test a private directory named from the process id and random numbers, and deletes the
 * tree together with the object. Copying is off, as two owners would both delete the same folder.
 */
#pragma once

#include <random>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace maischtakt {

// A fresh folder under the system's temporary directory, removed with
// everything in it when the object goes.
class TempDir {
public:
    TempDir() {
        std::random_device random;
        // create_directory returns false for a name that exists already, so another one is drawn.
        do {
            path_ = std::filesystem::temp_directory_path() / ("maischtakt-test-" + std::to_string(::getpid()) + "-" +
                                                              std::to_string(random()) + std::to_string(random()));
        } while (!std::filesystem::create_directory(path_));
    }
    ~TempDir() {
        std::error_code ignored;
        // Nothing can be removed from a folder the test has made read-only, so the owner's rights
        // come back first.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace maischtakt
