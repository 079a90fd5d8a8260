// The die: its resting orientations show their faces, a roll tumbles through the round of
// orientations for a second and lands on the face of its value, and the values are fair.
#include <set>

#include "game/levels/26_ludo/level_26_dice_cube.hpp"
#include "game/levels/26_ludo/tests/ludo_fixture.hpp"

namespace fo::game::testing {
namespace {

TEST_F(LudoTest, EachRestingOrientationShowsItsFaceOnBothDice) {
    play(false);
    for (bool isRed : {true, false})
        for (int face = 1; face <= 6; ++face)
            EXPECT_EQ(Level_26_DiceCube::FaceTowardsViewer(dice(isRed).restingFor(face)), face) << isRed;
}

TEST_F(LudoTest, ARollTumblesForASecondThroughTheRoundAndLandsOnItsValue) {
    play(false);
    Level_26_Dice& d = dice(true);
    Level_26_DiceCube& cube = *d.cube.get();
    tapDie(true);
    ASSERT_TRUE(d.isRolling);
    std::set<int> facesSeen;
    int frames = 0;
    Quat last = cube.orientation;
    int turned = 0;
    while (d.isRolling && frames < 120) {
        step();
        ++frames;
        facesSeen.insert(Level_26_DiceCube::FaceTowardsViewer(cube.orientation));
        turned += Quat::dot(last, cube.orientation) < 0.99999f;
        last = cube.orientation;
    }
    EXPECT_NEAR(frames * Engine::kHeadlessFrame, d.rollTime, 2 * Engine::kHeadlessFrame);
    EXPECT_GT(turned, 40) << "the cube turns a little every frame";
    EXPECT_GE(facesSeen.size(), 3u) << "it tumbles over, not only round";
    EXPECT_EQ(d.ran, (d.lastRan + Level_26_Dice::kTumbleSteps + 6 * 2) % 6) << "one orientation a step";
    EXPECT_EQ(Level_26_DiceCube::FaceTowardsViewer(cube.orientation), 6) << "the first roll shows six";
    EXPECT_TRUE(shown(d.body));
}

TEST_F(LudoTest, LaterRollsShowEveryValueAndEachLandsOnItsFace) {
    play(false);
    Level_26_Dice& d = dice(true);
    std::set<int> values;
    for (int roll = 0; roll < 40; ++roll) {
        red().awaitingRoll = true;
        d.RollDice();
        ASSERT_TRUE(d.isRolling) << roll;
        wait(d.rollTime + 0.05f);
        d.cancelInvoke();  // only the die is under test: its side never hears the value
        ASSERT_GE(d.value, 1);
        ASSERT_LE(d.value, 6);
        EXPECT_EQ(Level_26_DiceCube::FaceTowardsViewer(d.cube.get()->orientation), d.value);
        values.insert(d.value);
    }
    EXPECT_EQ(values.size(), 6u);
}

TEST_F(LudoTest, TheDieRefusesASecondRollAndTheOtherSidesTurn) {
    play(false);
    tapDie(true);
    int swooshes = countOf("sound", "swoosh");
    dice(true).isRolling = false;  // even past the tumble, the turn's roll is spent
    dice(true).RollDice();
    EXPECT_EQ(countOf("sound", "swoosh"), swooshes);
    blue().awaitingRoll = true;
    dice(false).RollDice();
    EXPECT_FALSE(dice(false).isRolling) << "it is red's turn";
}

}  // namespace
}  // namespace fo::game::testing
