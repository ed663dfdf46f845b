#include "session/HeadlessSession.h"

namespace maischtakt {

HeadlessSession::HeadlessSession(const Clock& clock, Scheduler& scheduler, Dialogs& dialogs,
                                 CredentialStore& credentials, UdpPort& udp, SoundPort& sound, HttpPort& http,
                                 MessageLog& messages, std::filesystem::path installDir)
    : session_({clock, scheduler, dialogs, credentials, udp, sound, http, messages, *this, *this, *this, *this, *this},
               std::move(installDir)) {}

} // namespace maischtakt
