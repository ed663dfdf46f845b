/*
 * Tests the start that waits for its time: arming it in the dialog, the countdown, cancelling and
 * the start itself. It can be armed by date and time of day or, once the kettle is known, by the
 * time the mash-in should be ready, from which the estimate works back to a switch-on. The tests
 * fill in the dialog through Arm or ChooseMashInAt and then move the clock with RunSeconds or
 * RunMinutes. That clock begins at 09:00 on 14.03.2026, and the literal dates depend on it.
 */
#include <cstdlib>

#include "support/BrewFixture.h"
#include "support/KnownKettle.h"
#include "ui/MashInReadyStart.h"

namespace maischtakt::test {
namespace {

class TimedStartTest : public BrewFixture {
protected:
    // A single rest gives the start something to run.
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
    // The clock moves only when the test runs time, so the preset can be compared for equality.
    EXPECT_EQ(Timed().DateField(), clock.Now());
    // The day comes from the first value and the time of day from the second, whose own date does
    // not count: 15 March with 06:00 taken from a value on 14 March gives 15.03.2026 06:00.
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
    // With the second already run, 7:59:00 and then 58 s bring the clock to 05:59:59. The process
    // must still be stopped there and start with the very next second.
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

// Below an hour the text has minutes and seconds, from an hour on the hours lead, and from 24 h on
// whole days are split off and the hours get two digits: 42 h is one day and 18 h. Time already
// overrun reads as zero, not as a negative value.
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
    // Only the date is past. 09:30 is still ahead of the clock's 09:00, so the start falls today;
    // at 09:29 one minute is left.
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
    // Four hours lead to 13:00:03, past the 12:00 that was armed, so a start that survived the
    // cancelling would show here.
    RunMinutes(4 * 60);
    EXPECT_EQ(Brew().processState, ProcessState::Stopped);
}

TEST_F(TimedStartTest, ReopeningAfterCancelPresetsNow) {
    Click(ControlId::TimedStartButton);
    // This entry must be forgotten on Cancel. Reopened five minutes later, the field has to show
    // 09:05, neither 18:00 nor the 09:00 of the first opening.
    Timed().SetTimeField(DateTime::FromCivil(2026, 3, 14, 18, 0, 0));
    Timed().Cancel();
    EXPECT_FALSE(Timed().DialogVisible());
    EXPECT_TRUE(form.Window().mainWindowEnabled);
    RunMinutes(5);
    Click(ControlId::TimedStartButton);
    EXPECT_EQ(Timed().TimeField(), clock.Now());
}

// The mash-in comes at the next time of day to come, to the minute: today
// while that minute has not passed (the one now included), else tomorrow.
TEST_F(TimedStartTest, TheMashInTimeIsTheNextOneToCome) {
    MashInReadyStart ready(form.Session().Estimate(), form.KettleThermometer(), clock);
    // Half a minute into 09:00 the clock tells the minute now running apart from one that has
    // passed.
    RunSeconds(30);
    ASSERT_EQ(clock.Now().FormatDateTime(), "14.03.2026 09:00:30");
    // The date asked for is ignored and the seconds are cut off. 09:00:59 becomes 09:00:00 today,
    // although the clock is already 30 s past it, because that minute is still running; 08:59 is
    // over and moves to tomorrow.
    const struct {
        DateTime asked;
        const char* readyAt;
    } cases[] = {
        {DateTime::FromCivil(2026, 3, 1, 9, 30, 0), "14.03.2026 09:30:00"},
        {DateTime::FromCivil(2026, 3, 20, 9, 0, 59), "14.03.2026 09:00:00"},
        {DateTime::FromCivil(2026, 3, 14, 8, 59, 0), "15.03.2026 08:59:00"},
        {DateTime::FromCivil(2026, 3, 14, 6, 30, 0), "15.03.2026 06:30:00"},
        {DateTime::FromCivil(2026, 3, 14, 10, 15, 42), "14.03.2026 10:15:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ready.NextReadyAt(c.asked).FormatDateTime(), c.readyAt) << c.asked.FormatDateTime();
    }
}

TEST_F(TimedStartTest, WithoutAKettleProfileTheMashInWayIsNotOffered) {
    // With a temperature present, the missing kettle profile is the one reason left for refusing
    // this way.
    SetTemperature(15);
    Click(ControlId::TimedStartButton);
    EXPECT_FALSE(Timed().ReadyWayAvailable());
    EXPECT_EQ(Timed().ReadyWayHint(), "Erst nach dem ersten Sud verfügbar: das Programm kennt den Kessel noch nicht.");
    // Chosen regardless, it arms nothing: no start is known.
    Timed().ChooseReadyWay(true);
    Timed().SetReadyField(DateTime::FromCivil(2026, 3, 14, 11, 0, 0));
    EXPECT_FALSE(Timed().OkAllowed());
    // Ok closes the dialog and frees the main window even when there is nothing to arm.
    Timed().Ok();
    EXPECT_STREQ(Timed().ArmedText(), "false");
    EXPECT_TRUE(form.Window().mainWindowEnabled);
    RunMinutes(5);
    EXPECT_EQ(Brew().processState, ProcessState::Stopped);
    EXPECT_TRUE(Control(ControlId::StartButton).enabled);
}

// Adds a known kettle to the timed start, which makes the mash-in way available. A fatal failure
// in SetUp keeps the test body from running, so the tests below can rely on the profile.
class MashInReadyTest : public TimedStartTest {
protected:
    void SetUp() override {
        TimedStartTest::SetUp();
        ASSERT_TRUE(GiveKnownKettle(form, dir.Path()));
    }
    // When the estimate would switch on for the mash-in at readyAt with the
    // water at waterC.
    DateTime SwitchOn(DateTime readyAt, double waterC) {
        // value() needs the estimate to have an answer, so this may be called only with the kettle
        // profile in place.
        return form.Session().Estimate().SwitchOnTime(readyAt, waterC).value();
    }
    // The dialog's second way, for the mash-in at that time of day.
    void ChooseMashInAt(int hour, int minute) {
        Click(ControlId::TimedStartButton);
        Timed().ChooseReadyWay(true);
        Timed().SetReadyField(DateTime::FromCivil(2026, 3, 14, hour, minute, 0));
    }
};

TEST_F(MashInReadyTest, OkArmsTheSwitchOnTheKettleProfileGives) {
    SetTemperature(15);
    ChooseMashInAt(12, 0);
    ASSERT_TRUE(Timed().ReadyWayAvailable());
    EXPECT_EQ(Timed().ReadyWayHint(), "");
    const DateTime readyAt = DateTime::FromCivil(2026, 3, 14, 12, 0, 0);
    // The expected start is taken from the estimate rather than written as a time, so the test
    // checks that the dialog agrees with the estimate, whatever the profile gives.
    const DateTime start = SwitchOn(readyAt, 15);
    // Together these two checks make sure the switch-on lies between now and the mash-in;
    // otherwise the dialog would show its text for an immediate start.
    ASSERT_LT(clock.Now(), start);
    ASSERT_LT(start, readyAt);
    EXPECT_EQ(Timed().PlannedStartText(), "Start um " + HourMinuteText(start));
    EXPECT_TRUE(Timed().OkAllowed());
    Timed().Ok();
    EXPECT_STREQ(Timed().ArmedText(), "true");
    EXPECT_EQ(Timed().DateField(), start);
    EXPECT_EQ(Control(ControlId::TimedStartCountdown).hint,
              "Einmaischtemperatur um 12:00: Start um " + HourMinuteText(start));
    RunSeconds(1);
    EXPECT_EQ(Control(ControlId::TimedStartCountdown).text,
              CountdownText(start.Milliseconds() - clock.Now().Milliseconds()));
}

// A mash-in at a time of day already past is tomorrow's, and the dialog says
// the start is tomorrow rather than showing a time that seems to be past.
TEST_F(MashInReadyTest, AMashInAtATimeAlreadyPastStartsTomorrow) {
    SetTemperature(15);
    const DateTime now = clock.Now();
    // From 09:00 two hours back is 07:00 on the same day. Before 02:00 the subtraction would land
    // on yesterday, and the time of day would then still be ahead.
    ASSERT_GE(now.Hour(), 2) << "two hours earlier must still be today";
    const DateTime earlier = now.PlusMilliseconds(-2 * 3600 * 1000);
    ChooseMashInAt(earlier.Hour(), earlier.Minute());
    const DateTime readyAt = DateTime::FromCivil(2026, 3, 15, earlier.Hour(), earlier.Minute(), 0);
    // Ties the literal 15 March to the day after the fixture's clock, so a changed clock start
    // fails here and not in a puzzling text comparison.
    ASSERT_EQ(now.DatePart().PlusMilliseconds(kMillisecondsPerDay), readyAt.DatePart());
    const DateTime start = SwitchOn(readyAt, 15);
    // A mash-in tomorrow can still need a switch-on before midnight, and then "morgen" would be
    // wrong. The check makes sure this case is not one of those.
    ASSERT_GT(start.DatePart(), now.DatePart());
    EXPECT_EQ(Timed().PlannedStartText(), "Start morgen um " + HourMinuteText(start));
}

// Water that warms (or cools) while the start waits moves the switch-on: the
// countdown follows the reading every second, and the brew starts at the
// switch-on as the last readings gave it, not before.
TEST_F(MashInReadyTest, WhileWaitingTheSwitchOnFollowsTheReading) {
    SetTemperature(12);
    ChooseMashInAt(13, 30);
    Timed().Ok();
    const DateTime readyAt = DateTime::FromCivil(2026, 3, 14, 13, 30, 0);
    const DateTime cold = SwitchOn(readyAt, 12);
    EXPECT_EQ(Timed().DateField(), cold);
    SetTemperature(30);
    // The new reading reaches the planned start on a tick, so one second has to pass before the
    // date field is compared.
    RunSeconds(1);
    const DateTime warm = SwitchOn(readyAt, 30);
    ASSERT_GT(warm, cold) << "warmer water needs less time";
    EXPECT_EQ(Timed().DateField(), warm);
    EXPECT_EQ(Control(ControlId::TimedStartCountdown).text,
              CountdownText(warm.Milliseconds() - clock.Now().Milliseconds()));
    // Past the cold water's switch-on the kettle still waits.
    RunSeconds(static_cast<double>(cold.Milliseconds() - clock.Now().Milliseconds()) / 1000.0 + 60);
    EXPECT_EQ(Brew().processState, ProcessState::Stopped);
    DateTime shown = Timed().DateField();
    // The limit at readyAt ends the loop should the start never come. The date field is read
    // before each second, so shown keeps the last switch-on announced while the process was still
    // waiting.
    while (Brew().processState == ProcessState::Stopped && clock.Now() < readyAt) {
        shown = Timed().DateField();
        RunSeconds(1);
    }
    EXPECT_EQ(Brew().processState, ProcessState::Running);
    EXPECT_FALSE(Control(ControlId::TimedStartCountdown).visible);
    EXPECT_GE(clock.Now(), warm);
    // Two seconds of tolerance cover the loop's steps of one second.
    EXPECT_LE(std::abs(clock.Now().Milliseconds() - shown.Milliseconds()), 2000) << "at the switch-on it showed";
}

TEST_F(MashInReadyTest, TooLittleTimeLeftStartsAtOnceAndSaysWhenItWillBeReady) {
    SetTemperature(12);
    ChooseMashInAt(9, 5);
    const DateTime readyAt = DateTime::FromCivil(2026, 3, 14, 9, 5, 0);
    const DateTime start = SwitchOn(readyAt, 12);
    // Five minutes are less than the heating needs, so the switch-on that would have been right is
    // already behind the clock.
    ASSERT_LT(start, clock.Now());
    // The heating takes as long as planned but begins now. If the switch-on had been due at 08:20
    // for 09:05, those 45 minutes would lead from 09:00 to 09:45.
    const DateTime reached = clock.Now().PlusMilliseconds(readyAt.Milliseconds() - start.Milliseconds());
    EXPECT_EQ(Timed().PlannedStartText(), "Start sofort, Einmaischtemperatur ca. " + HourMinuteText(reached));
    Timed().Ok();
    RunSeconds(1);
    EXPECT_EQ(Brew().processState, ProcessState::Running);
}

TEST_F(MashInReadyTest, WithoutAReadingNoStartCanBePlanned) {
    // SetTemperature is not called here on purpose. The known kettle is enough to offer this way,
    // but a switch-on cannot be worked out without the temperature of the water.
    ChooseMashInAt(12, 0);
    EXPECT_TRUE(Timed().ReadyWayAvailable());
    EXPECT_EQ(Timed().PlannedStartText(), "Ohne Temperaturmessung ist kein Start zu planen.");
    EXPECT_FALSE(Timed().OkAllowed());
}

} // namespace
} // namespace maischtakt::test
