#include "regulation/RegulationFixture.h"

#include <memory>
#include <string>
#include <string_view>

#include "text/NumberText.h"
#include "settings/SettingDefs.h"

// Every list value of the decimal settings that meet a temperature, at its
// exact boundary and 0.1 K beyond it, with the temperatures formed as the
// simulation slider forms them (position in tenths of a degree). The binary
// forms of "60.4" and of 60.1 plus "0.3" differ in their last bits; the
// regulation must compare them as the decimals they are.
namespace maischtakt::test {
namespace {

// The temperature the simulation slider gives at this position.
long double Slider(int position) { return static_cast<long double>(position) / 10; }

// Runs the check on a fresh regulation for every value the setting's list
// offers, with that value set; the check gets the value in slider steps.
template <typename Check>
void ForEveryListValue(Setting setting, Check check) {
    const SettingDef& def = SettingDefs::Of(setting);
    for (const std::string& value : SettingDefs::Entries(def)) {
        SCOPED_TRACE(std::string(def.control) + " = " + value);
        const auto rig = std::make_unique<RegulationRig>();
        rig->settings.SetValue(setting, value);
        // Temperatures that jump from case to case would alarm the heater
        // supervision; only its own checks switch it on.
        rig->settings.SetChecked(Setting::SuperviseHeater, false);
        check(*rig, static_cast<int>(RoundToInteger(ParseDecimal(value).value_or(-1.0) * 10.0)));
    }
}

// Without heat demand the temperature may rise by Überschwingungstemperatur
// above the lowest value since, with heat demand fall by
// Unterschwingungstemperatur below the highest; not by more (strict).
TEST(DecimalBoundary, HeaterSupervisionAlarmsOnlyBeyondTheLimit) {
    const struct {
        Setting control;
        int set;       // far below or far above: no heat demand or heat demand
        int reference; // slider position of the lowest or highest value
        int direction; // rising or falling, in slider steps
    } cases[] = {{Setting::OvershootLimit, 40, 627, +1}, {Setting::UndershootLimit, 90, 655, -1}};
    for (const auto& c : cases) {
        ForEveryListValue(c.control, [&c](RegulationRig& r, int steps) {
            r.settings.SetChecked(Setting::SuperviseHeater, true);
            r.StartAt(Slider(c.reference), c.set);
            r.Tick();
            ASSERT_EQ(r.Heater().HeatDemand(), c.direction < 0);
            r.SetActual(Slider(c.reference + c.direction * steps));
            r.Tick();
            EXPECT_FALSE(r.brew.AlarmHold) << "at the limit";
            r.SetActual(Slider(c.reference + c.direction * (steps + 1)));
            r.Tick();
            EXPECT_TRUE(r.brew.AlarmHold) << "0.1 K beyond the limit";
        });
    }
}

// Heating starts only below the set temperature minus the hysteresis (strict).
TEST(DecimalBoundary, HeatingStartsOnlyBelowTheHysteresis) {
    ForEveryListValue(Setting::HeaterHysteresis, [](RegulationRig& r, int steps) {
        r.StartAt(Slider(630 - steps), 63);
        r.Tick();
        EXPECT_FALSE(r.Heater().HeatDemand()) << "at the threshold";
        r.SetActual(Slider(630 - steps - 1));
        r.Tick();
        EXPECT_TRUE(r.Heater().HeatDemand()) << "0.1 K below the threshold";
    });
}

// Cooling starts only above the set temperature plus the hysteresis (strict).
TEST(DecimalBoundary, CoolingStartsOnlyAboveTheHysteresis) {
    ForEveryListValue(Setting::CoolingHysteresis, [](RegulationRig& r, int steps) {
        r.StartAt(Slider(660 + steps), 66);
        r.Tick();
        EXPECT_EQ(r.Out(OutputChannel::Cooling), 0) << "at the threshold";
        r.SetActual(Slider(660 + steps + 1));
        r.Tick();
        EXPECT_EQ(r.Out(OutputChannel::Cooling), 1) << "0.1 K above the threshold";
    });
}

// Near the target a gradient equal to the limit keeps pulsing (band 2 at
// 62.7 °C); a larger one stops the heater (strict). The gradient is the
// newest sample minus the oldest.
TEST(DecimalBoundary, GradientStopsTheHeaterOnlyAboveTheLimit) {
    ForEveryListValue(Setting::MaxGradient, [](RegulationRig& r, int steps) {
        r.settings.SetChecked(Setting::UseHysteresis, false);
        constexpr int newest = 627;
        r.StartAt(Slider(newest), 63);
        r.brew.TemperatureGradient = Slider(newest) - Slider(newest - steps);
        r.Tick();
        EXPECT_EQ(r.Heater().Mode(), HeaterMode::PulseBand2) << "a gradient equal to the limit";
        r.brew.TemperatureGradient = Slider(newest) - Slider(newest - steps - 1);
        r.Tick();
        EXPECT_EQ(r.Heater().Mode(), HeaterMode::Off) << "0.1 K above the limit";
    });
}

// The zone near the target lies strictly above the switch-off threshold
// minus its width. A steep gradient marks it: inside, the gradient limit
// holds the heater off; at its lower edge the heater is on continuously.
// A zone of 0.0 is empty, and no slider position lies inside one of 0.1.
TEST(DecimalBoundary, ThePulseZoneBeginsAboveItsLowerEdge) {
    ForEveryListValue(Setting::PulseZone, [](RegulationRig& r, int steps) {
        r.settings.SetChecked(Setting::UseHysteresis, false);
        r.settings.SetChecked(Setting::PulsedHeating, false);
        constexpr int set = 105;
        r.StartAt(Slider(set * 10 - steps), set);
        r.brew.TemperatureGradient = 50;
        r.Tick();
        if (steps > 0) {
            EXPECT_EQ(r.Heater().Mode(), HeaterMode::Continuous) << "at the lower edge";
        }
        if (steps > 1) {
            r.SetActual(Slider(set * 10 - steps + 1));
            r.Tick();
            EXPECT_EQ(r.Heater().Mode(), HeaterMode::Off) << "0.1 K inside the zone";
        }
    });
}

// The PID heats at full power only below the set temperature minus the dead
// band (strict); inside the band gains of 0 keep the heater off.
TEST(DecimalBoundary, ThePidHeatsFullyOnlyBelowTheDeadBand) {
    ForEveryListValue(Setting::PidDeadBand, [](RegulationRig& r, int steps) {
        r.settings.SetValue(Setting::Regulator, "PID-Kontroller");
        for (Setting gain : {Setting::PidKp, Setting::PidKi, Setting::PidKd}) {
            r.settings.SetValue(gain, "0");
        }
        constexpr int set = 105;
        r.StartAt(Slider(set * 10 - steps), set);
        r.Tick();
        EXPECT_EQ(r.Out(OutputChannel::Heater), 0) << "at the edge of the band";
        r.SetActual(Slider(set * 10 - steps - 1));
        r.Tick();
        EXPECT_EQ(r.Out(OutputChannel::Heater), 1) << "0.1 K below the band";
    });
}

} // namespace
} // namespace maischtakt::test
