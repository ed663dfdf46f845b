#pragma once

#include <string>

namespace maischtakt {

struct BrewState;
class WindowState;
class Clock;
class Timer;

// The "Debug" page: the timing values of the running rest, behind an access
// code typed into Edit33 on the help page. The code guards a read-out page
// only, so it is built in.
class DebugPage {
public:
    static constexpr const char* kAccessCode = "305172";

    // debugTimer is the 1000 ms DebugTimer, stopped at start.
    DebugPage(const BrewState& brew, WindowState& window, const Clock& clock, Timer& debugTimer)
        : brew_(brew), window_(window), clock_(clock), debugTimer_(debugTimer) {}

    // The initial texts of the access-code field and the button.
    void Initialise();
    void Edit33Change(const std::string& text);
    void DebugTimerTimer();
    // Freezes the readouts, or lets them run again.
    void Button1Click();

private:
    const BrewState& brew_;
    WindowState& window_;
    const Clock& clock_;
    Timer& debugTimer_;
};

} // namespace maischtakt
