#include <gtest/gtest.h>

#include <cstdint>

#include "core/BrewState.h"
#include "core/RestTable.h"
#include "maischtakt-sim/BrewObserver.h"
#include "regulation/BrewEstimate.h"
#include "regulation/RegulationSettings.h"
#include "settings/SettingsModel.h"

namespace maischtakt {
namespace {

constexpr std::int64_t kTickMs = 500;
constexpr std::int64_t kMinute = 60'000;

// One Heizrast of 60 °C running, watched by an observer, and an estimate
// that learns the kettle behind the observer's back.
class BrewObserverTest : public testing::Test {
protected:
    BrewObserverTest() {
        model.SetChecked(Setting::PulsedHeating, false);
        model.SetChecked(Setting::GradientLimitedHeating, false);
        table.SetRowCount(2);
        table.InitRestDefaults(1, false);
        table.SetCell(1, RestTable::Temperature, "60");
        table.SetCell(1, RestTable::Duration, "10");
        table.SetCell(1, RestTable::Type, "Heizrast");
        brew.processState = ProcessState::Running;
        estimate.Begin();
        observer.Begin();
    }

    // Ten minutes cooling from 30 °C, ten heating from 25 °C: enough for an
    // estimated end of the rest. The reading is put back as it was.
    void LearnTheKettle() {
        const long double reading = brew.ActualTemperature;
        for (std::int64_t t = 0; t < 20 * kMinute; t += kTickMs, tick += kTickMs) {
            const bool heating = t >= 10 * kMinute;
            const double minutes = static_cast<double>(t % (10 * kMinute)) / kMinute;
            brew.ActualTemperature = static_cast<long double>(heating ? 25 + 2 * minutes : 30 - 0.5 * minutes);
            brew.Output(OutputChannel::Heater) = heating ? 1 : 0;
            estimate.Observe(tick, heating);
        }
        brew.ActualTemperature = reading;
    }

    RestTable table;
    SettingsModel model;
    RegulationSettings settings{model};
    BrewState brew;
    BrewEstimate estimate{table, brew, settings};
    std::string alarmText;
    BrewObserver observer{table, brew, alarmText, estimate, 0};
    std::int64_t tick = 0;
};

// Nothing of the brew changes between the two steps; only the estimate
// comes up with an end, and the observer notes it on that very step.
TEST_F(BrewObserverTest, NotesTheFirstEstimatedEndOnTheStepItAppears) {
    brew.ActualTemperature = 44;
    observer.Observe(100);
    observer.Observe(200);
    ASSERT_EQ(observer.ActiveRest(), 1);
    EXPECT_FALSE(observer.Rests().front().estimatedEnd.has_value());
    LearnTheKettle();
    ASSERT_TRUE(estimate.Rest(1).endMs.has_value());
    observer.Observe(300);
    EXPECT_EQ(observer.Rests().front().estimatedAt, 300U);
    EXPECT_EQ(observer.Rests().front().estimatedEnd, static_cast<std::uint64_t>(*estimate.Rest(1).endMs));
}

} // namespace
} // namespace maischtakt
