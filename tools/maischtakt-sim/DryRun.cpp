/*
 * Brews one recipe on a simulated kettle in virtual time and reports how it went. A run either
 * puts the settings into an installation folder or picks up the folder of a killed run; immediate,
 * timed and resumed starts then meet in StartAndBrew. The loop behind it observes the session,
 * presses OKs that have come due, writes the trace and only then lets time advance. What the
 * observer gathered is finally turned into an outcome with a message, while trouble before the
 * loop ends as BadInput.
 */
#include "maischtakt-sim/DryRun.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <limits>
#include <optional>

#include "maischtakt-sim/BrewObserver.h"
#include "maischtakt-sim/SimulatedBrew.h"
#include "maischtakt-sim/TempInstallDir.h"
#include "maischtakt-sim/TraceWriter.h"
#include "text/NumberText.h"
#include "core/BrewStateFile.h"
#include "platform/AtomicFile.h"
#include "settings/FileReader.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsModel.h"

namespace maischtakt {
namespace {

// After the stop the trace goes on for a second, until the outputs are off.
constexpr std::uint64_t kAfterStopMs = 1000;
constexpr const char* kStandardLine1 = "Installationsverzeichnis;Standard";

// The settings with their first line made the standard one: a dry run never
// follows a settings file into an installation directory of its own.
std::string WithStandardFirstLine(const std::string& bytes) {
    // The line break itself is kept, so the rest follows unchanged:
    // "Installationsverzeichnis;X\r\nA;1" becomes "Installationsverzeichnis;Standard\r\nA;1".
    // Bytes without a line break, empty ones included, are replaced whole by the standard line and
    // a CRLF.
    const auto end = bytes.find_first_of("\r\n");
    return kStandardLine1 + (end == std::string::npos ? std::string("\r\n") : bytes.substr(end));
}

DryRunResult Failure(DryRunOutcome outcome, std::string message) {
    DryRunResult result;
    result.outcome = outcome;
    result.message = std::move(message);
    return result;
}

// The next time the simulated clock shows that minute of the day.
DateTime ReadyAt(DateTime now, int minuteOfDay) {
    // With the clock at 10:00, minute 390 is 06:30, already past, so the result is 06:30 tomorrow.
    // The comparison is strict: asking for the current time also means tomorrow.
    const DateTime today = now.DatePart().PlusMilliseconds(std::int64_t{minuteOfDay} * 60'000);
    return today > now ? today : today.PlusMilliseconds(24 * 3'600'000LL);
}

std::string Where(const RestRecord& rest, double actual) {
    return "rest " + std::to_string(rest.row) + " \"" + rest.name + "\" (" + rest.type + " " +
           std::to_string(rest.setTemperature) + " °C) at " + FormatFixed(actual, 1) + " °C";
}

} // namespace

std::string DryRun::CheckFiles() const {
    std::error_code error;
    // The overload with an error code returns false instead of throwing, so a path that cannot be
    // examined is reported as not found.
    if (!std::filesystem::is_regular_file(options_.recipe, error)) {
        return "recipe file not found: " + options_.recipe.string();
    }
    if (options_.settings && !std::filesystem::is_regular_file(*options_.settings, error)) {
        return "settings file not found: " + options_.settings->string();
    }
    return {};
}

// The program's installation in the temporary folder: the settings to brew
// with, and standard settings with every initial value for lines they lack.
bool DryRun::WriteSettings(const std::filesystem::path& installDir) const {
    const std::string initial = SettingsFile::FileBytes(SettingsModel());
    std::string settings = initial;
    if (options_.settings) {
        const auto bytes = FileReader::ReadAll(*options_.settings);
        if (!bytes) {
            return false;
        }
        settings = WithStandardFirstLine(*bytes);
    }
    return AtomicFile::Replace(installDir / "Setup" / "Standard_Setup.txt", initial).Ok() &&
           AtomicFile::Replace(installDir / "Setup" / "Setup.txt", settings).Ok();
}

DryRunResult DryRun::Run(std::ostream* trace) const {
    // Resume must branch off before CheckFiles, since a resumed run has an empty recipe path. It
    // writes no settings either: the killed run's files in the folder stay in force.
    if (options_.resume) {
        return Resume(trace);
    }
    if (std::string missing = CheckFiles(); !missing.empty()) {
        return Failure(DryRunOutcome::BadInput, missing);
    }
    // Declared ahead of the brew, so that it outlives the if below and is destroyed only after the
    // brew that uses its folder.
    std::optional<TempInstallDir> temporary;
    std::filesystem::path installDir;
    if (options_.installDir) {
        installDir = *options_.installDir;
        TempInstallDir::CreateFolders(installDir);
    } else {
        installDir = temporary.emplace().Path();
    }
    if (!WriteSettings(installDir)) {
        return Failure(DryRunOutcome::BadInput, "settings file cannot be read: " + options_.settings->string());
    }
    SimulatedBrew brew(installDir, options_.kettle);
    // A brew state file only where a later --resume can find it.
    const bool keepBrewState = options_.killAtMinutes.has_value() || options_.installDir.has_value();
    if (!brew.StartProgram(options_.brewLog.has_value() || options_.killAtMinutes.has_value(), keepBrewState)) {
        return Failure(DryRunOutcome::BadInput, "settings file is damaged: " + options_.settings->string());
    }
    if (options_.forget) {
        if (const Result<void> forgotten = brew.Session().Estimate().ForgetKettleProfile(); !forgotten) {
            return Failure(DryRunOutcome::BadInput, forgotten.Error());
        }
    }
    if (!brew.LoadRecipe(options_.recipe)) {
        return Failure(DryRunOutcome::BadInput, "recipe file is damaged: " + options_.recipe.string());
    }
    if (options_.readyAtMinuteOfDay) {
        return StartAtAndBrew(brew, ReadyAt(brew.Now(), *options_.readyAtMinuteOfDay), trace);
    }
    return StartAndBrew(brew, trace);
}

DryRunResult DryRun::StartAtAndBrew(SimulatedBrew& brew, DateTime readyAt, std::ostream* trace) const {
    EndOfBrewEstimate& estimate = brew.Session().Estimate();
    // The command line does not demand --install-dir with --ready-at, hence the value_or for the
    // message.
    if (!estimate.HasKettleProfile()) {
        return Failure(DryRunOutcome::BadInput, "--ready-at needs a kettle profile: brew once in " +
                                                    options_.installDir.value_or("").string() + " first");
    }
    // The switch-on time follows the reading, from the first one on.
    for (;; brew.Step()) {
        const std::optional<long double>& water = brew.Session().KettleThermometer().Actual();
        // Without a reading there is nothing to compute from; continue still runs brew.Step(), so
        // virtual time moves on.
        if (!water) {
            continue;
        }
        const std::optional<DateTime> switchOn = estimate.SwitchOnTime(readyAt, static_cast<double>(*water));
        if (!switchOn) {
            return Failure(DryRunOutcome::BadInput, "the kettle profile cannot foresee the first rest");
        }
        // A switch-on time already past ends the wait at once, and the first rest may then come
        // later than readyAt. Leaving before the next Step keeps the clock at the moment of Start.
        if (brew.Now() >= *switchOn) {
            break;
        }
    }
    const DateTime startedAt = brew.Now();
    DryRunResult result = StartAndBrew(brew, trace);
    result.readyAt = readyAt;
    result.startedAt = startedAt;
    // heldFrom counts milliseconds from the start: begun at 05:12:00, a value of 1,080,000 gives
    // 05:30:00. If the brew did not start or its first rest was never held, firstRestAt stays
    // empty.
    if (!result.rests.empty() && result.rests.front().heldFrom) {
        result.firstRestAt = startedAt.PlusMilliseconds(static_cast<std::int64_t>(*result.rests.front().heldFrom));
    }
    return result;
}

// The program starts again on the folder of a killed run, some minutes
// after the state file was last written, and the brewer answers Yes.
DryRunResult DryRun::Resume(std::ostream* trace) const {
    const std::filesystem::path installDir = *options_.installDir;
    std::optional<DateTime> written;
    std::error_code error;
    // With an error code a missing log folder gives an empty range, which leads to the message
    // below. Entries that Read cannot make out are passed over, and of several state files the
    // latest written counts.
    for (const auto& entry : std::filesystem::directory_iterator(installDir / "log", error)) {
        if (const auto saved = BrewStateFile::Read(entry.path()); saved && (!written || saved->written > *written)) {
            written = saved->written;
        }
    }
    if (!written) {
        return Failure(DryRunOutcome::BadInput, "no interrupted brew in " + (installDir / "log").string());
    }
    // The new clock carries on from the saved time: 14:00:00 with offMinutes 2.5 adds 150,000 ms
    // and starts at 14:02:30.
    SimulatedBrew brew(installDir, options_.kettle,
                       written->PlusMilliseconds(static_cast<std::int64_t>(options_.offMinutes * 60'000.0)));
    // The answer has to be queued before StartProgram, during which the question comes up. A brew
    // taken over waits in Paused until StartAndBrew presses Start.
    brew.Dialogs().answers.push_back(DialogAnswer::Yes);
    if (!brew.StartProgram(true, true) || brew.Session().Brew().processState != ProcessState::Paused) {
        return Failure(DryRunOutcome::BadInput, "the program did not resume the brew in " + installDir.string());
    }
    DryRunResult result = StartAndBrew(brew, trace);
    result.resumeQuestion = brew.Dialogs().questions.front().text;
    return result;
}

DryRunResult DryRun::StartAndBrew(SimulatedBrew& brew, std::ostream* trace) const {
    if (!brew.StartBrew()) {
        return Failure(DryRunOutcome::BadInput, "the program did not start the schedule");
    }
    DryRunResult result = Brew(brew, trace);
    // A copy that fails replaces the whole result, rests and timeline included, with BadInput.
    if (options_.brewLog && !CopyBrewLog(brew.Session().Brew().BrewLogFileName)) {
        return Failure(DryRunOutcome::BadInput, "cannot write the brew log " + options_.brewLog->string());
    }
    return result;
}

// The run has stopped and closed its log: every line is in the file.
bool DryRun::CopyBrewLog(const std::filesystem::path& written) const {
    std::error_code error;
    std::filesystem::copy_file(written, *options_.brewLog, std::filesystem::copy_options::overwrite_existing, error);
    return !error;
}

DryRunResult DryRun::Brew(SimulatedBrew& brew, std::ostream* trace) const {
    BrewSession& session = brew.Session();
    BrewObserver observer(session.Table(), session.Brew(), brew.Headless().AlarmText(), session.Estimate().Estimate(),
                          brew.StartTickMs());
    observer.Begin();
    std::optional<TraceWriter> writer;
    if (trace != nullptr) {
        writer.emplace(*trace);
    }
    // Adding 0.5 before the truncating cast rounds to the nearest millisecond: a product of
    // 289.9999 becomes 290, not 289.
    const auto ackAfterMs = static_cast<std::uint64_t>(options_.ackAfterSeconds * 1000.0 + 0.5);
    const auto longestMs = static_cast<std::uint64_t>(options_.longestHours * 3'600'000.0 + 0.5);
    std::vector<PendingOk> pending;
    std::optional<std::uint64_t> stoppedAt;
    // Without --kill-at the limit is the largest value, out of reach for ms. With 0 the kill comes
    // in the first pass, after its trace line.
    const std::uint64_t killAtMs = options_.killAtMinutes
                                       ? static_cast<std::uint64_t>(*options_.killAtMinutes * 60'000.0 + 0.5)
                                       : std::numeric_limits<std::uint64_t>::max();
    std::uint64_t ms = 0;
    for (;;) {
        observer.Observe(ms);
        for (BrewEvent event : observer.StepEvents()) {
            if (event == BrewEvent::BrewerCall || event == BrewEvent::Alarm) {
                // A call at 600,000 ms with 20 s to acknowledge falls due at 620,000 ms. With a
                // delay of 0 it is pressed in this same pass, as the queueing comes first.
                pending.push_back({ms + ackAfterMs, event == BrewEvent::Alarm});
            } else if (event == BrewEvent::Stopped && !stoppedAt) {
                stoppedAt = ms;
            }
        }
        if (!pending.empty()) {
            PressDueOks(ms, brew, observer, pending);
        }
        if (writer) {
            writer->Write(ms, session.Brew(), observer.StepEvents());
        }
        // A stop at 3,600,000 ms lets the loop run on to 3,601,000, yet the end reported is the
        // stop itself. If the longest time runs out within that second, stoppedAt is set and the
        // run does not count as timed out.
        if (ms >= longestMs || (stoppedAt && ms >= *stoppedAt + kAfterStopMs)) {
            break;
        }
        if (ms >= killAtMs) {
            KillNow(trace);
        }
        brew.Step();
        ms = brew.Ms();
    }
    return Conclude(observer, stoppedAt, stoppedAt.value_or(ms), static_cast<double>(session.Brew().ActualTemperature));
}

// As a power cut: no destructor runs, no file is closed. Only the trace,
// which is the dry run's own and not the program's, is flushed first.
void DryRun::KillNow(std::ostream* trace) {
    if (trace != nullptr) {
        trace->flush();
    }
    std::raise(SIGKILL);
    // raise may return as far as its declaration tells; abort keeps the [[noreturn]] promise.
    std::abort();
}

void DryRun::PressDueOks(std::uint64_t ms, SimulatedBrew& brew, BrewObserver& observer,
                         std::vector<PendingOk>& pending) {
    for (auto ok = pending.begin(); ok != pending.end();) {
        if (ok->dueMs > ms) {
            ++ok;
            continue;
        }
        if (ok->alarm) {
            brew.PressAlarmOk();
        } else {
            brew.PressBrewerCallOk();
        }
        // The time recorded is that of the pass, not dueMs: an OK due at 20,050 with passes at
        // 20,000 and 20,100 is recorded at 20,100.
        observer.Record(ms, BrewEvent::Acknowledged);
        ok = pending.erase(ok);
    }
}

DryRunResult DryRun::Conclude(const BrewObserver& observer, std::optional<std::uint64_t> stoppedAt, std::uint64_t endMs,
                              double actual) const {
    DryRunResult result;
    result.rests = observer.Rests();
    result.timeline = observer.Timeline();
    result.estimates = observer.Estimates();
    result.endMs = endMs;
    const auto waiting =
        std::find_if(result.rests.begin(), result.rests.end(), [](const RestRecord& rest) { return !rest.ended; });
    // The missing stop is judged first, so a run out of time is TimedOut even when its rests have
    // all ended; the message then says that no rest waits.
    if (!stoppedAt) {
        result.outcome = DryRunOutcome::TimedOut;
        result.message = "the schedule had not ended after " + FormatFixed(options_.longestHours, 0) + " hours: " +
                         (waiting != result.rests.end() ? Where(*waiting, actual) : std::string("no rest waits"));
    } else if (waiting != result.rests.end()) {
        result.outcome = DryRunOutcome::StoppedEarly;
        result.message = "the program stopped the schedule at " + Where(*waiting, actual);
    } else {
        // A stop with no rest left open, also with an empty list of rests, counts as finished, and
        // the message stays empty.
        result.outcome = DryRunOutcome::Finished;
    }
    return result;
}

} // namespace maischtakt
