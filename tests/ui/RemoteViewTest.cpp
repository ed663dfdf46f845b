/*
 * Checks the view of a brew that is offered to remote callers: a snapshot of its state, a
 * notification on changes, and a few commands with their outcomes. The constructor scripts the
 * temperature, sets three rests and subscribes a listener that collects snapshots in told. Tests
 * feed readings and run simulated seconds, then compare Now() with the window's controls, the
 * table cells or the brew itself. Commands go through Run and are bound by the same state as the
 * window: what the brew does not allow at that moment comes back as NotAllowed and changes
 * nothing.
 */
#include <vector>

#include "support/BrewFixture.h"

namespace maischtakt::test {
namespace {

class RemoteViewTest : public BrewFixture {
protected:
    RemoteViewTest() {
        ScriptTheTemperature();
        SetRests({MakeRest("Einmaischen", 20, 0, "Zeitrast", "Ja", "Malz einfüllen!"),
                  MakeRest("Maltoserast", 63, 40, "Heizrast"), MakeRest("Nachguss", 63, 10, "Zeitrast")});
        form.RemoteView().Subscribe([this](const BrewSnapshot& s) { told.push_back(s); });
    }

    // A reading as the device link takes it in.
    void Reading(double celsius) {
        // The two calls belong together: taking the reading and showing it. After both, listeners
        // have been told without a tick in between.
        form.KettleThermometer().TakeReading(static_cast<long double>(celsius));
        form.ShowActualTemperature();
    }
    const BrewSnapshot& Now() { return form.RemoteView().Current(); }
    RemoteOutcome Run(RemoteCommand command, std::vector<bool> answers = {}) {
        // The answers are kept in a member, so they outlive the call. An empty list means the
        // caller gave no answer, which is reported as AnswerMissing if the start has a question to
        // ask.
        answersGiven = std::move(answers);
        return form.Remote().Run(command, answersGiven);
    }
    // Past the brewer call of the first rest, into the holding of the second.
    void BrewIntoTheSecondRest() {
        Reading(20.0);
        Start();
        // The first rest needs this time to raise its brewer call; acknowledging before there is a
        // call returns NotAllowed.
        RunSeconds(1);
        ASSERT_EQ(Run(RemoteCommand::AcknowledgeBrewerCall), RemoteOutcome::Done);
        // The first rest lasts 0 minutes and is over once acknowledged. A reading of 63 meets the
        // second rest's temperature, so it goes straight from heating to holding.
        Reading(63.0);
        RunSeconds(2);
    }

