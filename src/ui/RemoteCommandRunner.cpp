/*
 * Runs a remote command by clicking the matching button, once a fresh snapshot shows that it is
 * allowed and enough answers were sent. The answers apply only during the click, and the snapshot
 * is refreshed again afterwards so that it shows the result.
 */
#include "ui/RemoteCommandRunner.h"

#include "ui/BrewSnapshotSource.h"
#include "ui/RemoteAnswerDialogs.h"

namespace maischtakt {

namespace {

// Start is also the result for a value without a case, here and in Allowed, so a new command needs
// its own case in both.
ControlId ButtonOf(RemoteCommand command) {
    switch (command) {
    case RemoteCommand::AcknowledgeBrewerCall: return ControlId::BrewerCallOkButton;
    case RemoteCommand::Pause: return ControlId::PauseButton;
    case RemoteCommand::Start: break;
    }
    return ControlId::StartButton;
}

bool Allowed(RemoteCommand command, const RemoteActions& allowed) {
    switch (command) {
    case RemoteCommand::AcknowledgeBrewerCall: return allowed.acknowledgeBrewerCall;
    case RemoteCommand::Pause: return allowed.pause;
    case RemoteCommand::Start: break;
    }
    return allowed.start;
}

} // namespace

RemoteOutcome RemoteCommandRunner::Run(RemoteCommand command, const std::vector<bool>& automaticModeAnswers) {
    snapshots_.Refresh();
    const BrewSnapshot& now = snapshots_.Current();
    if (!Allowed(command, now.allowed)) {
        return RemoteOutcome::NotAllowed;
    }
    // A pause asks nothing; an OK and a Start offer the automatic modes.
    if (command != RemoteCommand::Pause && automaticModeAnswers.size() < now.automaticModeQuestions.size()) {
        // Two open questions with one answer stop here, before anything is clicked. Surplus
        // answers are accepted.
        return RemoteOutcome::AnswerMissing;
    }
    {
        const RemoteAnswerDialogs::Answering answering(dialogs_, automaticModeAnswers);
        click_(ButtonOf(command));
    }
    snapshots_.Refresh();
    return RemoteOutcome::Done;
}

} // namespace maischtakt
