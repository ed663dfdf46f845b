#include "support/BrewFixture.h"

namespace maischtakt::test {
namespace {

class SequencerTest : public BrewFixture {
protected:
    SequencerTest() { ScriptTheTemperature(); }
    int Current() { return Brew().CurrentRest; }
};

TEST_F(SequencerTest, AWholeScheduleRunsThroughHeatingTimeAndCoolingRests) {
    SetRests({MakeRest("Maltoserast", 63, 10, "Heizrast", "Ja", "Jodprobe machen!"),
              MakeRest("Hopfengabe", 99, 20, "Zeitrast", "Nein", "", "3", "13"),
              MakeRest("Abkühlen", 25, 0, "Kühlrast")});
    SetTemperature(20.0);
    Start();
    ASSERT_EQ(form.Table().ColumnCount(), 16);
    EXPECT_EQ(Cell(0, RestTable::Remaining), "Restzeit");
    EXPECT_EQ(Cell(1, RestTable::Remaining), "10");
    EXPECT_EQ(Cell(1, RestTable::Progress), "0");
    EXPECT_EQ(Cell(1, RestTable::StartTime), "");
    EXPECT_EQ(Brew().SetTemperature, 63);
    EXPECT_EQ(Control(ControlId::SetTemperaturePanel).text, "63 °C");

    SetTemperature(62.9);
    RunMinutes(2);
    EXPECT_EQ(Cell(1, RestTable::StartTime), "") << "a Heizrast waits below its temperature";
    SetTemperature(63.0);
    RunSeconds(0.5);
    const std::string started = clock.Now().FormatDateTime();
    EXPECT_EQ(Cell(1, RestTable::StartTime), started);

    RunMinutes(5);
    EXPECT_EQ(Cell(1, RestTable::Remaining), "5");
    EXPECT_EQ(Cell(1, RestTable::Progress), "50");
    RunMinutes(5);
    EXPECT_EQ(Cell(1, RestTable::EndTime), "") << "ends one tick after its duration";
    RunSeconds(0.5);
    EXPECT_EQ(Cell(1, RestTable::Progress), "100");
    EXPECT_EQ(Cell(1, RestTable::EndTime), clock.Now().FormatDateTime());

    // The brewer call holds the schedule until OK.
    RunSeconds(0.5);
    EXPECT_TRUE(Brew().BrewerCallPending);
    EXPECT_TRUE(Control(ControlId::BrewerCallBanner).visible);
    EXPECT_EQ(Control(ControlId::BrewerCallMessage).text, "Jodprobe machen!");
    RunMinutes(3);
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(Cell(2, RestTable::StartTime), "");
    EXPECT_EQ(Brew().SetTemperature, 63) << "keeps the finished rest's temperature";
    Click(ControlId::BrewerCallOkButton);
    EXPECT_FALSE(Control(ControlId::BrewerCallBanner).visible);

    // A Zeitrast starts at once, whatever the temperature, and fires its extra functions.
    RunSeconds(0.5);
    EXPECT_NE(Cell(2, RestTable::StartTime), "");
    EXPECT_TRUE(Brew().ExtraFunctionActive[3]);
    RunMinutes(20);
    RunSeconds(0.5);
    EXPECT_EQ(Cell(2, RestTable::Progress), "100");
    EXPECT_FALSE(Brew().ExtraFunctionActive[3]);
    EXPECT_FALSE(Brew().BrewerCallPending);

    // A Kühlrast waits until the kettle has cooled down to it.
    RunMinutes(1);
    EXPECT_EQ(Current(), 3);
    EXPECT_EQ(Cell(3, RestTable::StartTime), "");
    SetTemperature(25.0);
    RunSeconds(1.0);
    EXPECT_EQ(Cell(3, RestTable::Progress), "100");
    RunSeconds(0.5);
    EXPECT_EQ(Brew().processState, ProcessState::Stopped);
    EXPECT_EQ(Current(), 1);
    EXPECT_TRUE(dialogs.questions.empty()) << "the end of the schedule asks nothing";
    EXPECT_TRUE(Control(ControlId::BrewerCallBanner).visible);
    EXPECT_EQ(Control(ControlId::BrewerCallMessage).text, "Brauvorgang wurde beendet - mit OK fortsetzen!");
    EXPECT_EQ(form.Window().layout, GridLayout::Run) << "the grid keeps the run layout until OK";
    RunSeconds(0.5);
    EXPECT_EQ(form.Table().ColumnCount(), 12);
    Click(ControlId::BrewerCallOkButton);
    EXPECT_EQ(form.Window().layout, GridLayout::Edit);
}

TEST_F(SequencerTest, RemainingMinutesMoveInStepsOfOnePercent) {
    SetRests({MakeRest("Lang", 60, 60, "Zeitrast")});
    Start(); // the holding time starts on this tick
    RunSeconds(53.0);
    EXPECT_EQ(Cell(1, RestTable::Remaining), "60");
    RunSeconds(1.0);
    EXPECT_EQ(Cell(1, RestTable::Remaining), "59");
    EXPECT_EQ(Cell(1, RestTable::Progress), "2");
}

TEST_F(SequencerTest, ARestOfNoDurationEndsOnTheNextTickWithoutCounting) {
    SetRests({MakeRest("Kurz", 20, 0, "Zeitrast"), MakeRest("Danach", 20, 10, "Kühlrast")});
    SetTemperature(30.0);
    Start();
    EXPECT_NE(Cell(1, RestTable::StartTime), "");
    EXPECT_EQ(Cell(1, RestTable::Progress), "0");
    RunSeconds(0.5);
    EXPECT_EQ(Cell(1, RestTable::Progress), "100");
    EXPECT_EQ(Current(), 2);
}

// The cells of the current rest are read once per change of the table: a
// cell changed between two ticks counts on the next one.
TEST_F(SequencerTest, CellsOfTheCurrentRestChangedBetweenTwoTicksCountOnTheNext) {
    SetRests({MakeRest("Rast", 63, 10, "Heizrast"), MakeRest("Danach", 70, 10, "Heizrast")});
    SetTemperature(60.0);
    Start();
    RunSeconds(0.5);
    ASSERT_EQ(Cell(1, RestTable::StartTime), "");
    form.Table().SetCell(1, RestTable::Type, "Zeitrast");
    RunSeconds(0.5);
    EXPECT_NE(Cell(1, RestTable::StartTime), "") << "the new type starts the holding time";
    form.Table().SetCell(1, RestTable::Temperature, "58");
    RunSeconds(0.5);
    EXPECT_EQ(Brew().SetTemperature, 58);
    form.Table().SetCell(1, RestTable::Duration, "2");
    RunSeconds(0.5);
    EXPECT_EQ(Cell(1, RestTable::Remaining), "2");
    form.Table().SetCell(1, RestTable::Remaining, "");
    form.Table().SetCell(1, RestTable::Progress, "");
    RunSeconds(0.5);
    EXPECT_EQ(Cell(1, RestTable::Remaining), "2") << "written again, although its number stayed";
    EXPECT_EQ(Cell(1, RestTable::Progress), "1");
}

TEST_F(SequencerTest, CellsThatDoNotParse) {
    // A temperature that is no whole number gives a set temperature of 0,
    // so a Heizrast starts at once.
    SetRests({MakeRest("Halb", 0, 5, "Heizrast"), MakeRest("Kaputt", 60, 0, "Zeitrast")});
    form.Table().SetCell(1, RestTable::Temperature, "63.5");
    form.Table().SetCell(2, RestTable::Duration, "10.5");
    SetTemperature(20.0);
    Start();
    EXPECT_EQ(Brew().SetTemperature, 0);
    EXPECT_NE(Cell(1, RestTable::StartTime), "");
    // A duration that is no whole number stops the process as soon as the
    // rest becomes current, with the end message.
    RunMinutes(5.5);
    EXPECT_EQ(Brew().processState, ProcessState::Stopped);
    EXPECT_EQ(Control(ControlId::BrewerCallMessage).text, "Brauvorgang wurde beendet - mit OK fortsetzen!");
}

// The stop at the end of a brew may ask to put the outputs back to
// Automatik while the timers go on: no rest is current meanwhile, also when
// the brew ends on a rest whose time cannot be read.
TEST_F(SequencerTest, WhileTheStopAtTheEndAsksNoRestIsCurrent) {
    SetRests({MakeRest("Rast", 20, 10, "Zeitrast")});
    form.Table().SetCell(1, RestTable::Duration, "10.5");
    Click(ControlId::HeaterModeButton);
    Click(ControlId::StartButton);
    Brew().StopAcknowledged = true; // as after a remote start: the stop asks nothing, only the modes
    std::optional<int> stirrerDuringQuestion;
    dialogs.whileOpen = [&] {
        RunSeconds(1);
        stirrerDuringQuestion = Brew().Output(OutputChannel::Stirrer);
    };
    RunSeconds(0.5);
    EXPECT_EQ(Brew().processState, ProcessState::Stopped);
    ASSERT_TRUE(stirrerDuringQuestion);
    EXPECT_EQ(*stirrerDuringQuestion, 0) << "the rest's stirrer runs while the brew is over";
}

TEST_F(SequencerTest, AnUnknownTypeWaitsUntilSkippedForward) {
    SetRests({MakeRest("Rast", 20, 1, "Rast")});
    SetTemperature(50.0);
    Start();
    RunMinutes(30);
    EXPECT_EQ(Cell(1, RestTable::StartTime), "");
    Click(ControlId::NextRestButton);
    EXPECT_NE(Cell(1, RestTable::StartTime), "");
}

TEST_F(SequencerTest, TitleNamesKettleTemperatureAndState) {
    SetRests({MakeRest("Rast", 70, 10, "Heizrast")});
    SetTemperature(63.5);
    RunSeconds(0.5);
    EXPECT_EQ(form.Window().applicationTitle, "Kessel 1 - 64°C - Stop");
    Start();
    EXPECT_EQ(form.Window().applicationTitle, "Kessel 1 - 64°C - Start");
    SetTemperature(62.5);
    Click(ControlId::PauseButton);
    RunSeconds(0.5);
    EXPECT_EQ(form.Window().applicationTitle, "Kessel 1 - 62°C - Pause");
}

// The rounded temperature is kept between readings: each new reading shows
// on the very next tick, also one back at an earlier value.
TEST_F(SequencerTest, TitleFollowsEachReadingOnTheNextTick) {
    SetRests({MakeRest("Rast", 70, 10, "Heizrast")});
    SetTemperature(50.0);
    Start();
    const struct {
        double celsius;
        const char* title;
    } readings[] = {
        {0.0, "Kessel 1 - 0°C - Start"},   {63.5, "Kessel 1 - 64°C - Start"}, {64.4, "Kessel 1 - 64°C - Start"},
        {61.2, "Kessel 1 - 61°C - Start"}, {63.5, "Kessel 1 - 64°C - Start"}, {-0.6, "Kessel 1 - -1°C - Start"},
        {62.5, "Kessel 1 - 62°C - Start"},
    };
    for (const auto& reading : readings) {
        SetTemperature(reading.celsius);
        RunSeconds(0.5);
        EXPECT_EQ(form.Window().applicationTitle, reading.title) << reading.celsius;
    }
}

TEST_F(SequencerTest, TheGradientComparesWithTheSampleOneMinuteAgo) {
    SetRests({MakeRest("Rast", 90, 10, "Heizrast")});
    SetTemperature(40.0);
    Start();
    EXPECT_DOUBLE_EQ(static_cast<double>(Brew().TemperatureGradient), 40.0) << "compares with zeros at first";
    for (int i = 0; i < 119; ++i) {
        SetTemperature(40.0 + 0.01 * (i + 1));
        RunSeconds(0.5);
    }
    EXPECT_NEAR(static_cast<double>(Brew().TemperatureGradient), 1.19, 1e-9);
}

TEST_F(SequencerTest, OutputsAreClearedWhilePausedAndStopped) {
    SetRests({MakeRest("Rast", 90, 10, "Heizrast")});
    Start();
    Click(ControlId::PauseButton);
    Brew().Outputs = {1, 1, 1, 1};
    form.Sequence().ProcessTick();
    EXPECT_EQ(Brew().Outputs, (std::array<int, 4>{0, 0, 0, 1})) << "the alarm is left as it is";
    dialogs.answers = {DialogAnswer::Yes};
    Click(ControlId::StopButton);
    Brew().Outputs = {1, 1, 1, 1};
    form.Sequence().ProcessTick();
    EXPECT_EQ(Brew().Outputs, (std::array<int, 4>{0, 0, 0, 0}));
}

// The current rest is selected, and the two after it are kept in view.
TEST_F(SequencerTest, TheCurrentRestIsSelectedWithTheNextTwoInView) {
    SetRests({MakeRest("Eins", 20, 1, "Zeitrast"), MakeRest("Zwei", 20, 1, "Zeitrast"),
              MakeRest("Drei", 20, 5, "Zeitrast"), MakeRest("Vier", 20, 5, "Zeitrast")});
    Start();
    RunSeconds(0.5);
    EXPECT_EQ(form.Table().SelectedRow(), 1);
    EXPECT_EQ(form.Table().RevealedRow(), 3);
    RunMinutes(3);
    ASSERT_EQ(Current(), 3);
    EXPECT_EQ(form.Table().SelectedRow(), 3);
    EXPECT_EQ(form.Table().RevealedRow(), 0) << "no rest two rows on";
}

} // namespace
} // namespace maischtakt::test
