#include "brewlog/BrewLogFile.h"

namespace maischtakt {

bool BrewLogFile::Open(const std::filesystem::path& path) { return OpenWith(path, std::ios::trunc); }

bool BrewLogFile::Append(const std::filesystem::path& path) { return OpenWith(path, std::ios::app); }

bool BrewLogFile::OpenWith(const std::filesystem::path& path, std::ios::openmode mode) {
    Close();
    file_.open(path, std::ios::binary | mode);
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
