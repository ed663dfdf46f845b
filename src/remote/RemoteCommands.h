#pragma once

#include <vector>

namespace maischtakt {

// What a caller outside the window may do to the brew: nothing beyond these,
// no setting, no output mode, no stop.
enum class RemoteCommand {
    // OK of the green banner: a brewer call or the end of the brew.
    AcknowledgeBrewerCall,
    Pause,
    // Start after a pause.
    Start,
};

enum class RemoteOutcome {
    Done,
    // The window would not take it now: its button is disabled or hidden,
    // or a dialog of the window is open.
    NotAllowed,
    // The command would ask an automatic-mode question that the caller did
    // not answer; nothing was done.
    AnswerMissing,
};

// The port through which the web view and the smart home command the brew.
// A command is answered as the window answers the click on its button.
class RemoteCommands {
public:
    virtual ~RemoteCommands() = default;
    // automaticModeAnswers: Yes (true) or No to each question the snapshot
    // lists in automaticModeQuestions, in that order.
    virtual RemoteOutcome Run(RemoteCommand command, const std::vector<bool>& automaticModeAnswers) = 0;
};

} // namespace maischtakt
