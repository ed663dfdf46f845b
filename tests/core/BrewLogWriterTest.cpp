/*
 * Checks the brew log from a single record up to whole runs of the program. The first tests drive
 * the writer by hand: they set the brew state and the clock, append a record and compare the exact
 * bytes on disk. The next ones use the log file alone, for failed writes and for going on in an
 * older log. The last ones press the program's buttons on a simulated clock and count the lines
 * that appear.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "brewlog/BrewLogFile.h"
#include "core/BrewLogWriter.h"
#include "core/BrewState.h"
#include "platform/VirtualClock.h"
#include "support/BrewFixture.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace maischtakt {
namespace {

// The writer alone on a clock two seconds before midnight.
class BrewLogWriterTest : public ::testing::Test {
protected:
    // The file is opened in the body, once all members exist, so a test starts with an empty log
    // that is already on disk.
    BrewLogWriterTest() { EXPECT_TRUE(file.Open(path).Ok()); }

    std::string Written() { return ReadBytes(path); }

    // The order of these members matters: path is built from dir, and writer is given file, brew
    // and clock. Destruction runs backwards, so the file object is gone before its directory.
    TempDir dir;
    std::filesystem::path path = dir.Path() / "brew.log";
    VirtualClock clock{DateTime::FromCivil(2021, 3, 14, 23, 59, 58)};
    BrewState brew;
    BrewLogFile file;
    BrewLogWriter writer{file, brew, clock};
};

TEST_F(BrewLogWriterTest, WritesEightFieldsEachEndedBySemicolon) {
    brew.Outputs = {1, 0, 0, 0};
    brew.ActualTemperature = 63.5L;
    brew.SetTemperature = 64;
    writer.AppendBrewLogRecord();
    EXPECT_EQ(Written(), "14.03.2021;23:59:58;1;0;0;0;63.5;64;\r\n");
}

TEST_F(BrewLogWriterTest, PositiveStatesAreOneAndWholeTemperaturesHaveNoPoint) {
    // Values above 1 show that an output is written as a state and not as its number: 2, 0, 7, 1
    // becomes 1;0;1;1. The second record comes 5 s after 23:59:58, so its date must change along
    // with its time.
    brew.Outputs = {2, 0, 7, 1};
    brew.ActualTemperature = 63.0L;
    brew.SetTemperature = 64;
    writer.AppendBrewLogRecord();
    brew.ActualTemperature = 63.25L;
    clock.Advance(5000);
    writer.AppendBrewLogRecord();
    EXPECT_EQ(Written(), "14.03.2021;23:59:58;1;0;1;1;63;64;\r\n"
                         "15.03.2021;00:00:03;1;0;1;1;63.25;64;\r\n");
}

TEST_F(BrewLogWriterTest, EachLineIsOnDiskBeforeTheNextTick) {
    writer.AppendBrewLogRecord();
    // The log is still open here, so the bytes can be read back only if the append has already
    // handed them on from the stream's buffer.
    EXPECT_EQ(Written(), "14.03.2021;23:59:58;0;0;0;0;0;0;\r\n");
}

TEST_F(BrewLogWriterTest, AWriteWithoutFileIsSkippedAndTheNextTickWritesAgain) {
    writer.CloseBrewLog();
    writer.AppendBrewLogRecord();
    EXPECT_EQ(Written(), "");
    // The writer works on the same file object as the test, so opening that again is enough for
    // the next record to arrive.
    ASSERT_TRUE(file.Open(path).Ok());
    writer.AppendBrewLogRecord();
    EXPECT_EQ(Written(), "14.03.2021;23:59:58;0;0;0;0;0;0;\r\n");
}

TEST(BrewLogFileFailure, AFullDiskSkipsTheLineAndTheNextTickTriesAgain) {
    // On Linux this device opens normally and fails every write for lack of space. Other systems
    // may not have it, hence the skip.
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    BrewLogFile file;
    ASSERT_TRUE(file.Open("/dev/full").Ok());
    EXPECT_FALSE(file.Write("line\r\n").Ok());
    // The stream is not left in its failed state: the next write is attempted.
    EXPECT_FALSE(file.Write("line\r\n").Ok());
    EXPECT_TRUE(file.IsOpen());
}

// A resumed brew goes on in the log of the interrupted one, whose last line
// a power cut may have cut anywhere: the first new line starts a line of its
// own, and only the first.
TEST(BrewLogFileAppend, TheFirstLineAfterAResumeStartsALineOfItsOwn) {
    const std::string line = "10.01.2026;09:04:58;0;0;0;0;60;63;\r\n";
    const struct {
        const char* before;
        const char* between;
    } cases[] = {
        {"", ""},
        {"10.01.2026;08:50:02;1;1;0;0;60;63;\r\n", ""},
        {"10.01.2026;08:50:02;1;1;0;", "\r\n"},
        {"10.01.2026;08:50:02;1;1;0;0;60;63;\r", "\n"},
        {"1", "\r\n"},
    };
    // The break added depends on the last bytes found: nothing after a full line end or in an
    // empty log, only the missing "\n" after a lone "\r", and both characters otherwise. The log
    // of a single byte is shorter than a line end. Writing twice shows that the second line gets
    // no break of its own.
    for (const auto& c : cases) {
        TempDir dir;
        const std::filesystem::path path = dir.Path() / "brew.log";
        WriteBytes(path, c.before);
        BrewLogFile file;
        ASSERT_TRUE(file.Append(path).Ok());
        ASSERT_TRUE(file.Write(line).Ok());
        ASSERT_TRUE(file.Write(line).Ok());
        EXPECT_EQ(ReadBytes(path), std::string(c.before) + c.between + line + line) << c.before;
    }
}

TEST(BrewLogFileAppend, ALogThatIsGoneIsCreatedAndAFreshOneGetsNoLineBreak) {
    TempDir dir;
    const std::filesystem::path path = dir.Path() / "brew.log";
    BrewLogFile file;
    ASSERT_TRUE(file.Append(path).Ok());
    ASSERT_TRUE(file.Write("a;\r\n").Ok());
    EXPECT_EQ(ReadBytes(path), "a;\r\n");
    // A fresh start after all truncates: no cut-off line is left to end.
    WriteBytes(path, "10.01.2026;08:50:02;1;");
    // Append meets a cut-off line and so has a line break due. Open must drop that as well as the
    // old content, or the new log would begin with an empty line.
    ASSERT_TRUE(file.Append(path).Ok());
    ASSERT_TRUE(file.Open(path).Ok());
    ASSERT_TRUE(file.Write("a;\r\n").Ok());
    EXPECT_EQ(ReadBytes(path), "a;\r\n");
}

// The log as the running program writes it, through LogTick.
class BrewLogRunTest : public test::BrewFixture {
protected:
    std::string LogOf(const std::string& name) { return ReadBytes(dir.Path() / "log" / name); }
    // Counts line ends, so a last line without one is not counted.
    static int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }
};

// At one line every 5 s, 11 minutes give 660 / 5 = 132 lines. The line looked for lies in the
// pause and has all outputs at 0, although 40 is still below the 63 that is set.
TEST_F(BrewLogRunTest, APauseKeepsALineEveryFiveSeconds) {
    ScriptTheTemperature();
    SetRests({test::MakeRest("Rast", 63, 60, "Heizrast")});
    SetTemperature(40);
    Start();
    RunSeconds(60);
    Click(ControlId::PauseButton);
    RunMinutes(10);
    const std::string log = LogOf("log_noname_14032026090000.log");
    // 12 lines in the first minute (and half a second) of the run, 120 in the pause.
    EXPECT_EQ(Lines(log), 12 + 120);
    EXPECT_NE(log.find("14.03.2026;09:10:55;0;0;0;0;40;63;\r\n"), std::string::npos) << log.substr(log.size() - 80);
}

TEST_F(BrewLogRunTest, StartStopStartGivesTwoFilesTheFirstCompleteOnDisk) {
    ScriptTheTemperature();
    SetRests({test::MakeRest("Rast", 63, 60, "Heizrast")});
    SetTemperature(40);
    Start();
    RunSeconds(30);
    // The answer must be queued before the click, because the question is asked while the click is
    // being handled.
    dialogs.answers.push_back(DialogAnswer::Yes);
    Click(ControlId::StopButton);
    Click(ControlId::BrewerCallOkButton);
    const std::string first = LogOf("log_noname_14032026090000.log");
    RunSeconds(30);
    Start();
    RunSeconds(30);
    // The first log must be the same after 30 s of standstill and a second run. The name of the
    // second file carries its own start, 09:01:00, which is 30 s of running plus 30 s stopped.
    EXPECT_EQ(LogOf("log_noname_14032026090000.log"), first);
    EXPECT_EQ(Lines(first), 6);
    // 36 is the length of this record with its line end, so the comparison shows that the last
    // line is complete.
    EXPECT_EQ(first.substr(first.size() - 36), "14.03.2026;09:00:30;1;1;0;0;40;63;\r\n");
    EXPECT_EQ(Lines(LogOf("log_noname_14032026090100.log")), 6);
}

} // namespace
} // namespace maischtakt
