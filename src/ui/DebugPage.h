#pragma once

#include <string>

namespace maischtakt {

struct BrewState;
class WindowState;
class Clock;
class Timer;

// The "Debug" page: the timing values of the running rest, behind an access
// code typed into DebugCodeField on the help page. The code guards a read-out page
// only, so it is built in.
class DebugPage {
public:
    static constexpr const char* kAccessCode = "305172";

    // debugTick: the 1000 ms tick of the readouts, stopped at start.
    DebugPage(const BrewState& brew, WindowState& window, const Clock& clock, Timer& debugTick)
        : brew_(brew), window_(window), clock_(clock), debugTick_(debugTick) {}

    // The initial texts of the access-code field and the button.
    void Initialise();
    void OnDebugCodeChanged(const std::string& text);
    void OnDebugTick();
    // Freezes the readouts, or lets them run again.
    void OnFreezeClicked();

private:
    const BrewState& brew_;
    WindowState& window_;
    const Clock& clock_;
    Timer& debugTick_;
};

} // namespace maischtakt
