#pragma once

#include <memory>

#include "platform/SoundPort.h"

class QSoundEffect;

namespace maischtakt {

// The alarm sounds over QSoundEffect, looping until stopped. QSoundEffect
// claims to play also where nothing can be heard, so the missing file and
// the machine without an audio output are checked first.
class QtSoundPort : public SoundPort {
public:
    QtSoundPort();
    QtSoundPort(const QtSoundPort&) = delete;
    QtSoundPort& operator=(const QtSoundPort&) = delete;
    // Lets a sound still being decoded finish first: Qt's sample cache
    // deadlocks at program exit when its loading thread is still busy.
    ~QtSoundPort() override;

    std::string PlayLooping(const std::filesystem::path& file) override;
    void Stop() override;

private:
    // Made on the first sound: making it starts the multimedia backend,
    // which a program that never sounds an alarm need not load.
    std::unique_ptr<QSoundEffect> effect_;
};

} // namespace maischtakt
