/*
 * Starts the whole main form on fake ports and a temporary copy of the program's data, then checks
 * what start-up, timer ticks, setting changes and closing leave in the window, in the dialogs and
 * on disk. A test first prepares files and scripted answers, and then moves virtual time, because
 * saving and late effects happen on the ticks. The start-up tests call FormCreate themselves,
 * while those on BrewFixture work on a form that has already started. The fake ports and the
 * directory are shared: the form acts on them and the assertions read them.
 */
#include <fstream>
#include <sstream>

#include "core/BrewStateFile.h"
#include "settings/DeferredCredentialStore.h"
#include "support/BrewFixture.h"
#include "support/FileBytes.h"

namespace maischtakt::test {
namespace {

// A program start of its own, for the start-up paths.
class StartUp : public ::testing::Test, public FakePorts {
protected:
    // The members are built before this body runs, so the form is constructed before the data is
    // copied. The files are in place by the time a test calls FormCreate.
    StartUp() { std::filesystem::copy(MAISCHTAKT_DATA_DIR, dir.Path(), std::filesystem::copy_options::recursive); }
    TempDir dir;
    // Declared after dir because it takes its path, and so also destroyed before the directory
    // goes. The ports come from the FakePorts base, which is built before both.
    MainForm form{clock, scheduler, dialogs, credentials, udp, sound, http, browser, dir.Path()};
};

TEST_F(StartUp, AFirstStartWithoutSettingsAsksAndYesStartsWithTheInitialValues) {
    // The question is asked inside FormCreate, so the answer has to be scripted before the call.
    dialogs.answers = {DialogAnswer::Yes};
    ASSERT_TRUE(form.FormCreate());
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, "Einstellungen korrupt, letzter sicherer Stand wieder herstellen?");
    EXPECT_EQ(dialogs.questions[0].defaultButton, DialogAnswer::No) << "Enter ends, but deletes nothing";
    EXPECT_EQ(form.Window().caption, "MaischtaktFunk V 2.02 - Kessel 1 - noname");
    EXPECT_EQ(form.Window().applicationTitle, "Kessel 1 - 0°C - Start");
    scheduler.RunFor(clock, 500);
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "Setup" / "Setup.txt")) << "saved from the first tick on";
}

TEST_F(StartUp, StartUpRemovesTheTemporariesThatAKilledWriteLeftAndNothingElse) {
    namespace fs = std::filesystem;
    // The parent folder is created first because an ofstream does not create directories. The
    // stream is a temporary that closes at the end of its statement, so the file is complete
    // before the form starts.
    const auto make = [this](const std::string& relative) {
        fs::create_directories((dir.Path() / relative).parent_path());
        std::ofstream(dir.Path() / relative, std::ios::binary) << "halb";
    };
    // The pattern is a dot, the file's own name, another dot and six letters or digits: Setup.txt
    // becomes .Setup.txt.a1B2c3. The cases cover the four folders in which start-up looks for it.
    const std::vector<std::string> stale = {"Setup/.Setup.txt.a1B2c3", "Setup/.Save.txt.ZZ99zz",
                                            "Rezepte/.Helles.rzt.x0Y1z2", "import/.file.txt.AbCdEf",
                                            "log/.Brauvorgang.state.q7W8e9"};
    // Near misses, each wrong in one respect, so that a looser pattern or a deeper search would
    // delete at least one. In a1-2c3 the length is right, but the hyphen is neither a letter nor a
    // digit.
    const std::vector<std::string> kept = {
        "Setup/.Setup.txt.a1B2c",  // one character short
        "Setup/Setup.txt.a1B2c3",  // not hidden
        "Setup/.Setup.txt-a1B2c3", // no dot before the unique part
        "Rezepte/.Helles.rzt.a1-2c3",
        "Rezepte/Alt/.Helles.rzt.a1B2c3", // below the program's folders
        ".Maischtakt.lock.a1B2c3",        // beside them
    };
    for (const std::string& name : stale) {
        make(name);
    }
    for (const std::string& name : kept) {
        make(name);
    }
    // The link's name fits the pattern exactly, so what spares it is that it is a link and not a
    // regular file.
    fs::create_symlink(dir.Path() / "Rezepte" / "Helles.rzt", dir.Path() / "Rezepte" / ".Link.rzt.a1B2c3");
    dialogs.answers = {DialogAnswer::Yes};
    ASSERT_TRUE(form.FormCreate());
    for (const std::string& name : stale) {
        EXPECT_FALSE(fs::exists(dir.Path() / name)) << name;
    }
    for (const std::string& name : kept) {
        EXPECT_TRUE(fs::exists(dir.Path() / name)) << name;
    }
    // is_symlink looks at the link itself. The exists used above would follow it and depend on
    // whether the target is there.
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "Rezepte" / ".Link.rzt.a1B2c3"));
}

