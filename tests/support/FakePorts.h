#pragma once

#include <cstdint>

#include "kbh/SqliteKbhDatabase.h"
#include "platform/DateTime.h"
#include "platform/FakeHttpPort.h"
#include "platform/FakeUdpPort.h"
#include "platform/RecordingBrowser.h"
#include "platform/RecordingSoundPort.h"
#include "platform/Scheduler.h"
#include "platform/ScriptedDialogs.h"
#include "platform/VirtualClock.h"
#include "recipes/BeerXmlReader.h"
#include "settings/InMemoryCredentialStore.h"

namespace maischtakt {

// Everything the program's form takes besides its installation folder, as
// fakes on the virtual clock: nothing waits, nothing leaves the machine, and
// a test reads what the program sent, asked and played.
struct FakePorts {
    FakePorts() = default;
    // The clock starts at that wall-clock time, the machine up for uptimeMs.
    FakePorts(const DateTime& start, std::uint64_t uptimeMs) : clock(start, uptimeMs) {}

    VirtualClock clock;
    Scheduler scheduler{clock};
    ScriptedDialogs dialogs;
    InMemoryCredentialStore credentials;
    FakeUdpPort udp;
    RecordingSoundPort sound;
    FakeHttpPort http;
    RecordingBrowser browser;
    // The readers the program loads from their libraries, linked in here.
    SqliteKbhDatabase kbhDatabase{dialogs};
    BeerXmlReader beerXml;
};

} // namespace maischtakt
