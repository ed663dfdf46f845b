#pragma once

#include <string>

namespace maischtakt {

struct BrewState;
class SoundPort;
class InstallDir;
class MessageLog;

// The looping alarm sound that follows the alarm output on every send tick:
// "Sound/alarm.wav" for a brewer call, "Sound/alarm2.wav" while a
// supervision alarm holds the process. A sound that cannot be heard is told
// once in the message log; the alarm output, the banner and the pictures do
// not depend on it.
class AlarmSound {
public:
    AlarmSound(const BrewState& brew, SoundPort& sound, const InstallDir& installDir, MessageLog& log)
        : brew_(brew), sound_(sound), installDir_(installDir), log_(log) {}

    void PlayAlarmSound();

private:
    void Report(const std::string& reason);

    const BrewState& brew_;
    SoundPort& sound_;
    const InstallDir& installDir_;
    MessageLog& log_;
    bool started_ = false;
    // The reason last told, so a failure that lasts is told once; a sound
    // that plays again clears it.
    std::string reported_;
};

} // namespace maischtakt