TEST_F(StartUp, NoToTheDamagedSettingsQuestionEndsTheProgram) {
    // The same question as on a first start, since here too Setup.txt does not exist. The refusal
    // reaches the caller as the false that FormCreate returns.
    dialogs.answers = {DialogAnswer::No};
    EXPECT_FALSE(form.FormCreate());
}

TEST_F(StartUp, SettingsFromTheFileTakeEffectBeforeTheWindowShows) {
    std::string bytes = ReadBytes(dir.Path() / "Setup" / "Standard_Setup.txt");
    // Swaps one line of the settings text in place. The key includes its semicolon, and the
    // stretch replaced ends before the line break, so the new value may be longer or shorter than
    // the old one without touching the next line.
    const auto replaceLine = [&](const std::string& key, const std::string& value) {
        const auto at = bytes.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        const auto end = bytes.find("\r\n", at);
        bytes.replace(at, end - at, key + value);
    };
    replaceLine("Fensterfarbe;", "rot");
    // This value is refused while the factor below is taken: the offset ends as 0.0 both in the
    // brew and in the settings, so the two agree, and the user gets a notice.
    replaceLine("Temperaturkorrekturwert;", "5.1");
    replaceLine("Temperaturkorrekturfaktor;", "1.5");
    replaceLine("Zusatzfunktion2;", "Pumpe");
    replaceLine("Regler;", "PID-Kontroller");
    // With a Setup.txt in place, start-up reads it instead of asking, so no answer is scripted
    // here.
    std::ofstream(dir.Path() / "Setup" / "Setup.txt", std::ios::binary) << bytes;
    ASSERT_TRUE(form.FormCreate());
    EXPECT_EQ(form.Window().windowColour, (Rgb{255, 140, 140}));
    EXPECT_EQ(static_cast<double>(form.Brew().TemperatureFactor), 1.5);
    EXPECT_EQ(static_cast<double>(form.Brew().TemperatureOffset), 0.0);
    EXPECT_EQ(form.Settings().Value(Setting::TemperatureOffset), "0.0");
    EXPECT_EQ(dialogs.notices.front(), "Unerlaubte Eingabe!");
    // The name given to extra function 2 has to reach both lists, where its entries sit at
    // different places: index 2 among the start functions, index 12 among the end functions.
    EXPECT_EQ(form.Window()[ControlId::RestStartFunctionList].items[2], "ZF2 ON - Pumpe");
    EXPECT_EQ(form.Window()[ControlId::RestEndFunctionList].items[12], "ZF2 OFF - Pumpe");
    EXPECT_TRUE(form.Window()[ControlId::PidGroup].visible);
}

TEST_F(StartUp, TheNetworkSettingsAreToldOnceAtStartFollowingTheKettleNameThenOnEveryChange) {
    std::string bytes = ReadBytes(dir.Path() / "Setup" / "Standard_Setup.txt");
    // The literal is split because a hex escape takes every hex digit that follows, and the 1
    // would become part of it. In the file three 0x80 bytes stand where the name has its space, so
    // this line reads as Kessel 1.
    const std::string kettleLine = "Kessel-Name;Kessel\x80\x80\x80"
                                   "1";
    ASSERT_NE(bytes.find(kettleLine), std::string::npos);
    bytes.replace(bytes.find(kettleLine), kettleLine.size(), "Kessel-Name;Sudhaus\x80\x80\x80West");
    WriteBytes(dir.Path() / "Setup" / "Setup.txt", bytes);
    WriteBytes(dir.Path() / "Setup" / "Netzwerk.txt", "MQTT;1\r\nMQTT-Broker;brauhaus\r\n");
    std::vector<NetworkSettings> told;
    // Subscribed before FormCreate, so that the announcement made during start-up is counted as
    // well.
    form.Network().Subscribe([&told](const NetworkSettings& values) { told.push_back(values); });
    ASSERT_TRUE(form.FormCreate());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].mqtt.enabled);
    EXPECT_EQ(told[0].mqtt.host, "brauhaus");
    // Netzwerk.txt gives no prefix, so it is derived from the kettle name: Sudhaus West becomes
    // sudhaus-west, in lower case and with a hyphen for the space. This needs Setup.txt to be read
    // before the network settings are told.
    EXPECT_EQ(told[0].mqtt.topicPrefix, "maischtakt/sudhaus-west/");

    NetworkSettings changed = form.Network().Values();
    changed.web.enabled = true;
    form.Network().Change(changed);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_TRUE(told[1].web.enabled);
    // The change set no key itself. Switching the web view on for the first time creates one of 32
    // characters, and the subscriber already sees it in the same announcement.
    EXPECT_EQ(told[1].web.accessKey.size(), 32u);
}

