#include "support/BrewFixture.h"

#include <limits>

// Durations and temperatures at the ends of the whole-number range, as a
// recipe file may hold them. Every run operation on them stays defined (the
// sanitizer build of these tests proves it) and keeps the brew running.
namespace maischtakt::test {
namespace {

constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSmallest = std::numeric_limits<std::int32_t>::min();

class ExtremeCellsTest : public BrewFixture {
protected:
    ExtremeCellsTest() { ScriptTheTemperature(); }
    // A rest that waits for ever at 50 °C: nothing but the buttons moves its "Restzeit".
    void OneWaitingRest(std::int32_t minutes) {
        SetRests({MakeRest("Warten", 99, minutes, "Heizrast")});
        SetTemperature(50.0);
        Start();
    }
    const std::string& Remaining() const { return Cell(1, RestTable::Remaining); }
    bool Running() { return Brew().processState == ProcessState::Running; }
};

TEST_F(ExtremeCellsTest, ExtendStopsAtTheLargestWholeNumber) {
    OneWaitingRest(kLargest);
    ASSERT_EQ(Remaining(), "2147483647");
    Click(ControlId::ExtendRestButton);
    EXPECT_EQ(Remaining(), "2147483647") << "a larger number would be no whole number of a cell";
    Click(ControlId::ShortenRestButton);
    EXPECT_EQ(Remaining(), "2147483646");
    Click(ControlId::ExtendRestButton);
    Click(ControlId::ExtendRestButton);
    EXPECT_EQ(Remaining(), "2147483647");
    // Held from here, the rest counts down from its full time.
    Click(ControlId::NextRestButton);
    RunMinutes(1);
    EXPECT_TRUE(Running());
    EXPECT_EQ(Remaining(), "2147483647");
    EXPECT_EQ(Cell(1, RestTable::Progress), "0");
}

TEST_F(ExtremeCellsTest, ShortenDoesNothingBelowOneWhateverTheRestzeit) {
    OneWaitingRest(kSmallest);
    ASSERT_EQ(Remaining(), "-2147483648");
    Click(ControlId::ShortenRestButton);
    EXPECT_EQ(Remaining(), "-2147483648");
    Click(ControlId::ExtendRestButton);
    EXPECT_EQ(Remaining(), "-2147483647");
    RunSeconds(1);
    EXPECT_TRUE(Running());
}

// "Dauer" halved while paused below the "Restzeit" the rest kept: its
// holding time then began in the future, and the percentage, rounded to a
// whole -100, gives one minute more than any cell holds.
TEST_F(ExtremeCellsTest, RemainingMinutesStayWithinACell) {
    OneWaitingRest(kLargest);
    Click(ControlId::PauseButton);
    form.Table().SetCell(1, RestTable::Duration, "1073741824");
    Click(ControlId::StartButton);
    Click(ControlId::NextRestButton);
    RunSeconds(0.5);
    EXPECT_TRUE(Running());
    EXPECT_EQ(Brew().RemainingMinutes, kLargest);
    EXPECT_EQ(Remaining(), "2147483647");
}

TEST_F(ExtremeCellsTest, AWidthSettingAtTheSmallestWholeNumberHidesItsColumn) {
    form.Settings().SetValue(Setting::StartTimeColumnWidth, "-2147483648");
    OneWaitingRest(10);
    EXPECT_TRUE(form.Table().ColumnHidden(RestTable::StartTime));
}

// Each extreme as duration, temperature and stirrer times, through every
// operation of the run-control bar and the regulation ticks in between.
TEST_F(ExtremeCellsTest, EveryRunOperationOnExtremeCellsIsDefined) {
    const std::int32_t extremes[] = {kLargest, kSmallest, 35'792, -1, 0, 1};
    for (const std::int32_t value : extremes) {
        SCOPED_TRACE(value);
        std::vector<Row> rests;
        for (const char* type : {"Zeitrast", "Heizrast", "Kühlrast"}) {
            Row rest = MakeRest(type, value, value, type);
            rest[RestTable::StirrerOff - 1] = std::to_string(value);
            rest[RestTable::StirrerOn - 1] = std::to_string(value);
            rests.push_back(rest);
        }
        SetRests(rests);
        SetTemperature(60.0);
        Start();
        for (const ControlId button :
             {ControlId::ExtendRestButton, ControlId::ShortenRestButton, ControlId::ShortenRestButton,
              ControlId::NextRestButton, ControlId::ExtendRestButton, ControlId::PreviousRestButton,
              ControlId::NextRestButton, ControlId::NextRestButton, ControlId::PreviousRestButton,
              ControlId::PreviousRestButton, ControlId::NextRestButton, ControlId::PauseButton, ControlId::StartButton,
              ControlId::NextRestButton, ControlId::NextRestButton}) {
            Click(button);
            RunSeconds(2);
            EXPECT_GE(Brew().RemainingMinutes, 0);
        }
        dialogs.answers = {DialogAnswer::Yes};
        Click(ControlId::StopButton);
        RunSeconds(0.5);
        ASSERT_EQ(Brew().processState, ProcessState::Stopped);
    }
}

} // namespace
} // namespace maischtakt::test
