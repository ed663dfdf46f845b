#include "regulation/EndOfBrewEstimate.h"

#include <cmath>
#include <filesystem>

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
    // A brew resumed after a kill comes back paused, never straight from a stop to running.
    if (state == ProcessState::Paused && previousState_ == ProcessState::Stopped) {
        resumedBrew_ = profile_.Profile().UnderwayBrew() == BrewName();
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
        resumedBrew_ = false;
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
    static_cast<void>(profile_.SaveProgress(ProfileWith(savedLearned_), BrewName()));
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

std::string EndOfBrewEstimate::BrewName() const {
    const std::string name = std::filesystem::path(brew_.BrewLogFileName).filename().string();
    return name.empty() ? std::string(kBrewWithoutLog) : name;
}

KettleProfile EndOfBrewEstimate::ProfileWith(KettleProfile learned) const {
    const double minutes = LearnedMinutes(learned);
    if (resumedBrew_) {
        learned.SetCounts(0, minutes);
        return profile_.Profile().WithResumedBrew(learned);
    }
    learned.CountBrew(minutes);
    return profile_.Profile().WithBrew(learned);
}

void EndOfBrewEstimate::EndBrew() {
    const KettleProfile learned = estimate_.Learned();
    if (LearnedMinutes(learned) >= kLeastLearnedMinutes) {
        // A failed write is in the message log; the profile is kept for the next brew all the same.
        static_cast<void>(profile_.Save(ProfileWith(learned)));
    }
    resumedBrew_ = false;
    estimate_.UseProfile(profile_.Profile());
    estimate_.Begin();
}

Result<void> EndOfBrewEstimate::ForgetKettleProfile() {
    // The share the resumed brew wrote before its kill went with the file.
    resumedBrew_ = false;
    Result<void> removed = profile_.Forget();
    estimate_.DropProfile();
    return removed;
}

std::optional<DateTime> EndOfBrewEstimate::SwitchOnTime(DateTime mashInAt, double waterC) {
    if (!profile_.HasProfile()) {
        return std::nullopt;
    }
    // Until the switch-on the water cools (or warms) toward the room, so the
    // time to heat is worked out from where it will stand then. The later
    // the switch-on, the later the mash-in: the wait that meets mashInAt is
    // found by halving the range it lies in. The mash-in need not move
    // steadily with the wait: water that cools through the first rest's
    // temperature starts it at once before the crossing and only after the
    // hysteresis hold-off behind it, so the halving ends on a jump and the
    // side whose mash-in lies nearer mashInAt is taken.
    const DateTime now = clock_.Now();
    const double untilMinutes = static_cast<double>(mashInAt.Milliseconds() - now.Milliseconds()) / 60'000.0;
    const auto lateBy = [&](double waitMinutes) -> std::optional<double> {
        const std::optional<double> heating =
            estimate_.MinutesToFirstRest(estimate_.StandingAfter(waterC, waitMinutes));
        return heating ? std::optional<double>(waitMinutes + *heating - untilMinutes) : std::nullopt;
    };
    const std::optional<double> atOnce = lateBy(0);
    if (!atOnce) {
        return std::nullopt;
    }
    if (*atOnce >= 0) {
        // Too late already: the first rest begins *atOnce minutes after the time asked.
        return mashInAt.PlusMilliseconds(-static_cast<std::int64_t>(std::llround((untilMinutes + *atOnce) * 60'000.0)));
    }
    double early = 0;
    double earlyOff = *atOnce;
    double late = untilMinutes;
    std::optional<double> lateOff = lateBy(late);
    if (!lateOff) {
        return std::nullopt;
    }
    for (int round = 0; round < kSwitchOnRounds; ++round) {
        const double middle = (early + late) / 2;
        const std::optional<double> off = lateBy(middle);
        if (!off) {
            return std::nullopt;
        }
        if (*off < 0) {
            early = middle;
            earlyOff = *off;
        } else {
            late = middle;
            lateOff = off;
        }
    }
    const double wait = std::abs(*lateOff) < std::abs(earlyOff) ? late : early;
    return now.PlusMilliseconds(static_cast<std::int64_t>(std::llround(wait * 60'000.0)));
}

} // namespace maischtakt
