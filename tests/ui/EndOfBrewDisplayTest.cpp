#include "support/BrewFixture.h"

namespace maischtakt::test {
namespace {

// Zeitrasts need nothing learned of the kettle: from the first tick the line
// and the tool tips show times, so what a click changes shows in them.
class EndOfBrewDisplayTest : public BrewFixture {
protected:
    EndOfBrewDisplayTest() {
        ScriptTheTemperature();
        SetRests({MakeRest("Eins", 20, 10, "Zeitrast", "Ja", "Malz einfüllen!"), MakeRest("Zwei", 20, 20, "Zeitrast")});
        SetTemperature(20);
        Start();
    }

    const std::string& Line() { return Control(ControlId::EstimateLabel).text; }
    const BrewEstimate& Estimate() { return form.Session().Estimate().Estimate(); }
};

struct MovedOn {
    const char* what;
    ControlId button;
    const char* lineAfter; // at once after the click, between two ticks
};

void PrintTo(const MovedOn& click, std::ostream* out) { *out << click.what; }

class EndOfBrewDisplayClick : public EndOfBrewDisplayTest, public testing::WithParamInterface<MovedOn> {};

// Started at 09:00: ten and twenty minutes end at 09:30.
TEST_P(EndOfBrewDisplayClick, AClickThatMovesTheBrewOnShowsInTheLineAtOnce) {
    RunMinutes(3);
    ASSERT_EQ(Line(), "Fertig ca. 09:30");
    RunSeconds(0.2);
    Click(GetParam().button);
    EXPECT_EQ(Line(), GetParam().lineAfter);
}

INSTANTIATE_TEST_SUITE_P(Buttons, EndOfBrewDisplayClick,
                         testing::Values(MovedOn{"OneMinuteMore", ControlId::ExtendRestButton, "Fertig ca. 09:31"},
                                         MovedOn{"OneMinuteLess", ControlId::ShortenRestButton, "Fertig ca. 09:29"},
                                         // The first rest ends on the next tick; the call counts as no time.
                                         MovedOn{"SkipForward", ControlId::NextRestButton, "Fertig ca. 09:23"}),
                         [](const testing::TestParamInfo<MovedOn>& click) { return std::string(click.param.what); });

// The brewer's OK of a call lets the next rest begin: the estimate in force
// is made at the OK, not at the tick before it while the call still waited.
TEST_F(EndOfBrewDisplayTest, TheOkOfABrewerCallLaysTheScheduleOutFromThatMoment) {
    RunMinutes(12);
    ASSERT_TRUE(Brew().BrewerCallPending);
    RunSeconds(0.3);
    Click(ControlId::BrewerCallOkButton);
    const std::optional<std::int64_t> begin = Estimate().Rest(2).beginMs;
    ASSERT_TRUE(begin.has_value());
    EXPECT_EQ(*begin, clock.TickMs());
}

} // namespace
} // namespace maischtakt::test
