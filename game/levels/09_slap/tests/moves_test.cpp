// One hand, one move at a time: a slap started while the hand is still pulling away, or
// still advancing to its ready place, replaces that move. The hand reaches the other hand,
// comes back where the slap cycle says, with the scale and collider shape of the cycle, and
// the cut-short dodge leaves no flag behind.
#include <limits>

#include "game/levels/09_slap/level_09_hand_control.hpp"
#include "game/levels/09_slap/tests/slap_fixture.hpp"

namespace fo::game::testing {
namespace {

class MovesTest : public SlapTest {
protected:
    // Steps until the slap of this side is over; the closest the hand came to its SlapPos.
    float closestToSlapPos(bool red) {
        Vec2 target = hand(red).SlapPos.get()->transform().position2D();
        float closest = std::numeric_limits<float>::max();
        bool& moved = red ? game().redMoved : game().blueMoved;
        for (int frame = 0; moved && frame < 120; ++frame) {
            closest = std::min(closest, Vec2::distance(handPlace(red), target));
            if (hand(red).action() == HandAction::Slap) {
                EXPECT_EQ(hand(red).shape(), HandShape::Action);
            }
            step();
        }
        return closest;
    }
    void expectBackReady(bool red) {
        ASSERT_TRUE(waitFor([&] { return handReady(red); }, 1));
        EXPECT_EQ(hand(red).shape(), HandShape::Rest);
        EXPECT_EQ(hand(red).transform().localScale.x, slap::kRestScale);
        EXPECT_EQ(hand(red).action(), HandAction::None);
        for (auto* c : game().humanControllersOf(red ? game().redSlapHand : game().blueSlapHand))
            EXPECT_FALSE(c->slapInProgress() || c->dodgeInProgress());
    }
};

TEST_F(MovesTest, ASlapCutsItsOwnDodgeShortAndStillLands) {
    Level_09& g = play(false);
    ASSERT_TRUE(waitFor([&] { return handReady(true); }, 2));
    touch(true);
    wait(0.05f);
    touch(false);  // blue pulls away in time: the slap will pass to blue
    ASSERT_TRUE(waitFor([&] { return hand(false).action() == HandAction::None; }, 1));
    ASSERT_EQ(g.currentPlayer, Player::Player1);
    touch(false);  // and pulls away again just before the slap comes to it
    ASSERT_TRUE(waitFor([&] { return g.currentPlayer == Player::Player2; }, 1));
    ASSERT_EQ(hand(false).action(), HandAction::Dodge) << "blue's hand is still away";
    touch(false);  // blue slaps at once, its hand still on the way back
    EXPECT_EQ(hand(false).action(), HandAction::Slap);
    EXPECT_NEAR(closestToSlapPos(false), 0, 1e-3f) << "the slap reached red's hand";
    EXPECT_EQ(g.bluePoints, 1) << "and landed";
    EXPECT_EQ(g.redPoints, 1) << "blue's second pull, with nobody slapping, was a flinch";
    expectBackReady(false);
}

TEST_F(MovesTest, ASlapDuringTheAdvanceReplacesIt) {
    Level_09& g = play(false);
    giveSlapToBlue();
    touch(false);
    wait(0.05f);
    touch(true);  // red pulls away: blue's slap misses and the slap comes back to red
    ASSERT_TRUE(waitFor([&] { return g.currentPlayer == Player::Player1; }, 2));
    ASSERT_TRUE(waitFor([&] { return hand(true).action() == HandAction::Advance; }, 1));
    wait(0.2f);  // halfway to its ready place
    touch(true);
    EXPECT_NEAR(closestToSlapPos(true), 0, 1e-3f);
    EXPECT_EQ(g.redPoints, 1);
    expectBackReady(true);
}

}  // namespace
}  // namespace fo::game::testing
