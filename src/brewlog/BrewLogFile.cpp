#include "brewlog/BrewLogFile.h"

namespace maischtakt {

namespace {

// What the file still needs so that the next line starts on a line of its
// own: nothing after CR LF or in an empty file, LF after a lone CR, CR LF
// after a line cut off by a crash or power cut.
std::string LineBreakAfterTail(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    if (size <= 0) {
        return {};
    }
    const std::streamoff tailSize = size < 2 ? size : 2;
    std::string tail(static_cast<std::size_t>(tailSize), '\0');
    in.seekg(size - tailSize);
    if (!in.read(tail.data(), tailSize)) {
        return {};
    }
    if (tail.ends_with("\r\n")) {
        return {};
    }
    return tail.back() == '\r' ? "\n" : "\r\n";
}

} // namespace

Result<void> BrewLogFile::Open(const std::filesystem::path& path) { return OpenWith(path, std::ios::trunc); }

Result<void> BrewLogFile::Append(const std::filesystem::path& path) {
    const std::string lineBreak = LineBreakAfterTail(path);
    if (Result<void> opened = OpenWith(path, std::ios::app); !opened) {
        return opened;
    }
    pendingLineBreak_ = lineBreak;
    return {};
}

Result<void> BrewLogFile::OpenWith(const std::filesystem::path& path, std::ios::openmode mode) {
    Close();
    file_.open(path, std::ios::binary | mode);
    if (!file_.is_open()) {
        return Failed{"Brau-Log-Datei kann nicht geöffnet werden: " + path.string()};
    }
    path_ = path;
    return {};
}

Result<void> BrewLogFile::Write(std::string_view text) {
    if (!file_.is_open()) {
        return Failed{"Keine Brau-Log-Datei geöffnet."};
    }
    const std::string line = pendingLineBreak_ + std::string(text);
    file_.write(line.data(), static_cast<std::streamsize>(line.size()));
    file_.flush();
    const bool written = file_.good();
    file_.clear();
    if (!written) {
        return Failed{"Brau-Log-Datei kann nicht geschrieben werden: " + path_.string()};
    }
    pendingLineBreak_.clear();
    return {};
}

void BrewLogFile::Close() {
    if (file_.is_open()) {
        file_.close();
    }
    path_.clear();
    pendingLineBreak_.clear();
}

} // namespace maischtakt