TEST_F(StartUp, TheVersionCheckRunsOnlyWhenSwitchedOnAndStartUpNeverWaitsForIt) {
    // Both passes start the same form, off first and on second, so the request of the second pass
    // is still open after the loop.
    for (const bool on : {false, true}) {
        std::string bytes = ReadBytes(dir.Path() / "Setup" / "Standard_Setup.txt");
        // Split for the same reason as the kettle line: the f after the escape is a hex digit. The
        // byte 0xFC is the ü in the file's single-byte encoding.
        const std::string key = "Versionspr\xFC"
                                "fung;";
        // Overwrites the one character after the semicolon, which relies on the standard file
        // holding a one-digit value there.
        bytes.replace(bytes.find(key) + key.size(), 1, on ? "1" : "0");
        std::ofstream(dir.Path() / "Setup" / "Setup.txt", std::ios::binary) << bytes;
        // Clears what the first pass left. Without this its "Versionsprüfung aus" could still
        // stand in the field when the second pass expects it empty.
        http.sent.clear();
        http.open.clear();
        form.Window()[ControlId::VersionCheckResult].text.clear();
        ASSERT_TRUE(form.FormCreate());
        EXPECT_EQ(http.sent.size(), on ? 1u : 0u);
        EXPECT_EQ(form.Window()[ControlId::VersionCheckResult].text, on ? "" : "Versionsprüfung aus");
        EXPECT_EQ(form.Window()[ControlId::BuildField].text, " Buildno.: 02020100");
        EXPECT_TRUE(dialogs.questions.empty()) << "the reply has not come yet";
    }
    // FormCreate has long returned when the reply comes. The line break at the end of the reply
    // must not spoil the comparison with the program's own 2.02.
    http.Answer(0, HttpReply{200, "V 2.02\r\n"});
    EXPECT_EQ(form.Window()[ControlId::VersionCheckResult].text, "Version aktuell");
}

