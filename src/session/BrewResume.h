#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/SavedBrew.h"

namespace maischtakt {

class RestTable;
struct BrewState;
class MessageLog;
class RunDisplay;
class Clock;
class Dialogs;
class InstallDir;
class RunControl;
class BrewStateKeeper;
class SessionWindow;

// The start-up step that finds a brew interrupted by a crash or a power cut
// in the state files below "log" and offers to go on with it, paused.
class BrewResume {
public:
    struct Parts {
        RestTable& table;
        BrewState& brew;
        MessageLog& messages;
        RunDisplay& display;
        const Clock& clock;
        Dialogs& dialogs;
        const InstallDir& installDir;
        RunControl& runControl;
        BrewStateKeeper& keeper;
        SessionWindow& window;
    };

    explicit BrewResume(Parts parts) : p_(parts) {}

    // Asks about the newest state file younger than kMaxAgeMs; Yes resumes
    // that brew paused, No removes its file. Every other state file, older
    // or damaged, is removed with one line in the message log. A file dated more than
    // kMaxAheadMs after now counts as damaged: the clock was set back after
    // the cut, and its age says nothing.
    void OfferResume();

    static std::string Question(const SavedBrew& brew);
    static constexpr std::int64_t kMaxAgeMs = 24LL * 3'600'000;
    static constexpr std::int64_t kMaxAheadMs = 5LL * 60'000;

private:
    struct Candidate {
        std::filesystem::path file;
        SavedBrew brew;
    };

    std::vector<Candidate> ReadStateFiles();
    void Discard(const std::filesystem::path& file, const std::string& why);
    void Resume(const Candidate& candidate);
    void RestoreTable(const SavedBrew& brew);
    void RestoreSequencer(const SavedBrew& brew);

    Parts p_;
};

} // namespace maischtakt
