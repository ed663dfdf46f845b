#include "support/BrewFixture.h"

namespace maischtakt::test {
namespace {

using TemperatureDisplayTest = BrewFixture;

TEST_F(TemperatureDisplayTest, ShowsTheCorrectedReadingOnTheSendTick) {
    Brew().TemperatureFactor = 1.02L;
    Brew().TemperatureOffset = -0.5L;
    Brew().RawTemperature = 64.0L;
    RunSeconds(1);
    EXPECT_EQ(Control(ControlId::Panel1).text, "64.8 °C");
}

TEST_F(TemperatureDisplayTest, TheSimulationSliderTakesOverAtOnce) {
    SetTemperature(20.0);
    EXPECT_FALSE(Control(ControlId::ScrollBar2).visible);
    Click(ControlId::Button13);
    EXPECT_EQ(Control(ControlId::Button13).text, "Messung");
    EXPECT_EQ(Control(ControlId::Label63).text, "SIMULATION");
    EXPECT_TRUE(Control(ControlId::ScrollBar2).visible);
    form.Temperature().ScrollBar2Change(655);
    EXPECT_DOUBLE_EQ(static_cast<double>(Brew().ActualTemperature), 65.5);
    EXPECT_EQ(Control(ControlId::Panel1).text, "65.5 °C");
    Brew().RawTemperature = 30.0L;
    Click(ControlId::Button13);
    EXPECT_EQ(Control(ControlId::Label63).text, "IST");
    RunSeconds(1);
    EXPECT_EQ(Control(ControlId::Panel1).text, "30.0 °C");
}

TEST_F(TemperatureDisplayTest, TheArrowsChangeTheCurrentRestsTemperature) {
    SetRests({MakeRest("Rast", 63, 10, "Heizrast")});
    Click(ControlId::BitBtn1);
    RunSeconds(0.5);
    EXPECT_EQ(Control(ControlId::UpDown2).position, 63);
    form.Temperature().UpDown2Click(64);
    EXPECT_EQ(Cell(1, RestTable::Temperature), "64");
    RunSeconds(0.5);
    EXPECT_EQ(Brew().SetTemperature, 64);
    EXPECT_EQ(Control(ControlId::Panel4).text, "64 °C");
}

} // namespace
} // namespace maischtakt::test