// The looks at the settings file run on the wall clock, not on the clock of
// the timers: hours of a dry run in virtual time look at the disk as often as
// the milliseconds they take on the wall.
TEST(DiskClock, TheSettingsFileIsLookedAtOnTheWallClock) {
    FakePorts ports;
    // Handed to the form as its last argument, apart from ports.clock, so the test can move one
    // kind of time while the other stands still.
    VirtualClock wallClock;
    TempDir dir;
    std::filesystem::copy(MAISCHTAKT_DATA_DIR, dir.Path(), std::filesystem::copy_options::recursive);
    MainForm form{ports.clock, ports.scheduler, ports.dialogs, ports.credentials, ports.udp,
                  ports.sound, ports.http,      ports.browser, dir.Path(),        wallClock};
    ports.dialogs.answers = {DialogAnswer::Yes};
    ASSERT_TRUE(form.FormCreate());
    const std::filesystem::path settings = dir.Path() / "Setup" / "Setup.txt";
    ports.scheduler.RunFor(ports.clock, 500);
    ASSERT_TRUE(std::filesystem::exists(settings));
    std::filesystem::remove(settings);
    // The timers run through a whole minute of ticks, but wallClock has not moved, so none of them
    // finds a look at the disk due.
    ports.scheduler.RunFor(ports.clock, 60'000);
    EXPECT_FALSE(std::filesystem::exists(settings)) << "a virtual minute is no time on the wall";
    // Advancing the clock runs no timer. The look is due after this second but happens on a tick,
    // which the RunFor below supplies.
    wallClock.Advance(1000);
    ports.scheduler.RunFor(ports.clock, 500);
    EXPECT_TRUE(std::filesystem::exists(settings)) << "a second on the wall looks again";
}

// The window's start holds the passwords of Setup.txt back until it shows;
// the first save of the settings, which writes the file without them, puts
// them into the store first when nothing did.
TEST(PasswordMove, TheFirstSaveMovesThePasswordsOfSetupTxtIntoTheStoreFirst) {
    FakePorts ports;
    TempDir dir;
    std::filesystem::copy(MAISCHTAKT_DATA_DIR, dir.Path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path settings = dir.Path() / "Setup" / "Setup.txt";
    // The standard file becomes a real Setup.txt that still contains passwords, and the start
    // finds its settings without asking.
    std::filesystem::copy_file(dir.Path() / "Setup" / "Standard_Setup.txt", settings);
    // The form gets this wrapper while the assertions ask ports.credentials behind it, which shows
    // whether a secret has really been passed on or is still held.
    DeferredCredentialStore held(ports.credentials);
    MainForm form{ports.clock, ports.scheduler, ports.dialogs, held,      ports.udp,
                  ports.sound, ports.http,      ports.browser, dir.Path()};
    // Must come before FormCreate, because the start is what reads the passwords that are to be
    // held.
    form.PasswordMove().HoldIn(held);
    ASSERT_TRUE(form.FormCreate());
    EXPECT_FALSE(ports.credentials.ReadSecret("Password-Heizung")) << "the start reaches no store";
    // Until the store has the password, the file still has to contain it, or it would exist
    // nowhere on disk.
    EXPECT_NE(ReadBytes(settings).find("Password-Heizung;9073"), std::string::npos);

    ports.scheduler.RunFor(ports.clock, 500);
    const Result<std::string> stored = ports.credentials.ReadSecret("Password-Heizung");
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, "9073");
    // Searches for the bare value rather than the whole line, so a copy under another key would be
    // found too.
    EXPECT_EQ(ReadBytes(settings).find("9073"), std::string::npos);
}

using MainFormTest = BrewFixture;

TEST_F(MainFormTest, ColumnWidthsFollowTheirSettings) {
    EXPECT_EQ(form.Table().ColumnWidth(RestTable::Stirrer), 58) << "start-up sizes Rührwerk itself";
    EXPECT_TRUE(form.Table().ColumnHidden(RestTable::StartExtra)) << "extra functions are off";
    EXPECT_FALSE(Control(ControlId::RestStartFunctionList).visible);
    // A column becomes one less than its setting, so 1 gives width 0, and 0 hides the column
    // altogether. Text that is no whole number falls back to 50.
    form.Settings().SetValue(Setting::StirrerOffColumnWidth, "0");
    form.Settings().SetValue(Setting::StirrerOnColumnWidth, "1");
    form.Settings().SetValue(Setting::BrewerCallColumnWidth, "x");
    form.Settings().SetChecked(Setting::UseExtraFunctions, true);
    // This one handler applies the widths set above as well, not just the extra-function columns.
    form.Effects().RunChangeHandler(Setting::UseExtraFunctions);
    EXPECT_EQ(form.Table().ColumnWidth(RestTable::Stirrer), 57);
    EXPECT_TRUE(form.Table().ColumnHidden(RestTable::StirrerOff));
    EXPECT_EQ(form.Table().ColumnWidth(RestTable::StirrerOn), 0);
    EXPECT_EQ(form.Table().ColumnWidth(RestTable::BrewerCall), 50) << "no whole number: 50";
    EXPECT_FALSE(form.Table().ColumnHidden(RestTable::StartExtra));
    EXPECT_TRUE(Control(ControlId::RestStartFunctionList).visible);

    // While running, only the extra-function widths follow at once.
    Click(ControlId::StartButton);
    RunSeconds(0.5);
    form.Settings().SetValue(Setting::StartFunctionColumnWidth, "81");
    form.Settings().SetValue(Setting::StirrerColumnWidth, "99");
    form.Effects().RunChangeHandler(Setting::StartFunctionColumnWidth);
    // The stirrer column is hidden during the run, so its 99 has to wait. It appears as 98 once
    // the process has stopped, whereas the 81 above gives 80 at once.
    form.Effects().RunChangeHandler(Setting::StirrerColumnWidth);
    EXPECT_EQ(form.Table().ColumnWidth(RestTable::StartExtra), 80);
    EXPECT_TRUE(form.Table().ColumnHidden(RestTable::Stirrer));
    dialogs.answers = {DialogAnswer::Yes};
    Click(ControlId::StopButton);
    // The Yes only ends the process; the waiting width is applied on the tick that follows.
    RunSeconds(0.5);
    EXPECT_EQ(form.Table().ColumnWidth(RestTable::Stirrer), 98) << "applied when the process has stopped";
}

TEST_F(MainFormTest, ASettingChangeIsInTheFileAfterTheNextTick) {
    form.Settings().SetValue(Setting::KettleName, "Sudhaus");
    RunSeconds(0.5);
    const std::string bytes = ReadBytes(dir.Path() / "Setup" / "Setup.txt");
    EXPECT_NE(bytes.find("Kessel-Name;Sudhaus\r\n"), std::string::npos);
    EXPECT_EQ(form.Window().applicationTitle, "Sudhaus - 0°C - Stop");
    // A file removed behind the program's back is written again within a second.
    std::filesystem::remove(dir.Path() / "Setup" / "Setup.txt");
    RunSeconds(1.0);
    // Comparing all bytes shows that the second write reproduces the complete settings, not just
    // the one value changed here.
    EXPECT_EQ(ReadBytes(dir.Path() / "Setup" / "Setup.txt"), bytes);
}

TEST_F(MainFormTest, TheResetAsksThenReadsTheStandardSettings) {
    form.Settings().SetValue(Setting::KettleName, "Sudhaus");
    dialogs.answers = {DialogAnswer::No};
    Click(ControlId::ResetSettingsButton);
    EXPECT_EQ(dialogs.questions.back().text, "Einstellungen auf Standardeinstellungen zurücksetzen?");
    EXPECT_EQ(form.Settings().Value(Setting::KettleName), "Sudhaus");
    // The same click with the other answer. The No before it has shown that asking alone leaves
    // the settings untouched.
    dialogs.answers = {DialogAnswer::Yes};
    Click(ControlId::ResetSettingsButton);
    EXPECT_EQ(form.Settings().Value(Setting::KettleName), "Kessel 1");
}

TEST_F(MainFormTest, ClosingAsksAndYesSwitchesEveryOutputOff) {
    Click(ControlId::StartButton);
    RunSeconds(0.5);
    // Set directly, so that all four outputs are on without brewing to such a state. The No must
    // leave them as they are and the Yes must clear each one.
    Brew().Outputs = {1, 1, 1, 1};
    dialogs.answers = {DialogAnswer::No};
    EXPECT_FALSE(form.FormCloseQuery());
    EXPECT_EQ(dialogs.questions.back().text, "Programm wirklich beenden?");
    EXPECT_EQ(Brew().Outputs, (std::array<int, 4>{1, 1, 1, 1}));
    dialogs.answers = {DialogAnswer::Yes};
    EXPECT_TRUE(form.FormCloseQuery());
    EXPECT_EQ(Brew().Outputs, (std::array<int, 4>{0, 0, 0, 0}));
}

// The ticks that run until the program has ended (the devices' last
// requests) must not write the shutdown into the brew state file: the next
// start resumes what the brew was, extra functions and brew log and all.
TEST_F(MainFormTest, ShuttingDownKeepsTheBrewStateFileAsTheBrewLeftIt) {
    Start();
    // Set by hand as a mark: had the shutdown been written to the file, this function would read
    // back as off.
    Brew().ExtraFunctionActive[3] = true;
    // Gives the keeper a tick to write the file that is searched for next.
    RunSeconds(0.5);
    std::filesystem::path file;
    // The file is found by its extension because its name is not fixed by this test.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path() / "log")) {
        if (entry.path().extension() == BrewStateFile::kExtension) {
            file = entry.path();
        }
    }
    ASSERT_FALSE(file.empty());
    form.ShutDown();
    // Runs past a full interval of the keeper plus two seconds, so a write that was still
    // scheduled would have happened by now. Dividing by 1000.0 keeps fractions of a second.
    RunSeconds(BrewStateKeeper::kIntervalMs / 1000.0 + 2.0);
    const Result<SavedBrew> resumed = BrewStateFile::Read(file);
    ASSERT_TRUE(resumed);
    EXPECT_FALSE(resumed->BrewLogFileName.empty());
    EXPECT_TRUE(resumed->ExtraFunctionActive[3]);
}

