#include "core/BrewStateKeeper.h"

#include "brewlog/BrewLogFile.h"
#include "core/BrewStateFile.h"
#include "core/RestTable.h"
#include "core/RunColumns.h"
#include "platform/Clock.h"
#include "settings/InstallDir.h"
#include "platform/MessageLog.h"

namespace maischtakt {

BrewStateKeeper::Milestone BrewStateKeeper::Current() const {
    return {brew_.processState,      brew_.CurrentRest,      brew_.RestTimerRunning,
            brew_.BrewerCallPending, brew_.RestEndRequested, brew_.ExtraFunctionActive};
}

SavedBrew BrewStateKeeper::Capture() const {
    SavedBrew saved;
    saved.written = clock_.Now();
    saved.RecipeName = brew_.RecipeName;
    saved.BrewLogFileName = brewLog_.IsOpen() ? brewLog_.Path().string() : std::string();
    saved.paused = brew_.processState == ProcessState::Paused;
    saved.CurrentRest = brew_.CurrentRest;
    saved.RestTimerRunning = brew_.RestTimerRunning;
    // While paused the holding time stands still at the moment of pausing.
    const std::int64_t tick = saved.paused ? brew_.PauseStartTick : clock_.TickMs();
    // A skip forward waiting for its tick counts in both, as the file holds it.
    saved.holdingDoneMs =
        brew_.RestTimerRunning ? tick - brew_.RestStartTick - brew_.PauseTotalAsWritten() : brew_.CarriedHoldingMs;
    saved.PauseTotal = brew_.PauseTotalAsWritten();
    saved.BrewerCallPending = brew_.BrewerCallPending;
    for (std::size_t i = 0; i < saved.ExtraFunctionActive.size(); ++i) {
        saved.ExtraFunctionActive[i] = brew_.ExtraFunctionActive[i] || held_[i];
    }
    // Between Start and the first sequencer tick the table has no run-time
    // columns yet; the brew holds what that tick will put there.
    for (int row = 1; row < table_.RowCount(); ++row) {
        std::vector<std::string> cells(RestTable::kRunColumns);
        for (int column = 0; column < RestTable::kRunColumns; ++column) {
            cells[static_cast<std::size_t>(column)] =
                column < table_.ColumnCount() ? table_.Cell(row, column) : RunColumns::FreshCell(table_, row, column);
        }
        saved.rests.push_back(std::move(cells));
    }
    return saved;
}

void BrewStateKeeper::Follow() {
    if (!keeping_) {
        return;
    }
    if (brew_.processState == ProcessState::Stopped) {
        Remove();
        return;
    }
    if (brew_.processState == ProcessState::Running) {
        ReleaseHeldFlags();
    }
    if (file_.empty()) {
        file_ = FileForThisRun();
    }
    const Milestone now = Current();
    if (now != written_ || clock_.TickMs() - writtenTick_ >= kIntervalMs) {
        Write();
    }
}

void BrewStateKeeper::Adopt(const std::filesystem::path& file, const std::array<bool, kExtraFunctions + 1>& heldFlags) {
    file_ = file;
    held_ = heldFlags;
    written_.reset();
    Follow();
}

// The brewer has pressed Start: what the brew had switched on before the
// restart may run again.
void BrewStateKeeper::ReleaseHeldFlags() {
    for (std::size_t i = 0; i < held_.size(); ++i) {
        brew_.ExtraFunctionActive[i] = brew_.ExtraFunctionActive[i] || held_[i];
    }
    held_.fill(false);
}

std::filesystem::path BrewStateKeeper::FileForThisRun() const {
    if (brewLog_.IsOpen()) {
        return brewLog_.Path().string() + BrewStateFile::kExtension;
    }
    return installDir_.Below(kWithoutLog);
}

void BrewStateKeeper::Write() {
    written_ = Current();
    writtenTick_ = clock_.TickMs();
    if (const Result<void> written = BrewStateFile::Write(file_, Capture()); !written && !failureReported_) {
        // Once per run: the brew goes on, it only could not be resumed.
        memo_.Append("Brauzustand kann nicht gespeichert werden: " + file_.string() + " (" + written.Error() + ")");
        failureReported_ = true;
    }
}

void BrewStateKeeper::Remove() {
    if (file_.empty()) {
        return;
    }
    std::error_code error;
    std::filesystem::remove(file_, error);
    file_.clear();
    written_.reset();
    held_.fill(false);
    failureReported_ = false;
}

} // namespace maischtakt
