// Who may move a hand, and how: each hand takes the touches that land on its own collider,
// also where the other hand passes over it, and both players can touch at the same moment;
// the computer takes the blue hand from the person who had it; a hand has one kind of
// controller; and the press-and-drag controllers act once per press, on the drag.
#include "game/levels/09_slap/level_09_drag_hand.hpp"
#include "game/levels/09_slap/level_09_player.hpp"
#include "game/levels/09_slap/tests/slap_fixture.hpp"

namespace fo::game::testing {
namespace {

TEST_F(SlapTest, ATouchOnBlueUnderRedsPassingHandIsBluesDodge) {
    Level_09& g = play(false);
    ASSERT_TRUE(waitFor([&] { return handReady(true); }, 2));
    touch(true);
    // Red's hand is on its way over blue's: at blue's palm both colliders are under the finger.
    ASSERT_TRUE(waitFor([&] { return hand(true).covers(handPlace(false)); }, 0.35f));
    EXPECT_TRUE(hand(false).covers(handPlace(false)));
    touch(false);
    EXPECT_EQ(hand(false).action(), HandAction::Dodge) << "blue's touch went to blue's hand";
    ASSERT_TRUE(waitFor([&] { return !g.redMoved; }, 2));
    EXPECT_EQ(g.redPoints, 0) << "and red's slap missed";
    EXPECT_EQ(g.currentPlayer, Player::Player2);
}

TEST_F(SlapTest, BothPlayersTouchingInTheSameFrameBothAct) {
    Level_09& g = play(false);
    ASSERT_TRUE(waitFor([&] { return handReady(true); }, 2));
    fingerDown(1, handOnScreen(true));
    fingerDown(2, handOnScreen(false));
    step();
    fingerUp(1);
    fingerUp(2);
    EXPECT_EQ(hand(true).action(), HandAction::Slap);
    EXPECT_EQ(hand(false).action(), HandAction::Dodge);
    ASSERT_TRUE(waitFor([&] { return !g.redMoved; }, 2));
    EXPECT_EQ(g.redPoints + g.bluePoints, 0) << "blue got clear of a slap begun in the same frame";
}

TEST_F(SlapTest, TouchesOnTheButtonsAndDuringTheCountdownMoveNoHand) {
    open();
    chooseMode(false);
    wait(0.9f);
    touch(false);  // still counting down
    wait(0.7f);
    Level_09& g = game();
    EXPECT_EQ(hand(false).action(), HandAction::None);
    EXPECT_EQ(g.redPoints, 0);
    // The restart button lies over red's side of the table: a finger on it is the button's.
    ASSERT_TRUE(waitFor([&] { return handReady(true); }, 2));
    Vec2 button = *engine->screenPositionOf("Canvas/inGamePanel/restartButton");
    ASSERT_TRUE(hand(true).covers(engine->input().screenToWorld(button)));
    fingerDown(0, button);
    step();
    EXPECT_FALSE(g.redMoved);
    EXPECT_EQ(hand(true).action(), HandAction::None);
    fingerUp(0);
    step();
}

TEST_F(SlapTest, TheComputerTakesTheBlueHandFromThePersonWhoHadIt) {
    Level_09& g = play(true, Difficulty::Easy);
    auto* blueTouch = hand(false).gameObject().getComponent<Level_09_Player>();
    ASSERT_NE(blueTouch, nullptr);
    EXPECT_FALSE(blueTouch->enabled());
    EXPECT_TRUE(hand(false).drivenByComputer);
    EXPECT_EQ(hand(false).shape(), HandShape::Computer);
    ASSERT_TRUE(waitFor([&] { return handReady(false); }, 2));
    // A touch on the blue hand does nothing: no dodge, no flinch for red.
    touch(false);
    wait(0.5f);
    EXPECT_EQ(g.redPoints, 0);
    EXPECT_EQ(countOf("sound", "swoosh"), 0);
    EXPECT_TRUE(handReady(false));
}

TEST_F(SlapTest, AHandWithTwoKindsOfControllerKeepsOnlyTheFirst) {
    bootWith([](GameObject& root) {
        buildLevel09With(root, SlapControls::Touch);
        GameObject& red = *root.find("RedHand");
        auto& extra = red.addComponent<Level_09_Red_Hand>();
        extra.hand = Handle<SlapHand>(red.getComponent<SlapHand>());
    });
    Level_09& g = play(false);
    auto* touchControl = hand(true).gameObject().getComponent<Level_09_Player>();
    auto* dragControl = hand(true).gameObject().getComponent<Level_09_Red_Hand>();
    EXPECT_TRUE(touchControl->enabled());
    EXPECT_FALSE(dragControl->enabled());
    EXPECT_EQ(countOf("debug", "one kind of controller per hand"), 1);
    // One touch, one slap: a second controller would start it twice over.
    ASSERT_TRUE(waitFor([&] { return handReady(true); }, 2));
    touch(true);
    ASSERT_TRUE(waitFor([&] { return !g.redMoved; }, 2));
    EXPECT_EQ(g.redPoints, 1);
}

// --- Press and drag -------------------------------------------------------------------------

class DragControlsTest : public SlapTest {
protected:
    void SetUp() override { boot(SlapControls::PressAndDrag); }
    // A finger down on the hand, then dragged a little: the hand acts on the drag.
    void drag(bool red, int pointer = 0) {
        Vec2 at = handOnScreen(red);
        fingerDown(pointer, at);
        step();
        fingerMove(pointer, at + Vec2{0, red ? -30.0f : 30.0f});
        step();
    }
};

TEST_F(DragControlsTest, APressActsOnlyWhenItDragsAndOnlyOnce) {
    Level_09& g = play(false);
    Level_09_Red_Hand& red = *g.redHand.get();
    ASSERT_TRUE(waitFor([&] { return handReady(true); }, 2));
    EXPECT_TRUE(red.playerTurn) << "ready once advanced";
    fingerDown(0, handOnScreen(true));
    step(3);
    EXPECT_FALSE(g.redMoved) << "a press alone does nothing";
    fingerMove(0, handOnScreen(true) + Vec2{0, -30});
    step();
    EXPECT_TRUE(g.redMoved) << "the drag slaps";
    ASSERT_TRUE(waitFor([&] { return !g.redMoved; }, 2));
    EXPECT_EQ(g.redPoints, 1);
    EXPECT_TRUE(red.playerTurn);
    fingerMove(0, handOnScreen(true) + Vec2{0, -60});
    step();
    EXPECT_FALSE(g.redMoved) << "one slap per press";
    fingerUp(0);
    step();
    ASSERT_TRUE(waitFor([&] { return handReady(true); }, 1));
    drag(true);
    fingerUp(0);
    EXPECT_TRUE(g.redMoved) << "a new press slaps again";
}

TEST_F(DragControlsTest, BlueDragsItsHandAwayAndTheSlapPasses) {
    Level_09& g = play(false);
    ASSERT_TRUE(waitFor([&] { return handReady(true); }, 2));
    drag(true, 1);
    drag(false, 2);
    fingerUp(1);
    fingerUp(2);
    EXPECT_EQ(hand(false).action(), HandAction::Dodge);
    ASSERT_TRUE(waitFor([&] { return g.currentPlayer == Player::Player2; }, 2));
    EXPECT_EQ(g.redPoints + g.bluePoints, 0);
    ASSERT_TRUE(waitFor([&] { return handReady(false); }, 2));
    EXPECT_TRUE(g.blueHand.get()->playerTurn);
    drag(false);
    fingerUp(0);
    ASSERT_TRUE(waitFor([&] { return !g.blueMoved; }, 2));
    EXPECT_EQ(g.bluePoints, 1) << "blue slaps red's resting hand";
}

TEST_F(DragControlsTest, AgainstTheComputerRedIsReadyToPullAwayAtOnce) {
    Level_09& g = play(true, Difficulty::Hard);
    EXPECT_TRUE(g.redHand.get()->playerTurn);
    EXPECT_FALSE(g.blueHand.get()->enabled()) << "the computer took the blue hand";
    ASSERT_TRUE(waitFor([&] { return g.aiMoved; }, 6));
    drag(true);
    fingerUp(0);
    ASSERT_TRUE(waitFor([&] { return g.currentPlayer == Player::Player1; }, 2));
    EXPECT_EQ(g.bluePoints, 0) << "red got clear";
}

}  // namespace
}  // namespace fo::game::testing
