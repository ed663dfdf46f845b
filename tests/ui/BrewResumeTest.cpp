// A brew that the program was killed in, resumed by the next start of the
// program: the first program simply runs no more, the second one starts on
// the same installation folder later. The kills by SIGKILL are in
// tests/powerloss.
#include "support/BrewFixture.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>

#include "core/BrewStateFile.h"
#include "support/WindowedBrew.h"
#include "support/FileBytes.h"

namespace maischtakt::test {
namespace {

namespace fs = std::filesystem;

// The program started anew on the same folder, at a later wall-clock time,
// with the brewer's answer to its first question.
struct Restarted : WindowedBrew {
    // Calls FormCreate itself instead of StartProgram, which would switch off the keeping of the
    // brew state and the brew log, the two things these tests look at.
    Restarted(const fs::path& dir, DateTime at, DialogAnswer answer, double kettleC = 20)
        : WindowedBrew(dir, Kettle(kettleC), at) {
        // The answer has to be queued before FormCreate, because the question comes up during
        // start-up; without it the default answer No would apply.
        Dialogs().answers.push_back(answer);
        created = Form().FormCreate();
    }
    void RunSeconds(double seconds) {
        // Counts virtual time in steps of kStepMs; a remainder smaller than a step still runs a
        // whole one.
        for (double ms = 0; ms < seconds * 1000.0; ms += static_cast<double>(kStepMs)) {
            Step();
        }
    }
    // Extra functions are kept apart from the outputs, so both lists must be off before the
    // program counts as quiet.
    bool AnyOutputOn() {
        const BrewState& brew = Form().Brew();
        return std::any_of(brew.Outputs.begin(), brew.Outputs.end(), [](int on) { return on != 0; }) ||
               std::any_of(brew.ExtraFunctionActive.begin(), brew.ExtraFunctionActive.end(),
                           [](bool on) { return on; });
    }

    // Static because the base class is constructed with its result, before the members of this
    // object exist.
    static KettleParameters Kettle(double celsius) {
        KettleParameters kettle;
        kettle.startC = celsius;
        return kettle;
    }

