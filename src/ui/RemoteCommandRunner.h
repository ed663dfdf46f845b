#pragma once

#include <functional>

#include "remote/RemoteCommands.h"
#include "window/ControlId.h"

namespace maischtakt {

class BrewSnapshotSource;
class RemoteAnswerDialogs;

// Runs a remote command as the click on the window's button that it stands
// for, under the same rules: only while the window would take the click,
// and with the caller's answers to the questions the click asks.
class RemoteCommandRunner final : public RemoteCommands {
public:
    using Click = std::function<void(ControlId button)>;

    RemoteCommandRunner(BrewSnapshotSource& snapshots, RemoteAnswerDialogs& dialogs, Click click)
        : snapshots_(snapshots), dialogs_(dialogs), click_(std::move(click)) {}

    RemoteOutcome Run(RemoteCommand command, const std::vector<bool>& automaticModeAnswers) override;

private:
    BrewSnapshotSource& snapshots_;
    RemoteAnswerDialogs& dialogs_;
    Click click_;
};

} // namespace maischtakt
