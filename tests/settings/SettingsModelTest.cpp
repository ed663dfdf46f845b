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
    EXPECT_EQ(SettingDefs::Of(Setting::ComboBox26).key, "Schalthysterese Heizung;");
    EXPECT_EQ(SettingDefs::Of(Setting::Edit32).line, 101);
    for (const SettingDef& def : all.subspan(1)) {
        EXPECT_EQ(SettingDefs::FindByControl(def.control), &def) << def.control;
        EXPECT_EQ(&SettingDefs::Of(def.id), &def) << def.control;
        if (def.kind == SettingKind::List) {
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
    const Case cases[] = {
        {Setting::ComboBox13, 1000, "0.0", "99.9"}, {Setting::ComboBox14, 101, "0", "100"},
        {Setting::ComboBox25, 30, "0.1", "3.0"},    {Setting::ComboBox26, 31, "0.0", "3.0"},
        {Setting::ComboBox55, 41, "0.0", "4.0"},    {Setting::ComboBox38, 21, "110", "90"},
        {Setting::ComboBox36, 459, "1000", "9050"}, {Setting::ComboBox54, 5, "grau", "rot"},
    };
    for (const Case& c : cases) {
        const auto entries = SettingDefs::Entries(SettingDefs::Of(c.control));
        ASSERT_EQ(entries.size(), c.count) << c.control;
        EXPECT_EQ(entries.front(), c.first) << c.control;
        EXPECT_EQ(entries.back(), c.last) << c.control;
    }
    const auto ports = SettingDefs::Entries(SettingDefs::Of(Setting::ComboBox37));
    EXPECT_EQ(ports[50], "1050");
    EXPECT_EQ(ports[51], "2000");
}

TEST(SettingsModel, StartsWithEveryInitialValue) {
    const SettingsModel model;
    EXPECT_EQ(model.Value(Setting::ComboBox13), "2.0");
    EXPECT_EQ(model.Value(Setting::ComboBox1), "Kesselknoten / Sondenknoten");
    EXPECT_EQ(model.Value(Setting::Edit7), "Kessel 1");
    EXPECT_EQ(model.Value(Setting::Edit105), "9073");
    EXPECT_TRUE(model.Checked(Setting::CheckBox32));
    EXPECT_FALSE(model.Checked(Setting::CheckBox5));
    EXPECT_EQ(model.Position(Setting::TrackBar2), 10);
    EXPECT_EQ(model.Value(Setting::TrackBar3), "5");
    EXPECT_EQ(model.Selection(Setting::ComboBox2), 0u);
}

TEST(SettingsModel, ListSelectsTheEntryRegardlessOfCaseOrNone) {
    struct Case {
        Setting control;
        const char* given;
        const char* held;
    };
    const Case cases[] = {
        {Setting::ComboBox54, "BLAU", "blau"}, {Setting::ComboBox54, "GRÜN", "grün"},
        {Setting::ComboBox54, "WEISS", ""},    {Setting::ComboBox38, "98.5", ""},
        {Setting::ComboBox38, "95", "95"},     {Setting::ComboBox13, "02.0", ""},
        {Setting::ComboBox13, "99.9", "99.9"}, {Setting::ComboBox25, "0.0", ""},
        {Setting::ComboBox14, "-0", ""},       {Setting::ComboBox45, "1 minute", "1 Minute"},
        {Setting::ComboBox6, "", ""},
    };
    for (const Case& c : cases) {
        SettingsModel model;
        model.SetValue(c.control, c.given);
        EXPECT_EQ(model.Value(c.control), c.held) << c.control << " " << c.given;
    }
    SettingsModel model;
    model.SetValue(Setting::ComboBox38, "98.5");
    EXPECT_EQ(model.Selection(Setting::ComboBox38), std::nullopt);
}

TEST(SettingsModel, EditableListAndTextTakeAnyTextOnOneLine) {
    SettingsModel model;
    model.SetValue(Setting::ComboBox36, "77777");
    model.SetValue(Setting::Edit7, "Sud\r\n12");
    EXPECT_EQ(model.Value(Setting::ComboBox36), "77777");
    EXPECT_EQ(model.Value(Setting::Edit7), "Sud  12");
}

TEST(SettingsModel, SliderIsLimitedToItsRangeAndTakesOnlyWholeNumbers) {
    SettingsModel model;
    model.SetValue(Setting::TrackBar2, "500");
    EXPECT_EQ(model.Position(Setting::TrackBar2), 110);
    model.SetValue(Setting::TrackBar2, "3");
    EXPECT_EQ(model.Value(Setting::TrackBar2), "10");
    model.SetPosition(Setting::TrackBar3, -4);
    EXPECT_EQ(model.Position(Setting::TrackBar3), 0);
    EXPECT_THROW(model.SetValue(Setting::TrackBar2, "abc"), std::invalid_argument);
    EXPECT_THROW(model.SetValue(Setting::TrackBar2, "12.5"), std::invalid_argument);
    EXPECT_EQ(model.Position(Setting::TrackBar2), 10);
}

TEST(SettingsModel, StirrerCouplingFlagsExcludeEachOther) {
    SettingsModel model;
    model.SetChecked(Setting::CheckBox45, true);
    model.SetChecked(Setting::CheckBox43, true);
    EXPECT_FALSE(model.Checked(Setting::CheckBox45));
    model.SetValue(Setting::CheckBox42, "1");
    EXPECT_TRUE(model.Checked(Setting::CheckBox42));
    EXPECT_FALSE(model.Checked(Setting::CheckBox43));
    model.SetChecked(Setting::CheckBox42, false);
    EXPECT_FALSE(model.Checked(Setting::CheckBox42) || model.Checked(Setting::CheckBox43) ||
                 model.Checked(Setting::CheckBox45));
    model.SetChecked(Setting::CheckBox45, true);
    model.SetChecked(Setting::CheckBox32, false);
    EXPECT_TRUE(model.Checked(Setting::CheckBox45));
}

TEST(SettingsModel, EmptiedPidFieldsTakeTheirFallbackAtOnce) {
    SettingsModel model;
    model.SetValue(Setting::Edit18, "");
    model.SetValue(Setting::Edit32, "");
    model.SetValue(Setting::Edit7, "");
    EXPECT_EQ(model.Value(Setting::Edit18), "0");
    EXPECT_EQ(model.Value(Setting::Edit32), "20");
    EXPECT_EQ(model.Value(Setting::Edit7), "");
}

TEST(SettingsModel, PasswordsGoThroughTheCredentialStore) {
    InMemoryCredentialStore store;
    SettingsModel model(store);
    model.SetValue(Setting::Edit106, "geheim");
    EXPECT_EQ(store.ReadSecret("Password-Ruehrwerk").Value(), "geheim");
    ASSERT_TRUE(store.WriteSecret("Password-Heizung", "anders").Ok());
    model.TakeStoredPassword(Setting::Edit105);
    EXPECT_EQ(model.Value(Setting::Edit105), "anders");
    model.TakeStoredPassword(Setting::Edit107);
    EXPECT_EQ(model.Value(Setting::Edit107), "9073");
}

TEST(SettingsModel, UnknownControlOrWrongKindIsAProgrammingError) {
    SettingsModel model;
    EXPECT_EQ(SettingDefs::FindByControl("Edit999"), nullptr);
    EXPECT_EQ(SettingDefs::FindByControl(""), nullptr);
    EXPECT_THROW(model.Checked(Setting::Edit7), std::invalid_argument);
    EXPECT_THROW(model.Position(Setting::CheckBox3), std::invalid_argument);
    EXPECT_THROW(model.SetChecked(Setting::TrackBar2, true), std::invalid_argument);
}

} // namespace
} // namespace maischtakt
