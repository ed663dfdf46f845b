#pragma once

#include <cstdint>
#include <string>

#include "platform/DateTime.h"

namespace maischtakt {

struct BrewState;
class WindowState;
class Clock;
class Timer;
class RunControl;
class ProcessEnvironment;

// The timed start: the dialog "Timer-Steuerung" arms the process to start by
// itself at a chosen date and time, and a one-second timer counts down on
// the status picture.
class TimedStart {
public:
    TimedStart(BrewState& brew, WindowState& window, const Clock& clock, Timer& timedStartTimer, RunControl& runControl,
               ProcessEnvironment& environment)
        : brew_(brew), window_(window), clock_(clock), timer_(timedStartTimer), runControl_(runControl),
          environment_(environment) {}

    // TimedStartButton: presets the fields unless a start is armed, shows the dialog.
    void OpenDialog();
    // The dialog's OK with the chosen fields.
    void Ok();
    // "Abbrechen", or the dialog closed otherwise.
    void Cancel();
    void ArmTimedStart();
    // Handler of TimedStartTimer.
    void TimedStartTick();

    bool DialogVisible() const { return dialogVisible_; }
    // The date field TimedStartDate and the time field TimedStartTime.
    DateTime DateField() const { return dateField_; }
    DateTime TimeField() const { return timeField_; }
    void SetDateField(DateTime value) { dateField_ = value; }
    void SetTimeField(DateTime value) { timeField_ = value; }
    // The armed flag as the dialog's hidden label holds it: "true" or "false".
    const char* ArmedText() const;

private:
    BrewState& brew_;
    WindowState& window_;
    const Clock& clock_;
    Timer& timer_;
    RunControl& runControl_;
    ProcessEnvironment& environment_;
    bool dialogVisible_ = false;
    DateTime dateField_;
    DateTime timeField_;
};

// The countdown of the time left until the start, as a brewer reads a clock
// counting down: "1:50", "1:02:03", and with days only when there are any,
// "2 Tage 03:04:05". A second begun counts whole, so "0:00" shows only once
// the time has come.
std::string CountdownText(std::int64_t millisecondsLeft);

} // namespace maischtakt
