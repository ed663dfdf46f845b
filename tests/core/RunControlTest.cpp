/*
 * Drives the brewing process through the window's buttons and checks how start, pause, stop,
 * skipping and changing a rest's time act on the process state, the rest table and the controls.
 * The fixture supplies the form, a simulated clock, a scripted kettle temperature and prepared
 * dialog answers. A click acts at once, but many effects on the table appear on the next sequencer
 * tick, half a second later, which is why short runs of the clock follow the clicks. Answers have
 * to be set before the click, because the question is asked and answered within it.
 */
#include "support/BrewFixture.h"

namespace maischtakt::test {
namespace {

class RunControlTest : public BrewFixture {
protected:
    RunControlTest() {
        ScriptTheTemperature();
        SetRests({MakeRest("Eiweißrast", 57, 10, "Heizrast"), MakeRest("Maltoserast", 63, 30, "Heizrast"),
                  MakeRest("Abmaischen", 78, 0, "Heizrast", "Ja", "Fertig")});
        // At 20 °C the first rest, which needs 57 °C, waits after a start. Its holding time begins
        // when a test raises the temperature or presses skip forward.
        SetTemperature(20.0);
    }
    // The enabled state of Start, Pause, Stop, the four skip/extend buttons,
    // "  Laden    " and the timed start.
    std::string Buttons() {
        // One string compares all nine buttons at once. "101000000", for example, means that Start
        // and Stop are enabled and the other seven are not, as during a pause.
        std::string s;
        for (ControlId id : {ControlId::StartButton, ControlId::PauseButton, ControlId::StopButton,
                             ControlId::PreviousRestButton, ControlId::NextRestButton, ControlId::ExtendRestButton,
                             ControlId::ShortenRestButton, ControlId::LoadRecipeButton, ControlId::TimedStartButton}) {
            s += Control(id).enabled ? '1' : '0';
        }
        return s;
    }
};

TEST_F(RunControlTest, ButtonsFollowTheProcessState) {
    EXPECT_EQ(Buttons(), "100000011");
    Start();
    EXPECT_EQ(Buttons(), "011111100");
    EXPECT_EQ(form.Window().layout, GridLayout::Run);
    EXPECT_TRUE(form.Window().RowSelectionLocked);
    EXPECT_FALSE(form.Window().popupMenuEnabled);
    EXPECT_TRUE(Control(ControlId::SetTemperatureArrows).visible);
    EXPECT_FALSE(Control(ControlId::UseExtraFunctions).enabled);
    EXPECT_EQ(Control(ControlId::StatusPicture).picture, "Graphics/Automatik-aktiv.bmp");
    Click(ControlId::PauseButton);
    // A pause takes away the skip and extend buttons as well, yet does not bring back loading or
    // the timed start, which need a stopped process.
    EXPECT_EQ(Buttons(), "101000000");
    EXPECT_EQ(form.Window().layout, GridLayout::Edit);
    EXPECT_EQ(Control(ControlId::StatusPicture).picture, "Graphics/Automatik-pause.bmp");
    EXPECT_TRUE(form.Window().popupMenuEnabled);
    dialogs.answers = {DialogAnswer::Yes};
    Click(ControlId::StopButton);
    EXPECT_EQ(Buttons(), "100000011");
    EXPECT_EQ(Control(ControlId::StatusPicture).picture, "Graphics/Automatik-inaktiv.bmp");
    EXPECT_EQ(Control(ControlId::SetTemperaturePanel).text, "-- °C");
    EXPECT_FALSE(Control(ControlId::SetTemperatureArrows).visible);
}

// The window only shows what the run control allows; a remote command asks
// the run control, so both must agree after every kind of event.
TEST_F(RunControlTest, TheBarShowsExactlyTheActionsTheRunControlAllows) {
    // The shorten button stands for all moves in the schedule; the first test checks that the four
    // skip and extend buttons switch together.
    const struct {
        RunAction action;
        ControlId button;
    } shown[] = {
        {RunAction::Start, ControlId::StartButton},
        {RunAction::Pause, ControlId::PauseButton},
        {RunAction::Stop, ControlId::StopButton},
        {RunAction::MoveInSchedule, ControlId::ShortenRestButton},
        {RunAction::LoadRecipe, ControlId::LoadRecipeButton},
        {RunAction::TimedStart, ControlId::TimedStartButton},
        {RunAction::ChooseExtraFunctions, ControlId::UseExtraFunctions},
    };
    const auto expectAgreement = [&](const char* moment) {
        // Adds the moment to every failure message, since the same loop runs at several points of
        // the test.
        SCOPED_TRACE(moment);
        for (const auto& [action, button] : shown) {
            EXPECT_EQ(form.Run().Allowed(action), Control(button).enabled) << static_cast<int>(action);
        }
    };
    expectAgreement("at start-up");
    // An edit that is neither saved nor discarded blocks the start, and discarding it lifts the
    // block again.
    form.Editor().OnTextChanged(ControlId::RestNameField, "Geändert");
    EXPECT_FALSE(form.Run().CanStart());
    expectAgreement("while a rest is edited");
    Click(ControlId::DiscardRestButton);
    EXPECT_TRUE(form.Run().CanStart());
    Start();
    expectAgreement("running");
    Click(ControlId::PauseButton);
    expectAgreement("paused");
    dialogs.answers = {DialogAnswer::Yes};
    Click(ControlId::StopButton);
    expectAgreement("stopped");
    Click(ControlId::TimedStartButton);
    form.Timed().Ok();
    // An armed timed start already counts as something to stop, although the process itself has
    // not begun.
    EXPECT_FALSE(form.Run().CanStart());
    EXPECT_TRUE(form.Run().CanStop());
    expectAgreement("timed start armed");
}

TEST_F(RunControlTest, StopAsksFirstAndNoChangesEverything) {
    Start();
    RunMinutes(1);
    // With No the process must go on as if Stop had not been pressed.
    dialogs.answers = {DialogAnswer::No};
    Click(ControlId::StopButton);
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, "Brauvorgang wirklich beenden?");
    EXPECT_EQ(dialogs.questions[0].kind, DialogKind::Warning);
    EXPECT_EQ(dialogs.questions[0].buttons, DialogButtons::YesNo);
    EXPECT_EQ(Brew().processState, ProcessState::Running);

