// A brew killed with SIGKILL at a random moment (in the first rest, during a
// brewer call, while paused, in the last rest, in the first seconds after
// Start and after every change of rest) and resumed by the next start
// of the program: it goes on paused with nothing switched on until Start,
// ends with every rest's holding time complete and none held twice, and its
// brew log keeps every line from before the cut and goes on after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "KilledBrew.h"
#include "PipedChild.h"
#include "core/BrewStateFile.h"
#include "core/BrewStateKeeper.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace maischtakt {
namespace {

namespace fs = std::filesystem;

constexpr int kRests = 4;
constexpr int kKillsPerPhase = 3;
// Paused and off the kettle sits with every output off; this long is looked at.
constexpr std::uint64_t kPausedLookMs = 3 * 60'000;
constexpr std::uint64_t kLongestMs = 4 * 3'600'000;
constexpr std::int64_t kStepMs = static_cast<std::int64_t>(SimulatedBrew::kStepMs);

using Held = std::array<std::int64_t, kRests + 1>; // ms per rest, index 1..4

// Where in the brew a kill falls, from an uncut run of the same brew.
struct Span {
    std::uint64_t from = 0;
    std::uint64_t to = 0;
    void Note(std::uint64_t ms) {
        from = from == 0 ? ms : from;
        to = ms;
    }
};

struct Phases {
    Span firstRest;
    Span brewerCall;
    Span thirdRest;
    Span lastRest;
    // Start, and each moment another rest became current or the brewer's
    // OK let the next one begin: what the brew writes just then must carry it.
    std::vector<std::uint64_t> moves{0};
};

Phases PhasesOfAnUncutBrew() {
    const TempDir dir;
    powerloss::LayBrewInstallation(dir.Path());
    SimulatedBrew brew(dir.Path(), powerloss::BrewKettle());
    EXPECT_TRUE(brew.StartProgram(true, true) && brew.LoadRecipe(dir.Path() / powerloss::kBrewRecipe) &&
                brew.StartBrew());
    powerloss::KettleSideBrewer brewer(brew);
    Phases phases;
    const BrewState& state = brew.Session().Brew();
    while (state.processState != ProcessState::Stopped && brew.Ms() < kLongestMs) {
        const std::int32_t rest = state.CurrentRest;
        const bool calling = state.BrewerCallPending;
        const int held = brewer.Step();
        const bool moved = state.CurrentRest != rest || (calling && !state.BrewerCallPending);
        if (moved && state.processState == ProcessState::Running && state.CurrentRest <= kRests) {
            phases.moves.push_back(brew.Ms());
        }
        Span* span = held == 1   ? &phases.firstRest
                     : held == 3 ? &phases.thirdRest
                     : held == 4 ? &phases.lastRest
                                 : nullptr;
        if (state.BrewerCallPending) {
            span = &phases.brewerCall;
        }
        if (span != nullptr) {
            span->Note(brew.Ms());
        }
    }
    return phases;
}

// Runs the brew in a child process until its kill; returns what was held.
Held HeldUntilKilled(const fs::path& folder, std::uint64_t killMs, std::optional<std::uint64_t> pauseMs) {
    std::vector<std::string> arguments{MAISCHTAKT_BREW_UNTIL_KILLED, folder.string(), std::to_string(killMs)};
    if (pauseMs) {
        arguments.push_back(std::to_string(*pauseMs));
    }
    Held held{};
    const int status = powerloss::RunPiped(arguments, [&held](std::string_view rests) {
        for (const char rest : rests) {
            held.at(static_cast<std::size_t>(rest - '0')) += kStepMs;
        }
    });
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the brew was not killed: " << status;
    return held;
}

fs::path OnlyFile(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == extension) {
            found.push_back(entry.path());
        }
    }
    EXPECT_EQ(found.size(), 1u) << extension;
    return found.empty() ? fs::path() : found.front();
}

bool AnythingOn(const BrewState& brew) {
    return std::any_of(brew.Outputs.begin(), brew.Outputs.end(), [](int on) { return on != 0; }) ||
           std::any_of(brew.ExtraFunctionActive.begin(), brew.ExtraFunctionActive.end(), [](bool on) { return on; });
}

