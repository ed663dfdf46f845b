/*
 * Reads files in 64 KiB chunks under a size limit, either whole or as lines. Both ways open the
 * file through OpenRegularFile, and the handle closes itself on each return. ReadLines passes its
 * chunks to a LineCollector, which carries unfinished lines and a pending CR from one chunk to the
 * next.
 */
#include "settings/FileReader.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string_view>
#include <system_error>

namespace maischtakt {
namespace {

constexpr std::size_t kChunkBytes = 64u * 1024u;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

FileHandle OpenRegularFile(const std::filesystem::path& file) {
    std::error_code error;
    // Checked before opening, since fopen on a named pipe could block until a writer appears.
    if (!std::filesystem::is_regular_file(file, error)) {
        return nullptr;
    }
    return FileHandle(std::fopen(file.c_str(), "rb"));
}

// Collects lines from chunks; a CR at the end of one chunk may pair with an
// LF at the start of the next.
class LineCollector {
public:
    explicit LineCollector(std::size_t maxLines) : maxLines_(maxLines) {}

    bool Full() const { return lines_.size() >= maxLines_; }

    void Feed(std::string_view chunk) {
        while (!chunk.empty() && !Full()) {
            // With "a\r" in one chunk and "\nb" in the next, the CR has already ended line "a";
            // the LF is dropped here, or an empty line would appear between "a" and "b".
            if (afterCr_ && chunk.front() == '\n') {
                chunk.remove_prefix(1);
            }
            afterCr_ = false;
            const std::size_t end = chunk.find_first_of("\r\n");
            if (end == std::string_view::npos) {
                current_.append(chunk);
                return;
            }
            current_.append(chunk.substr(0, end));
            lines_.push_back(std::move(current_));
            current_.clear();
            afterCr_ = chunk[end] == '\r';
            chunk.remove_prefix(end + 1);
        }
    }

    std::vector<std::string> Finish() {
        // Text behind the last line end is a line of its own, but "a\n" leaves nothing over and
        // gives one line, not two.
        if (!current_.empty() && !Full()) {
            lines_.push_back(std::move(current_));
        }
        return std::move(lines_);
    }

private:
    std::size_t maxLines_;
    std::vector<std::string> lines_;
    std::string current_;
    bool afterCr_ = false;
};

Failed NotReadable(const std::filesystem::path& file) { return Failed{"Datei nicht lesbar: " + file.string()}; }

Failed TooLarge(const std::filesystem::path& file) { return Failed{"Datei zu groß: " + file.string()}; }

} // namespace

Result<std::string> FileReader::ReadAll(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        return NotReadable(file);
    }
    if (size > maxBytes) {
        return TooLarge(file);
    }
    const FileHandle handle = OpenRegularFile(file);
    if (!handle) {
        return NotReadable(file);
    }
    std::string bytes;
    std::array<char, kChunkBytes> chunk{};
    std::size_t got = 0;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), handle.get())) > 0) {
        // Tested before appending, so bytes never grows past maxBytes even when the size reported
        // above was too small, such as 0 for many files under /proc.
        if (bytes.size() + got > maxBytes) {
            return TooLarge(file);
        }
        bytes.append(chunk.data(), got);
    }
    // fread returns 0 both at the end of the file and on an error; this tells a complete file from
    // one cut short.
    if (std::ferror(handle.get()) != 0) {
        return NotReadable(file);
    }
    return bytes;
}

Result<std::vector<std::string>> FileReader::ReadLines(const std::filesystem::path& file, std::size_t maxLines) {
    const FileHandle handle = OpenRegularFile(file);
    if (!handle) {
        return NotReadable(file);
    }
    LineCollector collector(maxLines);
    std::array<char, kChunkBytes> chunk{};
    std::size_t total = 0;
    std::size_t got = 0;
    // Full is asked first, so no further chunk is read once the lines are there. A file above
    // MaxBytes can therefore still succeed if its first lines suffice; otherwise exactly 16 MiB
    // passes and one byte more fails.
    while (!collector.Full() && (got = std::fread(chunk.data(), 1, chunk.size(), handle.get())) > 0) {
        total += got;
        if (total > MaxBytes) {
            return TooLarge(file);
        }
        collector.Feed(std::string_view(chunk.data(), got));
    }
    if (std::ferror(handle.get()) != 0) {
        return NotReadable(file);
    }
    return collector.Finish();
}

} // namespace maischtakt
