#pragma once

#include "maischtakt-sim/TempInstallDir.h"
#include "session/HeadlessSession.h"
#include "support/FakePorts.h"
#include "window/MessageLines.h"

namespace maischtakt {

// A brew session without a window, on the virtual clock and fake ports, in
// an installation folder of its own, for fuzz harnesses and benchmarks that
// drive it from outside. No brew log is written.
struct WindowlessProgram : FakePorts {
    WindowlessProgram() { session.Settings().SetChecked(Setting::WriteBrewLog, false); }

    // Start as the brewer presses it, where the run control allows it.
    void PressStart() {
        if (session.Run().CanStart()) {
            session.Run().StartProcess();
        }
        session.FollowBrew();
    }

    TempInstallDir dir;
    // The program's own message log, which keeps the newest lines only.
    MessageLines messages;
    HeadlessSession headless{clock, scheduler, dialogs, credentials, udp, sound, http, messages, dir.Path(), clock};
    BrewSession& session = headless.Session();
};

} // namespace maischtakt
