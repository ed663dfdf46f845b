/*
 * Repeats the off commands once a second until the time is up, then hands over a report. Start
 * copies the plan, lists its relays and plugs as targets and sends the first round at once; Second
 * sends the later ones. Replies come back through Answered, which marks a target as confirmed or
 * keeps its fault for the report. A target's index ties it to its relay or plug in the plan, so
 * both lists must keep their order during a run.
 */
#include "devices/SwitchOffRun.h"

#include "devices/EdimaxProtocol.h"
#include "devices/StatusDatagram.h"
#include "devices/TasmotaProtocol.h"
#include "platform/HttpPort.h"
#include "platform/Scheduler.h"
#include "platform/UdpPort.h"

namespace maischtakt {

namespace {

constexpr std::uint32_t kSecondMs = 1000;

std::string Joined(const std::vector<std::string>& parts) {
    if (parts.empty()) {
        return "keines";
    }
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : ", ") + part;
    }
    return text;
}

} // namespace

SwitchOffRun::SwitchOffRun(Scheduler& scheduler, UdpPort& udp, HttpPort& http, Finished finished)
    : udp_(udp), http_(http), tick_(scheduler.AddTimer("SwitchOffRun", kSecondMs, false, [this] { Second(); })),
      finished_(std::move(finished)) {}

void SwitchOffRun::Start(const GuardPlan& plan) {
    plan_ = plan;
    targets_.clear();
    for (const GuardPlan::TasmotaRelay& relay : plan_.relays) {
        targets_.push_back({"Tasmota " + relay.address + " Relais " + std::to_string(relay.relay)});
    }
    for (const GuardPlan::EdimaxPlug& plug : plan_.plugs) {
        targets_.push_back({"Edimax " + plug.address});
    }
    running_ = true;
    seconds_ = 0;
    // The first round does not wait for the timer, so outputs are told to go off as soon as the
    // run starts.
    SendDatagram();
    SendToUnconfirmed();
    tick_.SetEnabled(true);
}

void SwitchOffRun::Second() {
    ++seconds_;
    // With the round from Start and those of seconds 1 to 29 there are 30 rounds; second 30 only
    // finishes.
    if (seconds_ >= kSeconds) {
        Finish();
        return;
    }
    SendDatagram();
    SendToUnconfirmed();
}

void SwitchOffRun::SendDatagram() {
    // Every output and extra function off, the process neither running nor paused.
    const Result<void> sent = udp_.Send(plan_.deviceAddress, plan_.devicePort, BuildStatusDatagram(StatusDatagram{}));
    if (sent) {
        ++datagramsSent_;
    } else {
        datagramFailure_ = sent.Error();
    }
}

void SwitchOffRun::SendToUnconfirmed() {
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        // A request still waiting for its reply is not doubled, so a slow device gets its next
        // command only after it has answered or failed.
        if (targets_[i].confirmed || targets_[i].inFlight) {
            continue;
        }
        // Set before sending, so that a reply delivered during the send would not have its cleared
        // flag overwritten.
        targets_[i].inFlight = true;
        if (i < plan_.relays.size()) {
            SendRelay(i);
        } else {
            SendPlug(i);
        }
    }
}

void SwitchOffRun::SendRelay(std::size_t index) {
    const GuardPlan::TasmotaRelay& relay = plan_.relays[index];
    HttpRequest request;
    request.url = TasmotaProtocol::SwitchUrl(relay.address, relay.relay, false);
    http_.Send(request, [this, index, number = relay.relay](const Result<HttpReply>& reply) {
        Answered(index, TasmotaProtocol::SwitchFault(number, false, reply));
    });
}

void SwitchOffRun::SendPlug(std::size_t index) {
    // Plugs follow the relays in targets_: with two relays, target 3 is plug 1.
    const GuardPlan::EdimaxPlug& plug = plan_.plugs[index - plan_.relays.size()];
    http_.Send(EdimaxProtocol::SwitchRequest(plug.address, plan_.plugOffBody, HttpRequest::Authentication::Basic,
                                             plug.user, plug.password),
               [this, index, plug](const Result<HttpReply>& basic) {
                   // If the run ended while the Basic request was under way, the Digest request is
                   // not sent any more.
                   if (!running_) {
                       return;
                   }
                   http_.Send(
                       EdimaxProtocol::SwitchRequest(plug.address, plan_.plugOffBody,
                                                     HttpRequest::Authentication::Digest, plug.user, plug.password),
                       [this, index, basic](const Result<HttpReply>& digest) {
                           // The Digest request follows whatever Basic brought, and the fault is
                           // judged from both replies. Until then the target stays in flight.
                           Answered(index, EdimaxProtocol::Fault(basic, digest));
                       });
               });
}

void SwitchOffRun::Answered(std::size_t target, const std::string& fault) {
    // A reply after the end is dropped, as the report has already been made.
    if (!running_) {
        return;
    }
    Target& answered = targets_[target];
    answered.inFlight = false;
    answered.confirmed = fault.empty();
    // A later reply replaces this, so the report names the latest fault, or the default text if no
    // reply came.
    answered.fault = fault;
}

void SwitchOffRun::Finish() {
    tick_.SetEnabled(false);
    running_ = false;
    finished_(Report());
}

std::string SwitchOffRun::Report() const {
    std::vector<std::string> off;
    std::vector<std::string> silent;
    const std::string device = "Steuergerät " + plan_.deviceAddress + ":" + std::to_string(plan_.devicePort);
    // One datagram that went out is enough to list the device as switched off; it counts sends,
    // not confirmations. The last send error is reported only if none went out.
    if (datagramsSent_ > 0) {
        off.push_back(device + " (" + std::to_string(datagramsSent_) + " Aus-Datagramme)");
    } else {
        silent.push_back(device + " (" + datagramFailure_ + ")");
    }
    for (const Target& target : targets_) {
        if (target.confirmed) {
            off.push_back(target.name);
        } else {
            silent.push_back(target.name + " (" + target.fault + ")");
        }
    }
    return "ausgeschaltet: " + Joined(off) + " - ohne Antwort: " + Joined(silent);
}

} // namespace maischtakt
