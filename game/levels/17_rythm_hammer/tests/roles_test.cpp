// Who does what with a press: the placer's press puts a nail down, the hammerer's strikes,
// whether it comes by touch or by key; nothing during the countdown; and against the
// computer the blue end takes nothing at all, so nobody plays for the computer.
#include "game/levels/17_rythm_hammer/tests/hammer_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace hammer;

enum class Press { Touch, Key, Pad };

struct RoleCase {
    const char* name;
    bool vsComputer;
    bool secondPhase;    // the roles have changed: blue places, red hammers
    bool inCountdown;    // pressed before the countdown is over
    bool red;            // the side pressing
    Press how;
    bool places, strikes;
};
void PrintTo(const RoleCase& c, std::ostream* os) { *os << c.name; }

const RoleCase kRoleCases[] = {
    {"RedTouchPlacesFirst", false, false, false, true, Press::Touch, true, false},
    {"RedKeyPlacesFirst", false, false, false, true, Press::Key, true, false},
    {"RedPadPlacesFirst", false, false, false, true, Press::Pad, true, false},
    {"BlueTouchStrikesFirst", false, false, false, false, Press::Touch, false, true},
    {"BlueKeyStrikesFirst", false, false, false, false, Press::Key, false, true},
    {"BluePadStrikesFirst", false, false, false, false, Press::Pad, false, true},
    {"RedTouchStrikesLater", false, true, false, true, Press::Touch, false, true},
    {"BlueTouchPlacesLater", false, true, false, false, Press::Touch, true, false},
    {"BlueKeyPlacesLater", false, true, false, false, Press::Key, true, false},
    {"RedTouchInTheCountdown", false, false, true, true, Press::Touch, false, false},
    {"RedKeyInTheCountdown", false, false, true, true, Press::Key, false, false},
    {"BlueTouchInTheCountdown", false, false, true, false, Press::Touch, false, false},
    {"RedTouchPlacesAgainstTheComputer", true, false, false, true, Press::Touch, true, false},
    {"BlueTouchAgainstTheComputer", true, false, false, false, Press::Touch, false, false},
    {"BlueKeyAgainstTheComputer", true, false, false, false, Press::Key, false, false},
    {"BluePadAgainstTheComputer", true, false, false, false, Press::Pad, false, false},
    {"BlueTouchAgainstTheComputerLater", true, true, false, false, Press::Touch, false, false},
};

class Roles : public HammerTest, public ::testing::WithParamInterface<RoleCase> {};

TEST_P(Roles, APressPlacesForThePlacerAndStrikesForTheHammerer) {
    const RoleCase& c = GetParam();
    open();
    chooseMode(c.vsComputer, Difficulty::Easy);
    if (!c.inCountdown) wait(kPastTheCountdown);
    if (c.secondPhase) {
        toSecondPhase();
        ASSERT_EQ(game().phase, 1);
        wait(1.0f);  // the computer has started placing; its nails are its own
    }
    Level17_Player& h = hand(c.red);
    // Against the computer the blue hand is the computer's: what it does is not this press.
    const bool computersHand = c.vsComputer && !c.red;
    const int nailsBefore = c.red ? game().redNails : game().blueNails;
    const int placedBefore = h.placed, strokesBefore = h.strokes, pressesBefore = input(c.red).presses;
    const int otherStrokes = hand(!c.red).strokes, otherPlaced = hand(!c.red).placed;
    switch (c.how) {
        case Press::Touch: tapEnd(c.red); break;
        case Press::Key: buttonKey(c.red); break;
        case Press::Pad: buttonKey(c.red, c.red ? "pad0 a" : "pad1 a"); break;
    }
    wait(0.15f);  // the placing hand is out and back
    EXPECT_EQ(input(c.red).presses - pressesBefore, (c.places || c.strikes) ? 1 : 0);
    if (computersHand) {
        EXPECT_EQ(h.strokes, strokesBefore) << "no stroke of the computer's hammer";
    } else {
        EXPECT_EQ((c.red ? game().redNails : game().blueNails), nailsBefore - (c.places ? 1 : 0));
        EXPECT_EQ(h.placed - placedBefore, c.places ? 1 : 0);
        EXPECT_EQ(h.strokes - strokesBefore, c.strikes ? 1 : 0) << "one stroke for one press";
    }
    if (!c.vsComputer) {
        EXPECT_EQ(hand(!c.red).strokes, otherStrokes) << "the other hand did nothing";
        EXPECT_EQ(hand(!c.red).placed, otherPlaced);
    }
    if (c.places) {
        ASSERT_FALSE(nails(c.red).empty());
        const Vec2 at = nails(c.red).back()->transform().position2D();
        EXPECT_NEAR(at.x, c.red ? -0.7f : 0.7f, 1e-3f) << "on the side's own board";
        EXPECT_TRUE(game().timerStart) << "the clock starts with the first nail";
    }
    EXPECT_EQ(rt().log().errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Presses, Roles, ::testing::ValuesIn(kRoleCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fo::game::testing