// One stray Enter at the kettle must not end the brew, the program, a rest
// or the settings.
TEST_F(MainFormTest, QuestionsThatEndOrDestroyDefaultToNo) {
    SetRests({MakeRest("A", 50, 1, "Heizrast"), MakeRest("B", 52, 2, "Heizrast")});
    Click(ControlId::StartButton);
    RunSeconds(0.5);
    Click(ControlId::StopButton);
    // Pausing asks nothing, which is why five actions lead to four expected questions.
    Click(ControlId::PauseButton);
    form.Rows().DeleteRest();
    Click(ControlId::ResetSettingsButton);
    form.FormCloseQuery();
    const std::vector<std::string> expected = {"Brauvorgang wirklich beenden?", "Rast unwiderruflich löschen?",
                                               "Einstellungen auf Standardeinstellungen zurücksetzen?",
                                               "Programm wirklich beenden?"};
    // A fatal check, because the loop below indexes the questions by the expected count.
    ASSERT_EQ(dialogs.questions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(dialogs.questions[i].text, expected[i]);
        EXPECT_EQ(dialogs.questions[i].buttons, DialogButtons::YesNo) << expected[i];
        EXPECT_EQ(dialogs.questions[i].defaultButton, DialogAnswer::No) << expected[i];
    }
}

} // namespace
} // namespace maischtakt::test
