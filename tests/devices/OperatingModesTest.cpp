/*
 * Checks the mode switches for the four outputs and ten extra functions, each of which is
 * Automatik, Aus or An. A click is played by looking up the button's switch and stepping it; the
 * result is read from the button's caption and colour in the window state. Further tests apply the
 * modes to a brew state, where forced values win over the regulation, and run the check that
 * offers to set everything back to Automatik. Dialogs are answered from a scripted list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/OperatingModes.h"
#include "platform/ScriptedDialogs.h"
#include "settings/SettingsModel.h"
#include "ui/OperatingModesView.h"
#include "window/WindowState.h"

namespace maischtakt {
namespace {

constexpr const char* kOutputsQuestion = "Nicht alle Relais auf Automatik-Betrieb! Automatik aktivieren?";
constexpr const char* kExtrasQuestion = "Nicht alle Zusatzfunktionen auf Automatik-Betrieb! Automatik aktivieren?";

class OperatingModesTest : public ::testing::Test {
protected:
    // The buttons get their captions here, so the tests start from Automatik throughout.
    OperatingModesTest() { modes.SetAllAutomatic(); }

    // Steps the switch directly, as often as asked. A button that belongs to no switch fails the
    // test before Step could be given an empty index.
    void ClickTimes(ControlId button, int times) {
        for (int i = 0; i < times; ++i) {
            const auto switchIndex = OperatingModesView::SwitchOf(button);
            ASSERT_TRUE(switchIndex);
            modes.Step(*switchIndex);
        }
    }
    const std::string& Caption(ControlId button) { return window[button].text; }

    // The order of these members counts: the view takes the window, and the modes take the view,
    // settings and dialogs, so each must be built before its user.
    WindowState window;
    SettingsModel settings;
    ScriptedDialogs dialogs;
    OperatingModesView view{window};
    OperatingModes modes{view, settings, dialogs};
    BrewState brew;
};

TEST_F(OperatingModesTest, AClickGoesFromAutomatikToAusToAnAndBack) {
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        // Caption returns a reference into the window, so the text is copied here before the click
        // changes it.
        seen.push_back(Caption(ControlId::StirrerModeButton));
        ClickTimes(ControlId::StirrerModeButton, 1);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Automatik", "Aus", "An", "Automatik"}));
    // Automatik has no colour of its own; Aus shows light red and An light green.
    EXPECT_FALSE(window[ControlId::ExtraFunction1ModeButton].colour);
    ClickTimes(ControlId::ExtraFunction1ModeButton, 1);
    EXPECT_EQ(window[ControlId::ExtraFunction1ModeButton].colour, kLightRed);
    ClickTimes(ControlId::ExtraFunction1ModeButton, 1);
    EXPECT_EQ(window[ControlId::ExtraFunction1ModeButton].colour, kLightGreen);
    EXPECT_FALSE(OperatingModesView::SwitchOf(ControlId::StartButton)) << "not a mode button";
    window[ControlId::ExtraFunction10ModeButton].text = "";
    ClickTimes(ControlId::ExtraFunction10ModeButton, 1);
    EXPECT_EQ(Caption(ControlId::ExtraFunction10ModeButton), "Aus") << "any other caption counts as Automatik";
}

TEST_F(OperatingModesTest, ForcedOutputsOverrideTheRegulationAndAutomatikLetsItThrough) {
    brew.Outputs = {1, 0, 1, 0};
    ClickTimes(ControlId::HeaterModeButton, 1);  // heater Aus
    ClickTimes(ControlId::StirrerModeButton, 2); // stirrer An
    modes.ApplyManualOverrides(brew);
    // Heater 1 is forced to 0 and stirrer 0 to 1, while cooling and alarm stay on Automatik and
    // keep the regulation's 1 and 0.
    EXPECT_EQ(brew.Outputs, (std::array<int, 4>{0, 1, 1, 0}));
}

TEST_F(OperatingModesTest, AnExtraFunctionIsOnWhenForcedOnOrWhenAutomaticAndActive) {
    // ExtraFunctionActive is indexed by the function's number, from 1, whereas the result counts
    // from 0: function 3 turns up at index 2 and the forced function 9 at index 8.
    brew.ExtraFunctionActive[3] = true;
    brew.ExtraFunctionActive[5] = true;
    ClickTimes(ControlId::ExtraFunction9ModeButton, 2); // 9 An
    ClickTimes(ControlId::ExtraFunction5ModeButton, 1); // 5 Aus, although active
    const auto states = modes.EffectiveExtraFunctions(brew);
    EXPECT_EQ(states, (std::array<bool, 10>{false, false, true, false, false, false, false, false, true, false}));
}

TEST_F(OperatingModesTest, CheckAutomaticModesAsksForOutputsAndForUsedExtraFunctions) {
    // Each row forces the alarm to An, extra function 4 to Aus, or both, and lists the questions
    // expected in order. The outputs are asked about first, and a No there does not suppress the
    // second question. A Yes resets just the group it was asked for. Forced extra functions raise
    // no question while their use is switched off in the settings, and then keep their mode.
    const struct {
        const char* name;
        bool outputForced;
        bool extraForced;
        bool extrasUsed;
        std::vector<DialogAnswer> answers;
        std::vector<std::string> questions;
        const char* alarmAfter;
        const char* extraAfter;
    } cases[] = {
        {"all automatic", false, false, true, {}, {}, "Automatik", "Automatik"},
        {"output forced, yes", true, false, true, {DialogAnswer::Yes}, {kOutputsQuestion}, "Automatik", "Automatik"},
        {"output forced, no", true, false, true, {DialogAnswer::No}, {kOutputsQuestion}, "An", "Automatik"},
        {"extra forced, used", false, true, true, {DialogAnswer::Yes}, {kExtrasQuestion}, "Automatik", "Automatik"},
        {"extra forced, not used", false, true, false, {}, {}, "Automatik", "Aus"},
        {"both, no then yes",
         true,
         true,
         true,
         {DialogAnswer::No, DialogAnswer::Yes},
         {kOutputsQuestion, kExtrasQuestion},
         "An",
         "Automatik"},
        {"both, yes then no",
         true,
         true,
         true,
         {DialogAnswer::Yes, DialogAnswer::No},
         {kOutputsQuestion, kExtrasQuestion},
         "Automatik",
         "Aus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so modes, questions, answers and the setting are all put
        // back before each.
        modes.SetAllAutomatic();
        dialogs.questions.clear();
        dialogs.answers.assign(c.answers.begin(), c.answers.end());
        settings.SetChecked(Setting::UseExtraFunctions, c.extrasUsed);
        if (c.outputForced) {
            ClickTimes(ControlId::AlarmModeButton, 2);
        }
        if (c.extraForced) {
            ClickTimes(ControlId::ExtraFunction4ModeButton, 1);
        }
        modes.CheckAutomaticModes();
        std::vector<std::string> asked;
        for (const auto& q : dialogs.questions) {
            asked.push_back(q.text);
            EXPECT_EQ(q.kind, DialogKind::Information);
            EXPECT_EQ(q.buttons, DialogButtons::YesNo);
        }
        EXPECT_EQ(asked, c.questions);
        EXPECT_EQ(Caption(ControlId::AlarmModeButton), c.alarmAfter);
        EXPECT_EQ(Caption(ControlId::ExtraFunction4ModeButton), c.extraAfter);
    }
}

} // namespace
} // namespace maischtakt
