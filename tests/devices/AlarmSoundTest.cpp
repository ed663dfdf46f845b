/*
 * Sets the alarm output and the hold flag by hand, ticks the sound and reads back what the
 * recording port was told to play. Port, brew state and log live through all ticks of a test, so a
 * later tick meets what an earlier one left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BrewState.h"
#include "devices/AlarmSound.h"
#include "platform/RecordingSoundPort.h"
#include "settings/InstallDir.h"
#include "window/MessageLines.h"

namespace maischtakt {
namespace {

class AlarmSoundTest : public ::testing::Test {
protected:
    void Tick(int alarm, bool hold = false) {
        brew.Output(OutputChannel::Alarm) = alarm;
        brew.AlarmHold = hold;
        sound.PlayAlarmSound();
    }

    BrewState brew;
    RecordingSoundPort port;
    InstallDir installDir{"/opt/maischtakt"};
    MessageLines log;
    AlarmSound sound{brew, port, installDir, log};
};

TEST_F(AlarmSoundTest, TheSoundFollowsThePulsingAlarmAndTheSupervisionHasItsOwn) {
    Tick(0);
    Tick(1);
    Tick(1);
    Tick(0);
    Tick(0);
    Tick(1, true);
    EXPECT_EQ(port.calls, (std::vector<std::string>{"play alarm.wav", "play alarm.wav", "stop", "play alarm2.wav"}));
    EXPECT_EQ(port.playing, std::filesystem::path("/opt/maischtakt/Sound/alarm2.wav"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AlarmSoundTest, ASoundThatCannotBeHeardIsToldOnceWhileItLasts) {
    port.failure = "Keine Audioausgabe vorhanden";
    // Five of the ten ticks have the alarm on (1, 3, 5, 7, 9) and fail, yet one line is logged:
    // the silent ticks between them don't count as recovery.
    for (int second = 0; second < 10; ++second) {
        Tick(second % 2);
    }
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines().back(), "Alarmton nicht hörbar: Keine Audioausgabe vorhanden");
    port.failure.clear();
    Tick(1);
    port.failure = "Keine Audioausgabe vorhanden";
    Tick(1);
    EXPECT_EQ(log.Lines().size(), 2u) << "it is told again after the sound had come back";
}

} // namespace
} // namespace maischtakt
