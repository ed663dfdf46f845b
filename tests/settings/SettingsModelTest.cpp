/*
 * Checks the setting table and the in-memory model without touching a settings file. The table
 * part confirms that its look-ups lead back to the same entries and that list ranges expand as
 * expected. The model part sets values as text, flag or position and reads them back, because each
 * kind of setting has its own rule for what it accepts. Passwords follow a further path through a
 * credential store, and a counting store shows when that store is read.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "settings/InMemoryCredentialStore.h"
#include "settings/SettingDefs.h"
#include "settings/SettingsModel.h"
#include "support/SettingStream.h"

namespace maischtakt {
namespace {

TEST(SettingsTable, ListsEveryLineWithItsControlAndAValidInitialValue) {
    const auto all = SettingDefs::All();
    ASSERT_EQ(all.size(), 101u);
    EXPECT_EQ(all.front().key, "Installationsverzeichnis;");
    EXPECT_EQ(SettingDefs::Of(Setting::HeaterHysteresis).key, "Schalthysterese Heizung;");
    EXPECT_EQ(SettingDefs::Of(Setting::PidPeriod).line, 101);
    // The first entry, the install folder's line, is left out of these look-ups. For the rest the
    // addresses are compared, not the contents, so two entries sharing a control or an id out of
    // place would fail.
    for (const SettingDef& def : all.subspan(1)) {
        EXPECT_EQ(SettingDefs::FindByControl(def.control), &def) << def.control;
        EXPECT_EQ(&SettingDefs::Of(def.id), &def) << def.control;
        if (def.kind == SettingKind::List) {
            // An initial value missing from its own list would leave the model with nothing
            // selected from the start.
            EXPECT_TRUE(SettingDefs::FindEntry(def, def.initial)) << def.control;
        }
    }
}

TEST(SettingsTable, ListRangesHaveTheirEntriesInDisplayOrder) {
    struct Case {
        Setting control;
        std::size_t count;
        const char* first;
        const char* last;
    };
    // Counts include both ends: 0.0 to 99.9 in steps of 0.1 makes 1000 entries, while 0.1 to 3.0
    // makes 30 and not 31. The boil temperature runs downwards, from 110 to 90. The ports are nine
    // blocks of 51, from 1000 to 1050 up to 9000 to 9050, hence 459.
    const Case cases[] = {
        {Setting::PulseZone, 1000, "0.0", "99.9"},      {Setting::PulseOnStage1, 101, "0", "100"},
        {Setting::MaxGradient, 30, "0.1", "3.0"},       {Setting::HeaterHysteresis, 31, "0.0", "3.0"},
        {Setting::OvershootLimit, 41, "0.0", "4.0"},    {Setting::BoilTemperature, 21, "110", "90"},
        {Setting::DeviceSendPort, 459, "1000", "9050"}, {Setting::WindowColour, 5, "grau", "rot"},
    };
    for (const Case& c : cases) {
        const auto entries = SettingDefs::Entries(SettingDefs::Of(c.control));
        ASSERT_EQ(entries.size(), c.count) << c.control;
        EXPECT_EQ(entries.front(), c.first) << c.control;
        EXPECT_EQ(entries.back(), c.last) << c.control;
    }
    const auto ports = SettingDefs::Entries(SettingDefs::Of(Setting::DeviceReceivePort));
    // The step from index 50 to 51 is where the first block ends and the next thousand begins.
    EXPECT_EQ(ports[50], "1050");
    EXPECT_EQ(ports[51], "2000");
}

TEST(SettingsModel, StartsWithEveryInitialValue) {
    const SettingsModel model;
    EXPECT_EQ(model.Value(Setting::PulseZone), "2.0");
    EXPECT_EQ(model.Value(Setting::TemperatureSource), "Kesselknoten / Sondenknoten");
    EXPECT_EQ(model.Value(Setting::KettleName), "Kessel 1");
    EXPECT_EQ(model.Value(Setting::EdimaxHeaterPassword), "9073");
    EXPECT_TRUE(model.Checked(Setting::WriteBrewLog));
    EXPECT_FALSE(model.Checked(Setting::CheckVersionAtStart));
    EXPECT_EQ(model.Position(Setting::AlarmPulseDuration), 10);
    EXPECT_EQ(model.Value(Setting::AlarmPauseDuration), "5");
    // Selection counts from 0, so this is the first entry of the list.
    EXPECT_EQ(model.Selection(Setting::Regulator), 0u);
}

TEST(SettingsModel, ListSelectsTheEntryRegardlessOfCaseOrNone) {
    struct Case {
        Setting control;
        const char* given;
        const char* held;
    };
    // Entries are matched as text, not as numbers: "02.0" and "-0" select nothing although their
    // numbers are in range. Case is ignored for umlauts too, and the model then holds the list's
    // own spelling, as in "1 Minute". No match clears the selection instead of keeping the former
    // one.
    const Case cases[] = {
        {Setting::WindowColour, "BLAU", "blau"}, {Setting::WindowColour, "GRÜN", "grün"},
        {Setting::WindowColour, "WEISS", ""},    {Setting::BoilTemperature, "98.5", ""},
        {Setting::BoilTemperature, "95", "95"},  {Setting::PulseZone, "02.0", ""},
        {Setting::PulseZone, "99.9", "99.9"},    {Setting::MaxGradient, "0.0", ""},
        {Setting::PulseOnStage1, "-0", ""},      {Setting::StirrerOnDelay, "1 minute", "1 Minute"},
        {Setting::TasmotaHeaterRelay, "", ""},
    };
    for (const Case& c : cases) {
        SettingsModel model;
        model.SetValue(c.control, c.given);
        EXPECT_EQ(model.Value(c.control), c.held) << c.control << " " << c.given;
    }
    SettingsModel model;
    model.SetValue(Setting::BoilTemperature, "98.5");
    // An empty value stands for no selection, which must differ from position 0, the first entry.
    EXPECT_EQ(model.Selection(Setting::BoilTemperature), std::nullopt);
}

TEST(SettingsModel, EditableListAndTextTakeAnyTextOnOneLine) {
    SettingsModel model;
    model.SetValue(Setting::DeviceSendPort, "77777");
    model.SetValue(Setting::KettleName, "Sud\r\n12");
    EXPECT_EQ(model.Value(Setting::DeviceSendPort), "77777");
    // CR and LF become one blank each, hence two blanks here. A line break kept in a value would
    // split its line in the settings file and shift all later lines.
    EXPECT_EQ(model.Value(Setting::KettleName), "Sud  12");
}

TEST(SettingsModel, SliderIsLimitedToItsRangeAndTakesOnlyWholeNumbers) {
    SettingsModel model;
    model.SetValue(Setting::AlarmPulseDuration, "500");
    EXPECT_EQ(model.Position(Setting::AlarmPulseDuration), 110);
    model.SetValue(Setting::AlarmPulseDuration, "3");
    EXPECT_EQ(model.Value(Setting::AlarmPulseDuration), "10");
    model.SetPosition(Setting::AlarmPauseDuration, -4);
    EXPECT_EQ(model.Position(Setting::AlarmPauseDuration), 0);
    // Text that is no whole number throws before anything changes, so the position is still 10 at
    // the end. A whole number out of range is moved to the nearer limit instead.
    EXPECT_THROW(model.SetValue(Setting::AlarmPulseDuration, "abc"), std::invalid_argument);
    EXPECT_THROW(model.SetValue(Setting::AlarmPulseDuration, "12.5"), std::invalid_argument);
    EXPECT_EQ(model.Position(Setting::AlarmPulseDuration), 10);
}

TEST(SettingsModel, StirrerCouplingFlagsExcludeEachOther) {
    SettingsModel model;
    model.SetChecked(Setting::StirrerOnWithHeater, true);
    model.SetChecked(Setting::StirrerOnWhileHeatingUp, true);
    EXPECT_FALSE(model.Checked(Setting::StirrerOnWithHeater));
    // Sets the flag as text, the way a file supplies it, so the exclusion has to work on this path
    // as well as through SetChecked.
    model.SetValue(Setting::StirrerPulsedWithHeater, "1");
    EXPECT_TRUE(model.Checked(Setting::StirrerPulsedWithHeater));
    EXPECT_FALSE(model.Checked(Setting::StirrerOnWhileHeatingUp));
    // Clearing a flag must not bring back one that was switched off earlier: all three may be off
    // together.
    model.SetChecked(Setting::StirrerPulsedWithHeater, false);
    EXPECT_FALSE(model.Checked(Setting::StirrerPulsedWithHeater) || model.Checked(Setting::StirrerOnWhileHeatingUp) ||
                 model.Checked(Setting::StirrerOnWithHeater));
    model.SetChecked(Setting::StirrerOnWithHeater, true);
    // A flag outside the group leaves the couplings alone.
    model.SetChecked(Setting::WriteBrewLog, false);
    EXPECT_TRUE(model.Checked(Setting::StirrerOnWithHeater));
}

TEST(SettingsModel, EmptiedPidFieldsTakeTheirFallbackAtOnce) {
    SettingsModel model;
    model.SetValue(Setting::PidKp, "");
    model.SetValue(Setting::PidPeriod, "");
    // The kettle name has no fallback, so an empty text is a proper value for it.
    model.SetValue(Setting::KettleName, "");
    EXPECT_EQ(model.Value(Setting::PidKp), "0");
    EXPECT_EQ(model.Value(Setting::PidPeriod), "20");
    EXPECT_EQ(model.Value(Setting::KettleName), "");
}

TEST(SettingsModel, PasswordsGoThroughTheCredentialStore) {
    InMemoryCredentialStore store;
    SettingsModel model(store);
    model.SetValue(Setting::EdimaxStirrerPassword, "geheim");
    EXPECT_EQ(store.ReadSecret("Password-Ruehrwerk").Value(), "geheim");
    // Writes to the store behind the model's back. TakeStoredPassword must then give the store's
    // text, not the initial one.
    ASSERT_TRUE(store.WriteSecret("Password-Heizung", "anders").Ok());
    model.TakeStoredPassword(Setting::EdimaxHeaterPassword);
    EXPECT_EQ(model.Value(Setting::EdimaxHeaterPassword), "anders");
    // Nothing is stored for the pump, so the initial password remains.
    model.TakeStoredPassword(Setting::EdimaxPumpPassword);
    EXPECT_EQ(model.Value(Setting::EdimaxPumpPassword), "9073");
}

// Counts the reads, so a test sees when the store is asked.
class CountingCredentialStore : public InMemoryCredentialStore {
public:
    Result<std::string> ReadSecret(std::string_view key) override {
        // Counted before the call is passed on, so a read that finds nothing counts as well.
        ++reads;
        return InMemoryCredentialStore::ReadSecret(key);
    }
    int reads = 0;
};

TEST(SettingsModel, AStoredPasswordIsReadFromTheStoreOnlyWhenFirstNeeded) {
    CountingCredentialStore store;
    ASSERT_TRUE(store.WriteSecret("Password-Heizung", "Hopfen").Ok());
    SettingsModel model(store);
    model.TakeStoredPassword(Setting::EdimaxHeaterPassword);
    model.TakeStoredPassword(Setting::EdimaxAlarmPassword);
    // Taking a stored password only notes that it is to be fetched; the store is not read until a
    // value is asked for.
    EXPECT_EQ(store.reads, 0);

    EXPECT_EQ(model.Value(Setting::EdimaxHeaterPassword), "Hopfen");
    EXPECT_EQ(model.Value(Setting::EdimaxHeaterPassword), "Hopfen");
    // The second Value call is answered without another read, so the fetched password is kept.
    EXPECT_EQ(store.reads, 1);
    // A password typed before the first read is the one that counts.
    model.SetValue(Setting::EdimaxAlarmPassword, "Malz");
    EXPECT_EQ(model.Value(Setting::EdimaxAlarmPassword), "Malz");
    // Setting a password cancels the pending fetch: the count stays at 1 and "Malz" is not
    // replaced by a later look-up.
    EXPECT_EQ(store.reads, 1);
}

TEST(SettingsModel, UnknownControlOrWrongKindIsAProgrammingError) {
    SettingsModel model;
    // An unknown name gives a null pointer, whereas a known setting used as the wrong kind throws:
    // a text as a flag, a flag as a position, a slider as a flag.
    EXPECT_EQ(SettingDefs::FindByControl("NoSuchControl"), nullptr);
    EXPECT_EQ(SettingDefs::FindByControl(""), nullptr);
    EXPECT_THROW(model.Checked(Setting::KettleName), std::invalid_argument);
    EXPECT_THROW(model.Position(Setting::UseExtraFunctions), std::invalid_argument);
    EXPECT_THROW(model.SetChecked(Setting::AlarmPulseDuration, true), std::invalid_argument);
}

} // namespace
} // namespace maischtakt
