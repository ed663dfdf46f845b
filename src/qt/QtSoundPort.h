#pragma once

#include <QSoundEffect>

#include "platform/SoundPort.h"

namespace maischtakt {

// The alarm sounds over QSoundEffect, looping until stopped. QSoundEffect
// claims to play also where nothing can be heard, so the missing file and
// the machine without an audio output are checked first.
class QtSoundPort : public SoundPort {
public:
    QtSoundPort() = default;
    QtSoundPort(const QtSoundPort&) = delete;
    QtSoundPort& operator=(const QtSoundPort&) = delete;
    // Lets a sound still being decoded finish first: Qt's sample cache
    // deadlocks at program exit when its loading thread is still busy.
    ~QtSoundPort() override;

    std::string PlayLooping(const std::filesystem::path& file) override;
    void Stop() override;

private:
    QSoundEffect effect_;
};

} // namespace maischtakt
