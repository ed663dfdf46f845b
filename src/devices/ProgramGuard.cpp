/*
 * Turns the bytes of the pipe into messages, keeps the latest plan and acts on it once the program
 * is gone. Two events lead to ProgramGone: the heartbeat timer running out and the end of the
 * pipe. From there the switch-off run takes over, and its report is written before End calls
 * finished.
 */
#include "devices/ProgramGuard.h"

#include "devices/GuardWire.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"

namespace maischtakt {

namespace {

constexpr const char* kGoneWithoutWord = "Programm ohne Abmeldung beendet";
constexpr const char* kHanging = "Programm reagierte 15 s lang nicht";

} // namespace

ProgramGuard::ProgramGuard(ProgramGuardContext context)
    : ctx_(std::move(context)), heartbeatTimeout_(ctx_.scheduler.AddTimer("HeartbeatTimeout", kHeartbeatTimeoutMs, true,
                                                                          [this] { ProgramGone(kHanging); })),
      run_(ctx_.scheduler, ctx_.udp, ctx_.http, [this](const std::string& report) {
          WriteReport(report);
          End();
      }) {}

void ProgramGuard::Receive(std::string_view bytes) {
    for (const GuardMessage& message : reader_.Feed(bytes)) {
        Take(message);
    }
}

void ProgramGuard::Take(const GuardMessage& message) {
    // Once the run has started nothing stops it, not even a "closed" from a program that wakes up
    // again.
    if (ended_ || run_.Running()) {
        return;
    }
    if (message.kind == GuardMessage::Kind::Hello) {
        // After a greeting with another version, messages are ignored and no longer restart the
        // heartbeat timeout.
        greeted_ = message.version == GuardWire::kVersion;
    }
    if (!greeted_) {
        return;
    }
    // Any word of the program shows that it lives.
    heartbeatTimeout_.SetEnabled(false);
    heartbeatTimeout_.SetEnabled(true);
    switch (message.kind) {
    case GuardMessage::Kind::Plan: plan_ = message.plan; break;
    case GuardMessage::Kind::Closed: End(); break;
    default: break;
    }
}

void ProgramGuard::EndOfInput() {
    // The pipe may end during the run, which then finishes by itself.
    if (!ended_ && !run_.Running()) {
        ProgramGone(kGoneWithoutWord);
    }
}

void ProgramGuard::ProgramGone(const std::string& reason) {
    heartbeatTimeout_.SetEnabled(false);
    if (!plan_) {
        // A program that went before it said what its outputs are left
        // none to switch off.
        End();
        return;
    }
    reason_ = reason;
    switchedOffAt_ = ctx_.clock.Now();
    GuardMessage word;
    word.kind = GuardMessage::Kind::SwitchedOff;
    word.reason = reason;
    // A program that comes back from its hang reads this.
    ctx_.tellProgram(GuardWire::Encode(word));
    run_.Start(*plan_);
}

void ProgramGuard::WriteReport(const std::string& report) const {
    // plan_ is set here, because the run starts only after ProgramGone has checked it.
    ctx_.writeReport(plan_->reportFile, switchedOffAt_.FormatDateTime() + " - Wachdienst: " + reason_ + " - " + report);
}

void ProgramGuard::End() {
    heartbeatTimeout_.SetEnabled(false);
    if (!ended_) {
        ended_ = true;
        ctx_.finished();
    }
}

} // namespace maischtakt
