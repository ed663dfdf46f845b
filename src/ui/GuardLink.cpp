/*
 * Keeps a guard running beside the program and tells it which outputs and devices it is
 * responsible for. Attach starts the guard and the heartbeat; each beat then sends a changed plan
 * and a sign of life, or starts a new guard if the old one has gone. When the guard reports that
 * it switched the outputs off, the brew state is brought into line and the process paused.
 * ProgramClosing ends the exchange.
 */
#include "ui/GuardLink.h"

#include "core/BrewState.h"
#include "core/RunControl.h"
#include "devices/DeviceLink.h"
#include "devices/EdimaxPlugs.h"
#include "devices/GuardWire.h"
#include "devices/OperatingModes.h"
#include "devices/TasmotaRelays.h"
#include "platform/GuardChannel.h"
#include "platform/MessageLog.h"
#include "platform/Scheduler.h"
#include "settings/InstallDir.h"
#include "window/WindowState.h"

namespace maischtakt {

namespace {

constexpr std::uint32_t kHeartbeatMs = 1000;

std::string Line(GuardMessage::Kind kind) {
    GuardMessage message;
    message.kind = kind;
    message.version = GuardWire::kVersion;
    return GuardWire::Encode(message);
}

} // namespace

// The heartbeat is enabled only in Attach, because Heartbeat uses channel_ without testing it.
GuardLink::GuardLink(GuardLinkContext context)
    : ctx_(context),
      heartbeat_(ctx_.scheduler.AddTimer("GuardHeartbeat", kHeartbeatMs, false, [this] { Heartbeat(); })) {
    ShowActivity();
}

void GuardLink::Attach(GuardChannel& channel) {
    channel_ = &channel;
    // The handlers are set before the start, so that whatever the guard writes, or its early end,
    // finds them in place.
    channel_->SetHandlers([this](std::string_view bytes) { GuardWrote(bytes); }, [this] { GuardEnded(); });
    StartGuard();
    heartbeat_.SetEnabled(true);
}

void GuardLink::ProgramClosing() {
    // Set first, so that the guard's end during closing is not reported as unexpected.
    closing_ = true;
    heartbeat_.SetEnabled(false);
    if (channel_ != nullptr && channel_->Running()) {
        Tell(Line(GuardMessage::Kind::Closed));
    }
}

// Built afresh from the current settings at each call, which is how TellPlanIfChanged notices a
// change.
GuardPlan GuardLink::CurrentPlan() const {
    GuardPlan plan;
    plan.reportFile = ctx_.installDir.Below("log/Wachdienst.log").string();
    plan.deviceAddress = ctx_.deviceLink.SendAddress();
    plan.devicePort = ctx_.deviceLink.SendPort();
    ctx_.relays.AddToPlan(plan);
    ctx_.plugs.AddToPlan(plan);
    return plan;
}

void GuardLink::Heartbeat() {
    if (!channel_->Running()) {
        StartGuard();
        return;
    }
    // A guard that has switched off gets no more plans or signs of life; after its end a later
    // beat starts a new one.
    if (!guardSwitchedOff_) {
        TellPlanIfChanged();
        Tell(Line(GuardMessage::Kind::Alive));
    }
    ShowActivity();
}

void GuardLink::TakeInWhatTheGuardWrote() {
    if (channel_ != nullptr) {
        channel_->ReadPending();
    }
}

void GuardLink::StartGuard() {
    // A new guard knows nothing yet. An empty toldPlan_ equals no plan, so the plan is sent again,
    // and a new reader drops any half message from the previous guard.
    toldPlan_.reset();
    guardSwitchedOff_ = false;
    reader_ = GuardMessageReader();
    const Result<void> started = channel_->Start();
    const std::string failure = started ? std::string() : started.Error();
    // The heartbeat tries again each second, so only the first of a run of failures is logged.
    if (!failure.empty() && startFailure_.empty()) {
        ctx_.messages.Append("Wachdienst kann nicht gestartet werden: " + failure);
    }
    startFailure_ = failure;
    if (started) {
        Tell(Line(GuardMessage::Kind::Hello));
        TellPlanIfChanged();
    }
    ShowActivity();
}

void GuardLink::TellPlanIfChanged() {
    const GuardPlan plan = CurrentPlan();
    if (plan == toldPlan_) {
        return;
    }
    GuardMessage message;
    message.kind = GuardMessage::Kind::Plan;
    message.plan = plan;
    Tell(GuardWire::Encode(message));
    toldPlan_ = plan;
}

void GuardLink::Tell(const std::string& bytes) { channel_->Write(bytes); }

void GuardLink::GuardWrote(std::string_view bytes) {
    for (const GuardMessage& message : reader_.Feed(bytes)) {
        if (message.kind == GuardMessage::Kind::SwitchedOff) {
            OutputsWereSwitchedOff(message.reason);
        }
    }
}

void GuardLink::OutputsWereSwitchedOff(const std::string& reason) {
    guardSwitchedOff_ = true;
    // The brewer decides when anything switches on again, as after a resumed brew.
    ctx_.modes.SetAllAutomatic();
    ctx_.brew.ExtraFunctionActive.fill(false);
    // Asked before pausing, since the message below also needs the answer.
    const bool pause = ctx_.runControl.CanPause();
    if (pause) {
        ctx_.runControl.PauseProcess();
    }
    // Comes after the modes and the pause, so that the outputs end up off whatever those steps did
    // to them.
    ctx_.brew.SetAllOutputsOff();
    ctx_.messages.Append("Wachdienst: " + reason + " - alle Ausgänge wurden ausgeschaltet" +
                         (pause ? ", der Brauvorgang ist pausiert" : ""));
}

void GuardLink::GuardEnded() {
    if (closing_) {
        return;
    }
    // One that switched off and ended has said so already.
    if (!guardSwitchedOff_) {
        ctx_.messages.Append("Wachdienst unerwartet beendet - ein neuer wird gestartet");
    }
    // Cleared for the next guard, which the heartbeat starts once it finds the channel no longer
    // running.
    guardSwitchedOff_ = false;
}

void GuardLink::ShowActivity() {
    ControlState& label = ctx_.window[ControlId::GuardInactiveLabel];
    label.text = "Wachdienst nicht aktiv";
    // A failed start is shown only while a process is running or paused, not while it is stopped.
    label.visible = !startFailure_.empty() && ctx_.brew.processState != ProcessState::Stopped;
}

} // namespace maischtakt
