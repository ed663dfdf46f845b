/*
 * Checks the heater's decisions tick by tick: whether there is a heat demand, which mode serves it
 * and what the output does. Many of the tables go through one helper that first brings the demand
 * into a known state and then ticks once at the temperature under test. The pulse tests drive the
 * ticks themselves and count them, because the pulse period carries over from tick to tick.
 * Settings are changed between ticks and take effect at the next one.
 */
#include "regulation/RegulationFixture.h"

#include <optional>

#include "regulation/HeaterMode.h"

namespace maischtakt::test {
namespace {

using enum HeaterMode;
// Not the same as the mode Off: in the gradient cases the demand remains while the mode is Off,
// whereas here the demand itself is gone.
constexpr std::optional<HeaterMode> kNoDemand; // expected mode: no heat demand at all

class HeaterControlTest : public RegulationFixture {
protected:
    // The decision of one tick at actual, after a tick that left the heat
    // demand as heating says: heating up from 50 °C or cooling down from above.
    std::optional<HeaterMode> ModeAfter(bool heating, int set, double actual) {
        // With a set temperature of 63 the first tick sees either 50, well below the target, or
        // 64, just above it. The set temperature must therefore lie well above 50 for a case that
        // heats up.
        StartAt(heating ? 50.0 : set + 1.0, set);
        Tick();
        // Checks the premise of the case; if the first tick left the wrong demand, the result of
        // the second would say nothing about the hysteresis.
        EXPECT_EQ(Heater().HeatDemand(), heating);
        SetActual(actual);
        Tick();
        // The mode is read only under a demand, so whatever it holds without one does not affect
        // the comparison.
        return Heater().HeatDemand() ? std::optional(Heater().Mode()) : kNoDemand;
    }
};

struct HysteresisCase {
    bool hysteresis;
    // The demand before the tick under test. With hysteresis it decides the outcome: at 61.0 a
    // kettle heating up goes on heating, while one cooling down stays without demand.
    bool heating;
    double actual;
    std::optional<HeaterMode> mode;
};

class HeaterHysteresis : public HeaterControlTest, public ::testing::WithParamInterface<HysteresisCase> {};

// Set temperature 63 with the default hysteresis and pulse zone of 2.0 K.
TEST_P(HeaterHysteresis, DecidesDemandAndModeAroundTheTarget) {
    const HysteresisCase& c = GetParam();
    settings.SetChecked(Setting::UseHysteresis, c.hysteresis);
    EXPECT_EQ(ModeAfter(c.heating, 63, c.actual), c.mode) << "at " << c.actual;
}

INSTANTIATE_TEST_SUITE_P(
    Table, HeaterHysteresis,
    ::testing::Values(
        // Heating up: continuous up to 61.0 (the zone test is strict), band 2 above, off at 63.0.
        HysteresisCase{true, true, 60.9, Continuous}, HysteresisCase{true, true, 61.0, Continuous},
        HysteresisCase{true, true, 61.1, PulseBand2}, HysteresisCase{true, true, 62.9, PulseBand2},
        HysteresisCase{true, true, 63.0, kNoDemand},
        // Falling from above: no demand until below 61.0; the zone then lies below 61.
        HysteresisCase{true, false, 62.0, kNoDemand}, HysteresisCase{true, false, 61.0, kNoDemand},
        HysteresisCase{true, false, 60.9, PulseBand2}, HysteresisCase{true, false, 59.0, Continuous},
        // Without hysteresis: heat whenever below 63, pulse above 61.
        HysteresisCase{false, true, 61.0, Continuous}, HysteresisCase{false, true, 61.1, PulseBand2},
        HysteresisCase{false, false, 62.9, PulseBand2}, HysteresisCase{false, false, 63.0, kNoDemand}));

struct BandCase {
    double actual;
    std::optional<HeaterMode> band;
};

class HeaterBands : public HeaterControlTest, public ::testing::WithParamInterface<BandCase> {};

// A zone wide enough to cover every band: the band is the one of the lowest
// bound above the temperature (60, 70, 80, 90, 100), none from 100 on.
TEST_P(HeaterBands, PicksTheBandOfTheLowestBoundAbove) {
    settings.SetChecked(Setting::UseHysteresis, false);
    // With a set temperature of 105 the zone starts above 105 - 99.9 = 5.1, so every temperature
    // in the table lies inside it and only the bounds choose the band.
    settings.SetValue(Setting::PulseZone, "99.9");
    EXPECT_EQ(ModeAfter(true, 105, GetParam().actual), GetParam().band) << "at " << GetParam().actual;
}

// A bound belongs to the band above it: 59.9 is band 1, 60.0 is band 2. From 100 on no bound is
// left, and the heater runs continuously although the temperature is still inside the zone.
INSTANTIATE_TEST_SUITE_P(Table, HeaterBands,
                         ::testing::Values(BandCase{48.0, PulseBand1}, BandCase{59.9, PulseBand1},
                                           BandCase{60.0, PulseBand2}, BandCase{69.9, PulseBand2},
                                           BandCase{70.0, PulseBand3}, BandCase{80.0, PulseBand4},
                                           BandCase{89.9, PulseBand4}, BandCase{90.0, PulseBand5},
                                           BandCase{99.9, PulseBand5}, BandCase{100.0, Continuous},
                                           BandCase{104.0, Continuous}));

struct BoundTextCase {
    const char* text;
    double actual;
    std::optional<HeaterMode> band;
};

class HeaterBoundText : public HeaterControlTest, public ::testing::WithParamInterface<BoundTextCase> {};

// The upper bound of band 2 is free text: a decimal is rounded half to even,
// text that is no number counts as the initial 70.
TEST_P(HeaterBoundText, TurnsTheFieldIntoAWholeBound) {
    settings.SetChecked(Setting::UseHysteresis, false);
    settings.SetValue(Setting::PulseZone, "99.9");
    settings.SetValue(Setting::PulseTemperatureStage2, GetParam().text);
    EXPECT_EQ(ModeAfter(true, 105, GetParam().actual), GetParam().band)
        << "bound \"" << GetParam().text << "\" at " << GetParam().actual;
}

// The pairs enclose the rounded bound: 62.5 becomes 62, so 61.9 is band 2 and 62.0 band 3, while
// 63.5 becomes 64 and 63.9 is still band 2. With 1e9 the case expects band 2 at 99.0, although the
// last bound of 100 is the lower one above it: the earlier stage wins, not the smaller bound.
INSTANTIATE_TEST_SUITE_P(
    Table, HeaterBoundText,
    ::testing::Values(BoundTextCase{"65", 64.9, PulseBand2}, BoundTextCase{"65", 65.0, PulseBand3},
                      BoundTextCase{"62.5", 61.9, PulseBand2}, BoundTextCase{"62.5", 62.0, PulseBand3},
                      BoundTextCase{"63.5", 63.9, PulseBand2}, BoundTextCase{"63.5", 64.0, PulseBand3},
                      BoundTextCase{"66.7", 66.9, PulseBand2}, BoundTextCase{"abc", 69.9, PulseBand2},
                      BoundTextCase{"", 69.9, PulseBand2}, BoundTextCase{"", 70.0, PulseBand3},
                      BoundTextCase{"1e9", 99.0, PulseBand2}));

struct GradientCase {
    bool limitOn;
    double gradient;
    double actual;
    std::optional<HeaterMode> mode;
};

class HeaterGradient : public HeaterControlTest, public ::testing::WithParamInterface<GradientCase> {};

// The default limit is 1.0 K per 59.5 s; it acts only inside the zone 61..63.
TEST_P(HeaterGradient, StopsTheHeaterWhenRisingTooFastNearTheTarget) {
    const GradientCase& c = GetParam();
    settings.SetChecked(Setting::GradientLimitedHeating, c.limitOn);
    // Written straight into the brew state; the case relies on the two ticks of the helper leaving
    // it as set.
    brew.TemperatureGradient = static_cast<long double>(c.gradient);
    EXPECT_EQ(ModeAfter(true, 63, c.actual), c.mode);
}

// The limit itself is still allowed: 1.0 pulses and 1.01 switches off. At 60.0 even 5.0 changes
// nothing, because that lies below the zone.
INSTANTIATE_TEST_SUITE_P(Table, HeaterGradient,
                         ::testing::Values(GradientCase{true, 1.0, 62.0, PulseBand2},
                                           GradientCase{true, 1.01, 62.0, Off},
                                           GradientCase{true, 5.0, 60.0, Continuous},
                                           GradientCase{false, 5.0, 62.0, PulseBand2}));

TEST_F(HeaterControlTest, TheGradientLimitOverridesContinuousHeatingInTheZoneWithoutPulsing) {
    settings.SetChecked(Setting::PulsedHeating, false);
    brew.TemperatureGradient = 1.5L;
    EXPECT_EQ(ModeAfter(true, 63, 62.0), Off);
    // The demand from the ticks before still stands at 62.0, so one tick is enough to show the
    // heater coming back, continuously since pulsing is off.
    brew.TemperatureGradient = 0.5L;
    Tick();
    EXPECT_EQ(Heater().Mode(), Continuous);
}

struct BoilCase {
    bool boilOn;
    const char* boilTemperature;
    int set;
    double actual;
    bool demand;
};

class HeaterBoil : public HeaterControlTest, public ::testing::WithParamInterface<BoilCase> {};

TEST_P(HeaterBoil, HeatsABoilingRestContinuouslyWhateverTheReading) {
    const BoilCase& c = GetParam();
    settings.SetChecked(Setting::BoilContinuously, c.boilOn);
    settings.SetValue(Setting::BoilTemperature, c.boilTemperature);
    // The reading lies above the set temperature in each case, so the ordinary rule would give no
    // demand; a demand here can come only from the boil rule.
    StartAt(c.actual, c.set);
    Ticks(2);
    EXPECT_EQ(Heater().HeatDemand(), c.demand);
    EXPECT_EQ(Out(OutputChannel::Heater), c.demand ? 1 : 0);
    if (c.demand) {
        EXPECT_EQ(Heater().Mode(), Continuous);
    }
}

// The boiling temperature itself counts: with 99, a rest at 99 boils and one at 98 does not. There
// is an upper end as well: a rest at 109 is still heated, one at 110 is not.
INSTANTIATE_TEST_SUITE_P(
    Table, HeaterBoil,
    ::testing::Values(BoilCase{true, "99", 100, 101.0, true}, BoilCase{true, "99", 99, 101.0, true},
                      BoilCase{true, "99", 98, 101.0, false}, BoilCase{true, "99", 110, 111.0, false},
                      BoilCase{true, "90", 109, 111.0, true}, BoilCase{false, "99", 100, 101.0, false},
                      // An emptied boiling temperature counts as its initial 99.
                      BoilCase{true, "98.5", 99, 101.0, true}));

// Seconds as typed into the settings, the output after the first tick, and the lengths in ticks of
// the following stretches of equal output.
struct PulseTimesCase {
    const char* on;
    const char* off;
    int firstState;
    std::vector<int> runs;
};

class HeaterPulseTimes : public HeaterControlTest, public ::testing::WithParamInterface<PulseTimesCase> {};

TEST_P(HeaterPulseTimes, PulsesBand2WithItsSeconds) {
    const PulseTimesCase& c = GetParam();
    settings.SetChecked(Setting::UseHysteresis, false);
    settings.SetValue(Setting::PulseOnStage2, c.on);
    settings.SetValue(Setting::PulseOffStage2, c.off);
    // 62 lies in the zone from 61 to 63 and between the bounds 60 and 70, which makes it band 2.
    StartAt(62.0, 63);
    // The first tick starts the heat demand and the band's period.
    Tick();
    ASSERT_EQ(Heater().Mode(), PulseBand2);
    EXPECT_EQ(Out(OutputChannel::Heater), c.firstState);
    // Starts at -1 because the tick above already belongs to the first stretch. For 49, 51, 49, 51
    // the sum is 200, so 199 more ticks are run; they yield 48, 51, 49, 51, and adding the first
    // tick back to the front gives the expected list.
    int total = -1;
    for (int run : c.runs) {
        total += run;
    }
    std::vector<int> runs = Runs(OutputChannel::Heater, total);
    runs.front() += 1;
    EXPECT_EQ(runs, c.runs);
}

// Ten ticks make a second, and the on stretch is one tick shorter than its seconds while the off
// stretch is one longer: 5 and 5 give 49 and 51, 10 and 2 give 99 and 21. A zero on either side
// leaves no switching at all, hence one stretch of 400.
INSTANTIATE_TEST_SUITE_P(Table, HeaterPulseTimes,
                         ::testing::Values(PulseTimesCase{"5", "5", 1, {49, 51, 49, 51}},
                                           PulseTimesCase{"10", "2", 1, {99, 21, 99}},
                                           PulseTimesCase{"5", "0", 1, {400}}, PulseTimesCase{"0", "5", 0, {400}}));

TEST_F(HeaterControlTest, ABandChangeStartsAFreshPeriodButChangedSecondsDoNot) {
    settings.SetChecked(Setting::UseHysteresis, false);
    StartAt(70.5, 71);
    Ticks(30);
    ASSERT_EQ(Heater().Mode(), PulseBand3);
    EXPECT_EQ(Heater().HeaterPulseCounter(), 30);
    settings.SetValue(Setting::PulseOnStage3, "8");
    Tick();
    EXPECT_EQ(Heater().HeaterPulseCounter(), 31) << "new seconds, same period";
    // Still inside the zone from 69 to 71 but below the bound of 70, so only the band changes.
    SetActual(69.5);
    Tick();
    ASSERT_EQ(Heater().Mode(), PulseBand2);
    EXPECT_EQ(Heater().HeaterPulseCounter(), 1) << "new band, new period";
}

TEST_F(HeaterControlTest, ASettingChangedBetweenTwoTicksDecidesTheNextOne) {
    settings.SetChecked(Setting::UseHysteresis, false);
    StartAt(60.5, 63);
    Tick();
    ASSERT_EQ(Heater().Mode(), Continuous);
    // Widens the zone to start above 63 - 3 = 60, so the unchanged 60.5 moves from below the zone
    // into it.
    settings.SetValue(Setting::PulseZone, "3.0");
    Tick();
    EXPECT_EQ(Heater().Mode(), PulseBand2);
    settings.SetChecked(Setting::PulsedHeating, false);
    Tick();
    EXPECT_EQ(Heater().Mode(), Continuous);
    settings.SetValue(Setting::Regulator, "PID-Kontroller");
    Tick();
    EXPECT_EQ(Heater().Mode(), Pid);
}

TEST_F(HeaterControlTest, APauseInTheDemandContinuesThePeriodInTheSameBand) {
    settings.SetChecked(Setting::UseHysteresis, false);
    StartAt(62.0, 63);
    Ticks(30);
    // Without hysteresis the demand ends at the set temperature itself. The counter stands still
    // for these five ticks and goes on from 30 afterwards.
    SetActual(63.0);
    Ticks(5);
    EXPECT_EQ(Out(OutputChannel::Heater), 0);
    EXPECT_EQ(Heater().HeaterPulseCounter(), 30);
    SetActual(62.0);
    Tick();
    EXPECT_EQ(Heater().Mode(), PulseBand2);
    EXPECT_EQ(Heater().HeaterPulseCounter(), 31);
}

TEST_F(HeaterControlTest, SettingsThatDoNotParseFallBackToTheirInitialValues) {
    for (Setting control : {Setting::PulseZone,
                            Setting::PulseOnStage1,
                            Setting::PulseOffStage1,
                            Setting::PulseOnStage2,
                            Setting::PulseOffStage2,
                            Setting::PulseOnStage3,
                            Setting::PulseOffStage3,
                            Setting::PulseOnStage4,
                            Setting::PulseOffStage4,
                            Setting::PulseOffStage5,
                            Setting::PulseOnStage5,
                            Setting::MaxGradient,
                            Setting::HeaterHysteresis,
                            Setting::CoolingHysteresis,
                            Setting::BoilTemperature,
                            Setting::PidDeadBand,
                            Setting::OvershootLimit,
                            Setting::UndershootLimit,
                            Setting::Regulator,
                            Setting::PulseTemperatureStage1,
                            Setting::PulseTemperatureStage2,
                            Setting::PulseTemperatureStage3,
                            Setting::PulseTemperatureStage4,
                            Setting::PidKp,
                            Setting::PidKi,
                            Setting::PidKd,
                            Setting::PidPeriod}) {
        settings.SetValue(control, "x");
    }
    settings.SetChecked(Setting::UseHysteresis, false);
    StartAt(62.0, 63);
    Tick();
    // Band 2 at 62 needs several fallbacks at once: the zone of 2.0 K, the bounds 60 and 70, and a
    // regulator other than the PID.
    EXPECT_EQ(Heater().Mode(), PulseBand2);
    std::vector<int> runs;
    EXPECT_NO_THROW(runs = Runs(OutputChannel::Heater, 250));
    ASSERT_GE(runs.size(), 3u);
    // The first stretch is left out because the tick above has already used up part of it. The
    // next two are whole and show the initial 5 seconds on and 5 off.
    EXPECT_EQ(runs[1], 51);
    EXPECT_EQ(runs[2], 49);
}

} // namespace
} // namespace maischtakt::test
