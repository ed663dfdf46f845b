#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/BrewFixture.h"

namespace maischtakt::test {

// The program with the controller device on its fake socket. The settings
// are the standard ones: the device sits in 192.168.178.0/24.
class DeviceFixture : public BrewFixture {
protected:
    DeviceFixture() { form.Settings().SetChecked(Setting::SuperviseSensor, true); }

    static constexpr const char* kDevice = "192.168.178.40";

    void Receive(std::string_view bytes, const std::string& from = kDevice) { udp.Deliver(bytes, from); }
    // The message log lines that came since the last call.
    std::vector<std::string> NewLines() {
        const MessageLines& log = form.Window().messageLog;
        const auto fresh = static_cast<std::size_t>(log.Appended() - seen_);
        seen_ = log.Appended();
        const auto& lines = log.Lines();
        return {lines.end() - static_cast<std::ptrdiff_t>(std::min(fresh, lines.size())), lines.end()};
    }
    double Raw() { return static_cast<double>(Brew().RawTemperature); }
    // The reading before: the device sent it a moment ago.
    void SetRaw(double celsius) { form.KettleThermometer().TakeReading(static_cast<long double>(celsius)); }
    // The log line of a plausible reading at the fixture's start time.
    static std::string ReadingLine(const std::string& text, const std::string& from = kDevice) {
        return "UDP-IN - " + from + " - 14 03 2026 09:00:00 - " + text + " °C";
    }

private:
    std::uint64_t seen_ = 0;
};

} // namespace maischtakt::test
