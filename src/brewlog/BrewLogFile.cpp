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

bool BrewLogFile::Write(std::string_view text) {
    if (!file_.is_open()) {
        return false;
    }
    file_.write(text.data(), static_cast<std::streamsize>(text.size()));
    file_.flush();
    const bool written = file_.good();
    file_.clear();
    return written;
}

void BrewLogFile::Close() {
    if (file_.is_open()) {
        file_.close();
    }
    path_.clear();
}

} // namespace maischtakt
