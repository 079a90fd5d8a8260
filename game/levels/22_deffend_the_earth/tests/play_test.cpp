// The arms' controls, blocks and planet hits, the planet's flash, and what the computer
// hears of incoming missiles.
#include "engine/effects/animator.hpp"
#include "engine/effects/particle_system.hpp"
#include "game/levels/22_deffend_the_earth/planet_drawing.hpp"
#include "game/levels/22_deffend_the_earth/planet_rules.hpp"
#include "game/levels/22_deffend_the_earth/tests/planet_fixture.hpp"

namespace fo::game::testing {
namespace {

struct ControlCase {
    const char* name;
    bool red;
    std::vector<const char*> keys;
    float turn;  // degrees this frame, counter-clockwise positive
    bool vsComputer = false;
    bool pressedInTheCountdown = false;
};

class Controls : public PlanetTest, public ::testing::WithParamInterface<ControlCase> {};

// Each key turns the arm the way of the button on that side of the screen as its player
// sees it: red's left is counter-clockwise, blue's (turned half round) clockwise.
TEST_P(Controls, HeldKeysTurnTheArmFifteenDegreesAFrame) {
    const ControlCase c = GetParam();
    open();
    chooseMode(c.vsComputer);
    if (!c.pressedInTheCountdown) wait(kPastTheCountdown);
    for (const char* k : c.keys) key(k, true);
    if (c.pressedInTheCountdown) wait(kPastTheCountdown);
    const float before = hand(c.red).rotation();
    step();
    EXPECT_FLOAT_EQ(hand(c.red).rotationChange, c.turn);
    EXPECT_NEAR(mathf::deltaAngle(before, hand(c.red).rotation()), c.turn, 1e-3f);
    for (const char* k : c.keys) key(k, false);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Controls,
    ::testing::Values(ControlCase{"RedLeft", true, {"a"}, 15}, ControlCase{"RedRight", true, {"d"}, -15},
                      ControlCase{"RedBoth", true, {"a", "d"}, 0}, ControlCase{"RedNone", true, {}, 0},
                      ControlCase{"BlueLeft", false, {"left"}, -15}, ControlCase{"BlueRight", false, {"right"}, 15},
                      ControlCase{"BlueBoth", false, {"left", "right"}, 0},
                      ControlCase{"HeldThroughTheCountdown", true, {"a"}, 0, false, true},
                      ControlCase{"BlueAgainstTheComputer", false, {"left"}, 0, true}),
    [](const ::testing::TestParamInfo<ControlCase>& i) { return std::string(i.param.name); });

TEST_F(PlanetTest, FingersOnTheTurnButtonsTurnTheArmAndBothHoldItStill) {
    play(false);
    const Vec2 ccw = onScreen(hand(true).leftTrigger), cw = onScreen(hand(true).rightTrigger);
    fingerDown(kRedFinger, ccw);
    step(2);
    EXPECT_FLOAT_EQ(hand(true).rotationChange, 15);
    fingerDown(kBlueFinger, cw);
    step(2);
    EXPECT_FLOAT_EQ(hand(true).rotationChange, 0);
    fingerUp(kRedFinger);
    step(2);
    EXPECT_FLOAT_EQ(hand(true).rotationChange, -15);
    fingerUp(kBlueFinger);
    step();
    // Against the computer blue's buttons are gone.
    boot();
    play(true);
    EXPECT_FALSE(shown(game().blueControlles));
    EXPECT_TRUE(hand(true).leftTrigger.get()->gameObject().activeInHierarchy());
}

TEST_F(PlanetTest, ABlockCountsOneAndPopsTheCountAPlanetHitCountsNothing) {
    quietPlay(false);
    aim(false, 90);  // blue's arm out of the way
    fireAndLand(180);  // straight onto red's arm
    EXPECT_EQ(blocks(true), 1);
    EXPECT_EQ(game().redCountText.get()->text, "1");
    Animator* pop = game().redCountText.get()->gameObject().getComponent<Animator>();
    EXPECT_TRUE(pop->isInState("Pop") || pop->isTriggerSet("Zoom"));
    fireAndLand(270);  // from the right, between the arms, onto the planet
    EXPECT_EQ(blocks(true) + blocks(false), 1);
    // Neither the carriers nor the bursts stay behind.
    EXPECT_EQ(missilesInTheAir(), 0);
    wait(2);
    EXPECT_TRUE(rt().scene().findObjectsOfType<ParticleSystem>().empty());
}

TEST_F(PlanetTest, OneMissileIntoBothArmsAtOnceScoresOnce) {
    quietPlay(false);
    aim(true, 0);
    aim(false, 0);
    fireAndLand(0);
    EXPECT_EQ(blocks(true) + blocks(false), 1);
    // The same missile reported by both arms and the planet in one step counts once.
    Level_22_Missile* m = earth().launchAt(0, 6);
    ASSERT_TRUE(m);
    Collider2D& hit = *m->hitbox.get();
    game().MissileBlocked(hand(false), hit);
    game().MissileBlocked(hand(true), hit);
    game().MissileHitPlanet(hit);
    EXPECT_EQ(blocks(true) + blocks(false), 2);
    EXPECT_TRUE(shown(earth()._baseSprite));  // no flash either
}

TEST_F(PlanetTest, OverlappingFlashesLeaveThePlanetAsItWas) {
    quietPlay(false);
    Level_22_Earth& e = earth();
    e.Flash();
    wait(0.1f);
    e.Flash();  // while the first is darkening
    EXPECT_FALSE(shown(e._baseSprite));
    wait(1.2f);
    EXPECT_EQ(e._base.get()->color, planet_look::kOcean);
    EXPECT_TRUE(shown(e._baseSprite));
    // A planet with no hurt looks only darkens.
    e._hurtSprite.clear();
    e.Flash();
    EXPECT_TRUE(shown(e._baseSprite));
    wait(1.2f);
    EXPECT_EQ(e._base.get()->color, planet_look::kOcean);
}

TEST_F(PlanetTest, OnlyTheComputerHearsOfIncomingMissilesAndItTakesTheFirst) {
    quietPlay(false);
    fireAndLand(45, 8);
    EXPECT_FALSE(ai().targetRocket.get());
    EXPECT_EQ(ai().picks, 0);

    boot();
    quietPlay(true, Difficulty::Hard);
    ASSERT_TRUE(earth().launchAt(45, 8));
    // The first report finds no target yet and takes this one, 0.1 s later.
    ASSERT_TRUE(waitFor([&] { return ai().picks == 1; }, 3));
    EXPECT_FLOAT_EQ(ai().targetRotation, 45);
    ASSERT_TRUE(waitFor([&] { return missilesInTheAir() == 0; }, 4));
    EXPECT_EQ(blocks(false), 1);
}

}  // namespace
}  // namespace fo::game::testing

