#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/BrewState.h"
#include "core/SavedBrew.h"

namespace maischtakt {

class RestTable;
class Clock;
class BrewLogFile;
class InstallDir;
class MessageLog;

// Keeps the brew state file of the running or paused brew up to date, so a
// brew survives the program being killed or the power failing: written at
// once when the brew moves on (another rest, the holding time starting or
// ending, a brewer call, pause or start, an extra function) and every
// kIntervalMs otherwise, never on every tick. A stop removes it.
class BrewStateKeeper {
public:
    BrewStateKeeper(const RestTable& table, BrewState& brew, const Clock& clock, const BrewLogFile& brewLog,
                    const InstallDir& installDir, MessageLog& memo)
        : table_(table), brew_(brew), clock_(clock), brewLog_(brewLog), installDir_(installDir), memo_(memo) {}

    // After every sequencer tick and every button of the window.
    void Follow();
    // Whether brews are kept at all. The dry run keeps none unless it is to
    // be killed or resumed: its hours pass in milliseconds, and each write
    // waits for the disk.
    void SetKeeping(bool keeping) { keeping_ = keeping; }
    // Takes over the file of a brew resumed after a restart. Its extra
    // functions stay off until the brewer presses Start; they are kept in
    // the file meanwhile.
    void Adopt(const std::filesystem::path& file, const std::array<bool, kExtraFunctions + 1>& heldFlags);

    // The state as it is now, as the file holds it.
    SavedBrew Capture() const;
    // The file that the brew without a brew log keeps, below the installation.
    static constexpr const char* kWithoutLog = "log/Brauvorgang.state";
    // The longest stretch of holding time that a kill can take back: it is
    // held again after the restart.
    static constexpr std::int64_t kIntervalMs = 10'000;

private:
    // What makes a write due at once when it changes.
    struct Milestone {
        ProcessState state = ProcessState::Stopped;
        std::int32_t rest = 0;
        bool holding = false;
        bool brewerCall = false;
        bool forcedEnd = false;
        std::array<bool, kExtraFunctions + 1> flags{};
        friend bool operator==(const Milestone&, const Milestone&) = default;
    };

    Milestone Current() const;
    std::filesystem::path FileForThisRun() const;
    void ReleaseHeldFlags();
    void Write();
    void Remove();

    const RestTable& table_;
    BrewState& brew_;
    const Clock& clock_;
    const BrewLogFile& brewLog_;
    const InstallDir& installDir_;
    MessageLog& memo_;

    std::filesystem::path file_; // empty while no brew is kept
    std::optional<Milestone> written_;
    std::int64_t writtenTick_ = 0;
    std::array<bool, kExtraFunctions + 1> held_{};
    bool failureReported_ = false;
    bool keeping_ = true;
};

} // namespace maischtakt
