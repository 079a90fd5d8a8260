// A puller on its own: the pose toggles though the arms' height has drifted by a float
// hair.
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

}  // namespace
}  // namespace fo::game::testing
