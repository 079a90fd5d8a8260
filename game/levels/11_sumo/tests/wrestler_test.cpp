// A wrestler on its own: the pose toggles though the arm's height has drifted by a float
// hair, and a match started by the tournament from the controller's own wake still puts
// each wrestler at its place in the scene with the body's constraints it was built with.
#include "game/base/pref_keys.hpp"
#include "game/levels/11_sumo/tests/sumo_fixture.hpp"

namespace fo::game::testing {
namespace {

TEST_F(SumoTest, ThePoseTogglesWhenTheArmIsANearMissOfItsRestHeight) {
    play(false);
    GameObject& arm = *red().armLeft.get();
    arm.transform().localPosition.y = Level_11_Sumo::kArmRestY + 2e-5f;
    tapFor(1, 1, 0);
    EXPECT_FLOAT_EQ(arm.transform().localPosition.y, Level_11_Sumo::kArmPushY);
    EXPECT_NEAR(std::fabs(arm.transform().right().x), std::cos(Level_11_Sumo::kArmPushTurn * kDeg2Rad), 1e-4f)
        << "turned about its length: seen from above it narrows";
    tapFor(2, 2, 0);
    EXPECT_FLOAT_EQ(arm.transform().localPosition.y, Level_11_Sumo::kArmRestY);
    EXPECT_NEAR(std::fabs(arm.transform().right().x), 1.0f, 1e-4f);
}

TEST_F(SumoTest, ATournamentStartReadiesTheWrestlersWhereTheSceneStoodThem) {
    // A start resets the tournament keys, so the running tournament is written after it.
    prefs().setInt(std::string(keys::kIsTornamentPvP), 1);
    prefs().setInt(std::string(keys::kCurTorVal), 0);
    ASSERT_TRUE(gm().LoadLevelByHomeScreen(levelNumber));
    step();
    Level_11& g = *game();
    ASSERT_EQ(g.currentPlayer, Player::Player2) << "the tournament started a two-player match at once";
    for (Level_11_Sumo* s : {&red(), &blue()}) {
        EXPECT_FLOAT_EQ(s->startPos.x, 0);
        EXPECT_FLOAT_EQ(std::fabs(s->startPos.y), 0.62f) << (s->isRed ? "red" : "blue");
        EXPECT_TRUE(s->rbConstraints2D.freezeX);
        EXPECT_TRUE(s->rbConstraints2D.freezeRotation);
        EXPECT_TRUE(s->rb.get()->freezePositionX());
        EXPECT_FALSE(s->rb.get()->freezePositionY());
        EXPECT_TRUE(s->rb.get()->isDynamic());
    }
}

}  // namespace
}  // namespace fo::game::testing
