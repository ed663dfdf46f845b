#include "brewlog/BrewLogFile.h"

namespace maischtakt {

bool BrewLogFile::Open(const std::filesystem::path& path) {
    Close();
    file_.open(path, std::ios::binary | std::ios::trunc);
    if (!file_.is_open()) {
        return false;
    }
    path_ = path;
    return true;
}

void BrewLogFile::Close() {
    if (file_.is_open()) {
        file_.close();
    }
    path_.clear();
}

} // namespace maischtakt
