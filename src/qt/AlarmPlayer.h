#pragma once

#include <filesystem>

#include "platform/Result.h"

namespace maischtakt {

// The part of the alarm sounds that needs Qt's multimedia backend. It lives
// in a library of its own, loaded on the first alarm, so a program that never
// sounds one neither loads the backend nor the audio libraries below it.
class AlarmPlayer {
public:
    virtual ~AlarmPlayer() = default;
    // Plays a WAV file that passed the header check, looping until Stop.
    // Fails with the reason in German when nothing can be heard.
    virtual Result<void> PlayLooping(const std::filesystem::path& file) = 0;
    virtual void Stop() = 0;
};

// The library's one entry point: a new player, owned by the caller.
using MakeAlarmPlayer = AlarmPlayer* (*)();
inline constexpr const char* kMakeAlarmPlayerSymbol = "maischtakt_make_alarm_player";

} // namespace maischtakt
