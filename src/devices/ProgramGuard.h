#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "devices/GuardMessageReader.h"
#include "devices/GuardPlan.h"
#include "devices/SwitchOffRun.h"
#include "platform/DateTime.h"

namespace maischtakt {

class Clock;
class Scheduler;
class Timer;
class UdpPort;
class HttpPort;

// What the guard process works with; all of it outlives the guard.
struct ProgramGuardContext {
    Scheduler& scheduler;
    const Clock& clock;
    UdpPort& udp;
    HttpPort& http;
    // Bytes for the program, on the pipe back to it.
    std::function<void(const std::string& bytes)> tellProgram;
    // The report line into the plan's report file (GuardReportFile::Append).
    std::function<void(const std::string& file, const std::string& line)> writeReport;
    // The guard's work is done: the process ends.
    std::function<void()> finished;
};

// The guard of a program's outputs, in a process of its own. It reads what
// the program says on the pipe and, when the program is gone without its
// "closed" or its heartbeat has been missing for 15 s, switches everything
// of the last plan off for 30 s, writes one line into the report file and
// ends. After "closed" it ends at once and switches nothing.
class ProgramGuard {
public:
    static constexpr std::uint32_t kHeartbeatTimeoutMs = 15'000;

    explicit ProgramGuard(ProgramGuardContext context);
    ProgramGuard(const ProgramGuard&) = delete;
    ProgramGuard& operator=(const ProgramGuard&) = delete;

    // Bytes from the pipe, in pieces of any size.
    void Receive(std::string_view bytes);
    // The pipe's end: the program has closed it or has gone.
    void EndOfInput();

private:
    void Take(const GuardMessage& message);
    void ProgramGone(const std::string& reason);
    void WriteReport(const std::string& report) const;
    void End();

    ProgramGuardContext ctx_;
    GuardMessageReader reader_;
    Timer& heartbeatTimeout_;
    SwitchOffRun run_;
    bool greeted_ = false;
    std::optional<GuardPlan> plan_;
    // Why and when the outputs were switched off.
    std::string reason_;
    DateTime switchedOffAt_;
    bool ended_ = false;
};

} // namespace maischtakt
