#pragma once

#include "brewlog/LogPageDisplay.h"

namespace maischtakt {

class WindowState;

// The buttons of the page "Log Auswertung": their captions, hints and
// pictures, and which of them the log evaluation allows.
class LogPageView final : public LogPageDisplay {
public:
    explicit LogPageView(WindowState& window) : window_(window) {}

    void Initialise();
    void ShowRangeMoves(const LogRange::Buttons& allowed) override;
    void ShowAutoUpdate(bool on) override;

private:
    WindowState& window_;
};

} // namespace maischtakt