    dialogs.answers = {DialogAnswer::Yes};
    Click(ControlId::StopButton);
    EXPECT_EQ(Brew().processState, ProcessState::Stopped);
    EXPECT_FALSE(Control(ControlId::BrewerCallBanner).visible) << "a confirmed stop shows no banner";
    EXPECT_EQ(form.Window().layout, GridLayout::Edit);
    // The stop also puts the schedule back to its first rest and clears the acknowledgement, so
    // that the next stop asks again.
    EXPECT_EQ(Brew().CurrentRest, 1);
    EXPECT_FALSE(Brew().StopAcknowledged);
}

TEST_F(RunControlTest, StopWhileTheQuestionIsOpenAndTheScheduleEnds) {
    SetRests({MakeRest("Kurz", 20, 1, "Zeitrast")});
    Start();
    // The rest is a Zeitrast of one minute that starts at once, so about ten seconds are left when
    // the question opens.
    RunSeconds(50);
    // The brewer takes two minutes to answer; the schedule runs out meanwhile.
    dialogs.answers = {DialogAnswer::Yes};
    // Runs inside the click on Stop, so the process has already ended by itself when the Yes
    // arrives.
    dialogs.whileOpen = [this] { RunMinutes(2); };
    Click(ControlId::StopButton);
    EXPECT_EQ(Brew().processState, ProcessState::Stopped);
    // This is the message of a schedule that ran out. A second stop by the Yes would have hidden
    // the banner, as a confirmed stop does.
    EXPECT_EQ(Control(ControlId::BrewerCallMessage).text, "Brauvorgang wurde beendet - mit OK fortsetzen!");
    EXPECT_TRUE(Control(ControlId::BrewerCallBanner).visible) << "the late Yes does not stop a second time";
}

TEST_F(RunControlTest, AStopAfterARemoteCommandAsksNothing) {
    Start();
    Brew().StopAcknowledged = true; // as the device link sets it after a remote start
    Click(ControlId::StopButton);
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_FALSE(Control(ControlId::BrewerCallBanner).visible);
    EXPECT_EQ(Brew().processState, ProcessState::Stopped);
}

TEST_F(RunControlTest, ASensorFaultIsReportedAtTheStop) {
    Start();
    // With this flag set even a confirmed stop shows the banner, because the brewer has to learn
    // of the fault.
    Brew().SensorErrorSeen = true;
    dialogs.answers = {DialogAnswer::Yes};
    Click(ControlId::StopButton);
    EXPECT_TRUE(Control(ControlId::BrewerCallBanner).visible);
    EXPECT_EQ(Control(ControlId::BrewerCallMessage).text,
              "Es gab vereinzelt Temperatursensor-Fehler. Sensor tauschen!");
}

TEST_F(RunControlTest, StoppingDuringABrewerCallReturnsToTheEditor) {
    SetRests(
        {MakeRest("Einmaischen", 20, 0, "Zeitrast", "Ja", "Malz einfüllen!"), MakeRest("Rast", 60, 10, "Heizrast")});
    Start();
    // Two ticks are needed: the rest of no duration ends on the first and its brewer call comes up
    // on the second.
    RunSeconds(1);
    ASSERT_TRUE(Brew().BrewerCallPending);
    dialogs.answers = {DialogAnswer::Yes};
    Click(ControlId::StopButton);
    EXPECT_FALSE(Brew().BrewerCallPending);
    EXPECT_FALSE(Control(ControlId::BrewerCallBanner).visible);
    EXPECT_EQ(form.Window().layout, GridLayout::Edit);
}

TEST_F(RunControlTest, APauseDuringTheHoldingTimeIsAddedToIt) {
    // Above the 57 °C of rest 1, so its holding time begins with the start and not at some later
    // tick.
    SetTemperature(60.0);
    Start();
    const std::uint64_t started = clock.ElapsedMs();
    RunMinutes(4);
    Click(ControlId::PauseButton);
    RunMinutes(3);
    Click(ControlId::StartButton);
    EXPECT_EQ(Brew().processState, ProcessState::Running);
    // The bound of 60 minutes makes the test fail instead of running for ever if the rest does not
    // end.
    while (Cell(1, RestTable::EndTime).empty() && clock.ElapsedMs() < started + 60 * 60000) {
        RunSeconds(0.5);
    }
    // Ten minutes of holding and three of pause make 13 minutes, and the 500 ms are the tick on
    // which a finished rest gets its end time.
    EXPECT_EQ(clock.ElapsedMs() - started, 13u * 60000u + 500u);
}

// The sequencer tick that removes the run-time columns after a stop has not
// run yet when the next start comes.
TEST_F(RunControlTest, AStartRightAfterAStopBeginsAtRowOneWithFullTimes) {
    // 60 °C is enough for rest 1 but not for the 63 °C of rest 2, so after ten minutes rest 2 is
    // current and waits.
    SetTemperature(60.0);
    Start();
    RunMinutes(10);
    RunSeconds(1);
    ASSERT_EQ(Brew().CurrentRest, 2);
    ASSERT_EQ(Cell(1, RestTable::Progress), "100");
    dialogs.answers = {DialogAnswer::Yes};
    Click(ControlId::StopButton);
    // No time may pass between the two clicks, or a tick would tidy the table and the case would
    // no longer be tested.
    Click(ControlId::StartButton);
    RunSeconds(0.5);
    EXPECT_EQ(Brew().CurrentRest, 1);
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(Cell(row, RestTable::Remaining), Cell(row, RestTable::Duration)) << "row " << row;
        EXPECT_EQ(Cell(row, RestTable::Progress), "0") << "row " << row;
        EXPECT_EQ(Cell(row, RestTable::EndTime), "") << "row " << row;
    }
    EXPECT_EQ(Cell(1, RestTable::StartTime), clock.Now().FormatDateTime()) << "rest 1 holds afresh";
    // Rest 2 was current before the stop, so a start time here would be left over from the first
    // run.
    EXPECT_EQ(Cell(2, RestTable::StartTime), "");
    RunMinutes(5);
    EXPECT_EQ(Cell(1, RestTable::Remaining), "5");
    EXPECT_EQ(Brew().CurrentRest, 1);
}

