// The cue from the keys: the side to shoot holds its button to draw the cue back (the pull
// grows and shows as a drag's lines), turns the aim with left and right, and lets go to
// shoot through a finger's shot; the other side's keys do nothing, nor do keys held from
// before the play.
#include "game/kit/tests/key_taps.hpp"
#include "game/levels/10_pool_ball/level_10_key_cue.hpp"
#include "game/levels/10_pool_ball/tests/pool_fixture.hpp"

namespace fo::game::testing {
namespace {

// The tests read the pull in two places, from the key component and from the line the cue ball
// draws, so the two can be checked against each other.
class PoolKeysTest : public PoolTest {
protected:
    Level_10_KeyCue& keyCue() { return *cue().gameObject().getComponent<Level_10_KeyCue>(); }
    // Red misses everything on an empty table: the turn is blue's.
    void giveTurnToBlue() {
        // With every object ball gone, the short pull to the left rolls the cue ball right with
        // nothing to pot, so the turn passes once it rests.
        clearTableBut({});
        lay(cue(), {1, -3});
        settle();
        pullAndRelease({-0.4f, 0});
        ASSERT_TRUE(untilRest());
        ASSERT_EQ(game()->currentState, GameState::Player2Turn);
    }
    // The key is still down on return. The caller releases it and steps once more so that the game
    // sees the release.
    void hold(const std::string& name, int frames) {
        key(name, true);
        step(frames);
    }
    // Two points make a drawn line, and its length is the pull. Any other count reads as no pull
    // shown.
    float shownPull() {
        const auto& points = cue().lineRenderer.get()->points;
        return points.size() == 2 ? Vec2::distance(points[0], points[1]) : 0.0f;
    }
};

struct ShotKeyCase {
    const char* name;
    bool bluesTurn;
    const char* key;
    bool shoots;
};

class ShotKeyTest : public PoolKeysTest, public ::testing::WithParamInterface<ShotKeyCase> {};

TEST_P(ShotKeyTest, OnlyTheSideToShootsButtonShootsAndTowardTheOtherEnd) {
    const ShotKeyCase& c = GetParam();
    Level_10& g = play(false);
    if (c.bluesTurn) giveTurnToBlue();
    hold(c.key, 20);
    key(c.key, false);
    step();
    ASSERT_EQ(g.shotRolling(), c.shoots);
    if (c.shoots) {
        // Red shoots towards positive y and blue towards negative y. Flipping blue's sign lets one
        // bound serve both: a force.y of -0.8 on blue's turn counts as 0.8.
        EXPECT_GT(cue().force.y * (c.bluesTurn ? -1.0f : 1.0f), 0.5f) << "at the other end of the table";
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, ShotKeyTest,
                         ::testing::Values(ShotKeyCase{"RedSpace", false, "space", true},
                                           ShotKeyCase{"RedPad", false, "pad0 a", true},
                                           ShotKeyCase{"EnterOnRedsTurn", false, "return", false},
                                           ShotKeyCase{"BlueEnter", true, "return", true},
                                           ShotKeyCase{"BluePad", true, "pad1 a", true},
                                           ShotKeyCase{"SpaceOnBluesTurn", true, "space", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PoolKeysTest, ThePullGrowsWhileHeldShowsAsADragsLinesAndIsTheShot) {
    Level_10& g = play(false);
    EXPECT_EQ(shownPull(), 0.0f) << "no aim shows before the keys are used";
    hold("space", 12);
    float early = keyCue().pull();
    EXPECT_GT(early, 0.0f);
    EXPECT_NEAR(shownPull(), early, 1e-3f);
    step(12);
    float later = keyCue().pull();
    EXPECT_GT(later, early);
    EXPECT_FALSE(g.shotRolling()) << "nothing goes while the button is held";
    // Copied before the release, because the shot must match the aim and pull of the last held
    // frame.
    Vec2 aim = keyCue().aim();
    key("space", false);
    step();
    ASSERT_TRUE(g.shotRolling());
    // Checking both components against aim times pull covers direction and strength together.
    EXPECT_NEAR(cue().force.x, aim.x * later, 1e-3f);
    EXPECT_NEAR(cue().force.y, aim.y * later, 1e-3f);
    EXPECT_EQ(shownPull(), 0.0f) << "the lines go with the shot";
}

TEST_F(PoolKeysTest, AFullHoldStopsAtAFullPull) {
    play(false);
    // At 60 steps to the second this is a four-second hold, 240 frames.
    hold("space", 60 * 4);
    EXPECT_FLOAT_EQ(keyCue().pull(), pool_table::kPullLimit);
}

// The two sides must turn opposite ways: from (0, 1) a negative x is reached anticlockwise, from
// (0, -1) clockwise.
TEST_F(PoolKeysTest, LeftSwingsTheAimsTipToTheScreensLeftForEitherSide) {
    play(false);
    hold("a", 20);
    key("a", false);
    step();
    EXPECT_LT(keyCue().aim().x, -0.3f) << "red aims up the table";
    EXPECT_GT(keyCue().aim().y, 0.0f);
    giveTurnToBlue();
    hold("left", 20);
    key("left", false);
    step();
    EXPECT_LT(keyCue().aim().x, -0.3f) << "blue aims down the table";
    EXPECT_LT(keyCue().aim().y, 0.0f);
}

TEST_F(PoolKeysTest, AButtonHeldSinceTheCountdownDrawsNothingAndShootsNothing) {
    // The match is opened by hand because the key has to go down before the countdown ends.
    open();
    chooseMode(false);
    key("space", true);
    wait(kPastTheCountdown);
    step(10);
    EXPECT_FALSE(keyCue().drawing());
    key("space", false);
    step();
    EXPECT_FALSE(game()->shotRolling());
    // The release above ended the stale hold, so this press counts as new.
    tapKeys(*this, {"space"});
    EXPECT_TRUE(game()->shotRolling()) << "a fresh press does shoot";
}

}  // namespace
}  // namespace fo::game::testing
