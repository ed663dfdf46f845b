/*
 * Follows a temperature from the thermometer or the simulation slider to Brew().ActualTemperature
 * and on to the panel. A reading is corrected as it arrives and the panel catches up on a tick,
 * whereas slider moves and switches between measuring and simulation show without any time
 * passing. The last test goes the other way, from the arrows into the rest table and then the set
 * temperature.
 */
#include "support/BrewFixture.h"

namespace maischtakt::test {
namespace {

using TemperatureDisplayTest = BrewFixture;

TEST_F(TemperatureDisplayTest, ShowsDashesUntilAReadingArrivesAndCorrectsItAsItArrives) {
    RunSeconds(3);
    EXPECT_EQ(Control(ControlId::ActualTemperaturePanel).text, "-- °C") << "no reading has come, not even 0 °C";
    EXPECT_FALSE(form.KettleThermometer().Actual());
    Brew().TemperatureFactor = 1.02L;
    Brew().TemperatureOffset = -0.5L;
    form.KettleThermometer().TakeReading(64.0L);
    // The factor is applied before the offset: 64.0 * 1.02 - 0.5 = 64.78. The other order would
    // give 63.5 * 1.02 = 64.77.
    EXPECT_DOUBLE_EQ(static_cast<double>(Brew().ActualTemperature), 64.78) << "at once, not at the send tick";
    RunSeconds(1);
    EXPECT_EQ(Control(ControlId::ActualTemperaturePanel).text, "64.8 °C");
    // A changed correction shows at the next send tick.
    Brew().TemperatureOffset = 0;
    RunSeconds(1);
    // No new reading came, so the tick must correct the raw 64.0 again: 64.0 * 1.02 = 65.28, shown
    // as 65.3. Correcting the already corrected 64.78 would give a wrong value.
    EXPECT_EQ(Control(ControlId::ActualTemperaturePanel).text, "65.3 °C");
}

TEST_F(TemperatureDisplayTest, TheSimulationSliderTakesOverAtOnce) {
    EXPECT_FALSE(Control(ControlId::SimulationSlider).visible);
    Click(ControlId::SimulationButton);
    EXPECT_EQ(Control(ControlId::SimulationButton).text, "Messung");
    EXPECT_EQ(Control(ControlId::ActualTemperatureLabel).text, "SIMULATION");
    EXPECT_TRUE(Control(ControlId::SimulationSlider).visible);
    // The slider counts in tenths of a degree, so 655 stands for 65.5 °C.
    form.Temperature().OnSimulationSliderMoved(655);
    EXPECT_DOUBLE_EQ(static_cast<double>(Brew().ActualTemperature), 65.5);
    EXPECT_EQ(Control(ControlId::ActualTemperaturePanel).text, "65.5 °C");
    // Back to measuring before any reading: no temperature again.
    Click(ControlId::SimulationButton);
    EXPECT_EQ(Control(ControlId::ActualTemperatureLabel).text, "IST");
    EXPECT_EQ(Control(ControlId::ActualTemperaturePanel).text, "-- °C");
    EXPECT_FALSE(form.KettleThermometer().Actual());

    Click(ControlId::SimulationButton);
    // The reading does not show while simulating, but it is kept: the switch back to measuring
    // brings up 30.0 without a further reading or tick.
    form.KettleThermometer().TakeReading(30.0L);
    EXPECT_DOUBLE_EQ(static_cast<double>(Brew().ActualTemperature), 65.5) << "the slider rules while simulating";
    Click(ControlId::SimulationButton);
    EXPECT_EQ(Control(ControlId::ActualTemperaturePanel).text, "30.0 °C");
    EXPECT_DOUBLE_EQ(static_cast<double>(Brew().ActualTemperature), 30.0);
}

TEST_F(TemperatureDisplayTest, TheArrowsChangeTheCurrentRestsTemperature) {
    SetRests({MakeRest("Rast", 63, 10, "Heizrast")});
    Click(ControlId::StartButton);
    RunSeconds(0.5);
    EXPECT_EQ(Control(ControlId::SetTemperatureArrows).position, 63);
    // The arrow writes the table cell at once; the set temperature and its panel are checked after
    // the next half second.
    form.Temperature().OnSetTemperatureArrow(64);
    EXPECT_EQ(Cell(1, RestTable::Temperature), "64");
    RunSeconds(0.5);
    EXPECT_EQ(Brew().SetTemperature, 64);
    EXPECT_EQ(Control(ControlId::SetTemperaturePanel).text, "64 °C");
}

} // namespace
} // namespace maischtakt::test
