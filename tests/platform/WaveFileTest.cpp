/*
 * Builds small WAVE files in memory and checks which of them are accepted as playable. Le and Be
 * write numbers, Format makes the body of a fmt chunk, Chunk adds tag, size and padding, and Riff
 * wraps the whole. Each file is written to a temporary folder because the check takes a path. The
 * sounds installed with the program go through the same check at the end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/WaveFile.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace maischtakt {
namespace {

// Lowest byte first, as RIFF stores numbers: Le(22050, 4) gives 22 56 00 00 in hex.
std::string Le(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    return out;
}

std::string Be(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    return out;
}

// The 16 bytes of a plain fmt chunk. Bytes per second and per frame follow from the rest: one
// channel at 22050 Hz with 16 bits gives 44100 and 2.
std::string Format(std::uint32_t format, std::uint32_t channels, std::uint32_t rate, std::uint32_t bits) {
    return Le(format, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * channels * bits / 8, 4) +
           Le(channels * bits / 8, 2) + Le(bits, 2);
}

// Chunks start at even offsets, so an odd body gets a zero byte that its size does not count:
// "INFOx" is stored with size 5 but takes 6 bytes.
std::string Chunk(const std::string& tag, const std::string& body) {
    std::string padded = body;
    if (padded.size() % 2 != 0) {
        padded.push_back('\0');
    }
    return tag + Le(static_cast<std::uint32_t>(body.size()), 4) + padded;
}

// The size covers all that follows it, so the 4 bytes of "WAVE" are added.
std::string Riff(const std::string& chunks) {
    return "RIFF" + Le(static_cast<std::uint32_t>(chunks.size() + 4), 4) + "WAVE" + chunks;
}

const std::string kPcm16 = Format(1, 1, 22050, 16);
const std::string kSamples(64, '\x10');

struct WaveCase {
    const char* what;
    std::string bytes;
    bool playable;
};

TEST(WaveFileTest, TellsASoundTheAlarmCanPlayFromOneItCannot) {
    // Spelled out by hand since Chunk and Riff write their sizes lowest byte first. The size is 4
    // for the form, 8 + 16 for the fmt chunk and 8 + 64 for the data: 100.
    const std::string bigEndian = "RIFX" + Be(4 + 8 + 16 + 8 + 64, 4) + "WAVE" + "fmt " + Be(16, 4) + Be(1, 2) +
                                  Be(2, 2) + Be(44100, 4) + Be(44100 * 4, 4) + Be(4, 2) + Be(16, 2) + "data" +
                                  Be(64, 4) + kSamples;
    // Two cases hang on offsets. Cutting at 30 leaves 10 of the 16 fmt bytes, after 12 bytes of
    // file header and 8 of chunk header. The oversized LIST body starts at 44, and 44 + 0xFFFFFFF0
    // would wrap to 28 in 32 bits, back inside the file.
    const WaveCase cases[] = {
        {"16-bit PCM", Riff(Chunk("fmt ", kPcm16) + Chunk("data", kSamples)), true},
        {"big-endian RIFX", bigEndian, true},
        {"float, a longer fmt chunk, a list chunk of odd size before the data",
         Riff(Chunk("fmt ", Format(3, 2, 48000, 32) + Le(0, 2)) + Chunk("LIST", "INFOx") + Chunk("data", kSamples)),
         true},
        {"extensible 24-bit", Riff(Chunk("fmt ", Format(0xFFFE, 2, 96000, 24)) + Chunk("data", kSamples)), true},
        {"garbage", std::string(4096, 'x'), false},
        {"empty", "", false},
        {"RIFF of another form", "RIFF" + Le(4, 4) + "AVI " + Chunk("data", kSamples), false},
        {"compressed (MP3 in WAV)", Riff(Chunk("fmt ", Format(0x55, 1, 22050, 16)) + Chunk("data", kSamples)), false},
        {"no channels", Riff(Chunk("fmt ", Format(1, 0, 22050, 16)) + Chunk("data", kSamples)), false},
        {"no sample rate", Riff(Chunk("fmt ", Format(1, 1, 0, 16)) + Chunk("data", kSamples)), false},
        {"12 bits per sample", Riff(Chunk("fmt ", Format(1, 1, 22050, 12)) + Chunk("data", kSamples)), false},
        {"fmt chunk too short", Riff(Chunk("fmt ", kPcm16.substr(0, 14)) + Chunk("data", kSamples)), false},
        {"data before fmt", Riff(Chunk("data", kSamples) + Chunk("fmt ", kPcm16)), false},
        {"no data chunk", Riff(Chunk("fmt ", kPcm16)), false},
        {"empty data chunk", Riff(Chunk("fmt ", kPcm16) + Chunk("data", "")), false},
        {"cut inside the fmt chunk", Riff(Chunk("fmt ", kPcm16)).substr(0, 30), false},
        {"a chunk whose size runs past the end", Riff(Chunk("fmt ", kPcm16)) + "LIST" + Le(0xFFFFFFF0, 4), false},
    };
    const TempDir dir;
    for (const WaveCase& c : cases) {
        const std::filesystem::path file = dir.Path() / "alarm.wav";
        WriteBytes(file, c.bytes);
        EXPECT_EQ(IsPlayableWaveFile(file), c.playable) << c.what;
    }
    // A missing file is simply not playable; the check must not throw.
    EXPECT_FALSE(IsPlayableWaveFile(dir.Path() / "missing.wav"));
}

TEST(WaveFileTest, TheInstalledAlarmSoundsArePlayable) {
    for (const char* name : {"alarm.wav", "alarm2.wav"}) {
        EXPECT_TRUE(IsPlayableWaveFile(std::filesystem::path(MAISCHTAKT_DATA_DIR) / "Sound" / name)) << name;
    }
}

} // namespace
} // namespace maischtakt
