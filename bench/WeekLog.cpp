#include "WeekLog.h"

#include <array>
#include <cmath>

#include "brewlog/BrewLogFile.h"
#include "core/BrewLogWriter.h"
#include "core/BrewState.h"
#include "platform/VirtualClock.h"

namespace maischtakt {

namespace {

// The mash schedule repeats every two hours: the set temperature in °C for
// each quarter of an hour.
constexpr std::array<int, 8> kSchedule = {45, 55, 63, 63, 72, 72, 78, 20};
constexpr int kQuarterLines = 15 * 60 / 5;
// K per line while heating, and while the kettle loses heat.
constexpr long double kHeatingStep = 0.12L;
constexpr long double kCoolingStep = 0.03L;
constexpr long double kStartTemperature = 18;
constexpr long double kHysteresis = 0.5L;
// Every so many lines the alarm sounds for a few lines.
constexpr int kAlarmEvery = 997;
constexpr int kAlarmLines = 6;

// The sensor reads in hundredths of a kelvin.
constexpr long double kReadingsPerKelvin = 100;

// One line's step of the simulated kettle at the temperature kettle: heater
// on below the set temperature, the stirrer with it, cooling on far above it.
void Step(BrewState& brew, long double& kettle, int line) {
    brew.SetTemperature = kSchedule[static_cast<std::size_t>(line / kQuarterLines) % kSchedule.size()];
    const long double set = brew.SetTemperature;
    brew.Output(OutputChannel::Heater) = brew.ActualTemperature < set - kHysteresis ? 1 : 0;
    brew.Output(OutputChannel::Stirrer) = brew.Output(OutputChannel::Heater);
    brew.Output(OutputChannel::Cooling) = brew.ActualTemperature > set + 10 ? 1 : 0;
    brew.Output(OutputChannel::Alarm) = line % kAlarmEvery < kAlarmLines ? 1 : 0;
    const long double cooling = brew.Output(OutputChannel::Cooling) != 0 ? 4 * kCoolingStep : kCoolingStep;
    kettle += brew.Output(OutputChannel::Heater) != 0 ? kHeatingStep : -cooling;
    brew.ActualTemperature = std::round(kettle * kReadingsPerKelvin) / kReadingsPerKelvin;
}

} // namespace

bool WeekLog::Write(const std::filesystem::path& file) {
    BrewLogFile log;
    if (!log.Open(file)) {
        return false;
    }
    VirtualClock clock(DateTime::FromCivil(2026, 1, 28, 6, 0, 0));
    BrewState brew;
    brew.ActualTemperature = kStartTemperature;
    long double kettle = kStartTemperature;
    BrewLogWriter writer(log, brew, clock);
    for (int line = 0; line < kLines; ++line) {
        Step(brew, kettle, line);
        writer.AppendBrewLogRecord();
        clock.Advance(kLineMs);
    }
    writer.CloseBrewLog();
    return true;
}

} // namespace maischtakt
