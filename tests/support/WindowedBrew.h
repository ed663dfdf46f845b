#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "maischtakt-sim/KettleFeed.h"
#include "maischtakt-sim/SimulatedBrew.h"
#include "platform/SystemClock.h"
#include "support/FakePorts.h"
#include "ui/MainForm.h"

namespace maischtakt {

// The whole program with its window's state, brewing on the kettle model in
// virtual time as the dry run does, for the tests of what the window shows
// of a brew. The brewer's actions are clicks on the window's buttons.
class WindowedBrew {
public:
    // wallClock is the local date and time at which the program starts.
    WindowedBrew(const std::filesystem::path& installDir, const KettleParameters& kettle,
                 DateTime wallClock = SimulatedBrew::kDefaultStart)
        : ports_(wallClock, 0), form_(ports_.clock, ports_.scheduler, ports_.dialogs, ports_.credentials, ports_.udp,
                                      ports_.sound, ports_.http, ports_.browser, installDir, diskClock_),
          feed_(kettle, ports_.clock, ports_.scheduler) {
        // Questions the test has not answered are declined.
        ports_.dialogs.defaultAnswer = DialogAnswer::No;
        // Nothing reads the status datagrams of a brew of hours.
        ports_.udp.keepSent = false;
    }

    // The program's start-up without a brew log or a brew state file.
    bool StartProgram() {
        form_.StateKeeper().SetKeeping(false);
        if (!form_.FormCreate()) {
            return false;
        }
        form_.Settings().SetChecked(Setting::WriteBrewLog, false);
        return true;
    }
    // "  Laden    " with the recipe chosen; false when the program found it damaged.
    bool LoadRecipe(const std::filesystem::path& recipe) {
        ports_.dialogs.notices.clear();
        ports_.dialogs.openChoices.push_back(recipe);
        form_.ClickButton(ControlId::LoadRecipeButton);
        return std::none_of(
            ports_.dialogs.notices.begin(), ports_.dialogs.notices.end(),
            [](const std::string& notice) { return notice.rfind("Rezept-Datei ist beschädigt!", 0) == 0; });
    }
    // Start after the first readings have arrived; false when the process did not start.
    bool StartBrew() {
        feed_.WarmUp(form_.Session());
        form_.ClickButton(ControlId::StartButton);
        startMs_ = ports_.clock.ElapsedMs();
        return form_.Brew().processState == ProcessState::Running;
    }
    void Step() { feed_.Step(form_.Session(), startMs_); }
    // Milliseconds of virtual time since StartBrew.
    std::uint64_t Ms() const { return ports_.clock.ElapsedMs() - startMs_; }

    MainForm& Form() { return form_; }
    ScriptedDialogs& Dialogs() { return ports_.dialogs; }

    static constexpr std::uint64_t kStepMs = KettleFeed::kStepMs;

private:
    FakePorts ports_;
    // The looks at the settings file on the disk, as in the dry run.
    SystemClock diskClock_;
    MainForm form_;
    KettleFeed feed_;
    std::uint64_t startMs_ = 0;
};

} // namespace maischtakt
