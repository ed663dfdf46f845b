#include "maischtakt-sim/SimulatedBrew.h"

#include <algorithm>

namespace maischtakt {
namespace {

constexpr const char* kDamagedRecipe = "Rezept-Datei ist beschädigt!";

} // namespace

SimulatedBrew::SimulatedBrew(const std::filesystem::path& installDir, const KettleParameters& kettle,
                             DateTime wallClock)
    : clock_(wallClock),
      headless_(clock_, scheduler_, dialogs_, credentials_, udp_, sound_, http_, messages_, installDir, diskClock_),
      feed_(kettle, clock_, scheduler_) {
    // Nothing reads the status datagrams of a dry run; kept, they would grow
    // by one a second for as long as the brew lasts.
    udp_.keepSent = false;
    // The one question a dry run can meet before the brew, whether to restore
    // damaged settings, is declined; later questions are declined too.
    dialogs_.defaultAnswer = DialogAnswer::No;
}

bool SimulatedBrew::StartProgram(bool writeBrewLog, bool keepBrewState) {
    Session().StateKeeper().SetKeeping(keepBrewState);
    if (!headless_.StartUp()) {
        return false;
    }
    Session().Settings().SetChecked(Setting::WriteBrewLog, writeBrewLog);
    return true;
}

bool SimulatedBrew::LoadRecipe(const std::filesystem::path& recipe) {
    dialogs_.notices.clear();
    Session().Recipes().LoadRecipeFile(recipe);
    Session().FollowBrew();
    return std::none_of(dialogs_.notices.begin(), dialogs_.notices.end(),
                        [](const std::string& notice) { return notice.rfind(kDamagedRecipe, 0) == 0; });
}

bool SimulatedBrew::StartBrew() {
    feed_.WarmUp(Session());
    if (Session().Run().CanStart()) {
        Session().Run().StartProcess();
    }
    Session().FollowBrew();
    startMs_ = clock_.ElapsedMs();
    return Session().Brew().processState == ProcessState::Running;
}

void SimulatedBrew::PressBrewerCallOk() {
    Session().Run().AcknowledgeBanner();
    Session().FollowBrew();
}

void SimulatedBrew::PressAlarmOk() {
    Session().Run().AcknowledgeAlarm();
    Session().FollowBrew();
}

void SimulatedBrew::PressPause() {
    if (Session().Run().CanPause()) {
        Session().Run().PauseProcess();
    }
    Session().FollowBrew();
}

void SimulatedBrew::Step() { feed_.Step(Session(), startMs_); }

} // namespace maischtakt
