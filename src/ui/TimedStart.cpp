#include "ui/TimedStart.h"

#include <cmath>
#include <cstdio>

#include "core/BrewState.h"
#include "text/NumberText.h"
#include "core/ProcessEnvironment.h"
#include "core/RunControl.h"
#include "platform/Clock.h"
#include "platform/Timer.h"
#include "window/WindowState.h"

namespace maischtakt {

std::string CountdownText(double days) {
    // A target already passed while the start still waits for today's time
    // of day counts as zero.
    const double d = std::max(days, 0.0);
    const double fraction = d - std::floor(d);
    const auto ms = static_cast<std::int64_t>(std::llround(fraction * static_cast<double>(kMillisecondsPerDay)));
    const std::int64_t seconds = ms / 1000;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(seconds / 3600 % 24),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return std::to_string(RoundToInteger(d - 0.5)) + ":" + buf;
}

const char* TimedStart::Label5() const { return brew_.TimedStartArmed ? "true" : "false"; }

void TimedStart::OpenDialog() {
    if (!brew_.TimedStartArmed) {
        dateField_ = clock_.Now();
        timeField_ = clock_.Now();
    }
    dialogVisible_ = true;
    window_.mainWindowEnabled = false;
}

void TimedStart::Ok() {
    dialogVisible_ = false;
    window_.mainWindowEnabled = true;
    window_[ControlId::BitBtn3].enabled = true;
    brew_.TimedStartArmed = true;
    dateField_ = dateField_.WithTimeOf(timeField_);
    timeField_ = dateField_;
    ArmTimedStart();
}

void TimedStart::Cancel() {
    brew_.TimedStartArmed = false;
    dialogVisible_ = false;
    window_.mainWindowEnabled = true;
}

void TimedStart::ArmTimedStart() {
    window_.mainWindowEnabled = true;
    window_[ControlId::BitBtn1].enabled = false;
    window_[ControlId::BitBtn2].enabled = false;
    window_[ControlId::BitBtn16].enabled = false;
    timer_.SetEnabled(true);
    window_[ControlId::Image5].picture = "Graphics/Automatik-timer.bmp";
    window_.layout = GridLayout::Run;
    window_[ControlId::Panel3].visible = false;
    environment_.CheckAutomaticModes();
}

void TimedStart::TimedStartTick() {
    const DateTime now = clock_.Now();
    timeField_ = now.WithTimeOf(timeField_);
    const double days = static_cast<double>(dateField_.Milliseconds() - now.Milliseconds()) /
                        static_cast<double>(kMillisecondsPerDay);
    window_[ControlId::Label136].text = CountdownText(days);
    window_[ControlId::Label136].visible = true;
    if (now >= dateField_ && now >= timeField_) {
        timer_.SetEnabled(false);
        runControl_.StartProcess();
        window_[ControlId::Label136].visible = false;
        brew_.TimedStartArmed = false;
    }
}

} // namespace maischtakt
