#include "maischtakt-sim/SimulatedBrew.h"

#include <algorithm>

namespace maischtakt {
namespace {

constexpr std::uint64_t kReadingIntervalMs = 1000;
// Readings arrive and the send tick takes them over before Start is pressed.
constexpr std::uint64_t kWarmUpMs = 2000;
constexpr const char* kDamagedRecipe = "Rezept-Datei ist beschädigt!";

bool On(const BrewState& brew, OutputChannel channel) { return brew.Outputs[static_cast<std::size_t>(channel)] != 0; }

} // namespace

SimulatedBrew::SimulatedBrew(const std::filesystem::path& installDir, const KettleParameters& kettle,
                             DateTime wallClock)
    : clock_(wallClock),
      form_(clock_, scheduler_, dialogs_, credentials_, udp_, sound_, http_, browser_, installDir, diskClock_),
      kettle_(kettle) {
    // The one question a dry run can meet before the brew, whether to restore
    // damaged settings, is declined; later questions are declined too.
    dialogs_.defaultAnswer = DialogAnswer::No;
}

bool SimulatedBrew::StartProgram(bool writeBrewLog, bool keepBrewState) {
    form_.StateKeeper().SetKeeping(keepBrewState);
    if (!form_.FormCreate()) {
        return false;
    }
    form_.Settings().SetChecked(Setting::WriteBrewLog, writeBrewLog);
    return true;
}

bool SimulatedBrew::LoadRecipe(const std::filesystem::path& recipe) {
    dialogs_.notices.clear();
    dialogs_.openChoices.push_back(recipe);
    form_.ClickButton(ControlId::LoadRecipeButton);
    return std::none_of(dialogs_.notices.begin(), dialogs_.notices.end(),
                        [](const std::string& notice) { return notice.rfind(kDamagedRecipe, 0) == 0; });
}

void SimulatedBrew::SendReading() {
    BrewState& brew = form_.Brew();
    form_.KettleThermometer().TakeReading(static_cast<long double>(kettle_.Reading()));
    form_.Regulation().StopSensorWatchdog();
    if (form_.Settings().Checked(Setting::SuperviseSensor) && brew.processState == ProcessState::Running) {
        form_.Regulation().StartSensorWatchdog();
    }
}

bool SimulatedBrew::StartBrew() {
    for (std::uint64_t ms = 0; ms < kWarmUpMs; ms += kReadingIntervalMs) {
        SendReading();
        scheduler_.RunFor(clock_, kReadingIntervalMs);
    }
    form_.ClickButton(ControlId::StartButton);
    startMs_ = clock_.ElapsedMs();
    return form_.Brew().processState == ProcessState::Running;
}

void SimulatedBrew::Step() {
    scheduler_.RunFor(clock_, kStepMs);
    const BrewState& brew = form_.Brew();
    kettle_.Step(static_cast<double>(kStepMs) / 1000.0, On(brew, OutputChannel::Heater),
                 On(brew, OutputChannel::Cooling));
    if (Ms() % kReadingIntervalMs == 0) {
        SendReading();
    }
    // Nothing reads the status datagrams of a dry run; kept, they would
    // grow by one a second for as long as the brew lasts.
    udp_.sent.clear();
}

} // namespace maischtakt
