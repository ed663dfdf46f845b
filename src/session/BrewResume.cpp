/*
 * Offers to go on with a brew that was interrupted, from the state files in the "log" folder.
 * OfferResume has ReadStateFiles load them, sorts them newest first and asks about the first one
 * whose age is acceptable; the others are deleted. On a yes, Resume rebuilds the table, then the
 * sequencer's state, and only then starts the run control, updates the window and hands the file
 * to the keeper. That order matters, because each step builds on what the one before it restored.
 */
#include "session/BrewResume.h"

#include <algorithm>

#include "core/BrewState.h"
#include "core/BrewStateFile.h"
#include "core/BrewStateKeeper.h"
#include "core/RestHolding.h"
#include "core/RestTable.h"
#include "core/RunControl.h"
#include "core/RunDisplay.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/MessageLog.h"
#include "settings/InstallDir.h"
#include "text/NumberText.h"
#include "session/SessionWindow.h"

namespace maischtakt {

namespace {

// "dd.mm.yyyy hh:nn" of a time stamp.
std::string DayAndMinute(const DateTime& time) { return time.FormatDateTime().substr(0, 16); }

// The rest the brewer sees as current and its minutes still to hold, as
// the table showed them.
std::pair<int, int> RestAndMinutes(const SavedBrew& brew) {
    const int rests = static_cast<int>(brew.rests.size());
    // CurrentRest counts from 1 and may lie past the last rest when all are done: 4 with three
    // rests is shown as rest 3 with 0 minutes.
    if (brew.CurrentRest > rests) {
        return {rests, 0};
    }
    const std::string& remaining = brew.rests[static_cast<std::size_t>(brew.CurrentRest - 1)][RestTable::Remaining];
    // A cell that is no number, or a negative one, counts as 0 minutes.
    return {brew.CurrentRest, std::max(0, ParseInteger(remaining).value_or(0))};
}

// The kettle may have cooled while the program was off: a rest that was
// holding at its temperature holds the rest of its time only once the
// kettle is back there, and the brewer is told which temperature that is.
std::string WhereItGoesOn(const SavedBrew& brew) {
    // Only a rest whose time was running has a temperature to get back to. The last test also
    // keeps the index below inside the table.
    if (!brew.RestTimerRunning || brew.RestEndRequested() || brew.CurrentRest > static_cast<int>(brew.rests.size())) {
        return "";
    }
    const auto& cells = brew.rests[static_cast<std::size_t>(brew.CurrentRest - 1)];
    if (!HoldsAtTemperature(cells[RestTable::Type])) {
        return "";
    }
    return ", wird erst bei " + cells[RestTable::Temperature] + " °C fortgesetzt";
}

} // namespace

std::string BrewResume::Question(const SavedBrew& brew) {
    const auto [rest, minutes] = RestAndMinutes(brew);
    return "Der Brauvorgang „" + brew.RecipeName + "“ vom " + DayAndMinute(brew.written) +
           " wurde unterbrochen (Rast " + std::to_string(rest) + ", noch " + std::to_string(minutes) + " min." +
           WhereItGoesOn(brew) + "). Fortsetzen?";
}

void BrewResume::OfferResume() {
    std::vector<Candidate> candidates = ReadStateFiles();
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.brew.written > b.brew.written; });
    const DateTime now = p_.clock.Now();
    bool asked = false;
    for (const Candidate& candidate : candidates) {
        const std::string when = DayAndMinute(candidate.brew.written);
        const std::int64_t age = now.Milliseconds() - candidate.brew.written.Milliseconds();
        // A file written slightly ahead of the clock is accepted, as the clock may have been set
        // back; one further ahead cannot be right.
        if (age < -kMaxAheadMs) {
            Discard(candidate.file, "ist beschädigt");
        } else if (age > kMaxAgeMs) {
            Discard(candidate.file, "vom " + when + " ist älter als 24 Stunden");
        } else if (asked) {
            // Reached by files of acceptable age once a newer one was asked about, whatever the
            // answer was.
            Discard(candidate.file, "vom " + when + " ist nicht der neueste");
        } else {
            asked = true;
            const DialogAnswer answer = p_.dialogs.ShowQuestion(Question(candidate.brew), DialogKind::Warning,
                                                                DialogButtons::YesNo, DialogAnswer::No);
            if (answer == DialogAnswer::Yes) {
                Resume(candidate);
            } else {
                // After a no the file goes, so the question does not come again at the next start.
                // The error code keeps a failed removal from throwing.
                std::error_code error;
                std::filesystem::remove(candidate.file, error);
            }
        }
    }
}

