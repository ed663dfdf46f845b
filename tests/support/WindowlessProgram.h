#pragma once

#include "maischtakt-sim/TempInstallDir.h"
#include "support/FakePorts.h"
#include "ui/MainForm.h"

namespace maischtakt {

// The whole program without its window, on the virtual clock and fake
// ports, in an installation folder of its own, for fuzz harnesses and
// benchmarks that drive it from outside. No brew log is written.
struct WindowlessProgram : FakePorts {
    WindowlessProgram() { form.Settings().SetChecked(Setting::WriteBrewLog, false); }

    TempInstallDir dir;
    MainForm form{clock, scheduler, dialogs, credentials, udp, sound, http, browser, dir.Path()};
};

} // namespace maischtakt
