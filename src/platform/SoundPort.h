#pragma once

#include <filesystem>
#include <string>

#include "platform/Result.h"

namespace maischtakt {

// Plays one WAV file looping until told to stop, without waiting.
class SoundPort {
public:
    virtual ~SoundPort() = default;

    // Starts file looping; a file already looping goes on without a restart,
    // another file replaces it. Fails with the reason in German when nothing
    // can be heard (the file is missing, the machine has no audio output).
    virtual Result<void> PlayLooping(const std::filesystem::path& file) = 0;
    virtual void Stop() = 0;
};

} // namespace maischtakt