TEST_F(RunControlTest, SkipForwardTwiceStartsThenEndsAHeatingRest) {
    Start();
    // The kettle is at 20 °C, so rest 1 is still waiting. This press starts its holding time
    // without the temperature, and the second one ends it.
    Click(ControlId::NextRestButton);
    EXPECT_NE(Cell(1, RestTable::StartTime), "");
    EXPECT_TRUE(Brew().RestTimerRunning);
    RunSeconds(0.5);
    EXPECT_EQ(Cell(1, RestTable::Remaining), "10");
    Click(ControlId::NextRestButton);
    RunSeconds(0.5);
    EXPECT_EQ(Cell(1, RestTable::Progress), "100");
    EXPECT_EQ(Brew().CurrentRest, 2);
}

// However long the rest, the press during its holding time ends it on the
// next tick, with nothing left of it.
TEST_F(RunControlTest, SkipForwardEndsARestOfAnyLength) {
    for (const int minutes : {10, 2000, 9999}) {
        SetRests({MakeRest("Lang", 20, minutes, "Zeitrast"), MakeRest("Danach", 20, 10, "Zeitrast")});
        Start();
        // A Zeitrast holds from the start, so a single press falls into its holding time and is
        // enough to end it.
        RunMinutes(1);
        Click(ControlId::NextRestButton);
        RunSeconds(0.5);
        EXPECT_EQ(Cell(1, RestTable::Progress), "100") << minutes;
        EXPECT_EQ(Cell(1, RestTable::Remaining), "0") << minutes;
        EXPECT_EQ(Brew().CurrentRest, 2) << minutes;
        dialogs.answers = {DialogAnswer::Yes};
        // Each pass has to end stopped, so that the next one can set new rests and start afresh.
        Click(ControlId::StopButton);
    }
}

