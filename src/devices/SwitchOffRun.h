#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "devices/GuardPlan.h"

namespace maischtakt {

class Scheduler;
class Timer;
class UdpPort;
class HttpPort;

// Everything off behind a program that has gone, for 30 s: the controller
// device gets the all-off status datagram with process state "T" once a
// second, every Tasmota relay its power command Off and every Edimax plug
// OFF.xml (Basic, then Digest), and each that has not confirmed it gets it
// again once a second. It never sends anything that switches on.
class SwitchOffRun {
public:
    static constexpr int kSeconds = 30;
    // The report: what was switched off and what did not answer, in German.
    using Finished = std::function<void(const std::string& report)>;

    SwitchOffRun(Scheduler& scheduler, UdpPort& udp, HttpPort& http, Finished finished);
    SwitchOffRun(const SwitchOffRun&) = delete;
    SwitchOffRun& operator=(const SwitchOffRun&) = delete;

    void Start(const GuardPlan& plan);
    bool Running() const { return running_; }

private:
    // A relay or a plug: what it is called in the report and how far it got.
    struct Target {
        std::string name;
        bool confirmed = false;
        bool inFlight = false;
        std::string fault = "keine Antwort";
    };

    void Second();
    void SendDatagram();
    void SendToUnconfirmed();
    void SendRelay(std::size_t index);
    void SendPlug(std::size_t index);
    void Answered(std::size_t target, const std::string& fault);
    void Finish();
    std::string Report() const;

    UdpPort& udp_;
    HttpPort& http_;
    Timer& tick_;
    Finished finished_;
    GuardPlan plan_;
    // The relays first, then the plugs, each in the plan's order.
    std::vector<Target> targets_;
    int seconds_ = 0;
    int datagramsSent_ = 0;
    std::string datagramFailure_;
    bool running_ = false;
};

} // namespace maischtakt
