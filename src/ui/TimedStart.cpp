/*
 * Arms a process start for a later time and carries it out. Ok settles the target in the date and
 * time fields and calls ArmTimedStart, which switches on the timer; each TimedStartTick then shows
 * the time left and, once the target is reached, starts the process and disarms. If the mash-in
 * way was chosen, readyAt_ is set and every tick first works out the target anew.
 */
#include "ui/TimedStart.h"

#include <algorithm>
#include <cstdio>

#include "core/BrewState.h"
#include "core/ProcessEnvironment.h"
#include "core/RunControl.h"
#include "platform/Clock.h"
#include "platform/Timer.h"
#include "ui/MashInReadyStart.h"
#include "window/WindowState.h"

namespace maischtakt {

std::string CountdownText(std::int64_t millisecondsLeft) {
    constexpr std::int64_t kMillisecondsPerSecond = 1000;
    constexpr std::int64_t kSecondsPerDay = kMillisecondsPerDay / kMillisecondsPerSecond;
    // A start that is overdue counts as zero, so no negative time is shown.
    const std::int64_t left = std::max<std::int64_t>(millisecondsLeft, 0);
    // Rounds up to whole seconds: 1 ms left gives 1 second, and 61001 ms give 62 seconds, shown as
    // "1:02".
    const std::int64_t seconds = (left + kMillisecondsPerSecond - 1) / kMillisecondsPerSecond;
    const std::int64_t days = seconds / kSecondsPerDay;
    const int hours = static_cast<int>(seconds / 3600 % 24);
    const int minutes = static_cast<int>(seconds / 60 % 60);
    const int secs = static_cast<int>(seconds % 60);
    char buf[32];
    // 90061 seconds are one day and 3661 seconds, shown as "1 Tag 01:01:01". The hours were taken
    // modulo 24 above, so the day is not counted twice.
    if (days > 0) {
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hours, minutes, secs);
        return std::to_string(days) + (days == 1 ? " Tag " : " Tage ") + buf;
    }
    if (hours > 0) {
        std::snprintf(buf, sizeof buf, "%d:%02d:%02d", hours, minutes, secs);
    } else {
        std::snprintf(buf, sizeof buf, "%d:%02d", minutes, secs);
    }
    return buf;
}

const char* TimedStart::ArmedText() const { return brew_.TimedStartArmed ? "true" : "false"; }

void TimedStart::OpenDialog() {
    // While a start is armed the fields are kept, so the dialog opens with the armed target and
    // not with the present time.
    if (!brew_.TimedStartArmed) {
        dateField_ = clock_.Now();
        timeField_ = clock_.Now();
        readyField_ = clock_.Now();
        readyWayChosen_ = false;
        readyAt_.reset();
    }
    dialogVisible_ = true;
    window_.mainWindowEnabled = false;
}

bool TimedStart::ReadyWayAvailable() const { return mashInReady_.Available(); }

std::string TimedStart::ReadyWayHint() const { return ReadyWayAvailable() ? "" : MashInReadyStart::kNoProfile; }

std::string TimedStart::PlannedStartText() {
    return readyWayChosen_ && ReadyWayAvailable() ? mashInReady_.PlannedStartText(mashInReady_.NextReadyAt(readyField_))
                                                  : "";
}

// A chosen date and time can be confirmed at any time; the mash-in way only if a switch-on can be
// worked out for it.
bool TimedStart::OkAllowed() {
    return !readyWayChosen_ || mashInReady_.SwitchOnFor(mashInReady_.NextReadyAt(readyField_)).has_value();
}

// Needs readyAt_ to hold a value: Ok sets it just before the call and TimedStartTick tests it. If
// no switch-on is known at the moment, the last planned start stands and the hint goes on naming
// it.
void TimedStart::FollowReading() {
    const auto start = mashInReady_.SwitchOnFor(*readyAt_);
    if (start) {
        dateField_ = *start;
        timeField_ = *start;
    }
    window_[ControlId::TimedStartCountdown].hint =
        "Einmaischtemperatur um " + HourMinuteText(*readyAt_) + ": Start um " + HourMinuteText(dateField_);
}

void TimedStart::Ok() {
    // Forgets an earlier mash-in target; otherwise the ticks would go on overwriting a date and
    // time chosen now.
    readyAt_.reset();
    window_[ControlId::TimedStartCountdown].hint.clear();
    if (readyWayChosen_) {
        // The time of day becomes a fixed moment here. Later ticks move the switch-on, but not the
        // moment the temperature is wanted.
        const DateTime readyAt = mashInReady_.NextReadyAt(readyField_);
        if (!mashInReady_.SwitchOnFor(readyAt)) {
            // No start can be planned (the dialog's OK was disabled for
            // that): nothing is armed.
            Cancel();
            return;
        }
        readyAt_ = readyAt;
        FollowReading();
    }
    dialogVisible_ = false;
    window_.mainWindowEnabled = true;
    runControl_.Allow(RunAction::Stop, true);
    brew_.TimedStartArmed = true;
    // The day comes from one field and the time of day from the other; both then hold the same
    // moment. After FollowReading they may already agree, and then nothing changes.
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
    // Start, pause and a second timed start are barred during the countdown. Stop is allowed by
    // Ok, not here.
    runControl_.Allow({RunAction::Start, RunAction::Pause, RunAction::TimedStart}, false);
    timer_.SetEnabled(true);
    window_[ControlId::StatusPicture].picture = "Graphics/Automatik-timer.bmp";
    window_.layout = GridLayout::Run;
    window_[ControlId::RestGridHint].visible = false;
    environment_.CheckAutomaticModes();
}

void TimedStart::TimedStartTick() {
    if (readyAt_) {
        FollowReading();
    }
    const DateTime now = clock_.Now();
    // Moves the target's time of day to today. With a target of yesterday 06:30 and the clock at
    // 05:00, the start is today 06:30 and the countdown shows "1:30:00".
    timeField_ = now.WithTimeOf(timeField_);
    // The start waits for the target and for today's time of day, so a
    // target date in the past counts down to the time of day.
    const DateTime start = std::max(dateField_, timeField_);
    window_[ControlId::TimedStartCountdown].text = CountdownText(start.Milliseconds() - now.Milliseconds());
    window_[ControlId::TimedStartCountdown].visible = true;
    if (now >= dateField_ && now >= timeField_) {
        // The timer goes off before the process starts, so no later tick can start it a second
        // time.
        timer_.SetEnabled(false);
        runControl_.StartProcess();
        window_[ControlId::TimedStartCountdown].visible = false;
        brew_.TimedStartArmed = false;
        readyAt_.reset();
    }
}

} // namespace maischtakt
