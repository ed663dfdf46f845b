#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "settings/InMemoryCredentialStore.h"
#include "settings/SettingDefs.h"
#include "settings/SettingsModel.h"

namespace maischtakt {
namespace {

TEST(SettingsTable, ListsEveryLineWithItsControlAndAValidInitialValue) {
    const auto all = SettingDefs::All();
    ASSERT_EQ(all.size(), 101u);
    EXPECT_EQ(all.front().key, "Installationsverzeichnis;");
    EXPECT_EQ(SettingDefs::ByControl("ComboBox26").key, "Schalthysterese Heizung;");
    EXPECT_EQ(SettingDefs::ByControl("Edit32").line, 101);
    for (const SettingDef& def : all.subspan(1)) {
        EXPECT_EQ(&SettingDefs::ByControl(def.control), &def) << def.control;
        if (def.kind == SettingKind::List) {
            EXPECT_TRUE(SettingDefs::FindEntry(def, def.initial)) << def.control;
        }
    }
}

TEST(SettingsTable, ListRangesHaveTheirEntriesInDisplayOrder) {
    struct Case {
        const char* control;
        std::size_t count;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {"ComboBox13", 1000, "0.0", "99.9"}, {"ComboBox14", 101, "0", "100"},
        {"ComboBox25", 30, "0.1", "3.0"},    {"ComboBox26", 31, "0.0", "3.0"},
        {"ComboBox55", 41, "0.0", "4.0"},    {"ComboBox38", 21, "110", "90"},
        {"ComboBox36", 459, "1000", "9050"}, {"ComboBox54", 5, "grau", "rot"},
    };
    for (const Case& c : cases) {
        const auto entries = SettingDefs::Entries(SettingDefs::ByControl(c.control));
        ASSERT_EQ(entries.size(), c.count) << c.control;
        EXPECT_EQ(entries.front(), c.first) << c.control;
        EXPECT_EQ(entries.back(), c.last) << c.control;
    }
    const auto ports = SettingDefs::Entries(SettingDefs::ByControl("ComboBox37"));
    EXPECT_EQ(ports[50], "1050");
    EXPECT_EQ(ports[51], "2000");
}

TEST(SettingsModel, StartsWithEveryInitialValue) {
    const SettingsModel model;
    EXPECT_EQ(model.Value("ComboBox13"), "2.0");
    EXPECT_EQ(model.Value("ComboBox1"), "Kesselknoten / Sondenknoten");
    EXPECT_EQ(model.Value("Edit7"), "Kessel 1");
    EXPECT_EQ(model.Value("Edit105"), "9073");
    EXPECT_TRUE(model.Checked("CheckBox32"));
    EXPECT_FALSE(model.Checked("CheckBox5"));
    EXPECT_EQ(model.Position("TrackBar2"), 10);
    EXPECT_EQ(model.Value("TrackBar3"), "5");
    EXPECT_EQ(model.Selection("ComboBox2"), 0u);
}

TEST(SettingsModel, ListSelectsTheEntryRegardlessOfCaseOrNone) {
    struct Case {
        const char* control;
        const char* given;
        const char* held;
    };
    const Case cases[] = {
        {"ComboBox54", "BLAU", "blau"},      {"ComboBox54", "GRÜN", "grün"},
        {"ComboBox54", "WEISS", ""},         {"ComboBox38", "98.5", ""},
        {"ComboBox38", "95", "95"},          {"ComboBox13", "02.0", ""},
        {"ComboBox13", "99.9", "99.9"},      {"ComboBox25", "0.0", ""},
        {"ComboBox14", "-0", ""},            {"ComboBox45", "1 minute", "1 Minute"},
        {"ComboBox6", "", ""},
    };
    for (const Case& c : cases) {
        SettingsModel model;
        model.SetValue(c.control, c.given);
        EXPECT_EQ(model.Value(c.control), c.held) << c.control << " " << c.given;
    }
    SettingsModel model;
    model.SetValue("ComboBox38", "98.5");
    EXPECT_EQ(model.Selection("ComboBox38"), std::nullopt);
}

TEST(SettingsModel, EditableListAndTextTakeAnyTextOnOneLine) {
    SettingsModel model;
    model.SetValue("ComboBox36", "77777");
    model.SetValue("Edit7", "Sud\r\n12");
    EXPECT_EQ(model.Value("ComboBox36"), "77777");
    EXPECT_EQ(model.Value("Edit7"), "Sud  12");
}

TEST(SettingsModel, SliderIsLimitedToItsRangeAndTakesOnlyWholeNumbers) {
    SettingsModel model;
    model.SetValue("TrackBar2", "500");
    EXPECT_EQ(model.Position("TrackBar2"), 110);
    model.SetValue("TrackBar2", "3");
    EXPECT_EQ(model.Value("TrackBar2"), "10");
    model.SetPosition("TrackBar3", -4);
    EXPECT_EQ(model.Position("TrackBar3"), 0);
    EXPECT_THROW(model.SetValue("TrackBar2", "abc"), std::invalid_argument);
    EXPECT_THROW(model.SetValue("TrackBar2", "12.5"), std::invalid_argument);
    EXPECT_EQ(model.Position("TrackBar2"), 10);
}

TEST(SettingsModel, StirrerCouplingFlagsExcludeEachOther) {
    SettingsModel model;
    model.SetChecked("CheckBox45", true);
    model.SetChecked("CheckBox43", true);
    EXPECT_FALSE(model.Checked("CheckBox45"));
    model.SetValue("CheckBox42", "1");
    EXPECT_TRUE(model.Checked("CheckBox42"));
    EXPECT_FALSE(model.Checked("CheckBox43"));
    model.SetChecked("CheckBox42", false);
    EXPECT_FALSE(model.Checked("CheckBox42") || model.Checked("CheckBox43") ||
                 model.Checked("CheckBox45"));
    model.SetChecked("CheckBox45", true);
    model.SetChecked("CheckBox32", false);
    EXPECT_TRUE(model.Checked("CheckBox45"));
}

TEST(SettingsModel, EmptiedPidFieldsTakeTheirFallbackAtOnce) {
    SettingsModel model;
    model.SetValue("Edit18", "");
    model.SetValue("Edit32", "");
    model.SetValue("Edit7", "");
    EXPECT_EQ(model.Value("Edit18"), "0");
    EXPECT_EQ(model.Value("Edit32"), "20");
    EXPECT_EQ(model.Value("Edit7"), "");
}

TEST(SettingsModel, PasswordsGoThroughTheCredentialStore) {
    InMemoryCredentialStore store;
    SettingsModel model(store);
    model.SetValue("Edit106", "geheim");
    EXPECT_EQ(store.ReadSecret("Password-Ruehrwerk"), "geheim");
    store.WriteSecret("Password-Heizung", "anders");
    model.TakeStoredPassword("Edit105");
    EXPECT_EQ(model.Value("Edit105"), "anders");
    model.TakeStoredPassword("Edit107");
    EXPECT_EQ(model.Value("Edit107"), "9073");
}

TEST(SettingsModel, UnknownControlOrWrongKindIsAProgrammingError) {
    SettingsModel model;
    try {
        model.Value("Edit999");
        FAIL() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("Edit999"), std::string::npos);
    }
    EXPECT_THROW(model.SetValue("", "x"), std::out_of_range);
    EXPECT_THROW(model.Checked("Edit7"), std::invalid_argument);
    EXPECT_THROW(model.Position("CheckBox3"), std::invalid_argument);
    EXPECT_THROW(model.SetChecked("TrackBar2", true), std::invalid_argument);
}

} // namespace
} // namespace maischtakt