std::vector<BrewResume::Candidate> BrewResume::ReadStateFiles() {
    std::vector<Candidate> candidates;
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code a missing folder gives an empty walk and no exception, so there is
    // simply nothing to offer.
    for (const auto& entry : std::filesystem::directory_iterator(p_.installDir.Below("log"), error)) {
        if (entry.path().extension() == BrewStateFile::kExtension) {
            files.push_back(entry.path());
        }
    }
    // A folder is walked in no fixed order; sorting makes the order of the messages repeatable.
    // Files are removed only after the walk has ended.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        if (auto brew = BrewStateFile::Read(file)) {
            candidates.push_back({file, std::move(*brew)});
        } else {
            Discard(file, "ist beschädigt");
        }
    }
    return candidates;
}

void BrewResume::Discard(const std::filesystem::path& file, const std::string& why) {
    std::error_code error;
    std::filesystem::remove(file, error);
    p_.messages.Append("Brauzustand " + file.filename().string() + " " + why + " und wurde verworfen.");
}

void BrewResume::Resume(const Candidate& candidate) {
    const SavedBrew& brew = candidate.brew;
    RestoreTable(brew);
    // Needs the table filled, since the set temperature is read from it.
    RestoreSequencer(brew);
    p_.runControl.ResumeInterrupted(brew.BrewLogFileName);
    p_.window.ShowRecipeName();
    // Past the last rest there is no row to select, so the last one is taken.
    p_.window.SelectRow(std::min(brew.CurrentRest, p_.table.RestCount()));
    // The extra functions that were on go to the keeper, because RestoreSequencer leaves them all
    // off in the state.
    p_.keeper.Adopt(candidate.file, brew.ExtraFunctionActive);
}

void BrewResume::RestoreTable(const SavedBrew& brew) {
    RestTable& table = p_.table;
    table.ClearRestTable();
    // One row more than there are rests: row 0 holds none, and the first rest goes into row 1.
    table.SetRowCount(static_cast<int>(brew.rests.size()) + 1);
    table.SetColumnCount(RestTable::kRunColumns);
    for (std::size_t rest = 0; rest < brew.rests.size(); ++rest) {
        for (std::size_t column = 0; column < RestTable::kRunColumns; ++column) {
            table.SetCell(static_cast<int>(rest) + 1, static_cast<int>(column), brew.rests[rest][column]);
        }
    }
}

// The holding time done counts; the time the program was off counts as
// pause, since the sequencer's clock begins anew with the program.
void BrewResume::RestoreSequencer(const SavedBrew& brew) {
    BrewState& state = p_.brew;
    state.RecipeName = brew.RecipeName;
    state.CurrentRest = brew.CurrentRest;
    state.RestTimerRunning = brew.RestTimerRunning;
    state.RestEndRequested = brew.RestEndRequested();
    // Unless the end was requested, now minus RestStartTick minus PauseTotal gives the holding
    // time done. With a tick of 5000, 600000 ms held and 120000 ms paused the start is -715000,
    // and 5000 + 715000 - 120000 is 600000 again. A negative start is therefore normal.
    state.PauseTotal = state.RestEndRequested ? 0 : brew.PauseTotal;
    // From the file's numbers, in which a skip forward's share cancels out.
    state.RestStartTick = p_.clock.TickMs() - brew.holdingDoneMs - brew.PauseTotal;
    // While the timer runs, RestStartTick already contains the time held; carrying it as well
    // would count it twice.
    state.CarriedHoldingMs = brew.RestTimerRunning ? 0 : brew.holdingDoneMs;
    state.BrewerCallPending = brew.BrewerCallPending;
    state.ExtraFunctionActive.fill(false);
    // Past the last rest there is no row to read, and the set temperature stays as it was.
    if (brew.CurrentRest <= p_.table.RestCount()) {
        const std::string& temperature = p_.table.Cell(brew.CurrentRest, RestTable::Temperature);
        state.SetTemperature = ParseInteger(temperature).value_or(0);
        p_.display.ShowSetTemperature(temperature);
    }
}

} // namespace maischtakt
