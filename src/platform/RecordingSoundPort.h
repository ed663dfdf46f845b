#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/SoundPort.h"

namespace maischtakt {

// A SoundPort for tests and tools: it records what was played and stopped.
class RecordingSoundPort : public SoundPort {
public:
    Result<void> PlayLooping(const std::filesystem::path& file) override;
    void Stop() override;

    // The file looping now; empty when silent.
    std::filesystem::path playing;
    // Every call in order: "play <file name>" or "stop".
    std::vector<std::string> calls;
    // What PlayLooping reports; empty for a sound that plays.
    std::string failure;
};

} // namespace maischtakt
