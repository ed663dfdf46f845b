#pragma once

#include <filesystem>
#include <string>

namespace maischtakt {

// Plays one WAV file looping until told to stop, without waiting.
class SoundPort {
public:
    virtual ~SoundPort() = default;

    // Starts file looping; a file already looping goes on without a restart,
    // another file replaces it. Returns the reason in German when nothing can
    // be heard (the file is missing, the machine has no audio output), empty
    // when the sound plays.
    virtual std::string PlayLooping(const std::filesystem::path& file) = 0;
    virtual void Stop() = 0;
};

} // namespace maischtakt
