#include "support/BrewFixture.h"

namespace maischtakt::test {
namespace {

class TimedStartTest : public BrewFixture {
protected:
    TimedStartTest() { SetRests({MakeRest("Aufheizen", 60, 10, "Heizrast")}); }
    TimedStart& Timed() { return form.Timed(); }
    // Opens the dialog and arms for the given date and time of day.
    void Arm(DateTime date, DateTime timeOfDay) {
        Click(ControlId::TimedStartButton);
        Timed().SetDateField(date);
        Timed().SetTimeField(timeOfDay);
        Timed().Ok();
    }
};

TEST_F(TimedStartTest, ArmedInTheEveningStartsNextMorning) {
    RunMinutes(13 * 60); // 22:00
    ASSERT_EQ(clock.Now().FormatTime(), "22:00:00");
    Click(ControlId::TimedStartButton);
    EXPECT_TRUE(Timed().DialogVisible());
    EXPECT_FALSE(form.Window().mainWindowEnabled);
    EXPECT_EQ(Timed().DateField(), clock.Now());
    Arm(DateTime::FromCivil(2026, 3, 15), DateTime::FromCivil(2026, 3, 14, 6, 0, 0));
    EXPECT_STREQ(Timed().ArmedText(), "true");
    EXPECT_TRUE(form.Window().mainWindowEnabled);
    EXPECT_TRUE(Control(ControlId::StopButton).enabled) << "Stop cancels an armed start";
    EXPECT_FALSE(Control(ControlId::StartButton).enabled);
    EXPECT_EQ(Control(ControlId::StatusPicture).picture, "Graphics/Automatik-timer.bmp");
    EXPECT_EQ(form.Window().layout, GridLayout::Run);

    RunSeconds(1);
    EXPECT_EQ(Control(ControlId::TimedStartCountdown).text, "7:59:59");
    EXPECT_TRUE(Control(ControlId::TimedStartCountdown).visible);
    RunMinutes(8 * 60 - 1);
    RunSeconds(58);
    EXPECT_EQ(Brew().processState, ProcessState::Stopped);
    RunSeconds(1);
    EXPECT_EQ(clock.Now().FormatDateTime(), "15.03.2026 06:00:00");
    EXPECT_EQ(Brew().processState, ProcessState::Running);
    EXPECT_FALSE(Control(ControlId::TimedStartCountdown).visible);
    EXPECT_STREQ(Timed().ArmedText(), "false");

    // Once started, the run is stopped as any other: with the question.
    dialogs.answers = {DialogAnswer::No};
    Click(ControlId::StopButton);
    EXPECT_EQ(dialogs.questions.size(), 1u);
}

TEST(TimedStartCountdown, ReadsAsAClockCountingDown) {
    constexpr std::int64_t kSecond = 1000;
    constexpr std::int64_t kHour = 3600 * kSecond;
    const struct {
        std::int64_t left;
        const char* shown;
    } cases[] = {
        {110 * kSecond, "1:50"},
        {kHour + 2 * 60 * kSecond + 3 * kSecond, "1:02:03"},
        {kHour - kSecond, "59:59"},
        {kHour, "1:00:00"},
        {8 * kHour, "8:00:00"},
        {24 * kHour - kSecond, "23:59:59"},
        {24 * kHour, "1 Tag 00:00:00"},
        {42 * kHour, "1 Tag 18:00:00"},
        {60 * kHour + 4 * kSecond, "2 Tage 12:00:04"},
        // A second begun counts whole: "0:00" only once the time has come.
        {kSecond - 1, "0:01"},
        {59 * kSecond + 1, "1:00"},
        {0, "0:00"},
        {-5 * kSecond, "0:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountdownText(c.left), c.shown) << c.left;
    }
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
    EXPECT_EQ(Control(ControlId::TimedStartCountdown).text, "1:00") << "counts down to today's time of day";
    EXPECT_EQ(Brew().processState, ProcessState::Stopped);
    RunMinutes(1);
    EXPECT_EQ(Brew().processState, ProcessState::Running);
    EXPECT_EQ(clock.Now().FormatTime(), "09:30:00");
}

TEST_F(TimedStartTest, StopCancelsWithoutAQuestion) {
    Arm(DateTime::FromCivil(2026, 3, 14), DateTime::FromCivil(2026, 3, 14, 12, 0, 0));
    RunSeconds(3);
    Click(ControlId::StopButton);
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_STREQ(Timed().ArmedText(), "false");
    EXPECT_FALSE(Control(ControlId::TimedStartCountdown).visible);
    EXPECT_EQ(Control(ControlId::BrewerCallMessage).text, "Brauvorgang wurde beendet - mit OK fortsetzen!");
    RunMinutes(4 * 60);
    EXPECT_EQ(Brew().processState, ProcessState::Stopped);
}

TEST_F(TimedStartTest, ReopeningAfterCancelPresetsNow) {
    Click(ControlId::TimedStartButton);
    Timed().SetTimeField(DateTime::FromCivil(2026, 3, 14, 18, 0, 0));
    Timed().Cancel();
    EXPECT_FALSE(Timed().DialogVisible());
    EXPECT_TRUE(form.Window().mainWindowEnabled);
    RunMinutes(5);
    Click(ControlId::TimedStartButton);
    EXPECT_EQ(Timed().TimeField(), clock.Now());
}

} // namespace
} // namespace maischtakt::test