TEST_F(RunControlTest, SkipBackRestartsTheRestOrGoesBackOne) {
    Start();
    Click(ControlId::PreviousRestButton); // rest 1 waits: nothing to do
    EXPECT_EQ(Brew().CurrentRest, 1);
    SetTemperature(57.0);
    RunMinutes(4);
    ASSERT_EQ(Cell(1, RestTable::Remaining), "6");
    // Below the 57 °C of rest 1, so that the restarted rest has to wait and its minutes stand
    // still.
    SetTemperature(50.0);
    Click(ControlId::PreviousRestButton);
    EXPECT_FALSE(Brew().RestTimerRunning);
    EXPECT_EQ(Cell(1, RestTable::Progress), "0");
    RunMinutes(1);
    EXPECT_EQ(Cell(1, RestTable::Remaining), "6") << "waits for its temperature again";
    SetTemperature(57.0);
    RunMinutes(1);
    EXPECT_EQ(Cell(1, RestTable::Remaining), "5") << "resumes with the minutes it had";

    // Warm enough for both rests: rest 1 goes on holding, and rest 2 can begin as soon as it
    // becomes current.
    SetTemperature(63.0);
    Click(ControlId::NextRestButton);
    RunSeconds(1);
    ASSERT_EQ(Brew().CurrentRest, 2);
    RunSeconds(0.5);
    Click(ControlId::PreviousRestButton); // rest 2 holds: back to its start
    Click(ControlId::PreviousRestButton); // rest 2 waits: back to rest 1 with its full time
    EXPECT_EQ(Brew().CurrentRest, 1);
    // Going back to the previous rest restores its whole duration, unlike the restart above, which
    // kept the 6 minutes left.
    EXPECT_EQ(Cell(1, RestTable::Remaining), "10");
    EXPECT_EQ(Cell(2, RestTable::StartTime), "");
}

