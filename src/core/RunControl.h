#pragma once

#include <array>
#include <filesystem>
#include <initializer_list>

#include "core/ProcessContext.h"
#include "core/RunAction.h"
#include "core/RunColumns.h"

namespace maischtakt {

class BrewLogFile;

// The operations that change the process state and move within the
// schedule: the buttons of the run-control bar and the two banner OKs.
class RunControl {
public:
    RunControl(ProcessContext context, BrewLogFile& brewLog)
        : ctx_(context), brewLog_(brewLog), runColumns_(context.table, context.settings, context.environment) {}

    void StartProcess();
    void PauseProcess();
    void StopProcess();
    void SkipBack();
    void SkipForward();
    void ExtendRest();
    void ShortenRest();
    // OK of the green banner: brewer call or end message.
    void AcknowledgeBanner();
    // OK of the red banner: supervision alarm.
    void AcknowledgeAlarm();
    // Puts a brew that was running or paused when the program was killed or
    // the power failed back into Paused, never Running: nothing switches
    // on before the brewer presses Start. The table and the sequencer's
    // state are already restored; logFile, when not empty, is the run's
    // brew log, which goes on at its end. At the first Start the kettle
    // may have cooled: a rest held at its temperature then waits for it
    // again before it holds the rest of its time.
    void ResumeInterrupted(const std::filesystem::path& logFile);

    bool Allowed(RunAction action) const;
    bool CanStart() const { return Allowed(RunAction::Start); }
    bool CanPause() const { return Allowed(RunAction::Pause); }
    bool CanStop() const { return Allowed(RunAction::Stop); }
    // The rest editor and the timed start hold the start back while a rest
    // is being edited or a start is armed.
    void Allow(RunAction action, bool allowed);
    void Allow(std::initializer_list<RunAction> actions, bool allowed);
    // Shows every action as allowed or not, for a display that has just
    // been set up.
    void ShowAllowedActions();

private:
    bool OpenBrewLog();
    void EnableLogButtons();
    void StopLogging();
    void ShowEndBanner();
    bool CurrentRestExists() const;

    ProcessContext ctx_;
    BrewLogFile& brewLog_;
    RunColumns runColumns_;
    // A brew resumed after a restart whose brewer has not pressed Start yet.
    bool resumedUnstarted_ = false;
    // A stopped process with no log being written.
    std::array<bool, kRunActionCount> allowed_{true, false, false, false, true, true, true, false};
};

} // namespace maischtakt