namespace fo::game::testing {
namespace {

struct AimCase {
    const char* name;
    Difficulty difficulty;
    int exactOfSix;
};

class ComputerAim : public PlanetTest, public ::testing::WithParamInterface<AimCase> {};

// Six missiles taken one after another: Easy aims exactly at every third, Medium at every
// second, Hard at each; and the arm settles on its target, coming the short way round.
TEST_P(ComputerAim, ExactEveryThirdSecondOrEachAndTheArmSettlesOnItsTarget) {
    const AimCase c = GetParam();
    quietPlay(true, c.difficulty);
    for (int i = 0; i < 6; ++i) {
        Level_22_Missile* m = earth().launchAt(float(40 * i + 10), 14);
        ASSERT_TRUE(m);
        GameObject& carrier = *m->gameObject().parent();
        ai().MakeMove(carrier, true);
        // Another report while this one flies is ignored.
        Level_22_Missile* other = earth().launchAt(300, 14);
        ai().MakeMove(*other->gameObject().parent(), true);
        wait(0.15f);
        EXPECT_EQ(ai().picks, i + 1);
        const float target = ai().targetRotation;
        const float gap = std::fabs(mathf::deltaAngle(hand(false).rotation(), target));
        float largest = 0;
        for (int f = 0; f < 240; ++f) {
            step();
            const float now = std::fabs(mathf::deltaAngle(hand(false).rotation(), target));
            largest = std::max(largest, now);
        }
        EXPECT_LE(largest, gap + 1e-3f) << "the arm turned away from its target";
        EXPECT_TRUE(defence::sameAngle(hand(false).rotation(), target));
        earth().ClearMissiles();
        step();
    }
    EXPECT_EQ(ai().exactPicks, c.exactOfSix);
    EXPECT_EQ(ai().a, c.difficulty == Difficulty::Hard ? 0 : 6);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, ComputerAim,
                         ::testing::Values(AimCase{"Easy", Difficulty::Easy, 2}, AimCase{"Medium", Difficulty::Medium, 3},
                                           AimCase{"Hard", Difficulty::Hard, 6}),
                         [](const ::testing::TestParamInfo<AimCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace fo::game::testing
