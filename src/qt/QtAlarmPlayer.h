#pragma once

#include <QSoundEffect>

#include "qt/AlarmPlayer.h"

namespace maischtakt {

// The alarm sounds over QSoundEffect. QSoundEffect claims to play also where
// nothing can be heard, so the machine without an audio output is checked
// first.
class QtAlarmPlayer : public AlarmPlayer {
public:
    QtAlarmPlayer() = default;
    QtAlarmPlayer(const QtAlarmPlayer&) = delete;
    QtAlarmPlayer& operator=(const QtAlarmPlayer&) = delete;
    // Lets a sound still being decoded finish first: Qt's sample cache
    // deadlocks at program exit when its loading thread is still busy.
    ~QtAlarmPlayer() override;

    Result<void> PlayLooping(const std::filesystem::path& file) override;
    void Stop() override;

private:
    QSoundEffect effect_;
};

} // namespace maischtakt
