/*
 * Logs each call before acting on it, so a play that is set to fail still appears in calls but
 * leaves playing unchanged.
 */
#include "platform/RecordingSoundPort.h"

namespace maischtakt {

Result<void> RecordingSoundPort::PlayLooping(const std::filesystem::path& file) {
    calls.push_back("play " + file.filename().string());
    if (!failure.empty()) {
        return Failed{failure};
    }
    playing = file;
    return {};
}

void RecordingSoundPort::Stop() {
    calls.push_back("stop");
    playing.clear();
}

} // namespace maischtakt
