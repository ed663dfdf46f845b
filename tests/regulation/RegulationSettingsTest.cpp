/*
 * Checks that regulation settings read through one object follow the settings model at once. Each
 * table row pairs a setting and the text written to it with a function that reads one field back
 * and the value it should then give. The shared test body reads, writes to the model and reads
 * again through the same object, so a value left over from the first read fails the test. A
 * separate test covers a write that changes a second setting too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "regulation/RegulationSettings.h"
#include "settings/SettingsModel.h"

namespace maischtakt {
namespace {

// On/off and numeric fields all come back as long double, so one table can hold them; an on/off
// field reads as 1 or 0.
struct ChangeCase {
    const char* name;
    Setting setting;
    std::string text;
    // Takes the settings object and not a snapshot from Current(), so that each call fetches the
    // values anew.
    std::function<long double(const RegulationSettings&)> read;
    long double expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ChangeCase; without it a failing case is printed as raw bytes.
void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class RegulationSettingsChange : public ::testing::TestWithParam<ChangeCase> {};

// The values are kept between changes: a reader that has read once sees a
// change of any of them at its very next read.
TEST_P(RegulationSettingsChange, IsReadAtOnce) {
    const ChangeCase& c = GetParam();
    SettingsModel model;
    const RegulationSettings settings(model);
    const long double before = c.read(settings);
    // A row whose expected value equals the starting one would pass without any change arriving,
    // so it stops here. New rows need a value that differs from the model's default.
    ASSERT_NE(before, c.expected) << c.name;
    model.SetValue(c.setting, c.text);
    // Exact comparison works because the fractions in the table, such as 2.25 and 0.5, have exact
    // binary forms.
    EXPECT_EQ(c.read(settings), c.expected) << c.name;
}

using S = RegulationSettings;

// Stages count from 1 and the arrays from 0, so stage 4 is read from bandBounds[3]. Two numeric
// rows expect something other than the number written: "94.5" reads as 94, and a period of "5"
// reads as kMinPeriodSeconds. Row names become test names and must be unique.
INSTANTIATE_TEST_SUITE_P(
    EverySetting, RegulationSettingsChange,
    ::testing::Values(
        ChangeCase{"hysteresis on", Setting::UseHysteresis, "0", [](const S& s) { return s.Current().hysteresisOn; },
                   0},
        ChangeCase{"heater hysteresis", Setting::HeaterHysteresis, "1.5",
                   [](const S& s) { return s.Current().heaterHysteresis; }, 1.5L},
        ChangeCase{"pulse zone", Setting::PulseZone, "3.5", [](const S& s) { return s.Current().pulseZone; }, 3.5L},
        ChangeCase{"pulsed", Setting::PulsedHeating, "0", [](const S& s) { return s.Current().pulsedHeating; }, 0},
        ChangeCase{"bound 1", Setting::PulseTemperatureStage1, "55",
                   [](const S& s) { return s.Current().bandBounds[0]; }, 55},
        ChangeCase{"bound 4", Setting::PulseTemperatureStage4, "94.5",
                   [](const S& s) { return s.Current().bandBounds[3]; }, 94},
        ChangeCase{"on 5", Setting::PulseOnStage5, "7", [](const S& s) { return s.Current().bandOnSeconds[4]; }, 7},
        ChangeCase{"off 3", Setting::PulseOffStage3, "9", [](const S& s) { return s.Current().bandOffSeconds[2]; }, 9},
        ChangeCase{"gradient limit", Setting::GradientLimitedHeating, "0",
                   [](const S& s) { return s.Current().gradientLimitOn; }, 0},
        ChangeCase{"max gradient", Setting::MaxGradient, "2.5", [](const S& s) { return s.Current().maxGradient; },
                   2.5L},
        ChangeCase{"boil continuously", Setting::BoilContinuously, "1",
                   [](const S& s) { return s.Current().boilContinuously; }, 1},
        ChangeCase{"boil temperature", Setting::BoilTemperature, "97",
                   [](const S& s) { return s.Current().boilTemperature; }, 97},
        ChangeCase{"regulator", Setting::Regulator, "PID-Kontroller",
                   [](const S& s) { return s.Current().pidRegulator; }, 1},
        ChangeCase{"kp", Setting::PidKp, "2.25", [](const S& s) { return s.Current().kp; }, 2.25L},
        ChangeCase{"ki", Setting::PidKi, "0.5", [](const S& s) { return s.Current().ki; }, 0.5L},
        ChangeCase{"kd", Setting::PidKd, "3", [](const S& s) { return s.Current().kd; }, 3},
        ChangeCase{"dead band", Setting::PidDeadBand, "4.5", [](const S& s) { return s.Current().deadBand; }, 4.5L},
        ChangeCase{"period", Setting::PidPeriod, "5", [](const S& s) { return s.Current().periodSeconds; },
                   S::kMinPeriodSeconds},
        ChangeCase{"stirrer pulsed with heater", Setting::StirrerPulsedWithHeater, "1",
                   [](const S& s) { return s.Current().stirrerPulsedWithHeater; }, 1},
        ChangeCase{"stirrer on with heater", Setting::StirrerOnWithHeater, "1",
                   [](const S& s) { return s.Current().stirrerOnWithHeater; }, 1},
        ChangeCase{"stirrer while heating up", Setting::StirrerOnWhileHeatingUp, "1",
                   [](const S& s) { return s.Current().stirrerOnWhileHeatingUp; }, 1},
        ChangeCase{"cooling hysteresis", Setting::CoolingHysteresis, "0.5",
                   [](const S& s) { return s.Current().coolingHysteresis; }, 0.5L},
        ChangeCase{"supervise", Setting::SuperviseHeater, "0", [](const S& s) { return s.Current().superviseHeater; },
                   0},
        ChangeCase{"overshoot", Setting::OvershootLimit, "1.5", [](const S& s) { return s.Current().overshootLimit; },
                   1.5L},
        ChangeCase{"undershoot", Setting::UndershootLimit, "2.5",
                   [](const S& s) { return s.Current().undershootLimit; }, 2.5L},
        ChangeCase{"hendi break", Setting::HendiBreak, "0", [](const S& s) { return s.Current().hendiBreak; }, 0}),
    [](const ::testing::TestParamInfo<ChangeCase>& param) {
        // Test names may hold only letters, digits and underscores, so "bound 1" becomes
        // "bound_1". Only spaces are replaced; a hyphen in a row name would still be rejected.
        std::string name = param.param.name;
        for (char& c : name) {
            c = c == ' ' ? '_' : c;
        }
        return name;
    });

// Switching one stirrer coupling on switches the others off in the model:
// the readers see all three as they now are.
TEST(RegulationSettings, SeesTheCouplingsTheModelSwitchedOffWithAnother) {
    SettingsModel model;
    const RegulationSettings settings(model);
    model.SetChecked(Setting::StirrerOnWithHeater, true);
    // Reading here, before the second write, gives the reader a true that it must drop when the
    // model clears this coupling.
    ASSERT_TRUE(settings.Current().stirrerOnWithHeater);
    model.SetChecked(Setting::StirrerPulsedWithHeater, true);
    EXPECT_TRUE(settings.Current().stirrerPulsedWithHeater);
    EXPECT_FALSE(settings.Current().stirrerOnWithHeater);
}

} // namespace
} // namespace maischtakt
