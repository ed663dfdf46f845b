#pragma once

#include "maischtakt-sim/TempInstallDir.h"
#include "platform/FakeHttpPort.h"
#include "platform/FakeUdpPort.h"
#include "platform/RecordingBrowser.h"
#include "platform/RecordingSoundPort.h"
#include "platform/Scheduler.h"
#include "platform/ScriptedDialogs.h"
#include "platform/VirtualClock.h"
#include "settings/InMemoryCredentialStore.h"
#include "ui/MainForm.h"

namespace maischtakt {

// The whole program without its window, on the virtual clock and fake
// ports, in an installation folder of its own, for fuzz harnesses and
// benchmarks that drive it from outside. No brew log is written.
struct WindowlessProgram {
    WindowlessProgram() { form.Settings().SetChecked(Setting::CheckBox32, false); }

    TempInstallDir dir;
    VirtualClock clock;
    Scheduler scheduler{clock};
    ScriptedDialogs dialogs;
    InMemoryCredentialStore credentials;
    FakeUdpPort udp;
    RecordingSoundPort sound;
    FakeHttpPort http;
    RecordingBrowser browser;
    MainForm form{clock, scheduler, dialogs, credentials, udp, sound, http, browser, dir.Path()};
};

} // namespace maischtakt
