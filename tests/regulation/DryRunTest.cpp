/*
 * Drives whole simulated brews through DryRun and checks what comes out: the outcome and message,
 * the per-rest records and timeline, the text Timeline formats from them, the CSV trace and the
 * program's own brew log. A test fills a SimOptions, usually from a recipe below the test data,
 * hands it to Run with a trace stream or nullptr, and inspects the result. Times in the results
 * are milliseconds of simulated time, so many expectations are exact. The resume test first leaves
 * a half-finished brew in a folder, and the last test changes the process environment and puts it
 * back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "text/NumberText.h"
#include "maischtakt-sim/DryRun.h"
#include "maischtakt-sim/SimulatedBrew.h"
#include "maischtakt-sim/TempInstallDir.h"
#include "platform/AtomicFile.h"
#include "settings/SettingsFile.h"
#include "maischtakt-sim/Timeline.h"
#include "maischtakt-sim/TraceWriter.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace maischtakt {
namespace {

const std::filesystem::path kData = MAISCHTAKT_TEST_DATA;

// Sets the recipe path alone; a test changes further options on the returned copy. The path is not
// checked for existence, which lets the bad-input cases name a recipe that is not there.
SimOptions Options(const std::string& recipe) {
    SimOptions options;
    options.recipe = kData / "regulation" / recipe;
    return options;
}

// Splits at every semicolon and keeps empty fields: "a;;b" gives "a", "" and "b", and a line
// ending in a semicolon gets an empty last field. Only the line feed is removed, so with CRLF line
// ends the carriage return stays in the last field. There is no quoting, so a semicolon inside a
// value would shift the columns after it.
std::vector<std::vector<std::string>> CsvLines(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t end; (end = line.find(';', start)) != std::string::npos; start = end + 1) {
            fields.push_back(line.substr(start, end - start));
        }
        fields.push_back(line.substr(start));
        lines.push_back(fields);
    }
    return lines;
}

// The killed half of the run happens in tests/powerloss; here the program
// leaves its state as it would at a kill, by running no further.
TEST(DryRun, ResumesTheInterruptedBrewOfItsFolderToTheEnd) {
    const TempDir dir;
    SimOptions resume;
    resume.installDir = dir.Path();
    resume.resume = true;
    // The folder is still empty here, so asking to resume must be refused with a message instead
    // of starting a new brew.
    const DryRunResult nothing = DryRun(resume).Run(nullptr);
    EXPECT_EQ(nothing.outcome, DryRunOutcome::BadInput);
    EXPECT_NE(nothing.message.find("no interrupted brew"), std::string::npos) << nothing.message;

    TempInstallDir::CreateFolders(dir.Path());
    ASSERT_TRUE(AtomicFile::Replace(dir.Path() / "Setup" / "Setup.txt", SettingsFile::FileBytes(SettingsModel())).Ok());
    {
        // The inner scope destroys this brew before the resumed run opens the same folder; only
        // what is on disk carries over.
        SimulatedBrew first(dir.Path(), KettleParameters());
        ASSERT_TRUE(first.StartProgram(true, true) && first.LoadRecipe(kData / "regulation" / "short.rzt") &&
                    first.StartBrew());
        // Stepping until rest 2 is current puts the interruption after the end of rest 1, which
        // the check on the first record below relies on.
        while (first.Session().Brew().CurrentRest < 2) {
            first.Step();
        }
    }
    const DryRunResult resumed = DryRun(resume).Run(nullptr);
    EXPECT_EQ(resumed.outcome, DryRunOutcome::Finished) << resumed.message;
    ASSERT_FALSE(resumed.rests.empty());
    EXPECT_EQ(resumed.rests.front().ended, 0u) << "ended before the restart";
    const std::string timeline = Timeline::Format(resume, resumed);
    EXPECT_NE(timeline.find("Dry run of the interrupted brew in " + dir.Path().string() + ": "), std::string::npos)
        << timeline;
    // The search text stops after "vom ", so whatever the prompt says next is not compared.
    EXPECT_NE(timeline.find("The program asks \"Der Brauvorgang „short“ vom "), std::string::npos) << timeline;
}

TEST(DryRun, BrewsAShortScheduleToItsEnd) {
    SimOptions options = Options("short.rzt");
    options.ackAfterSeconds = 45;
    std::ostringstream trace;
    const DryRunResult result = DryRun(options).Run(&trace);
    ASSERT_EQ(result.outcome, DryRunOutcome::Finished) << result.message;
    ASSERT_EQ(result.rests.size(), 3u);
    std::uint64_t previousEnd = 0;
    for (const RestRecord& rest : result.rests) {
        // The four times are optional, and the checks below dereference them; the assertion has to
        // stop the test when one is missing.
        ASSERT_TRUE(rest.began && rest.reached && rest.heldFrom && rest.ended) << rest.name;
        EXPECT_GE(*rest.began, previousEnd);
        EXPECT_LE(*rest.reached, *rest.heldFrom + 500) << "holding begins on the sequencer tick after";
        // The duration is kept as text in minutes: "10" demands at least 600,000 ms between the
        // start of holding and the end. A longer hold passes, a shorter one does not.
        EXPECT_GE(*rest.ended - *rest.heldFrom, std::stoull(rest.minutes) * 60'000) << rest.name;
        previousEnd = *rest.ended;
    }
    EXPECT_EQ(result.rests[2].name, "Abkühlen");
    EXPECT_TRUE(result.rests[2].ApproachesFromAbove());
    // The run stops exactly 500 ms after the last rest ends, so a change to the step length or to
    // the stop condition shows up here.
    EXPECT_EQ(result.endMs, *result.rests[2].ended + 500);

    // The brewer call after the first rest is answered 45 s later.
    std::vector<TimelineEntry> calls;
    // Calls and acknowledgements are collected in timeline order. With exactly two entries, the
    // first must be the call and the second its answer, 45,000 ms later.
    for (const TimelineEntry& entry : result.timeline) {
        if (entry.event == BrewEvent::BrewerCall || entry.event == BrewEvent::Acknowledged) {
            calls.push_back(entry);
        }
    }
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].text, "Malz einfüllen!");
    EXPECT_EQ(calls[1].ms - calls[0].ms, 45'000u);

    const std::string timeline = Timeline::Format(options, result);
    EXPECT_NE(timeline.find("brewer call: Malz einfüllen!"), std::string::npos) << timeline;
    EXPECT_NE(timeline.find("end of the schedule"), std::string::npos);
    EXPECT_NE(timeline.find("3 rests, 1 brewer calls, 0 alarms"), std::string::npos);
}

TEST(DryRun, TracesEveryChangeAndEverySecond) {
    std::ostringstream trace;
    const DryRunResult result = DryRun(Options("short.rzt")).Run(&trace);
    ASSERT_EQ(result.outcome, DryRunOutcome::Finished);
    const auto lines = CsvLines(trace.str());
    ASSERT_GT(lines.size(), 100u);
    EXPECT_EQ(trace.str().substr(0, trace.str().find('\n')), TraceWriter::kHeader);
    std::map<std::string, int> events;
    std::uint64_t previous = 0;
    std::vector<std::string> previousFields;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto& f = lines[i];
        ASSERT_EQ(f.size(), 9u) << "line " << i;
        const std::uint64_t ms = std::stoull(f[0]);
        // The times are unsigned, so a step backwards would wrap to a huge difference and fail
        // here too. As the previous time starts at 0, the first data line must come within the
        // first second.
        EXPECT_LE(ms - previous, 1000u) << "a line at least every second, at " << ms;
        EXPECT_GE(ms, previous);
        // A line between whole seconds stands for a change or an event.
        if (ms % 1000 != 0 && f[8].empty() && i > 1) {
            // A line at 12,500 ms without an event, for example, must differ from the line before
            // it in field 1 or in one of the outputs. The first data line is exempt because it has
            // no predecessor to compare with.
            EXPECT_FALSE(std::equal(f.begin() + 4, f.begin() + 8, previousFields.begin() + 4) &&
                         f[1] == previousFields[1])
                << "line " << i << " at " << ms << " repeats the last one";
        }
        for (std::size_t channel = 4; channel < 8; ++channel) {
            EXPECT_TRUE(f[channel] == "0" || f[channel] == "1");
        }
        EXPECT_TRUE(ParseDecimal(f[3]));
        ++events[f[8]];
        previous = ms;
        previousFields = f;
    }
    EXPECT_EQ(events["RestStarted"], 3);
    EXPECT_EQ(events["RestEnded"], 3);
    EXPECT_EQ(events["BrewerCall"], 1);
    EXPECT_EQ(events["Acknowledged"], 1);
    EXPECT_EQ(events["Stopped"], 1);
    // Looking up a name that never occurred inserts it with a count of 0, so an absent event
    // compares as 0.
    EXPECT_EQ(events["Alarm"], 0);
    const auto& last = lines.back();
    EXPECT_EQ(std::vector<std::string>(last.begin() + 4, last.begin() + 8),
              (std::vector<std::string>{"0", "0", "0", "0"}))
        << "the trace ends with the outputs off";
}

TEST(DryRun, ASettingsFileChangesTheRegulation) {
    TempDir dir;
    const std::filesystem::path settings = dir.Path() / "Setup.txt";
    // Two lines only: the others come from the initial values. Line 1 names
    // a folder that must never be written to. Without a pulse zone the
    // heater runs at full power up to the first rest.
    std::ofstream(settings, std::ios::binary) << "Installationsverzeichnis;" << dir.Path().string() << "/\r\n"
                                              << "Taktungstemperatur;0.0\r\n";
    SimOptions options = Options("short.rzt");
    // The baseline runs the same recipe before the settings file is added to the options, so the
    // file is the only difference between the two runs.
    const DryRunResult standard = DryRun(options).Run(nullptr);
    options.settings = settings;
    const DryRunResult result = DryRun(options).Run(nullptr);
    ASSERT_EQ(result.outcome, DryRunOutcome::Finished) << result.message;
    // The first rest must be reached more than a whole minute sooner than in the baseline, which
    // shows that the value from the file really took effect.
    EXPECT_LT(*result.rests[0].reached + 60'000, *standard.rests[0].reached);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1)
        << "nothing written beside the settings file";
}

// One row of the table: a recipe, an optional settings file and the beginning of the expected
// message.
struct BadInputCase {
    const char* recipe;
    const char* settings; // below the test data, or nullptr
    const char* message;
};

class DryRunBadInput : public ::testing::TestWithParam<BadInputCase> {};

TEST_P(DryRunBadInput, EndsWithAClearMessage) {
    SimOptions options = Options(GetParam().recipe);
    if (GetParam().settings != nullptr) {
        options.settings = kData / GetParam().settings;
    }
    const DryRunResult result = DryRun(options).Run(nullptr);
    EXPECT_EQ(result.outcome, DryRunOutcome::BadInput);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the rest of the message is left open.
    EXPECT_EQ(result.message.rfind(GetParam().message, 0), 0u) << result.message;
}

// The settings rows use a recipe that other tests brew successfully, so the settings file alone
// causes the refusal.
INSTANTIATE_TEST_SUITE_P(
    Table, DryRunBadInput,
    ::testing::Values(BadInputCase{"missing.rzt", nullptr, "recipe file not found: "},
                      BadInputCase{"damaged.rzt", nullptr, "recipe file is damaged: "},
                      BadInputCase{"short.rzt", "settings/nothing.txt", "settings file not found: "},
                      BadInputCase{"short.rzt", "settings/empty_line_30.txt", "settings file is damaged: "}));

// The rest asks for 105 °C while the kettle stays at 100.0 °C, so only the time limit can end the
// run. It falls exactly on the limit: 86,400,000 ms by default, 7,200,000 ms when set to two
// hours.
TEST(DryRun, ARestTheKettleCannotReachEndsTheRunAfterADay) {
    const DryRunResult result = DryRun(Options("unreachable.rzt")).Run(nullptr);
    EXPECT_EQ(result.outcome, DryRunOutcome::TimedOut);
    EXPECT_NE(result.message.find("rest 1 \"Kochen\" (Heizrast 105 °C) at 100.0 °C"), std::string::npos)
        << result.message;
    EXPECT_EQ(result.endMs, 24ull * 3'600'000);

    SimOptions twoHours = Options("unreachable.rzt");
    twoHours.longestHours = 2;
    const DryRunResult shorter = DryRun(twoHours).Run(nullptr);
    EXPECT_EQ(shorter.endMs, 2ull * 3'600'000);
    EXPECT_NE(shorter.message.find("had not ended after 2 hours"), std::string::npos) << shorter.message;
}

// Six rests of eight hours with the stirrer pulsing: the sanitizer build
// runs it too, so the program's two days of timers, readings and status
// datagrams run under it.
TEST(DryRun, ABrewOfTwoDaysRunsToItsEnd) {
    SimOptions options = Options("two-days.rzt");
    // Six rests of eight hours hold for 48 hours, beyond the default limit of a day; 60 hours
    // leaves room for heating between them.
    options.longestHours = 60;
    options.kettle.volumeLitres = 40;
    const DryRunResult result = DryRun(options).Run(nullptr);
    EXPECT_EQ(result.outcome, DryRunOutcome::Finished) << result.message;
    EXPECT_GT(result.endMs, 48ull * 3'600'000);
}

TEST(DryRun, WritesTheProgramsOwnBrewLogOnTheVirtualClock) {
    TempDir dir;
    SimOptions options = Options("short.rzt");
    options.brewLog = dir.Path() / "brew.log";
    const DryRunResult result = DryRun(options).Run(nullptr);
    ASSERT_EQ(result.outcome, DryRunOutcome::Finished) << result.message;
    const auto lines = CsvLines(ReadBytes(*options.brewLog));
    ASSERT_FALSE(lines.empty());
    const std::string first = lines[0][0] + ";" + lines[0][1];
    // The virtual clock starts at 08:00:00 on 10 January 2026; the program
    // starts after its first readings and logs 5 s after the start.
    EXPECT_EQ(first.substr(0, 11), "10.01.2026;");
    EXPECT_EQ(lines[0].size(), 9u);
    // Log lines end with a semicolon and CRLF, so the ninth field holds just the carriage return.
    EXPECT_EQ(lines[0][8], "\r");
    // One line per 5 s is expected: a run of 3,600,000 ms should give about 720 lines, with a
    // tolerance of two for the start and the end.
    EXPECT_NEAR(static_cast<double>(lines.size()), static_cast<double>(result.endMs) / 5000.0, 2.0);

    // The parent folder does not exist, and a log that cannot be opened there counts as bad input.
    options.brewLog = dir.Path() / "missing" / "brew.log";
    EXPECT_EQ(DryRun(options).Run(nullptr).outcome, DryRunOutcome::BadInput);
}

// The program syncs each settings write to the disk: a dry run keeps its
// throwaway folder in memory where it can, yet a TMPDIR the user chose wins.
TEST(DryRun, KeepsItsThrowawayFolderInMemoryUnlessTmpdirSaysOtherwise) {
    const char* before = std::getenv("TMPDIR");
    // The value is copied because changing the environment may invalidate the pointer from getenv;
    // afterwards the pointer serves only to tell whether the variable was set.
    const std::string saved = before != nullptr ? before : "";
    ::unsetenv("TMPDIR");
    const std::vector<std::filesystem::path> roots = TempInstallDir::Roots();
    ASSERT_FALSE(roots.empty());
    // The system's temporary directory comes last in the list, as the fallback; shared memory,
    // where present, comes first.
    EXPECT_EQ(roots.back(), std::filesystem::temp_directory_path());
    if (std::filesystem::is_directory("/dev/shm")) {
        EXPECT_EQ(roots.front(), std::filesystem::path("/dev/shm"));
    }

    const TempDir chosen;
    ::setenv("TMPDIR", chosen.Path().c_str(), 1);
    // Declared outside the block so that the path outlives the folder object and its removal can
    // be checked.
    std::filesystem::path made;
    {
        const TempInstallDir dir;
        made = dir.Path();
        EXPECT_EQ(made.parent_path(), chosen.Path());
        EXPECT_TRUE(std::filesystem::is_directory(made / "Setup"));
    }
    EXPECT_FALSE(std::filesystem::exists(made));
    // The environment belongs to the whole process, so later tests would see a leftover value. A
    // variable that was unset is removed again, not set to an empty string.
    if (before != nullptr) {
        ::setenv("TMPDIR", saved.c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
}

} // namespace
} // namespace maischtakt
