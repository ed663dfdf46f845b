#pragma once

#include <filesystem>

namespace maischtakt {

// Whether a file is a WAV sound the alarm can play: a RIFF (or big-endian
// RIFX) file of form WAVE whose "fmt " chunk names PCM, IEEE float or the
// extensible format with at least one channel, a sample rate and 8, 16, 24
// or 32 bits per sample, followed by a "data" chunk. The sound toolkit
// decodes a file on a thread of its own and, for some broken files, never
// says that it failed; this check tells it at once.
bool IsPlayableWaveFile(const std::filesystem::path& file);

} // namespace maischtakt