// The program started again ten minutes after the state file's last write;
// the brewer answers Yes, looks at the paused kettle, presses Start and
// brews to the end.
Held ResumeToTheEnd(const fs::path& folder, const std::string& what) {
    const fs::path stateFile = OnlyFile(folder / "log", BrewStateFile::kExtension);
    const auto saved = BrewStateFile::Read(stateFile);
    EXPECT_TRUE(saved.Ok()) << what;
    SimulatedBrew brew(folder, powerloss::BrewKettle(), saved.ValueOr(SavedBrew()).written.PlusMilliseconds(600'000));
    brew.Dialogs().answers.push_back(DialogAnswer::Yes);
    EXPECT_TRUE(brew.StartProgram(true, true));
    EXPECT_EQ(brew.Dialogs().questions.size(), 1u) << what;
    const BrewState& state = brew.Session().Brew();
    EXPECT_EQ(state.processState, ProcessState::Paused) << what;
    for (std::uint64_t ms = 0; ms < kPausedLookMs; ms += SimulatedBrew::kStepMs) {
        brew.Step();
        if (AnythingOn(state) || state.processState != ProcessState::Paused) {
            ADD_FAILURE() << what << ": something switched on before Start, " << ms << " ms after the restart";
            break;
        }
    }
    EXPECT_TRUE(brew.StartBrew()) << what;
    powerloss::KettleSideBrewer brewer(brew);
    Held held{};
    while (state.processState != ProcessState::Stopped && brew.Ms() < kLongestMs) {
        held.at(static_cast<std::size_t>(brewer.Step())) += kStepMs;
    }
    EXPECT_EQ(state.processState, ProcessState::Stopped) << what;
    EXPECT_FALSE(fs::exists(stateFile)) << what << ": the end of the brew removes its state";
    return held;
}

void KillAndResume(const std::string& what, std::uint64_t killMs, std::optional<std::uint64_t> pauseMs = {}) {
    const TempDir dir;
    const Held before = HeldUntilKilled(dir.Path(), killMs, pauseMs);
    const fs::path log = OnlyFile(dir.Path() / "log", ".log");
    // Empty when the cut came before the first line, 5 s after Start.
    const std::string logAtTheCut = ReadBytes(log);
    const Held after = ResumeToTheEnd(dir.Path(), what);

    for (int rest = 1; rest <= kRests; ++rest) {
        const auto i = static_cast<std::size_t>(rest);
        const std::int64_t due = std::int64_t{powerloss::kRestMinutes[rest - 1]} * 60'000;
        // One sequencer tick either side; what the cut takes back is held
        // again, at most the time since the state file's last write.
        EXPECT_GE(before[i] + after[i], due - 500) << what << ": rest " << rest << " lost holding time";
        EXPECT_LE(before[i] + after[i], due + BrewStateKeeper::kIntervalMs + 1000)
            << what << ": rest " << rest << " held twice (" << before[i] << " + " << after[i] << " ms)";
    }
    const std::string wholeLog = ReadBytes(log);
    EXPECT_EQ(wholeLog.rfind(logAtTheCut.substr(0, logAtTheCut.rfind("\r\n") + 2), 0), 0u)
        << what << ": every whole line before the cut is kept";
    EXPECT_GT(wholeLog.size(), logAtTheCut.size() + 1000) << what << ": the log goes on after the restart";
}

std::uint64_t RandomMoment(std::mt19937& random, const Span& span) {
    EXPECT_LT(span.from, span.to);
    std::uniform_int_distribution<std::uint64_t> step(span.from / SimulatedBrew::kStepMs,
                                                      span.to / SimulatedBrew::kStepMs);
    return step(random) * SimulatedBrew::kStepMs;
}

class KillDuringBrew : public ::testing::Test {
protected:
    static void SetUpTestSuite() { phases = PhasesOfAnUncutBrew(); }
    static inline Phases phases;
    std::mt19937 random{20261221};
};

TEST_F(KillDuringBrew, InTheFirstRest) {
    for (int kill = 0; kill < kKillsPerPhase; ++kill) {
        const std::uint64_t at = RandomMoment(random, phases.firstRest);
        KillAndResume("killed in rest 1 at " + std::to_string(at) + " ms", at);
    }
}

TEST_F(KillDuringBrew, DuringABrewerCall) {
    for (int kill = 0; kill < kKillsPerPhase; ++kill) {
        const std::uint64_t at = RandomMoment(random, phases.brewerCall);
        KillAndResume("killed during the brewer call at " + std::to_string(at) + " ms", at);
    }
}

TEST_F(KillDuringBrew, WhilePaused) {
    std::uniform_int_distribution<std::uint64_t> pausedFor(1, 5 * 60'000 / SimulatedBrew::kStepMs);
    for (int kill = 0; kill < kKillsPerPhase; ++kill) {
        const std::uint64_t pause = RandomMoment(random, phases.thirdRest);
        const std::uint64_t at = pause + pausedFor(random) * SimulatedBrew::kStepMs;
        KillAndResume("paused in rest 3 at " + std::to_string(pause) + " ms, killed at " + std::to_string(at) + " ms",
                      at, pause);
    }
}

TEST_F(KillDuringBrew, InTheLastRest) {
    for (int kill = 0; kill < kKillsPerPhase; ++kill) {
        const std::uint64_t at = RandomMoment(random, phases.lastRest);
        KillAndResume("killed in the last rest at " + std::to_string(at) + " ms", at);
    }
}

// The brew has just moved on: the state written then is all a kill in the
// next seconds leaves, before the first write of every 10 s.
TEST_F(KillDuringBrew, InTheFirstSecondsAfterStartAndEveryChangeOfRest) {
    EXPECT_EQ(phases.moves.size(), 5u) << "Start, rests 2 to 4, the OK of the brewer call";
    std::uniform_int_distribution<std::uint64_t> laterStep(2, BrewStateKeeper::kIntervalMs / SimulatedBrew::kStepMs);
    for (const std::uint64_t move : phases.moves) {
        for (const std::uint64_t after : {SimulatedBrew::kStepMs, laterStep(random) * SimulatedBrew::kStepMs}) {
            KillAndResume("killed " + std::to_string(after) + " ms after the move at " + std::to_string(move) + " ms",
                          move + after);
        }
    }
}

} // namespace
} // namespace maischtakt
