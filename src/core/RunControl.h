#pragma once

#include <filesystem>

#include "core/ProcessContext.h"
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

private:
    bool OpenBrewLog();
    void EnableLogButtons();
    void StopLogging();
    void ShowEndBanner();
    void SetStatusPicture(const char* file);
    bool CurrentRestExists() const;

    ProcessContext ctx_;
    BrewLogFile& brewLog_;
    RunColumns runColumns_;
    // A brew resumed after a restart whose brewer has not pressed Start yet.
    bool resumedUnstarted_ = false;
};

} // namespace maischtakt
