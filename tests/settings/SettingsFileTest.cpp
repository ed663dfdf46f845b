/*
 * Runs SettingsFile against real files in a temporary install folder and checks the three things a
 * load affects: the model's values, the follow-ups asked for and the result with its corrupt flag.
 * The usual path is to take the default lines, change a few, write them with CR LF and load them;
 * saving is checked by comparing bytes or single lines. A file's line number decides which setting
 * a line belongs to, so most cases name a line as well as a text. Files shorter than the full 101
 * lines draw on the standard settings file that the fixture copies in.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "RecordingFollowUp.h"
#include "support/SettingStream.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"
#include "settings/InMemoryCredentialStore.h"
#include "settings/InstallDir.h"
#include "settings/SettingDefs.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsModel.h"

namespace maischtakt {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const fs::path kInstalledStandard = fs::path(MAISCHTAKT_DATA_DIR) / "Setup" / "Standard_Setup.txt";
const fs::path kFixtures = fs::path(MAISCHTAKT_TEST_DATA) / "settings";

// Lines of a file in which every line ends with CR LF.
Lines SplitCrLf(std::string_view bytes) {
    Lines lines;
    // Only the pair CR LF ends a line, so a lone LF stays inside its line and shows up in a
    // comparison. Whatever remains without a final pair is flagged below, but the lines found so
    // far are still returned.
    for (std::size_t end = bytes.find("\r\n"); end != std::string_view::npos; end = bytes.find("\r\n")) {
        lines.emplace_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 2);
    }
    EXPECT_TRUE(bytes.empty()) << "text after the last CR LF";
    return lines;
}

std::string JoinCrLf(const Lines& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line + "\r\n";
    }
    return bytes;
}

Lines DefaultLines() { return SplitCrLf(SettingsFile::FileBytes(SettingsModel())); }

class SettingsFileTest : public ::testing::Test {
protected:
    SettingsFileTest() {
        fs::create_directories(temp.Path() / "Setup");
        // Tests rewrite or remove the standard file, so they work on a copy and leave the
        // installed one alone.
        fs::copy_file(kInstalledStandard, installDir.StandardSettingsFile());
    }

    // Replaces the settings file with these lines and loads it. An empty list writes a file of
    // zero bytes, which is a case of its own.
    bool LoadLines(const Lines& lines) {
        WriteBytes(settingsPath, JoinCrLf(lines));
        return file.LoadSettings(settingsPath).Ok();
    }

    bool LoadWithLine(int line, std::string text) {
        Lines lines = DefaultLines();
        lines[static_cast<std::size_t>(line - 1)] = std::move(text);
        return LoadLines(lines);
    }

    // The order of these members matters, since they are initialised in it: installDir needs
    // temp's path, settingsPath asks installDir, and file is given model, installDir and followUp.
    // settingsPath is worked out once and stays in temp even when a load moves installDir.
    TempDir temp;
    InstallDir installDir{temp.Path()};
    fs::path settingsPath = installDir.SettingsFile();
    InMemoryCredentialStore store;
    SettingsModel model{store};
    RecordingFollowUp followUp;
    SettingsFile file{model, installDir, followUp};
};

// Compares every setting of the table with a newly built model, so a setting added to the table is
// covered without a change here.
void ExpectInitialValues(const SettingsModel& model) {
    const SettingsModel fresh;
    for (const SettingDef& def : SettingDefs::All()) {
        EXPECT_EQ(model.ValueOf(def), fresh.ValueOf(def)) << "line " << def.line;
    }
}

TEST_F(SettingsFileTest, DefaultFileHas101CrLfLinesWithEscapedBlanks) {
    const std::string bytes = SettingsFile::FileBytes(model);
    const Lines lines = SplitCrLf(bytes);
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(lines[0], "Installationsverzeichnis;Standard");
    // The literal is split because a hex escape takes in every hex digit after it: unsplit, the C
    // would be read as part of the escape. The same goes for a digit after \x80 below.
    EXPECT_EQ(lines[10], "Einschaltpuls bis 100\xB0"
                         "C;5");
    // In this value each blank is written as three 0x80 bytes, so "Kesselknoten / Sondenknoten"
    // holds two such runs.
    EXPECT_EQ(lines[23], "Temperaturmessungs-Device;Kesselknoten\x80\x80\x80/\x80\x80\x80Sondenknoten");
    EXPECT_EQ(lines[24], "R\xFChrwerk-Zeitabstand1;0\x80\x80\x80Sekunden");
    // The model does hold an initial password, yet the file gets the key alone.
    EXPECT_EQ(lines[44], "Password-Heizung;");
    EXPECT_EQ(lines[59], "Kessel-Name;Kessel\x80\x80\x80"
                         "1");
    EXPECT_EQ(lines[83], "Tasmota-Heizung;0");
    EXPECT_EQ(lines[100], "Period duration;20");
}

TEST_F(SettingsFileTest, InstalledStandardFileIsWhatADefaultModelSavesPlusThePlugPasswords) {
    const Lines installed = SplitCrLf(ReadBytes(kInstalledStandard));
    const Lines saved = DefaultLines();
    ASSERT_EQ(installed.size(), saved.size());
    for (std::size_t i = 0; i < saved.size(); ++i) {
        const int line = static_cast<int>(i + 1);
        if (line >= SettingDefs::PasswordFirstLine && line <= SettingDefs::PasswordLastLine) {
            // rfind with position 0 is a prefix test. For the password lines the saved text is the
            // bare key, and the installed line must begin with it but may go on with a password.
            EXPECT_EQ(installed[i].rfind(saved[i], 0), 0u) << "line " << line;
        } else {
            EXPECT_EQ(installed[i], saved[i]) << "line " << line;
        }
    }
}

TEST_F(SettingsFileTest, DefaultFileReadBackChangesNothingAndSavesTheSameBytes) {
    const std::string bytes = SettingsFile::FileBytes(model);
    WriteBytes(settingsPath, bytes);

    EXPECT_TRUE(file.LoadSettings(settingsPath).Ok());
    EXPECT_FALSE(file.SettingsCorrupt());
    ExpectInitialValues(model);
    // No "change:" word appears, because each value read equals the one already held. The other
    // follow-ups run even so, and the layout and PID calls close the list.
    const std::vector<std::string> expected{"stirrerOn", "stirrerOff", "offset", "factor", "colour", "layout", "pid:0"};
    EXPECT_EQ(followUp.calls, expected);

    ASSERT_TRUE(file.SaveSettings(settingsPath).Ok());
    EXPECT_EQ(ReadBytes(settingsPath), bytes);
}

// Each row loads a default file with one line replaced and checks the value held afterwards.
// Unknown list entries give an empty value and numbers beyond a slider's range go to the nearer
// limit, neither of which makes the file corrupt.
TEST_F(SettingsFileTest, ReadsEachKindAsItsRuleSays) {
    struct Case {
        int line;
        std::string text;
        Setting control;
        const char* preset; // value before the reading, or null
        const char* expected;
        bool corrupt;
    };
    const Case cases[] = {
        {49, "Fensterfarbe;BLAU", Setting::WindowColour, nullptr, "blau", false},
        {24,
         "Temperaturmessungs-Device;tasmota\x80\x80\x80"
         "device\x80\x80\x80-\x80\x80\x80K\xDC"
         "HLUNG",
         Setting::TemperatureSource, nullptr, "Tasmota Device - Kühlung", false},
        {92,
         "Tasmota-Heizung;Relais\x80\x80\x80"
         "5",
         Setting::TasmotaHeaterRelay, nullptr, "", false},
        {27, "Kochtemperatur;98.5", Setting::BoilTemperature, nullptr, "", false},
        {27, "Kochtemperatur;90", Setting::BoilTemperature, nullptr, "90", false},
        {96, "Regler;pid-kontroller", Setting::Regulator, nullptr, "PID-Kontroller", false},
        {11,
         "Einschaltpuls bis 100\xB0"
         "C;7",
         Setting::PulseOnStage5, nullptr, "7", false},
        {31, "Arduino-UDP-Port-OUT;12345", Setting::DeviceSendPort, nullptr, "12345", false},
        {22, "Log-Datei schreiben;yes", Setting::WriteBrewLog, nullptr, "0", false},
        {50,
         "Versionspr\xFC"
         "fung;yes",
         Setting::CheckVersionAtStart, "1", "0", false},
        {50,
         "Versionspr\xFC"
         "fung;1",
         Setting::CheckVersionAtStart, nullptr, "1", false},
        {61, "AlarmPulsDauer;500", Setting::AlarmPulseDuration, nullptr, "110", false},
        {61, "AlarmPulsDauer;3", Setting::AlarmPulseDuration, "50", "10", false},
        {61, "AlarmPulsDauer;abc", Setting::AlarmPulseDuration, "50", "50", true},
        {61, "AlarmPulsDauer;99999999999", Setting::AlarmPulseDuration, "50", "110", false},
        {61, "AlarmPulsDauer;-99999999999", Setting::AlarmPulseDuration, "50", "10", false},
        {61, "AlarmPulsDauer;+99999999999999999999999", Setting::AlarmPulseDuration, "50", "110", false},
        {62, "AlarmPauseDauer;-7", Setting::AlarmPauseDuration, nullptr, "0", false},
        {60, "Kessel-Name;\"Sud 12\"", Setting::KettleName, nullptr, "Sud 12", false},
        {60,
         "Kessel-Name;Sud\x80\x80\x80"
         "12",
         Setting::KettleName, nullptr, "Sud 12", false},
        {60, "Kessel-Name;", Setting::KettleName, nullptr, "", false},
        {41, "User-Name-Heizung;ab cd", Setting::EdimaxHeaterUser, nullptr, "cd", false},
        {17, "Pulstemperatur Stufe 1", Setting::PulseTemperatureStage1, nullptr, "1", false},
        {98, "PID-Kp;", Setting::PidKp, nullptr, "0", false},
        {101, "Period duration;45", Setting::PidPeriod, nullptr, "45", false},
        {101, "Period duration;5", Setting::PidPeriod, nullptr, "10", false},
        {101, "Period duration;600", Setting::PidPeriod, nullptr, "60", false},
        {101, "Period duration;abc", Setting::PidPeriod, nullptr, "20", false},
        {101, "Period duration;99999999999999999999", Setting::PidPeriod, nullptr, "60", false},
        {101, "Period duration;-99999999999999999999", Setting::PidPeriod, nullptr, "10", false},
        {45, "Password-Heizung;", Setting::EdimaxHeaterPassword, nullptr, "9073", false},
        {30, "", Setting::DeviceAddress, "10.0.0.1", "10.0.0.1", true},
        {30, " \t ", Setting::DeviceAddress, "10.0.0.1", "10.0.0.1", true},
    };
    for (const Case& c : cases) {
        // The model is assigned in place, since file was built with this very object. Each case so
        // starts from the initial values, while the credential store carries over from case to
        // case.
        model = SettingsModel(store);
        if (c.preset != nullptr) {
            // A preset that differs from the initial value shows whether a bad line left the value
            // alone or reset it: after "abc" the slider must still hold 50, not its initial 10.
            model.SetValue(c.control, c.preset);
        }
        const bool loaded = LoadWithLine(c.line, c.text);
        EXPECT_EQ(loaded, !c.corrupt) << c.text;
        // Good and damaged rows alternate on one SettingsFile, so the flag must describe the
        // latest load and not stick.
        EXPECT_EQ(file.SettingsCorrupt(), c.corrupt) << c.text;
        EXPECT_EQ(model.Value(c.control), c.expected) << c.text;
    }
}

TEST_F(SettingsFileTest, WritesEachKindAsItsRuleSays) {
    struct Case {
        Setting control;
        const char* value;
        int line;
        std::string written;
    };
    const Case cases[] = {
        {Setting::UseTasmotaHeater, "0", 84, "Tasmota-Heizung;0"},
        {Setting::UseEdimaxHeater, "1", 33, "IP-Heizung;1"},
        {Setting::WindowColour, "lila", 49, "Fensterfarbe;"},
        {Setting::TemperatureSource, "Tasmota Device - Kühlung", 24,
         "Temperaturmessungs-Device;Tasmota\x80\x80\x80"
         "Device\x80\x80\x80-\x80\x80\x80K\xFChlung"},
        {Setting::DeviceSendPort, "12345", 31, "Arduino-UDP-Port-OUT;12345"},
        {Setting::KettleName, "Sud 12", 60,
         "Kessel-Name;Sud\x80\x80\x80"
         "12"},
        {Setting::KettleName, "Kühl \u2603", 60, "Kessel-Name;K\xFChl\x80\x80\x80?"},
        {Setting::EdimaxHeaterUser, "ab cd", 41, "User-Name-Heizung;\"ab cd\""},
        {Setting::EdimaxHeaterUser, "a b\"c", 41, "User-Name-Heizung;\"a b\"\"c\""},
        {Setting::EdimaxHeaterUser, "\"x", 41, "User-Name-Heizung;\"\"\"x\""},
        {Setting::EdimaxHeaterPassword, "geheim", 45, "Password-Heizung;"},
        {Setting::AlarmPulseDuration, "500", 61, "AlarmPulsDauer;110"},
    };
    for (const Case& c : cases) {
        // A model of its own for each case keeps one change from showing up in the next.
        SettingsModel changed;
        changed.SetValue(c.control, c.value);
        const Lines lines = SplitCrLf(SettingsFile::FileBytes(changed));
        ASSERT_EQ(lines.size(), 101u);
        EXPECT_EQ(lines[static_cast<std::size_t>(c.line - 1)], c.written) << c.control;
    }
}

TEST_F(SettingsFileTest, EveryByteOfAValueSurvivesReadingAndWriting) {
    std::string value;
    // Covers 0x21 to 0xFF without the semicolon and the quote, 221 bytes in all. Blanks and
    // control bytes are left out, as they are not plain value bytes in an unquoted field.
    for (int byte = 0x21; byte < 0x100; ++byte) {
        if (byte != ';' && byte != '"') {
            value.push_back(static_cast<char>(byte));
        }
    }
    ASSERT_TRUE(LoadWithLine(37, "IP-Heizung;" + value));
    ASSERT_TRUE(file.SaveSettings(settingsPath).Ok());
    EXPECT_EQ(SplitCrLf(ReadBytes(settingsPath))[36], "IP-Heizung;" + value);
}

// Values with the bytes that end a field: each comes back whole.
TEST_F(SettingsFileTest, ValuesWithFieldSeparatorsReadBackWhole) {
    const std::pair<Setting, const char*> cases[] = {
        {Setting::EdimaxHeaterUser, "ab cd"},       {Setting::EdimaxHeaterUser, "\"quoted\" name"},
        {Setting::EdimaxHeaterUser, "\"x"},         {Setting::EdimaxHeaterAddress, "tab\there"},
        {Setting::KettleName, "Sud 12 \"Märzen\""}, {Setting::EdimaxHeaterUser, " lead"},
    };
    for (const auto& [setting, value] : cases) {
        model.SetValue(setting, value);
        ASSERT_TRUE(file.SaveSettings(settingsPath).Ok());
        // Overwrites the value between saving and loading, so a load that did nothing could not
        // pass.
        model.SetValue(setting, "other");
        ASSERT_TRUE(file.LoadSettings(settingsPath).Ok()) << value;
        EXPECT_EQ(model.Value(setting), value);
    }
}

TEST_F(SettingsFileTest, HandEditedFileWithMixedLineEndsLoads) {
    fs::copy_file(kFixtures / "hand_edited_mixed_line_ends.txt", settingsPath);
    EXPECT_TRUE(file.LoadSettings(settingsPath).Ok());
    EXPECT_EQ(model.Value(Setting::WindowColour), "blau");
    EXPECT_EQ(model.Value(Setting::KettleName), "Sud 12");
    EXPECT_EQ(model.Value(Setting::PidPeriod), "45"); // the last line has no line end
    // Stirrer couplings all on: the one read last (line 23) wins.
    EXPECT_TRUE(model.Checked(Setting::StirrerPulsedWithHeater));
    EXPECT_FALSE(model.Checked(Setting::StirrerOnWhileHeatingUp));
    EXPECT_FALSE(model.Checked(Setting::StirrerOnWithHeater));
}

TEST_F(SettingsFileTest, EmptyLine30StopsTheReadingThereButTheLayoutIsStillApplied) {
    fs::copy_file(kFixtures / "empty_line_30.txt", settingsPath);
    EXPECT_FALSE(file.LoadSettings(settingsPath).Ok());
    EXPECT_TRUE(file.SettingsCorrupt());
    EXPECT_EQ(model.Value(Setting::TemperatureFactor), "1.5"); // line 29 applied
    EXPECT_EQ(model.Value(Setting::KettleName), "Kessel 1");   // line 60 not reached
    const std::vector<std::string> expected{"stirrerOn", "stirrerOff", "offset", "change:TemperatureFactor",
                                            "factor",    "layout",     "pid:0"};
    EXPECT_EQ(followUp.calls, expected);
}

TEST_F(SettingsFileTest, ShortFilesTakeTheMissingLinesFromTheStandardSettings) {
    Lines standard = DefaultLines();
    standard[59] = "Kessel-Name;Standardkessel";
    standard[100] = "Period duration;30";
    WriteBytes(installDir.StandardSettingsFile(), JoinCrLf(standard));

    Lines own = DefaultLines();
    own[48] = "Fensterfarbe;rot";
    own.resize(50);
    EXPECT_TRUE(LoadLines(own));
    EXPECT_EQ(model.Value(Setting::WindowColour), "rot");
    EXPECT_EQ(model.Value(Setting::KettleName), "Standardkessel");
    EXPECT_EQ(model.Value(Setting::PidPeriod), "30");

    model = SettingsModel(store);
    // The shortest file that is still filled up: one line of its own, the other 100 from the
    // standard settings.
    EXPECT_TRUE(LoadLines({"Installationsverzeichnis;Standard"}));
    EXPECT_EQ(model.Value(Setting::KettleName), "Standardkessel");
}

TEST_F(SettingsFileTest, OneLineWithTheInstalledStandardSettingsGivesTheInitialValues) {
    EXPECT_TRUE(LoadLines({"Installationsverzeichnis;Standard"}));
    ExpectInitialValues(model);
    // The installed standard file carries passwords, so filling up from it also puts them into the
    // credential store.
    EXPECT_EQ(store.ReadSecret("Password-Heizung").Value(), "9073");
}

TEST_F(SettingsFileTest, AZeroByteFileIsDamagedAndChangesNothing) {
    // What a torn write or a full disk leaves behind, not a file to fill from the standard settings.
    model.SetValue(Setting::KettleName, "Sud");
    EXPECT_FALSE(LoadLines({}));
    EXPECT_TRUE(file.SettingsCorrupt());
    EXPECT_EQ(model.Value(Setting::KettleName), "Sud");
    EXPECT_EQ(followUp.calls, (std::vector<std::string>{"layout", "pid:0"}));
}

TEST_F(SettingsFileTest, LinesThatNeitherFileHasStopTheReading) {
    Lines standard = DefaultLines();
    standard[54] = "Hysterese verwenden;0";
    standard.resize(60);
    WriteBytes(installDir.StandardSettingsFile(), JoinCrLf(standard));
    model.SetPosition(Setting::AlarmPulseDuration, 50);

    Lines own = DefaultLines();
    own.resize(50);
    EXPECT_FALSE(LoadLines(own));
    EXPECT_FALSE(model.Checked(Setting::UseHysteresis));        // line 55 from the standard file
    EXPECT_EQ(model.Position(Setting::AlarmPulseDuration), 50); // line 61 is in neither

    fs::remove(installDir.StandardSettingsFile());
    own[49] = "Versionspr\xFC"
              "fung;1";
    EXPECT_FALSE(LoadLines(own));
    EXPECT_TRUE(model.Checked(Setting::CheckVersionAtStart));
}

TEST_F(SettingsFileTest, MissingFileStopsAtOnceAndStillAppliesTheLayout) {
    EXPECT_FALSE(file.LoadSettings(temp.Path() / "Setup" / "nicht-da.txt").Ok());
    EXPECT_TRUE(file.SettingsCorrupt());
    // Even a load that never got a line to read ends with the layout and the PID visibility.
    EXPECT_EQ(followUp.calls, (std::vector<std::string>{"layout", "pid:0"}));
    EXPECT_FALSE(file.LoadSettings(temp.Path()).Ok()); // a folder is no settings file
}

TEST_F(SettingsFileTest, ChangedTextsAndFlagsRunTheirHandlersAndEachLoadEndsWithTheLayout) {
    Lines lines = DefaultLines();
    lines[62] = "R\xFChrwerk-Tabellenbreite;80";
    lines[69] = "Zusatzfunktionen nutzen;1";
    lines[70] = "Zusatzfunktion1;Maisch\x80\x80\x80pumpe";
    lines[95] = "Regler;PID-Kontroller";
    EXPECT_TRUE(LoadLines(lines));
    const std::vector<std::string> expected{"stirrerOn",
                                            "stirrerOff",
                                            "offset",
                                            "factor",
                                            "colour",
                                            "change:StirrerColumnWidth",
                                            "change:UseExtraFunctions",
                                            "change:ExtraFunction1Name",
                                            "layout",
                                            "pid:1"};
    EXPECT_EQ(followUp.calls, expected);
    EXPECT_EQ(model.Value(Setting::ExtraFunction1Name), "Maisch pumpe");
}

TEST_F(SettingsFileTest, FailingFollowUpStopsTheReading) {
    followUp.failOn = "offset";
    Lines lines = DefaultLines();
    lines[28] = "Temperaturkorrekturfaktor;1.5";
    EXPECT_FALSE(LoadLines(lines));
    EXPECT_EQ(model.Value(Setting::TemperatureFactor), "1.0");
    EXPECT_EQ(followUp.calls.back(), "pid:0");
}

TEST_F(SettingsFileTest, PasswordReadFromTheFileMovesToTheCredentialStoreAndStaysOutOfFiles) {
    // One load has to fill both places: the model for this run and the store for later ones.
    ASSERT_TRUE(LoadWithLine(45, "Password-Heizung;geheim"));
    EXPECT_EQ(model.Value(Setting::EdimaxHeaterPassword), "geheim");
    EXPECT_EQ(store.ReadSecret("Password-Heizung").Value(), "geheim");

    ASSERT_TRUE(file.SaveSettings(settingsPath).Ok());
    const std::string saved = ReadBytes(settingsPath);
    EXPECT_EQ(saved.find("geheim"), std::string::npos);
    EXPECT_EQ(SplitCrLf(saved)[44], "Password-Heizung;");

    // The next start reads the key alone and takes the password from the store.
    SettingsModel nextStart(store);
    RecordingFollowUp nextFollowUp;
    SettingsFile nextFile(nextStart, installDir, nextFollowUp);
    EXPECT_TRUE(nextFile.LoadSettings(settingsPath).Ok());
    EXPECT_EQ(nextStart.Value(Setting::EdimaxHeaterPassword), "geheim");
}

TEST_F(SettingsFileTest, FirstLineMovesTheInstallDirForTheRestOfTheReading) {
    const fs::path other = temp.Path() / "Brauen";
    fs::create_directories(other / "Setup");
    Lines otherStandard = DefaultLines();
    otherStandard[59] = "Kessel-Name;Anderswo";
    WriteBytes(InstallDir(other).StandardSettingsFile(), JoinCrLf(otherStandard));

    std::string written = other.string() + "/";
    // Gives the folder in Windows spelling, with backslashes and one at the end. The reading must
    // turn it into a usable path on this system too.
    std::replace(written.begin(), written.end(), '/', '\\');
    Lines lines = DefaultLines();
    lines[0] = "Installationsverzeichnis;" + written;
    lines.resize(50);
    EXPECT_TRUE(LoadLines(lines));
    EXPECT_EQ(fs::canonical(installDir.Path()), fs::canonical(other));
    EXPECT_EQ(model.Value(Setting::KettleName), "Anderswo");

    ASSERT_TRUE(file.SaveSettings(installDir.SettingsFile()).Ok());
    // The file now lies in the folder it belongs to, so its first line says "Standard" and no
    // longer spells out the path.
    EXPECT_EQ(SplitCrLf(ReadBytes(other / "Setup" / "Setup.txt"))[0], "Installationsverzeichnis;Standard");
}

TEST_F(SettingsFileTest, FirstLineNamingNoUsableFolderIsNotTakenAndKeptForTheNextSave) {
    std::vector<std::string> reports;
    file.SetSaveFailureReport([&reports](const std::string& text) { reports.push_back(text); });
    fs::create_directories(temp.Path() / "OhneSetup");
    struct Case {
        const char* why;
        std::string line;
        std::string folder; // as the report names it
    };
    // The first folder doesn't exist; the second does but has no Setup folder inside. The second
    // line also has blanks before the key and after the semicolon, which the save must give back
    // untouched, while the report names the folder without them.
    const Case cases[] = {
        {"no such folder", "Installationsverzeichnis;D:\\Br\xE4u\\", "D:\\Bräu\\"},
        {"no settings folder to write in", "  Installationsverzeichnis; " + (temp.Path() / "OhneSetup/").string(),
         (temp.Path() / "OhneSetup/").string()},
    };
    for (const Case& c : cases) {
        reports.clear();
        Lines lines = DefaultLines();
        lines[0] = c.line;
        lines[59] = "Kessel-Name;Sud";
        // The second load reads the same bad folder again and must not report it again. Both loads
        // succeed, since a folder that can't be used is no damage, and the install folder stays as
        // it was.
        for (int load = 0; load < 2; ++load) {
            EXPECT_TRUE(LoadLines(lines)) << c.why;
            EXPECT_EQ(installDir.Path(), temp.Path()) << c.why;
            EXPECT_EQ(model.Value(Setting::KettleName), "Sud") << c.why;
        }
        EXPECT_EQ(
            reports,
            (std::vector<std::string>{"Ordner aus Zeile 1 der Einstellungen nicht gefunden oder nicht beschreibbar: " +
                                      c.folder + "; es gilt " + temp.Path().string() + "."}))
            << "one line, although read twice: " << c.why;

        ASSERT_TRUE(file.SaveSettings(settingsPath).Ok()) << c.why;
        EXPECT_EQ(SplitCrLf(ReadBytes(settingsPath))[0], c.line) << "saved as it was read: " << c.why;
    }

    // Loading a file whose first line says "Standard" drops the line kept from the last case, so
    // the next save writes "Standard" again.
    ASSERT_TRUE(file.LoadSettings(installDir.StandardSettingsFile()).Ok());
    ASSERT_TRUE(file.SaveSettings(settingsPath).Ok());
    EXPECT_EQ(SplitCrLf(ReadBytes(settingsPath))[0], "Installationsverzeichnis;Standard");
}

TEST_F(SettingsFileTest, FilesOfAnyBytesLoadOrStopWithoutCrashing) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string noise(10u * 1024u * 1024u, '\0');
    for (std::size_t i = 0; i < noise.size(); ++i) {
        // Computed from the index and not drawn at random, so a failure can be repeated with the
        // same bytes.
        noise[i] = static_cast<char>((i * 2654435761u) >> 13);
    }
    const Case cases[] = {
        {"binary fixture", ReadBytes(kFixtures / "binary.bin")},
        {"10 MB of noise", noise},
        {"10 MB of one line", std::string(10u * 1024u * 1024u, 'x')},
        {"10 MB of line ends", std::string(10u * 1024u * 1024u, '\n')},
        {"NUL bytes", std::string(5000, '\0')},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the last word checked below was recorded by this load.
        followUp.calls.clear();
        WriteBytes(settingsPath, c.bytes);
        // Either result is allowed for such bytes. What counts is that the load returns and still
        // ends with the PID call.
        static_cast<void>(file.LoadSettings(settingsPath));
        EXPECT_EQ(followUp.calls.back().rfind("pid:", 0), 0u) << c.name;
    }
    WriteBytes(settingsPath, std::string(20u * 1024u * 1024u, 'x'));
    EXPECT_FALSE(file.LoadSettings(settingsPath).Ok()) << "larger than any settings file";
}

TEST_F(SettingsFileTest, FailedSaveIsReportedOnceUntilASaveSucceedsAgain) {
    std::vector<std::string> reports;
    file.SetSaveFailureReport([&reports](const std::string& text) { reports.push_back(text); });
    const fs::path folder = temp.Path() / "Neu";
    const fs::path target = folder / "Setup.txt";

    // The folder doesn't exist yet, and saving doesn't create it. Two failures in a row give one
    // report; the success below makes the next failure count as new, which brings the total to 2.
    EXPECT_FALSE(file.SaveSettings(target).Ok());
    EXPECT_FALSE(file.SaveSettings(target).Ok());
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find(target.string()), std::string::npos);

    fs::create_directories(folder);
    EXPECT_TRUE(file.SaveSettings(target).Ok());
    EXPECT_EQ(ReadBytes(target), SettingsFile::FileBytes(model));
    // Exactly one entry in the folder means that the save left no temporary file beside the
    // target.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    fs::remove_all(folder);
    EXPECT_FALSE(file.SaveSettings(target).Ok());
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(SettingsFileTest, FailedSaveLeavesThePreviousFileWhole) {
    WriteBytes(settingsPath, "alt");
    bool saved = true;
    {
        // The 101 lines take far more than 100 bytes, so the write breaks off partway. The inner
        // block limits this to the save, before the old content is checked.
        const FileSizeLimit diskFull(100);
        saved = file.SaveSettings(settingsPath).Ok();
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadBytes(settingsPath), "alt");
}

} // namespace
} // namespace maischtakt