    std::vector<BrewSnapshot> told;
    std::vector<bool> answersGiven;
};

TEST_F(RemoteViewTest, TheSnapshotShowsTheBrewAsTheWindowDoes) {
    Reading(20.0);
    EXPECT_EQ(Now().processState, ProcessState::Stopped);
    EXPECT_EQ(Now().actualTemperatureText, "20.0 °C");
    EXPECT_FALSE(Now().setTemperature);
    EXPECT_FALSE(Now().currentRest);
    ASSERT_EQ(Now().rests.size(), 3u);
    EXPECT_EQ(Now().rests[1].name, "Maltoserast");
    EXPECT_EQ(Now().rests[1].temperature, "63");
    EXPECT_EQ(Now().rests[1].type, "Heizrast");
    EXPECT_TRUE(Now().rests[0].brewerCall);
    EXPECT_EQ(Now().rests[1].remaining, "") << "no run-time cells while stopped";

    BrewIntoTheSecondRest();
    RunMinutes(10);
    EXPECT_EQ(Now().processState, ProcessState::Running);
    EXPECT_EQ(Now().kettleName, "Kessel 1");
    ASSERT_TRUE(Now().actualTemperature);
    EXPECT_DOUBLE_EQ(static_cast<double>(*Now().actualTemperature), 63.0);
    EXPECT_EQ(Now().setTemperature, 63);
    ASSERT_TRUE(Now().currentRest);
    EXPECT_EQ(Now().currentRest->number, 2);
    EXPECT_EQ(Now().currentRest->name, "Maltoserast");
    EXPECT_TRUE(Now().currentRest->holding);
    // The snapshot holds numbers where the table holds text, so the cells are converted for the
    // comparison.
    EXPECT_EQ(Now().currentRest->minutesLeft, std::stoi(Cell(2, RestTable::Remaining)));
    EXPECT_EQ(Now().currentRest->progress, std::stoi(Cell(2, RestTable::Progress)));
    EXPECT_GT(Now().currentRest->progress, 0);
    EXPECT_EQ(Now().rests[1].startTime, Cell(2, RestTable::StartTime));
    EXPECT_FALSE(Now().brewerCall);
    EXPECT_EQ(Now().finishText, Control(ControlId::EstimateLabel).text);
    ASSERT_TRUE(Now().finish);
    // The text carries the first five characters of the time, such as 12:34 out of 12:34:56.
    EXPECT_EQ(Now().finishText, "Fertig ca. " + Now().finish->FormatTime().substr(0, 5));
    for (std::size_t i = 0; i < 4; ++i) {
        // An output counts as on for any value other than 0.
        EXPECT_EQ(Now().outputs[i], Brew().Outputs[i] != 0) << i;
    }
}

TEST_F(RemoteViewTest, ListenersHearOfAChangeOnlyWhenThereIsOne) {
    Reading(20.0);
    // Lets the changes of the first reading reach the listener, so that the count taken next is a
    // settled one.
    RunSeconds(0.5);
    const std::size_t before = told.size();
    RunSeconds(5);
    EXPECT_EQ(told.size(), before) << "nothing changed";
    Reading(21.5);
    ASSERT_EQ(told.size(), before + 1) << "a reading is told as it arrives, not a tick later";
    EXPECT_EQ(told.back().actualTemperatureText, "21.5 °C");
}

TEST_F(RemoteViewTest, TheSnapshotKeepsTheLastTwentyMessageLines) {
    for (int i = 1; i <= 25; ++i) {
        form.AppendMessage("Zeile " + std::to_string(i));
    }
    // Messages are looked for after some ticks have run, unlike readings, which are told as they
    // arrive.
    RunSeconds(0.5);
    ASSERT_EQ(Now().messages.size(), kSnapshotMessageLines);
    EXPECT_EQ(Now().messages.front(), "Zeile 6");
    EXPECT_EQ(Now().messages.back(), "Zeile 25");
}

TEST_F(RemoteViewTest, ABrewerCallIsShownAndItsOkIsTakenOnce) {
    Reading(20.0);
    EXPECT_EQ(Run(RemoteCommand::AcknowledgeBrewerCall), RemoteOutcome::NotAllowed) << "no call yet";
    Start();
    RunSeconds(1);
    ASSERT_EQ(Now().brewerCall, "Malz einfüllen!");
    EXPECT_TRUE(Now().allowed.acknowledgeBrewerCall);
    EXPECT_EQ(Run(RemoteCommand::AcknowledgeBrewerCall), RemoteOutcome::Done);
    EXPECT_FALSE(Brew().BrewerCallPending);
    EXPECT_FALSE(Control(ControlId::BrewerCallBanner).visible);
    EXPECT_FALSE(Now().brewerCall) << "the snapshot follows at once";
    // The first acknowledgement cleared the pending call, so a repeated one has nothing to act on.
    EXPECT_EQ(Run(RemoteCommand::AcknowledgeBrewerCall), RemoteOutcome::NotAllowed);
}

TEST_F(RemoteViewTest, PauseAndStartFollowTheWindowsButtons) {
    Reading(20.0);
    EXPECT_EQ(Run(RemoteCommand::Start), RemoteOutcome::NotAllowed) << "a brew is never begun from outside";
    EXPECT_EQ(Brew().processState, ProcessState::Stopped);
    EXPECT_EQ(Run(RemoteCommand::Pause), RemoteOutcome::NotAllowed);
    BrewIntoTheSecondRest();
    EXPECT_EQ(Run(RemoteCommand::Start), RemoteOutcome::NotAllowed) << "it runs already";
    EXPECT_EQ(Run(RemoteCommand::Pause), RemoteOutcome::Done);
    EXPECT_EQ(Brew().processState, ProcessState::Paused);
    EXPECT_EQ(Now().processState, ProcessState::Paused);
    EXPECT_EQ(Run(RemoteCommand::Pause), RemoteOutcome::NotAllowed);
    EXPECT_TRUE(Now().allowed.start);
    // From outside, Start means resume: it is refused while stopped and while running and accepted
    // while paused.
    EXPECT_EQ(Run(RemoteCommand::Start), RemoteOutcome::Done);
    EXPECT_EQ(Brew().processState, ProcessState::Running);
    EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(RemoteViewTest, TheCallerAnswersTheAutomaticModeQuestionItsStartAsks) {
    struct Case {
        std::vector<bool> answers;
        RemoteOutcome outcome;
        ProcessState state;
        bool heaterAutomatic;
    };
    // The cases share one brew, so their order matters. The first leaves it paused with the heater
    // off; the second starts from there and turns the heater to automatic; the third pauses again,
    // switches the heater off again and resumes with it left off.
    const Case cases[] = {
        {{}, RemoteOutcome::AnswerMissing, ProcessState::Paused, false},
        {{true}, RemoteOutcome::Done, ProcessState::Running, true},
        {{false}, RemoteOutcome::Done, ProcessState::Running, false},
    };
    BrewIntoTheSecondRest();
    for (const Case& c : cases) {
        if (Brew().processState == ProcessState::Running) {
            ASSERT_EQ(Run(RemoteCommand::Pause), RemoteOutcome::Done);
        }
        // Step moves on from the present mode, so it is taken only when everything is on
        // automatic. After the first case the heater is still off and has to stay there.
        if (Now().automaticModeQuestions.empty()) {
            form.Modes().Step(0); // heater automatic -> off
        }
        // The mode was changed without a tick, so the snapshot is brought up to date by hand
        // before it is read.
        form.RemoteView().Refresh();
        ASSERT_EQ(Now().automaticModeQuestions,
                  std::vector<std::string>{"Nicht alle Relais auf Automatik-Betrieb! Automatik aktivieren?"});
        EXPECT_EQ(Run(RemoteCommand::Start, c.answers), c.outcome);
        EXPECT_EQ(Brew().processState, c.state);
        EXPECT_EQ(Now().automaticModeQuestions.empty(), c.heaterAutomatic);
        // The streamed text is evaluated only when the check fails, and then there is a question,
        // so front() has an element to return.
        EXPECT_TRUE(dialogs.questions.empty()) << "nothing opened on the screen: " << dialogs.questions.front().text;
    }
}

TEST_F(RemoteViewTest, NoCommandRunsWhileAWindowDialogIsOpen) {
    BrewIntoTheSecondRest();
    // Starts with the opposite of the expected outcome, so the test also fails if the callback is
    // not run.
    RemoteOutcome duringTheQuestion = RemoteOutcome::Done;
    dialogs.whileOpen = [&] { duringTheQuestion = Run(RemoteCommand::Pause); };
    dialogs.answers = {DialogAnswer::No};
    Click(ControlId::StopButton); // "Brauvorgang wirklich beenden?"
    EXPECT_EQ(duringTheQuestion, RemoteOutcome::NotAllowed);
    EXPECT_EQ(Brew().processState, ProcessState::Running);
    // The callback refers to a local variable and must not run for a later dialog. With the dialog
    // closed, the same command is accepted, which shows that the dialog was the reason for
    // refusing it.
    dialogs.whileOpen = nullptr;
    EXPECT_EQ(Run(RemoteCommand::Pause), RemoteOutcome::Done);
}

} // namespace
} // namespace maischtakt::test