    // The result of FormCreate, kept because a constructor cannot return it; the tests check it
    // before they go on.
    bool created = false;
};

// Two programs share one folder here: the fixture's own, whose temperature is scripted and which
// is cut off by no longer being run, and a Restarted one with its own clock and kettle model.
class BrewResumeTest : public BrewFixture {
protected:
    BrewResumeTest() {
        ScriptTheTemperature();
        // The rests last 10, 1 and 20 minutes, so the second ends 11 minutes after Start and the
        // whole schedule after 31.
        SetTemperature(20);
        // A rest that switches extra function 3 on, and one that calls the brewer.
        SetRests({MakeRest("Einmaischen", 15, 10, "Zeitrast", "Nein", "", "3"),
                  MakeRest("Rast", 15, 1, "Zeitrast", "Ja", "Jod-Probe"), MakeRest("Abmaischen", 15, 20, "Zeitrast")});
    }
    // The path follows the log name of the fixture's current brew, so tests ask for it again after
    // a new Start.
    fs::path StateFile() { return Brew().BrewLogFileName + BrewStateFile::kExtension; }
    // The kettle of the restarted program reads kettleC until it heats or cools.
    std::unique_ptr<Restarted> Restart(double minutesLater, DialogAnswer answer, double kettleC = 20) {
        // minutesLater counts from the clock of the first program. It may be a fraction or
        // negative: -4.5 starts the second program 270 000 ms before the cut, as if the clock had
        // been set back.
        const DateTime at = clock.Now().PlusMilliseconds(static_cast<std::int64_t>(minutesLater * 60'000));
        auto restarted = std::make_unique<Restarted>(dir.Path(), at, answer, kettleC);
        // ASSERT cannot be used in a function that returns a value, so a failed start is only
        // recorded here.
        EXPECT_TRUE(restarted->created);
        return restarted;
    }
    // Comparing the whole list with one expected text also proves that no second question was
    // asked.
    std::vector<std::string> Questions(Restarted& restarted) {
        std::vector<std::string> texts;
        for (const auto& question : restarted.Dialogs().questions) {
            texts.push_back(question.text);
        }
        return texts;
    }
};

TEST_F(BrewResumeTest, AsksAndGoesOnPausedWithTheHoldingTimeDone) {
    Start();
    // After 4.5 of 10 minutes 5.5 are left, which the question below shows rounded up as 6.
    RunMinutes(4.5);
    ASSERT_TRUE(fs::exists(StateFile()));
    const std::string logBefore = ReadBytes(Brew().BrewLogFileName);

    auto again = Restart(30, DialogAnswer::Yes);
    ASSERT_EQ(again->Dialogs().questions.size(), 1u);
    const auto& question = again->Dialogs().questions.front();
    EXPECT_EQ(question.text, "Der Brauvorgang „noname“ vom 14.03.2026 09:04 wurde unterbrochen "
                             "(Rast 1, noch 6 min.). Fortsetzen?");
    EXPECT_EQ(question.defaultButton, DialogAnswer::No);

    BrewState& brew = again->Form().Brew();
    RestTable& table = again->Form().Table();
    EXPECT_EQ(brew.processState, ProcessState::Paused);
    EXPECT_EQ(table.ColumnCount(), RestTable::kRunColumns);
    EXPECT_EQ(table.Cell(1, RestTable::StartTime), "14.03.2026 09:00:00");
    EXPECT_TRUE(again->Form().Window()[ControlId::StartButton].enabled);
    EXPECT_FALSE(again->Form().Window()[ControlId::PauseButton].enabled);
    EXPECT_EQ(again->Form().Window()[ControlId::StatusPicture].picture, "Graphics/Automatik-pause.bmp");

    // Paused for as long as the brewer likes: nothing switches on, the
    // holding time stands still, and the same brew log goes on.
    again->RunSeconds(600);
    EXPECT_EQ(brew.processState, ProcessState::Paused);
    EXPECT_FALSE(again->AnyOutputOn());
    // A search that may match at position 0 only is a prefix test: the new program has to append
    // to the old log, not rewrite it.
    const std::string logAfter = ReadBytes(brew.BrewLogFileName);
    EXPECT_EQ(logAfter.rfind(logBefore, 0), 0u) << "every line before the cut is kept";
    // The kettle of the restarted program reads 20 °C.
    EXPECT_EQ(logAfter.substr(logBefore.size(), 36), "14.03.2026;09:34:35;0;0;0;0;20;15;\r\n");

    // A plain click is enough instead of StartBrew, since the ten minutes of pause have already
    // brought in temperature readings.
    again->Form().ClickButton(ControlId::StartButton);
    again->RunSeconds(0.5);
    EXPECT_TRUE(brew.ExtraFunctionActive[3]) << "what the brew had switched on runs again after Start";
    // 4.5 of 10 minutes were done; at most the time since the last write of
    // the state file is held again.
    again->RunSeconds(5.5 * 60 - BrewStateKeeper::kIntervalMs / 1000 - 1);
    // The two checks enclose the end of the rest: it still runs more than one write interval
    // before the 330 s that were left, and is over 331.5 s after Start.
    EXPECT_EQ(brew.CurrentRest, 1);
    again->RunSeconds(BrewStateKeeper::kIntervalMs / 1000 + 2);
    EXPECT_EQ(brew.CurrentRest, 2);
    EXPECT_EQ(table.Cell(1, RestTable::Progress), "100");
}

// Killed while holding, off for 15 minutes: a rest held at its temperature
// waits for it again when the kettle has left it by more than the heater
// hysteresis (2 K here) on the side its start condition looks at.
TEST_F(BrewResumeTest, ARestHeldAtItsTemperatureWaitsAgainWhenTheKettleHasLeftIt) {
    struct Case {
        const char* type;
        int set;
        double kettleC;
        bool waits;
    };
    // At 63 °C a Heizrast waits with the kettle at 20, but not at 61.5, only 1.5 K below, nor at
    // 70, which is above. A Kühlrast at 25 °C waits at 30, 5 K above, but not at 26.5. A Zeitrast
    // goes on at any of its readings.
    for (const Case& c :
         {Case{"Heizrast", 63, 20, true}, Case{"Heizrast", 63, 61.5, false}, Case{"Heizrast", 63, 70, false},
          Case{"Kühlrast", 25, 30, true}, Case{"Kühlrast", 25, 26.5, false}, Case{"Zeitrast", 63, 20, false}}) {
        const std::string what =
            (std::ostringstream() << c.type << " at " << c.set << " °C, kettle " << c.kettleC << " °C").str();
        SetRests({MakeRest("Rast", c.set, 30, c.type), MakeRest("Abmaischen", 78, 10, "Zeitrast")});
        // With the reading at the set temperature the rest holds from the start, so 2.5 of 30
        // minutes are done at the cut and 27.5 are left, shown as 28.
        SetTemperature(c.set);
        Start();
        RunMinutes(2.5);
        // The first 16 characters are date, hour and minute. They are read from the file because
        // every pass of the loop starts its brew at a later time.
        const std::string cut = BrewStateFile::Read(StateFile()).Value().written.FormatDateTime().substr(0, 16);
        auto again = Restart(15, DialogAnswer::Yes, c.kettleC);
        const std::string goesOn =
            std::string(c.type) == "Zeitrast" ? "" : ", wird erst bei " + std::to_string(c.set) + " °C fortgesetzt";
        // The hint about the temperature depends on the type of rest only: it also appears in the
        // cases where the kettle turns out to be close enough and the rest goes on at once.
        EXPECT_EQ(Questions(*again),
                  std::vector<std::string>{"Der Brauvorgang „noname“ vom " + cut +
                                           " wurde unterbrochen (Rast 1, noch 28 min." + goesOn + "). Fortsetzen?"})
            << what;
        ASSERT_TRUE(again->StartBrew()) << what;
        again->RunSeconds(0.5);
        const BrewState& brew = again->Form().Brew();
        const RestTable& table = again->Form().Table();
        // A waiting rest has its timer stopped and its start time cleared, yet the remaining time
        // stays as it was.
        EXPECT_EQ(brew.RestTimerRunning, !c.waits) << what;
        EXPECT_EQ(table.Cell(1, RestTable::StartTime).empty(), c.waits) << what;
        EXPECT_EQ(table.Cell(1, RestTable::Remaining), "28") << what;

        // The second program goes before the first one runs again, as both work in the same
        // folder. The first is then stopped so that the next pass can start a new brew.
        again.reset();
        dialogs.answers.push_back(DialogAnswer::Yes);
        Click(ControlId::StopButton);
        RunSeconds(0.5);
    }
}

// Skip forward was pressed just before the cut: the rest ends at Start as
// the brewer asked, whatever the kettle reads. Other readers of the file
// know the request as a pause total of -99 999 999 ms, with the holding time
// done lengthened by as much.
TEST_F(BrewResumeTest, ARestSkippedJustBeforeTheCutEndsAtStartOnAColdKettle) {
    SetRests({MakeRest("Maltoserast", 63, 30, "Heizrast"), MakeRest("Abmaischen", 78, 10, "Zeitrast")});
    SetTemperature(63);
    Start();
    RunMinutes(2.5);
    Click(ControlId::NextRestButton);
    // Read without another tick after the click, so the click itself must have written the file.
    const SavedBrew saved = BrewStateFile::Read(StateFile()).Value();
    EXPECT_EQ(saved.PauseTotal, -99'999'999);
    // 2.5 minutes are 150 000 ms. With the added amount the time done is far beyond the 1 800 000
    // ms of the rest, so nothing is left to hold.
    EXPECT_EQ(saved.holdingDoneMs, 150'000 + 99'999'999);
    auto again = Restart(15, DialogAnswer::Yes);
    // A Heizrast at 63 °C on a kettle at 20 °C would normally carry the hint; a skipped one must
    // not.
    EXPECT_EQ(Questions(*again).at(0).find("wird erst bei"), std::string::npos);
    ASSERT_TRUE(again->StartBrew());
    again->RunSeconds(0.5);
    EXPECT_EQ(again->Form().Brew().CurrentRest, 2);
    EXPECT_EQ(again->Form().Table().Cell(1, RestTable::Progress), "100");
}

// The waiting rest holds exactly what was left once the kettle is back at
// its temperature, not the whole minutes "Restzeit" shows, and keeps that
// through another cut while it waits.
TEST_F(BrewResumeTest, ARestWaitingAgainHoldsWhatWasLeftThroughAnotherCut) {
    SetRests({MakeRest("Maltoserast", 63, 30, "Heizrast"), MakeRest("Abmaischen", 78, 10, "Zeitrast")});
    SetTemperature(63);
    Start();
    RunMinutes(2.5);
    const auto saved = [&] { return BrewStateFile::Read(StateFile()).Value(); };
    const std::int64_t heldBefore = saved().holdingDoneMs;

    auto first = Restart(15, DialogAnswer::Yes);
    ASSERT_TRUE(first->StartBrew());
    first->RunSeconds(30);
    ASSERT_FALSE(first->Form().Brew().RestTimerRunning);
    // The restarted program goes on writing the same state file, so this is the time of its own
    // last write and not of the first program's.
    const DateTime cutAgain = saved().written;
    EXPECT_FALSE(saved().RestTimerRunning);

    // Restart is no use for the second cut: it counts from the fixture's clock, which has stood
    // still since the first one.
    Restarted second(dir.Path(), cutAgain.PlusMilliseconds(60'000), DialogAnswer::Yes);
    ASSERT_TRUE(second.created);
    ASSERT_TRUE(second.StartBrew());
    const BrewState& brew = second.Form().Brew();
    std::uint64_t heldFrom = 0;
    // The limit of one hour of virtual time turns a rest that never ends into a failed check
    // instead of an endless loop.
    while (brew.CurrentRest == 1 && second.Ms() < 3'600'000) {
        second.Step();
        if (heldFrom == 0 && brew.RestTimerRunning) {
            heldFrom = second.Ms();
            // Once it waits, the rest needs its full temperature again; being within the 2 K of
            // hysteresis is not enough.
            EXPECT_GE(brew.ActualTemperature, 63);
        }
    }
    ASSERT_NE(heldFrom, 0u);
    const auto heldAfter = static_cast<std::int64_t>(second.Ms() - heldFrom);
    // Both parts together must give 30 minutes to within half a second. Holding the 28 minutes
    // shown instead of the 27.5 left would miss that by 30 seconds.
    EXPECT_NEAR(static_cast<double>(heldBefore + heldAfter), 30.0 * 60'000, 500.0);
}

TEST_F(BrewResumeTest, AWaitingBrewerCallComesBackAfterStart) {
    Start();
    // The call of the second rest comes after 11 minutes and nobody confirms it, while the brew
    // has already moved on to the third rest.
    RunMinutes(12);
    ASSERT_TRUE(Brew().BrewerCallPending);
    auto again = Restart(5, DialogAnswer::Yes);
    EXPECT_EQ(Questions(*again), std::vector<std::string>{"Der Brauvorgang „noname“ vom 14.03.2026 09:11 wurde "
                                                          "unterbrochen (Rast 3, noch 20 min.). Fortsetzen?"});
    again->RunSeconds(60);
    EXPECT_FALSE(again->AnyOutputOn()) << "no alarm before Start";
    again->Form().ClickButton(ControlId::StartButton);
    again->RunSeconds(1);
    EXPECT_TRUE(again->Form().Window()[ControlId::BrewerCallBanner].visible);
    EXPECT_EQ(again->Form().Window()[ControlId::BrewerCallMessage].text, "Jod-Probe");
    EXPECT_EQ(again->Form().Brew().CurrentRest, 3);
}

TEST_F(BrewResumeTest, NoRemovesTheFileAndLeavesTheStandardRecipe) {
    Start();
    RunMinutes(2);
    const fs::path file = StateFile();
    auto again = Restart(1, DialogAnswer::No);
    EXPECT_EQ(again->Dialogs().questions.size(), 1u);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(again->Form().Brew().processState, ProcessState::Stopped);
    EXPECT_EQ(again->Form().Table().ColumnCount(), RestTable::kStoppedColumns);
    // A brew dropped at the brewer's wish leaves no message, unlike the old or damaged file in the
    // next test.
    EXPECT_TRUE(again->Form().Window().messageLog.Lines().empty());
}

TEST_F(BrewResumeTest, AnOldOrDamagedFileIsRemovedWithOneLine) {
    enum class Damage { None, FlippedBit, EndlessHoldingTime };
    struct Case {
        const char* what;
        double minutesLater;
        Damage damage;
        const char* line;
    };
    for (const Case& c :
         {Case{"older than a day", 24 * 60 + 1, Damage::None, " vom 14.03.2026 09:02 ist älter als 24 Stunden"},
          Case{"damaged", 1, Damage::FlippedBit, " ist beschädigt"},
          Case{"a holding time no rest can have, with a fitting checksum", 1, Damage::EndlessHoldingTime,
               " ist beschädigt"},
          Case{"dated ahead: the clock was set back", -6, Damage::None, " ist beschädigt"}}) {
        Start();
        RunMinutes(2);
        const fs::path file = StateFile();
        if (c.damage == Damage::FlippedBit) {
            std::string bytes = ReadBytes(file);
            // One changed bit in the middle leaves the length as it was, so only the content can
            // give the damage away.
            bytes[bytes.size() / 2] ^= 0x01;
            WriteBytes(file, bytes);
        } else if (c.damage == Damage::EndlessHoldingTime) {
            // Formatting the altered brew anew gives it a matching checksum, so the value itself
            // has to be found impossible.
            SavedBrew brew = BrewStateFile::Read(file).Value();
            brew.holdingDoneMs = std::numeric_limits<std::int64_t>::max();
            WriteBytes(file, BrewStateFile::Format(brew));
        }
        // The Yes is there to catch a mistake: if the question came up after all, the brew would
        // be resumed and not be Stopped below.
        auto again = Restart(c.minutesLater, DialogAnswer::Yes);
        EXPECT_TRUE(again->Dialogs().questions.empty()) << c.what;
        EXPECT_FALSE(fs::exists(file)) << c.what;
        EXPECT_EQ(again->Form().Window().messageLog.Lines(),
                  std::deque<std::string>{"Brauzustand " + file.filename().string() + c.line + " und wurde verworfen."})
            << c.what;
        EXPECT_EQ(again->Form().Brew().processState, ProcessState::Stopped);
        dialogs.answers.push_back(DialogAnswer::Yes);
        Click(ControlId::StopButton);
    }
}

TEST_F(BrewResumeTest, AFileDatedALittleAheadIsStillOffered) {
    Start();
    RunMinutes(2);
    // 4.5 minutes ahead is accepted, while the 6 minutes in the test above are refused.
    auto again = Restart(-4.5, DialogAnswer::No);
    EXPECT_EQ(again->Dialogs().questions.size(), 1u) << "clocks a few minutes apart";
}

TEST_F(BrewResumeTest, AStopOrTheEndOfTheScheduleRemovesTheFile) {
    Start();
    RunMinutes(1);
    fs::path file = StateFile();
    ASSERT_TRUE(fs::exists(file));
    dialogs.answers.push_back(DialogAnswer::Yes);
    Click(ControlId::StopButton);
    EXPECT_FALSE(fs::exists(file)) << "stopped by the brewer";

    RunSeconds(1);
    Start();
    file = StateFile();
    RunMinutes(12);
    Click(ControlId::BrewerCallOkButton);
    // 12 and 21 minutes make 33, past the 31 of the schedule; the call was confirmed in between.
    RunMinutes(21);
    EXPECT_EQ(Brew().processState, ProcessState::Stopped);
    EXPECT_FALSE(fs::exists(file)) << "ended by the schedule";
}

TEST_F(BrewResumeTest, WritesWhenTheBrewMovesOnAndOtherwiseOnlyNowAndThen) {
    Start();
    const auto saved = [&] { return BrewStateFile::Read(StateFile()).Value(); };
    const auto runUntil = [&](const std::function<bool()>& done) {
        // At most 7200 ticks of half a second, one hour of brewing, so a condition that never
        // comes true cannot hang the test.
        for (int tick = 0; tick < 2 * 60 * 60 && !done(); ++tick) {
            RunSeconds(0.5);
        }
    };
    const DateTime first = saved().written;
    // Waiting for the first change puts the test right behind a write; from there the distance to
    // the next one can be measured exactly.
    runUntil([&] { return saved().written != first; });
    const DateTime second = saved().written;
    EXPECT_EQ(second.Milliseconds() - first.Milliseconds(), BrewStateKeeper::kIntervalMs);
    RunSeconds(BrewStateKeeper::kIntervalMs / 1000 - 1);
    EXPECT_EQ(saved().written, second) << "not on every tick";

    runUntil([&] { return Brew().CurrentRest == 2; });
    // Read right after the tick that began the second rest, so the file must have been written by
    // the change itself, not by the interval.
    const SavedBrew atRestEnd = saved();
    EXPECT_EQ(atRestEnd.CurrentRest, 2) << "at once when the rest ends";
    // The saved rests count from 0 while CurrentRest and the rows of the table count from 1, so
    // this is the rest that has just ended.
    EXPECT_EQ(atRestEnd.rests[0][RestTable::Progress], "100");
    // The first rest switched function 3 on, and it is still on after that rest has ended.
    EXPECT_TRUE(atRestEnd.ExtraFunctionActive[3]);
}

} // namespace
} // namespace maischtakt::test
