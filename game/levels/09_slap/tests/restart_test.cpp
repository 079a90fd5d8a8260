// The restart button in each state of a match: whatever was in flight (a slap, a dodge and
// its flinch judgement, a landed slap's stars, the computer's advance or slap), the match
// starts over in the same mode with no points, both hands at rest, nothing moving, and the
// first slapper of the mode holding the slap; and play goes on from there.
#include <functional>

#include "game/levels/09_slap/level_09_hand_control.hpp"
#include "game/levels/09_slap/tests/slap_fixture.hpp"

namespace fo::game::testing {
namespace {

struct RestartCase {
    const char* name;
    bool vsComputer;
    std::function<void(SlapTest&, Level_09&)> setUp;  // brings the match into the state
};

class RestartTest : public SlapTest, public ::testing::WithParamInterface<RestartCase> {
protected:
    void expectStart(Level_09& g, bool vsComputer) {
        EXPECT_EQ(g.redPoints, 0);
        EXPECT_EQ(g.bluePoints, 0);
        EXPECT_EQ(g.redScore.get()->text, "0");
        EXPECT_EQ(g.blueScore.get()->text, "0");
        EXPECT_EQ(g.redPips[0].get()->color.a, 0.0f);
        EXPECT_FALSE(g.isWinner);
        EXPECT_EQ(g.currentState, GameState::Player1Turn);
        EXPECT_EQ(g.currentPlayer, vsComputer ? Player::AI : Player::Player1);
        EXPECT_FALSE(g.redMoved || g.blueMoved || g.aiMoved);
        for (bool red : {true, false}) {
            SlapHand& h = hand(red);
            EXPECT_TRUE(handAtRest(red)) << (red ? "red" : "blue");
            EXPECT_EQ(h.transform().localScale.x, slap::kRestScale);
            EXPECT_EQ(h.action(), HandAction::None);
            EXPECT_EQ(h.shape(), red || !vsComputer ? HandShape::Rest : HandShape::Computer);
            EXPECT_EQ(h.order(), slap::kOrderResting);
            EXPECT_FALSE(h.slapStars.get()->activeSelf());
            EXPECT_EQ(h.arrowAlpha(), 1.0f);
            for (auto* c : g.humanControllersOf(red ? g.redSlapHand : g.blueSlapHand))
                EXPECT_FALSE(c->slapInProgress() || c->dodgeInProgress());
        }
        // The first slapper's advance has been asked for again, and nothing else waits.
        if (vsComputer) {
            EXPECT_TRUE(ai().nextSlap);
            EXPECT_FALSE(ai().isInvoking("DodgeHand"));
        }
    }
};

TEST_P(RestartTest, StartsTheMatchOverInTheSameMode) {
    const RestartCase& c = GetParam();
    Level_09& g = play(c.vsComputer, Difficulty::Medium);
    c.setUp(*this, g);
    press("Canvas/inGamePanel/restartButton");
    expectStart(g, c.vsComputer);
    EXPECT_FALSE(shown(ui().CountDownScreen)) << "a restart has no countdown";

    // Nothing from before acts now: no stray point, no move.
    wait(0.2f);
    EXPECT_EQ(g.redPoints + g.bluePoints, 0);
    if (c.vsComputer) {
        // The computer advances and slaps again, within its advance and longest interval.
        ASSERT_TRUE(waitFor([&] { return g.aiMoved; }, 1.0f + 4.0f + 0.1f)) << "the computer never slapped again";
        ASSERT_TRUE(waitFor([&] { return g.bluePoints == 1; }, 1));
    } else {
        ASSERT_TRUE(waitFor([&] { return handReady(true); }, 1));
        touch(true);
        ASSERT_TRUE(waitFor([&] { return g.redPoints == 1; }, 1)) << "red slaps again";
    }
}

void redSlaps(SlapTest& t, Level_09&) { t.touch(true); }

INSTANTIATE_TEST_SUITE_P(
    States, RestartTest,
    ::testing::Values(
        RestartCase{"RedSlapInFlight", false,
                    [](SlapTest& t, Level_09&) {
                        redSlaps(t, t.game());
                        t.wait(0.2f);
                    }},
        RestartCase{"BlueFlinchAwaitingItsJudgement", false,
                    [](SlapTest& t, Level_09&) {
                        t.touch(false);
                        t.wait(0.1f);
                    }},
        RestartCase{"ALandedSlapReturningWithItsStars", false,
                    [](SlapTest& t, Level_09& g) {
                        t.touch(true);
                        t.waitFor([&] { return g.redPoints == 1; }, 1);
                        t.wait(0.05f);
                    }},
        RestartCase{"BlueHoldsTheSlap", false, [](SlapTest& t, Level_09&) { t.giveSlapToBlue(); }},
        RestartCase{"TheComputerAdvancing", true, [](SlapTest& t, Level_09&) { t.wait(0.1f); }},
        RestartCase{"TheComputerSlapInFlight", true,
                    [](SlapTest& t, Level_09& g) {
                        t.waitFor([&] { return g.aiMoved; }, 6);
                        t.wait(0.1f);
                    }},
        RestartCase{"RedHoldsAgainstTheComputer", true,
                    [](SlapTest& t, Level_09& g) {
                        // Red pulls away from the computer's slap, which passes the slap to red.
                        t.waitFor([&] { return g.aiMoved; }, 6);
                        t.touch(true);
                        t.waitFor([&] { return g.currentPlayer == Player::Player1; }, 2);
                        t.wait(0.1f);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fo::game::testing
