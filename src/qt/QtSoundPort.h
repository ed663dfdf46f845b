#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/SoundPort.h"
#include "qt/AlarmPlayer.h"
#include "qt/OnceFoundEntry.h"

namespace maischtakt {

// The alarm sounds, looping until stopped. The missing file and the file
// that is no playable WAV are told here; the playing itself is the alarm
// player's, whose library is loaded on the first alarm.
class QtSoundPort : public SoundPort {
public:
    // The folders to look for the alarm player's library in, in order.
    explicit QtSoundPort(std::vector<std::filesystem::path> libraryFolders);
    QtSoundPort(const QtSoundPort&) = delete;
    QtSoundPort& operator=(const QtSoundPort&) = delete;
    ~QtSoundPort() override;

    Result<void> PlayLooping(const std::filesystem::path& file) override;
    void Stop() override;

    // The file name of the alarm player's library.
    static constexpr const char* kLibraryName = "maischtakt-alarm.so";

private:
    // The player, loaded at the first call; null when its library is missing.
    AlarmPlayer* Player();

    OnceFoundEntry<MakeAlarmPlayer> makePlayer_;
    std::unique_ptr<AlarmPlayer> player_;
};

} // namespace maischtakt