TEST_F(RunControlTest, ExtendAndShortenByAMinuteAndByHolding) {
    // Rest 1 waits at 20 °C and does not count down, so just the buttons change its remaining
    // time.
    Start();
    Click(ControlId::ExtendRestButton);
    EXPECT_EQ(Cell(1, RestTable::Remaining), "11");
    // Eleven presses use up the 11 minutes, and the other nine must have no effect.
    for (int i = 0; i < 20; ++i) {
        Click(ControlId::ShortenRestButton);
    }
    EXPECT_EQ(Cell(1, RestTable::Remaining), "0") << "never below zero";
    form.PressButton(ControlId::ExtendRestButton);
    RunSeconds(1.0);
    form.ReleaseButton(ControlId::ExtendRestButton);
    Click(ControlId::ExtendRestButton);
    // A second after the release shows that the repeats have ended: 0 + 5 repeats + 1 click = 6.
    RunSeconds(1.0);
    EXPECT_EQ(Cell(1, RestTable::Remaining), "6") << "five repeats in a second and the click";
}

TEST_F(RunControlTest, AFreshStartOpensTheBrewLog) {
    Start();
    const auto expected = dir.Path() / "log" / "log_noname_14032026090000.log";
    EXPECT_EQ(Brew().BrewLogFileName, expected.string());
    EXPECT_TRUE(std::filesystem::exists(expected));
    EXPECT_TRUE(Control(ControlId::RefreshLogButton).enabled);
    EXPECT_FALSE(Control(ControlId::KbhMashImportButton).enabled);
    dialogs.answers = {DialogAnswer::Yes};
    Click(ControlId::StopButton);
    // The button for refreshing the log is available while the process runs and goes off again
    // with the stop.
    EXPECT_FALSE(Control(ControlId::RefreshLogButton).enabled);
    // The KBH page shows no Sud that could be imported.
    EXPECT_FALSE(Control(ControlId::KbhMashImportButton).enabled);
}

TEST_F(RunControlTest, AStartWhoseLogCannotBeCreatedChangesNothing) {
    // Without its folder the log file cannot be created. The start has to fail before it touches
    // the state, the buttons or the layout.
    std::filesystem::remove_all(dir.Path() / "log");
    Click(ControlId::StartButton);
    ASSERT_EQ(dialogs.notices.size(), 1u);
    EXPECT_NE(dialogs.notices[0].find("E/A-Fehler"), std::string::npos);
    EXPECT_EQ(Brew().processState, ProcessState::Stopped);
    EXPECT_EQ(Buttons(), "100000011");
    EXPECT_EQ(form.Window().layout, GridLayout::Edit);
}

TEST_F(RunControlTest, TheRedBannerOkResumesTheProcess) {
    Start();
    Click(ControlId::PauseButton);
    Control(ControlId::AlarmBanner).visible = true; // as the supervision raises it
    // Banner and hold are set by hand on a paused process. One OK must hide the banner, clear the
    // hold and set the process running without a press on Start.
    Brew().AlarmHold = true;
    Click(ControlId::AlarmOkButton);
    EXPECT_FALSE(Control(ControlId::AlarmBanner).visible);
    EXPECT_EQ(Brew().processState, ProcessState::Running);
    EXPECT_FALSE(Brew().AlarmHold);
}

} // namespace
} // namespace maischtakt::test
