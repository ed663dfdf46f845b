#include "support/BrewFixture.h"

namespace maischtakt::test {
namespace {

class TimedStartTest : public BrewFixture {
protected:
    TimedStartTest() {
        SetRests({MakeRest("Aufheizen", 60, 10, "Heizrast")});
    }
    TimedStart& Timed() { return form.Timed(); }
    // Opens the dialog and arms for the given date and time of day.
    void Arm(DateTime date, DateTime timeOfDay) {
        Click(ControlId::BitBtn16);
        Timed().SetDateField(date);
        Timed().SetTimeField(timeOfDay);
        Timed().Ok();
    }
};

TEST_F(TimedStartTest, ArmedInTheEveningStartsNextMorning) {
    RunMinutes(13 * 60);  // 22:00
    ASSERT_EQ(clock.Now().FormatTime(), "22:00:00");
    Click(ControlId::BitBtn16);
    EXPECT_TRUE(Timed().DialogVisible());
    EXPECT_FALSE(form.Window().mainWindowEnabled);
    EXPECT_EQ(Timed().DateField(), clock.Now());
    Arm(DateTime::FromCivil(2026, 3, 15), DateTime::FromCivil(2026, 3, 14, 6, 0, 0));
    EXPECT_STREQ(Timed().Label5(), "true");
    EXPECT_TRUE(form.Window().mainWindowEnabled);
    EXPECT_TRUE(Control(ControlId::BitBtn3).enabled) << "Stop cancels an armed start";
    EXPECT_FALSE(Control(ControlId::BitBtn1).enabled);
    EXPECT_EQ(Control(ControlId::Image5).picture, "Graphics/Automatik-timer.bmp");
    EXPECT_EQ(form.Window().layout, GridLayout::Run);

    RunSeconds(1);
    EXPECT_EQ(Control(ControlId::Label136).text, "0:07:59:59");
    EXPECT_TRUE(Control(ControlId::Label136).visible);
    RunMinutes(8 * 60 - 1);
    RunSeconds(58);
    EXPECT_EQ(Brew().processState, ProcessState::Stopped);
    RunSeconds(1);
    EXPECT_EQ(clock.Now().FormatDateTime(), "15.03.2026 06:00:00");
    EXPECT_EQ(Brew().processState, ProcessState::Running);
    EXPECT_FALSE(Control(ControlId::Label136).visible);
    EXPECT_STREQ(Timed().Label5(), "false");

    // Once started, the run is stopped as any other: with the question.
    dialogs.answers = {DialogAnswer::No};
    Click(ControlId::BitBtn3);
    EXPECT_EQ(dialogs.questions.size(), 1u);
}

TEST(TimedStartCountdown, ShowsDaysAndTimeOfDay) {
    EXPECT_EQ(CountdownText(1.75), "1:18:00:00");
    EXPECT_EQ(CountdownText(8.0 / 24.0), "0:08:00:00");
    EXPECT_EQ(CountdownText(2.5), "2:12:00:00");
    EXPECT_EQ(CountdownText(-0.3), "0:00:00:00");
}

TEST_F(TimedStartTest, StartDatesInThePast) {
    // Date and time both passed: starts within a second.
    Arm(DateTime::FromCivil(2026, 3, 10), DateTime::FromCivil(2026, 3, 10, 8, 0, 0));
    RunSeconds(1);
    EXPECT_EQ(Brew().processState, ProcessState::Running);
}

TEST_F(TimedStartTest, APastDateWithATimeStillAheadStartsTodayAtThatTime) {
    Arm(DateTime::FromCivil(2026, 3, 10), DateTime::FromCivil(2026, 3, 10, 9, 30, 0));
    RunMinutes(29);
    EXPECT_EQ(Brew().processState, ProcessState::Stopped);
    RunMinutes(1);
    EXPECT_EQ(Brew().processState, ProcessState::Running);
    EXPECT_EQ(clock.Now().FormatTime(), "09:30:00");
}

TEST_F(TimedStartTest, StopCancelsWithoutAQuestion) {
    Arm(DateTime::FromCivil(2026, 3, 14), DateTime::FromCivil(2026, 3, 14, 12, 0, 0));
    RunSeconds(3);
    Click(ControlId::BitBtn3);
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_STREQ(Timed().Label5(), "false");
    EXPECT_FALSE(Control(ControlId::Label136).visible);
    EXPECT_EQ(Control(ControlId::Label16).text, "Brauvorgang wurde beendet - mit OK fortsetzen!");
    RunMinutes(4 * 60);
    EXPECT_EQ(Brew().processState, ProcessState::Stopped);
}

TEST_F(TimedStartTest, ReopeningAfterCancelPresetsNow) {
    Click(ControlId::BitBtn16);
    Timed().SetTimeField(DateTime::FromCivil(2026, 3, 14, 18, 0, 0));
    Timed().Cancel();
    EXPECT_FALSE(Timed().DialogVisible());
    EXPECT_TRUE(form.Window().mainWindowEnabled);
    RunMinutes(5);
    Click(ControlId::BitBtn16);
    EXPECT_EQ(Timed().TimeField(), clock.Now());
}

} // namespace
} // namespace maischtakt::test
