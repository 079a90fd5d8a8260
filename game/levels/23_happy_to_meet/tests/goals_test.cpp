// Goals: the whole end line scores, the puck goes back to the centre spot at rest and is
// served toward the side that conceded; seven goals end the match once.
#include "engine/effects/animator.hpp"
#include "game/levels/23_happy_to_meet/tests/hockey_fixture.hpp"

namespace fo::game::testing {
namespace {

struct GoalCase {
    const char* name;
    // Red defends the negative y end, so a crossing at y -7.6 is blue's goal and one at 7.6 is
    // red's. The cases at x ±3.9 lie just inside the rails at ±4 and cover the ends of the line.
    float x, y;       // where the puck crosses
    bool redScores;
};

class Goals : public HockeyTest, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(Goals, CountShowServeAndRest) {
    const GoalCase& c = GetParam();
    play(false);
    wait(1);
    // lay() zeroes the velocity and sets just a direction, so the goal has to be noticed from
    // where the puck lies, within a single step.
    lay({c.x, c.y}, {0, c.redScores ? 1.0f : -1.0f});
    step();
    Level_23& g = *game();
    EXPECT_EQ(g.redWins, c.redScores ? 1 : 0);
    EXPECT_EQ(g.blueWins, c.redScores ? 0 : 1);
    TextRenderer& label = *(c.redScores ? g.redWinText : g.blueWinText).get();
    EXPECT_EQ(label.text, "1");
    Animator* zoom = label.gameObject().getComponent<Animator>();
    ASSERT_TRUE(zoom);
    // The step may already have used up the trigger, so a zoom that has left Idle passes as well.
    EXPECT_TRUE(zoom->isTriggerSet("Zoom") || !zoom->isInState("Idle"));
    // On the spot, at rest, nothing left of the trail, and the serve goes to the side that
    // conceded.
    EXPECT_EQ(ballAt(), Vec2{});
    EXPECT_EQ(ball().direction, Vec2{});
    EXPECT_TRUE(ball().trailRenderer.get()->points().empty());
    EXPECT_FALSE(ball().trailRenderer.get()->emitting);
    GameObject* conceded = c.redScores ? g.bluePaddle.get() : g.redPaddle.get();
    EXPECT_EQ(ball().initTarget.get(), conceded);
    // The two waits bracket the serve: at 0.4 s after the goal the puck must still be on the spot,
    // at 0.7 s it must be on its way.
    wait(0.4f);
    EXPECT_LT(ballAt().length(), 1e-3f) << "the puck drifted off the spot while it waited";
    wait(0.3f);
    // The centre spot is the origin, so the puck's position is also the way it has travelled; a
    // positive dot product means it moved toward the conceding paddle.
    Vec2 towards = at(*conceded) - Vec2{};
    EXPECT_GT(Vec2::dot(ballAt(), towards), 0) << "served away from the side that conceded";
}

INSTANTIATE_TEST_SUITE_P(BothEnds, Goals,
                         ::testing::Values(GoalCase{"BlueScoresAtRedEnd", 0, -7.6f, false},
                                           GoalCase{"BlueScoresNearTheCorner", -3.9f, -7.55f, false},
                                           GoalCase{"RedScoresAtBlueEnd", 0, 7.6f, true},
                                           GoalCase{"RedScoresNearTheCorner", 3.9f, 7.55f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HockeyTest, TheSeventhGoalEndsTheMatchOnceTheSixthDoesNot) {
    play(true, Difficulty::Medium);
    Level_23& g = *game();
    // Starting from 5 makes the next goal the sixth, one short of the end.
    g.redWins = 5;
    lay({0, 7.6f}, {0, 1});
    step();
    EXPECT_EQ(g.redWins, 6);
    EXPECT_NE(g.currentState, GameState::GameOver);
    EXPECT_FALSE(shown(ui().RedWinScreen));
    wait(1);
    lay({0, 7.6f}, {0, 1});
    step();
    EXPECT_EQ(g.redWins, 7);
    EXPECT_EQ(g.currentState, GameState::GameOver);
    EXPECT_TRUE(shown(ui().RedWinScreen));
    EXPECT_EQ(prefs().getInt("AllTimesRed", 0), 1);
    // Nothing scores, nothing moves and nothing restarts behind the win screen.
    lay({0, -7.6f}, {0, -1});
    step();
    EXPECT_EQ(g.blueWins, 0);
    // Both ways of starting again are called directly, and the 30 steps give a delayed start time
    // to show itself.
    g.RestartGame();
    g.StartNewGame();
    step(30);
    EXPECT_EQ(g.currentState, GameState::GameOver);
    EXPECT_EQ(g.redWins, 7);
    EXPECT_EQ(ball().rb.get()->velocity(), Vec2{});
    // Still 1, so the win was not stored again by the later goal or the restart calls.
    EXPECT_EQ(prefs().getInt("AllTimesRed", 0), 1);
    EXPECT_EQ(prefs().getInt("AllTimesBlue", 0), 0);
}

TEST_F(HockeyTest, BlueWinsAgainstTheComputerCountAsBlue) {
    play(true);
    Level_23& g = *game();
    g.blueWins = 6;
    lay({0, -7.6f}, {0, -1});
    step();
    EXPECT_EQ(g.currentState, GameState::GameOver);
    EXPECT_TRUE(shown(ui().BlueWinScreen));
    EXPECT_EQ(prefs().getInt("AllTimesBlue", 0), 1);
}

TEST_F(HockeyTest, ARestartInPlayStartsFromNilNilAndServesAgain) {
    play(false);
    Level_23& g = *game();
    g.redWins = 3;
    g.blueWins = 2;
    // The puck is moved off the spot and the score is uneven, so the restart has something to
    // undo.
    lay({2, 3}, {0.3f, 0.7f});
    g.RestartGame();
    step();
    EXPECT_EQ(g.redWins, 0);
    EXPECT_EQ(g.blueWins, 0);
    EXPECT_EQ(ballAt(), Vec2{});
    EXPECT_EQ(at(redPaddle()), hockey_table::kRedStart);
    wait(0.8f);
    EXPECT_LT(ballAt().y, -0.1f) << "the serve after a restart goes toward red";
}

}  // namespace
}  // namespace fo::game::testing
