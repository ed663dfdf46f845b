/*
 * Matches the sound to the alarm output at each call: while the output is on the looping file is
 * requested again, so a change of AlarmHold changes the file.
 */
#include "devices/AlarmSound.h"

#include "core/BrewState.h"
#include "platform/SoundPort.h"
#include "settings/InstallDir.h"
#include "platform/MessageLog.h"

namespace maischtakt {

void AlarmSound::PlayAlarmSound() {
    if (brew_.Outputs[static_cast<std::size_t>(OutputChannel::Alarm)] == 0) {
        if (started_) {
            sound_.Stop();
            started_ = false;
        }
        return;
    }
    const char* file = brew_.AlarmHold ? "Sound/alarm2.wav" : "Sound/alarm.wav";
    // Set even when playing then fails, so the output going off still leads to Stop.
    started_ = true;
    const Result<void> played = sound_.PlayLooping(installDir_.Below(file));
    if (played) {
        reported_.clear();
    } else {
        Report(played.Error());
    }
}

void AlarmSound::Report(const std::string& reason) {
    if (reason != reported_) {
        log_.Append("Alarmton nicht hörbar: " + reason);
        reported_ = reason;
    }
}

} // namespace maischtakt
