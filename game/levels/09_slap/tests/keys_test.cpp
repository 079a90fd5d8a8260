// The slap from the keys: each side's button does what a finger on that side's hand does,
// under either control scheme (a touch acts; a press drags at once and its lift lifts), and
// only through the input gate; against the computer blue's button does nothing.
#include "game/kit/tests/key_taps.hpp"
#include "game/levels/09_slap/level_09_drag_hand.hpp"
#include "game/levels/09_slap/tests/slap_fixture.hpp"

namespace fo::game::testing {
namespace {

struct SlapKeyCase {
    const char* name;
    SlapControls controls;
    const char* key;
    bool red;
    HandAction action;  // red holds the slap at the start, so red's button slaps and blue's dodges
};

class SlapKeyTest : public SlapTest, public ::testing::WithParamInterface<SlapKeyCase> {};

TEST_P(SlapKeyTest, TheButtonDoesWhatAFingerOnThatSidesHandDoes) {
    const SlapKeyCase& c = GetParam();
    boot(c.controls);
    play(false);
    ASSERT_TRUE(waitFor([&] { return handReady(true); }, 2));
    tapKeys(*this, {c.key});
    EXPECT_EQ(hand(c.red).action(), c.action);
    EXPECT_EQ(hand(!c.red).action(), HandAction::None);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SlapKeyTest,
    ::testing::Values(SlapKeyCase{"TouchSpaceSlaps", SlapControls::Touch, "space", true, HandAction::Slap},
                      SlapKeyCase{"TouchPad0Slaps", SlapControls::Touch, "pad0 a", true, HandAction::Slap},
                      SlapKeyCase{"TouchEnterDodges", SlapControls::Touch, "return", false, HandAction::Dodge},
                      SlapKeyCase{"TouchPad1Dodges", SlapControls::Touch, "pad1 a", false, HandAction::Dodge},
                      SlapKeyCase{"DragSpaceSlaps", SlapControls::PressAndDrag, "space", true, HandAction::Slap},
                      SlapKeyCase{"DragEnterDodges", SlapControls::PressAndDrag, "return", false, HandAction::Dodge}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlapTest, RedsButtonSlapsHomeAndScoresAsATouchWould) {
    Level_09& g = play(false);
    ASSERT_TRUE(waitFor([&] { return handReady(true); }, 2));
    tapKeys(*this, {"space"});
    EXPECT_TRUE(g.redMoved);
    ASSERT_TRUE(waitFor([&] { return !g.redMoved; }, 2));
    EXPECT_EQ(g.redPoints, 1);
}

TEST_F(SlapTest, AButtonHeldSinceTheCountdownMovesNoHandUntilPressedAgain) {
    open();
    chooseMode(false);
    key("space", true);
    tapKeys(*this, {"return"});
    wait(kPastTheCountdown);
    ASSERT_TRUE(waitFor([&] { return handReady(true); }, 2));
    step(3);
    EXPECT_EQ(hand(true).action(), HandAction::None);
    EXPECT_EQ(hand(false).action(), HandAction::None);
    key("space", false);
    step();
    tapKeys(*this, {"space"});
    EXPECT_EQ(hand(true).action(), HandAction::Slap);
}

TEST_F(SlapTest, AgainstTheComputerBluesButtonDoesNothing) {
    // The computer holds the first slap and waits a moment before it: the button comes first.
    Level_09& g = play(true, Difficulty::Hard);
    tapKeys(*this, {"return"});
    ASSERT_FALSE(g.aiMoved);
    EXPECT_EQ(hand(false).action(), HandAction::None);
}

// The press-and-drag hand acts once per press: a held button does not act again, and the
// next slap takes a new press after the lift.
TEST_F(SlapTest, UnderPressAndDragAHeldButtonActsOncePerPress) {
    boot(SlapControls::PressAndDrag);
    Level_09& g = play(false);
    ASSERT_TRUE(waitFor([&] { return handReady(true); }, 2));
    key("space", true);
    step();
    EXPECT_TRUE(g.redMoved);
    ASSERT_TRUE(waitFor([&] { return !g.redMoved; }, 2));
    ASSERT_TRUE(waitFor([&] { return handReady(true); }, 2));
    step(10);
    EXPECT_FALSE(g.redMoved) << "one slap per press";
    key("space", false);
    step();
    tapKeys(*this, {"space"});
    EXPECT_TRUE(g.redMoved) << "a new press slaps again";
}

}  // namespace
}  // namespace fo::game::testing
