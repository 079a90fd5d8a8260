// The match around the arena: nothing moves during the countdown, the computer waits for
// its start, the first death decides and a restart after it changes nothing, the computer's
// controls are hidden, and a bomb the arena refuses gives the computer its bomb back
// without deciding again and again in one step.
#include "game/levels/16_bomb_man/tests/bomber_fixture.hpp"

namespace fo::game::testing {
namespace {

class MatchTest : public BomberTest {};

TEST_F(MatchTest, DuringTheCountdownNothingMovesAndTheComputerWaitsForItsStart) {
    Level_16& g = play(true, true, Difficulty::Easy, false);
    Vec2 r0 = red().position(), b0 = blue().position();
    EXPECT_TRUE(red()._rb) << "the body is taken when the bomber wakes, before Init";
    key("w", true);  // held through the countdown
    wait(1.3f);
    EXPECT_FALSE(g.started());
    EXPECT_FALSE(ai().canMove);
    EXPECT_EQ(ai().decisions(), 0u);
    EXPECT_EQ(red().position(), r0);
    EXPECT_EQ(blue().position(), b0);
    EXPECT_EQ(blue().liveBombs(), 0);
    EXPECT_TRUE(slimes().liveSlimes().empty());
    ASSERT_TRUE(waitFor([&] { return g.started(); }, 0.5f));
    EXPECT_TRUE(ai().canMove);
    EXPECT_GE(ai().decisions(), 1u);
    EXPECT_EQ(slimes().liveSlimes().size(), 2u);
    wait(0.5f);
    EXPECT_EQ(red().position(), r0) << "a key held since the countdown walks nobody";
    key("w", false);
    step();
    key("w", true);
    wait(0.5f);
    key("w", false);
    EXPECT_GT(red().position().y, r0.y + 0.5f) << "red walks once the arena is alive";
}

TEST_F(MatchTest, AgainstTheComputerBluesControlsAreHiddenAndInTwoPlayersTheComputerNeverSteers) {
    play(true);
    EXPECT_FALSE(red()._joystick.get() == nullptr);
    EXPECT_TRUE(red()._joystick.get()->gameObject().activeInHierarchy());
    EXPECT_FALSE(blue()._joystick.get()->gameObject().activeInHierarchy());
    EXPECT_FALSE(blue()._bombBtn.get()->gameObject().activeInHierarchy());

    boot();
    play(false, false);
    Vec2 b0 = blue().position();
    wait(3.0f);
    EXPECT_EQ(ai().decisions(), 0u);
    EXPECT_FALSE(ai().canMove);
    EXPECT_EQ(blue().position(), b0);
    EXPECT_TRUE(blue()._joystick.get()->gameObject().activeInHierarchy());
    EXPECT_TRUE(blue()._bombBtn.get()->gameObject().activeInHierarchy());
}

TEST_F(MatchTest, TheFirstDeathDecidesAndARestartAfterItChangesNothing) {
    Level_16& g = play(false, false);
    red().Die();
    EXPECT_EQ(g.currentState, GameState::GameOver);
    EXPECT_FALSE(g.myCanvas.get()->gameObject().activeInHierarchy()) << "the controls go with the decision";
    wait(0.4f);
    press("Canvas/inGamePanel/restartButton");
    step(2);
    EXPECT_EQ(g.currentState, GameState::GameOver) << "a restart in the second before the win screen re-opened play";
    EXPECT_EQ(countOf("debug", "StartNewGame ignored"), 1);
    wait(0.7f);
    EXPECT_TRUE(shown(ui().BlueWinScreen));
    blue().Die();  // play goes on behind the win screen; this death must not count
    wait(1.5f);
    EXPECT_EQ(prefs().getInt("AllTimesBlue"), 1);
    EXPECT_EQ(prefs().getInt("AllTimesRed"), 0);
    EXPECT_EQ(prefs().getInt("BombMan_Blue"), 1);
    EXPECT_FALSE(shown(ui().RedWinScreen));
}

TEST_F(MatchTest, ARestartBeforeAnyDeathKeepsTheMatchGoing) {
    Level_16& g = play(false, false);
    ASSERT_TRUE(red().DeployBomb(nullptr));
    press("Canvas/inGamePanel/restartButton");
    step(2);
    EXPECT_EQ(g.currentState, GameState::Player1Turn);
    EXPECT_TRUE(g.myCanvas.get()->gameObject().activeInHierarchy());
    EXPECT_EQ(red().liveBombs(), 1) << "the arena is not rebuilt by a restart";
}

TEST_F(MatchTest, ARefusedBombGivesTheComputerItsBombBackWithoutDecidingAgainInTheSameStep) {
    Level_16& g = play(true, false);
    // No ground anywhere: every bomb the computer tries is refused.
    for (int y = -6; y <= 6; ++y)
        for (int x = -4; x <= 4; ++x) ground().SetTile({x, y}, false);
    EXPECT_FALSE(ai().DeployBomb());
    EXPECT_TRUE(ai().canDeploy) << "the refusal gave the bomb back";
    uint64_t before = ai().decisions();
    uint64_t steps0 = physics().stepCount();
    wait(8.0f);
    uint64_t steps = physics().stepCount() - steps0;
    EXPECT_GT(countOf("debug", "Task </color> = Deploy Brick Bomb"), 0) << "the computer kept trying its brick";
    // At most one decision a physics step from the refusals, plus the few its walks make.
    EXPECT_LE(ai().decisions() - before, 2 * steps);
    EXPECT_TRUE(ai().canDeploy);
    EXPECT_EQ(blue().liveBombs(), 0);
    EXPECT_TRUE(g.deployedTiles.empty());
}

TEST_F(MatchTest, PiecesWithoutTheirPartsAreSkippedNotFollowed) {
    play(false, false);
    // A template left active in the scene is not a laid bomb: it never ticks.
    Level_16_Bomb* loose = red()._bomb(game()->gameObject(), {-3, -3});
    ASSERT_NE(loose, nullptr);
    // A "Player" collider with no bomber above it, under a blast and walking off a bomb.
    GameObject& stray = rt().scene().createObject("Stray", &game()->gameObject());
    stray.tag = "Player";
    stray.transform().setPosition(Vec2{-1, -3});
    stray.addComponent<BoxCollider2D>().setSize({0.5f, 0.5f});
    // A brick whose node was never found.
    Level_16_Brick* brick = brickAt({-1, -2});
    ASSERT_NE(brick, nullptr);
    brick->myNode = -1;
    ASSERT_TRUE(layBombAt(red(), {-1, -3}, {-3, -5}));
    wait(3.4f);
    EXPECT_EQ(loose->bombTimer, 0.0f);
    EXPECT_FALSE(loose->exploded());
    EXPECT_TRUE(brick->broken());
    brick->Destroy();  // a second blast on the same brick
    EXPECT_EQ(countOf("debug", "a Player collider without a bomber"), 1);
    EXPECT_EQ(countOf("debug", "has no path node to open"), 1);
    EXPECT_EQ(rt().log().errorCount(), 0u);
}

}  // namespace
}  // namespace fo::game::testing
