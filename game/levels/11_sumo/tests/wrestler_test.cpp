// A wrestler on its own: the pose toggles though the arm's height has drifted by a float
// hair.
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
}  // namespace
}  // namespace fo::game::testing
