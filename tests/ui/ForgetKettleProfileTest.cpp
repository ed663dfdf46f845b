/*
 * Checks the button that makes the program forget what it has learned of the kettle. The button is
 * enabled only while there is a profile, and its hint tells why or what it does. A click asks
 * first; No changes nothing, and Yes removes the profile from the disk and from the running
 * session.
 */
#include "support/BrewFixture.h"
#include "support/KnownKettle.h"
#include "ui/ForgetKettleProfile.h"

namespace maischtakt::test {
namespace {

class ForgetKettleProfileTest : public BrewFixture {
protected:
    std::filesystem::path ProfileFile() const { return dir.Path() / "Setup" / "Kessel.txt"; }
    ControlState& Button() { return Control(ControlId::ForgetKettleButton); }
};

TEST_F(ForgetKettleProfileTest, WithoutAProfileTheButtonIsDisabledAndSaysWhy) {
    EXPECT_EQ(Button().text, "Kesseldaten vergessen");
    EXPECT_FALSE(Button().enabled);
    EXPECT_EQ(Button().hint, "Noch keine Kesseldaten: das Programm lernt den Kessel beim ersten Sud kennen.");
}

// The question names No as its default, so a stray Enter keeps the profile.
TEST_F(ForgetKettleProfileTest, NoKeepsTheProfileAndYesRemovesIt) {
    ASSERT_TRUE(GiveKnownKettle(form, dir.Path()));
    RunSeconds(0.5);
    ASSERT_TRUE(Button().enabled) << "a brew's end or the start-up brings the button on at the next tick";
    EXPECT_EQ(Button().hint, ForgetKettleProfile::kHint);

    // The answer has to be laid ready before the click, since the question is asked and answered
    // within it.
    dialogs.answers = {DialogAnswer::No};
    Click(ControlId::ForgetKettleButton);
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text,
              "Kesseldaten vergessen? Das Programm lernt den Kessel dann beim nächsten Sud neu.");
    EXPECT_EQ(dialogs.questions[0].kind, DialogKind::Warning);
    EXPECT_EQ(dialogs.questions[0].buttons, DialogButtons::YesNo);
    EXPECT_EQ(dialogs.questions[0].defaultButton, DialogAnswer::No);
    EXPECT_TRUE(std::filesystem::exists(ProfileFile()));
    EXPECT_TRUE(Button().enabled);

    dialogs.answers = {DialogAnswer::Yes};
    Click(ControlId::ForgetKettleButton);
    // No time passes after the click: the file, the session's profile and the button's state have
    // to change together, without waiting for the next tick.
    EXPECT_FALSE(std::filesystem::exists(ProfileFile()));
    EXPECT_FALSE(form.Session().Estimate().HasKettleProfile());
    EXPECT_FALSE(Button().enabled);
    EXPECT_EQ(Button().hint, ForgetKettleProfile::kNothingToForget);
    // A removal that succeeds says nothing.
    EXPECT_TRUE(dialogs.notices.empty());
    // The mash-in way of the timed start goes with it.
    EXPECT_FALSE(form.Timed().ReadyWayAvailable());
}

} // namespace
} // namespace maischtakt::test
