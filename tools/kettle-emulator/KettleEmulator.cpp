/*
 * Plays the device's side of the UDP conversation on a simulated clock. Run waits in Receive until
 * the next tick is due, so status datagrams arrive between ticks; Tick then advances the second,
 * applies the watchdog, steps the kettle model, sends the reading and prints a line. The last
 * status is the state they share: empty until the first one arrives, then the source of the
 * outputs for the model, the watchdog and the printed line.
 */
#include "kettle-emulator/KettleEmulator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>

#include "kettle-emulator/UdpSocket.h"

namespace maischtakt {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Without a default label a compiler can warn about an enumerator that is not handled, while the
// return after the switch still covers a value outside the enumeration.
const char* StateText(ProcessState state) {
    switch (state) {
    case ProcessState::Running: return "running";
    case ProcessState::Paused: return "paused";
    case ProcessState::Stopped: break;
    }
    return "stopped";
}

const char* OnOff(bool on) { return on ? "on " : "off"; }

} // namespace

// The options are copied, but the socket and the stream are held by reference and must outlive the
// emulator.
KettleEmulator::KettleEmulator(const EmulatorOptions& options, UdpSocket& socket, std::ostream& out)
    : options_(options), socket_(socket), out_(out), kettle_(options.kettle) {}

// Every channel counts as off until a first status has arrived. The enumerator's value is the
// index into the outputs, so the two orders must agree.
bool KettleEmulator::On(OutputChannel channel) const {
    return status_ && status_->outputs[static_cast<std::size_t>(channel)];
}

// True means that something arrived, not that it was valid: an unreadable datagram is only counted
// and neither replaces the last status nor resets the watchdog's count.
bool KettleEmulator::Receive(int timeoutMs) {
    const std::optional<UdpSocket::Datagram> datagram = socket_.Receive(timeoutMs);
    if (!datagram) {
        return false;
    }
    if (const auto status = ParseStatusDatagram(datagram->bytes)) {
        status_ = status;
        ticksWithoutStatus_ = 0;
    } else {
        ++others_;
    }
    return true;
}

// The device's field: one decimal, and -0.1 in five characters for a
// broken sensor.
std::string KettleEmulator::ReadingText() {
    if (options_.sensorErrorFrom && second_ >= *options_.sensorErrorFrom) {
        return " -0.1";
    }
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", kettle_.Reading());
    return text;
}

void KettleEmulator::Send(const std::string& bytes) {
    // A failed send is printed and nothing more, so the clock and the kettle carry on.
    if (const std::string failure = socket_.SendTo(options_.host, options_.inPort, bytes); !failure.empty()) {
        out_ << "cannot send to " << options_.host << ":" << options_.inPort << ": " << failure << "\n";
    }
}

// What a confused device might send: empty, the wrong start, no command
// letter, no number, a field cut short, too long for the program, raw bytes.
void KettleEmulator::SendMalformed() {
    // The explicit length of 4 in the last entry keeps its leading zero byte; built from the
    // literal alone, that string would be empty.
    const std::string datagrams[] = {
        "", "X65.3t", "T65.3", "T6x.3t", "T6", "T65.3t" + std::string(60, '#'), std::string("\0\xff\x01T", 4),
    };
    for (const std::string& bytes : datagrams) {
        Send(bytes);
    }
}

void KettleEmulator::PrintLine(const std::string& reading) {
    char line[192];
    // The water temperature comes from the model and the text after it is what was sent, so a
    // simulated sensor error shows beside the real temperature.
    std::snprintf(line, sizeof line, "%6lld s  kettle %5.1f °C  sent T%st  ", static_cast<long long>(second_),
                  kettle_.WaterTemperature(), reading.c_str());
    out_ << line;
    if (!status_) {
        out_ << "no status received yet\n";
        return;
    }
    out_ << "heater " << OnOff(On(OutputChannel::Heater)) << " stirrer " << OnOff(On(OutputChannel::Stirrer))
         << " cooling " << OnOff(On(OutputChannel::Cooling)) << " alarm " << OnOff(On(OutputChannel::Alarm))
         << "  process " << StateText(status_->processState) << ", set " << status_->setTemperature << " °C\n";
    out_.flush();
}

void KettleEmulator::Watch() {
    ++ticksWithoutStatus_;
    const bool watching = options_.watchdogSeconds > 0 && status_;
    // Ticks are seconds of the emulator's clock but the limit is wall-clock time, hence the
    // factor: 10 s at speed 60 is reached after 600 ticks.
    if (!watching ||
        static_cast<double>(ticksWithoutStatus_) < static_cast<double>(options_.watchdogSeconds) * options_.speed) {
        return;
    }
    const bool anyOn = std::find(status_->outputs.begin(), status_->outputs.end(), true) != status_->outputs.end() ||
                       std::find(status_->extraFunctions.begin(), status_->extraFunctions.end(), true) !=
                           status_->extraFunctions.end();
    // Clearing the outputs also silences the message, since later ticks find nothing on until a
    // new status switches something on. The rest of the status stays for the printed line.
    if (anyOn) {
        status_->outputs.fill(false);
        status_->extraFunctions.fill(false);
        out_ << "watchdog: no status datagram for " << options_.watchdogSeconds << " s, every output off\n";
    }
}

void KettleEmulator::Tick() {
    ++second_;
    // The watchdog comes before the model's step, so outputs it switches off no longer heat or
    // cool in this second.
    Watch();
    kettle_.Step(1.0, On(OutputChannel::Heater), On(OutputChannel::Cooling));
    const std::string reading = ReadingText();
    bool commanded = false;
    for (const auto& [at, letter] :
         {std::pair{options_.startAt, 's'}, std::pair{options_.pauseAt, 'p'}, std::pair{options_.stopAt, 'e'}}) {
        // An empty optional never equals a number, so unset options send nothing. Commands set for
        // the same second each get their own datagram, in the order start, pause, stop, and the
        // plain "t" reading is then left out.
        if (at == second_) {
            Send("T" + reading + letter);
            commanded = true;
        }
    }
    if (!commanded) {
        Send("T" + reading + "t");
    }
    if (options_.malformedAt == second_) {
        SendMalformed();
    }
    PrintLine(reading);
}

int KettleEmulator::Run() {
    const auto start = SteadyClock::now();
    const double tickMs = 1000.0 / options_.speed;
    for (std::int64_t tick = 1; options_.seconds == 0 || tick <= options_.seconds; ++tick) {
        // Due times count from the start, not from the previous tick, so delays do not add up. At
        // speed 4 a tick lasts 250 ms and tick 3 is due 750 ms after the start.
        const auto due =
            start + std::chrono::microseconds(static_cast<std::int64_t>(tickMs * 1000.0 * static_cast<double>(tick)));
        for (auto now = SteadyClock::now(); now < due; now = SteadyClock::now()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - now).count();
            // Receive returns early when a datagram comes, so the loop checks the time again. The
            // count of milliseconds is cut off, and adding 1 keeps a rest of 0.4 ms from becoming
            // a zero timeout and a busy loop.
            Receive(static_cast<int>(left) + 1);
        }
        Tick();
    }
    return 0;
}

} // namespace maischtakt
