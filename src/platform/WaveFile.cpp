/*
 * Decides from the headers alone whether a file is a WAV file that can be played. After the RIFF
 * or RIFX heading it walks from chunk to chunk, checks the format fields and skips chunks it does
 * not know. The walk ends at the data chunk, whose samples are not read. ChunkReader carries the
 * byte order that the heading sets for all the numbers after it.
 */
#include "platform/WaveFile.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <istream>
#include <string_view>

namespace maischtakt {

namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kIeeeFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;
// The fields of "fmt " that the check reads: format, channels, rate, byte
// rate, block align, bits per sample.
constexpr std::uint32_t kFormatFieldsSize = 16;

using Tag = std::array<char, 4>;

bool ReadTag(std::istream& in, Tag& tag) {
    return static_cast<bool>(in.read(tag.data(), static_cast<std::streamsize>(tag.size())));
}

// Reads on from the stream's current position, so the calls must follow the order of the fields in
// the file. The stream must outlive the reader.
class ChunkReader {
public:
    ChunkReader(std::istream& in, bool bigEndian) : in_(in), bigEndian_(bigEndian) {}

    bool ReadTag(Tag& tag) { return maischtakt::ReadTag(in_, tag); }

    // Takes at most 4 bytes, the size of raw. The bytes 44 AC give 0xAC44, or 44100, in
    // little-endian order and 0x44AC in big-endian order.
    bool ReadNumber(std::uint32_t& value, int bytes) {
        std::array<unsigned char, 4> raw{};
        if (!in_.read(reinterpret_cast<char*>(raw.data()), bytes)) {
            return false;
        }
        value = 0;
        for (int i = 0; i < bytes; ++i) {
            const int shift = bigEndian_ ? 8 * (bytes - 1 - i) : 8 * i;
            value |= static_cast<std::uint32_t>(raw[static_cast<std::size_t>(i)]) << shift;
        }
        return true;
    }

    // Chunks are padded to an even size.
    bool Skip(std::uint32_t size) {
        // A size of 5 moves on by 6 bytes. A seek beyond the end of the file may succeed; the next
        // read then fails.
        return static_cast<bool>(in_.seekg(static_cast<std::streamoff>(size) + (size % 2), std::ios::cur));
    }

private:
    std::istream& in_;
    bool bigEndian_;
};

bool Is(const Tag& tag, std::string_view name) { return std::string_view(tag.data(), tag.size()) == name; }

bool IsPlayableFormat(ChunkReader& chunks, std::uint32_t size) {
    std::uint32_t format = 0;
    std::uint32_t channels = 0;
    std::uint32_t rate = 0;
    std::uint32_t byteRate = 0;
    std::uint32_t blockAlign = 0;
    std::uint32_t bits = 0;
    if (size < kFormatFieldsSize || !chunks.ReadNumber(format, 2) || !chunks.ReadNumber(channels, 2) ||
        !chunks.ReadNumber(rate, 4) || !chunks.ReadNumber(byteRate, 4) || !chunks.ReadNumber(blockAlign, 2) ||
        !chunks.ReadNumber(bits, 2)) {
        return false;
    }
    const bool knownFormat = format == kPcm || format == kIeeeFloat || format == kExtensible;
    const bool knownBits = bits == 8 || bits == 16 || bits == 24 || bits == 32;
    // Leaves the stream at the next chunk: with a size of 18, the 2 bytes after the checked fields
    // are skipped.
    return knownFormat && knownBits && channels > 0 && rate > 0 && chunks.Skip(size - kFormatFieldsSize);
}

} // namespace

bool IsPlayableWaveFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    Tag tag{};
    // A file that cannot be opened fails at this first read.
    if (!ReadTag(in, tag) || !(Is(tag, "RIFF") || Is(tag, "RIFX"))) {
        return false;
    }
    ChunkReader chunks(in, Is(tag, "RIFX"));
    std::uint32_t riffSize = 0;
    // The size is read only to get past it; its value is not checked.
    if (!chunks.ReadNumber(riffSize, 4) || !chunks.ReadTag(tag) || !Is(tag, "WAVE")) {
        return false;
    }
    bool haveFormat = false;
    std::uint32_t size = 0;
    while (chunks.ReadTag(tag) && chunks.ReadNumber(size, 4)) {
        if (Is(tag, "fmt ")) {
            // A second format chunk makes the file unplayable.
            if (haveFormat || !IsPlayableFormat(chunks, size)) {
                return false;
            }
            haveFormat = true;
        } else if (Is(tag, "data")) {
            // The format must come before the data, and empty data does not count as playable.
            return haveFormat && size > 0;
        } else if (!chunks.Skip(size)) {
            return false;
        }
    }
    // The file ended before a data chunk was found.
    return false;
}

} // namespace maischtakt
