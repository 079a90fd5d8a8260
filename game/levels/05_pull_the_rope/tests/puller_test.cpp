// A puller on its own: the pose toggles though the arms' height has drifted by a float
// hair, and a match started by the tournament from the controller's own wake still puts
// each puller at its place in the scene with the body's constraints it was built with.
#include "game/base/pref_keys.hpp"
#include "game/levels/05_pull_the_rope/tests/rope_fixture.hpp"

namespace fo::game::testing {
namespace {

TEST_F(RopeTest, ThePoseTogglesWhenTheArmsAreANearMissOfTheirReach) {
    play(false);
    GameObject& left = *red().armLeft.get();
    GameObject& right = *red().armRight.get();
    GameObject& body = *red().body.get();
    left.transform().localPosition.y = Level_05_Sumo::kArmsReachY - 3e-5f;
    tapFor(1, 1, 0);
    EXPECT_FLOAT_EQ(left.transform().localPosition.y, Level_05_Sumo::kArmsInY);
    EXPECT_FLOAT_EQ(right.transform().localPosition.y, Level_05_Sumo::kArmsInY);
    EXPECT_FLOAT_EQ(body.transform().localPosition.y, Level_05_Sumo::kBodyUprightY);
    tapFor(2, 2, 0);
    EXPECT_FLOAT_EQ(left.transform().localPosition.y, Level_05_Sumo::kArmsReachY);
    EXPECT_FLOAT_EQ(right.transform().localPosition.y, Level_05_Sumo::kArmsReachY);
    EXPECT_FLOAT_EQ(body.transform().localPosition.y, Level_05_Sumo::kBodyLeanY);
}

TEST_F(RopeTest, ATournamentStartReadiesThePullersWhereTheSceneStoodThem) {
    // A start resets the tournament keys, so the running tournament is written after it.
    prefs().setInt(std::string(keys::kIsTornamentPvP), 0);
    prefs().setInt(std::string(keys::kCurTorVal), 0);
    ASSERT_TRUE(gm().LoadLevelByHomeScreen(levelNumber));
    step();
    Level_05& g = *game();
    ASSERT_EQ(g.currentPlayer, Player::AI) << "the tournament started a computer match at once";
    EXPECT_EQ(ai().currentDifficulty, Difficulty::Medium);
    for (Level_05_Sumo* s : {&red(), &blue()}) {
        EXPECT_FLOAT_EQ(s->startPos.x, 0);
        EXPECT_FLOAT_EQ(std::fabs(s->startPos.y), 1.95f) << (s->isRed ? "red" : "blue");
        EXPECT_TRUE(s->rbConstraints2D.freezeX);
        EXPECT_TRUE(s->rbConstraints2D.freezeRotation);
        EXPECT_TRUE(s->rb.get()->freezePositionX());
        EXPECT_FALSE(s->rb.get()->freezePositionY());
        EXPECT_TRUE(s->rb.get()->isDynamic());
    }
}

}  // namespace
}  // namespace fo::game::testing
