#include "regulation/EndOfBrewEstimate.h"

#include <cmath>

#include "platform/Clock.h"
#include "regulation/HeaterControl.h"

namespace maischtakt {

void EndOfBrewEstimate::LoadKettleProfile() {
    profile_.Load();
    estimate_.UseProfile(profile_.Profile());
    estimate_.Begin();
}

void EndOfBrewEstimate::ProcessTick() {
    const ProcessState state = brew_.processState;
    if (state == ProcessState::Stopped && previousState_ != ProcessState::Stopped) {
        EndBrew();
    }
    if (state != ProcessState::Running) {
        previousState_ = state;
        return;
    }
    const std::int64_t now = clock_.TickMs();
    if (previousState_ == ProcessState::Stopped) {
        estimate_.Begin();
        savedAtMs_ = now;
        savedLearned_ = KettleProfile();
    }
    previousState_ = state;
    estimate_.Observe(now, heater_.HeatDemand());
    if (now - savedAtMs_ >= kSaveEveryMs) {
        SaveProgress(now);
    }
}

// Only what the brew has learned anew goes to the disk: a rest that holds
// for an hour closes a piece every few minutes.
void EndOfBrewEstimate::SaveProgress(std::int64_t nowMs) {
    savedAtMs_ = nowMs;
    KettleProfile learned = estimate_.Learned();
    if (learned == savedLearned_ || LearnedMinutes(learned) < kLeastLearnedMinutes) {
        return;
    }
    savedLearned_ = std::move(learned);
    // A failed write is in the message log; the next minute tries again.
    static_cast<void>(profile_.SaveProgress(ProfileWith(savedLearned_)));
}

void EndOfBrewEstimate::BrewMovedOn() {
    // Only a run the estimate has followed since its start has anything to lay out.
    if (!Following()) {
        return;
    }
    estimate_.Relayout(clock_.TickMs(), heater_.HeatDemand());
}

double EndOfBrewEstimate::LearnedMinutes(const KettleProfile& learned) {
    double minutes = 0;
    for (std::size_t r = 0; r < KettleProfile::kRates; ++r) {
        for (const KettleProfile::Bin& bin : learned.RateBins(static_cast<KettleProfile::Rate>(r))) {
            minutes += bin.minutes;
        }
    }
    return minutes;
}

KettleProfile EndOfBrewEstimate::ProfileWith(KettleProfile learned) const {
    learned.CountBrew(LearnedMinutes(learned));
    return profile_.Profile().WithBrew(learned);
}

void EndOfBrewEstimate::EndBrew() {
    const KettleProfile learned = estimate_.Learned();
    if (LearnedMinutes(learned) >= kLeastLearnedMinutes) {
        // A failed write is in the message log; the profile is kept for the next brew all the same.
        static_cast<void>(profile_.Save(ProfileWith(learned)));
    }
    estimate_.UseProfile(profile_.Profile());
    estimate_.Begin();
}

Result<void> EndOfBrewEstimate::ForgetKettleProfile() {
    Result<void> removed = profile_.Forget();
    estimate_.DropProfile();
    return removed;
}

std::optional<DateTime> EndOfBrewEstimate::SwitchOnTime(DateTime mashInAt, double waterC) {
    if (!profile_.HasProfile()) {
        return std::nullopt;
    }
    const std::optional<double> minutes = estimate_.MinutesToFirstRest(waterC);
    if (!minutes) {
        return std::nullopt;
    }
    return mashInAt.PlusMilliseconds(-static_cast<std::int64_t>(std::llround(*minutes * 60'000.0)));
}

} // namespace maischtakt
