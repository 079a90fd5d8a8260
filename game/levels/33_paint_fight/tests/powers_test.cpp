// The power-ups: one at a time, dealt in threes; a bigger roller and brush (stacking as
// written), a faster roller, a splash of the picker's colour that stays; a power-up two
// rollers reach in the same step is picked once; and an effect ends cleanly long after its
// power-up has gone.
#include <cmath>

#include "engine/tween/tweens.hpp"
#include "game/levels/33_paint_fight/tests/paint_fight_fixture.hpp"

namespace fo::game::testing {
namespace {

class PowersTest : public PaintFightTest {};

TEST_F(PowersTest, KindsAreDealtSoEachAlignedThreeHoldsAllThree) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        boot(seed);
        start(false);
        for (int triple = 0; triple < 12; ++triple) {
            int seen[3] = {0, 0, 0};
            for (int i = 0; i < 3; ++i) ++seen[static_cast<int>(powers().GetNextPower())];
            EXPECT_TRUE(seen[0] == 1 && seen[1] == 1 && seen[2] == 1) << "triple " << triple;
        }
    }
}

TEST_F(PowersTest, ANewPowerUpComesOnlyAfterAPick) {
    Level_33& g = start(false);
    EXPECT_TRUE(waitFor([&] { return powers().powerOnFloor() != nullptr; }, 8.6f)) << "the first comes in 6 to 8 s";
    EXPECT_EQ(countOf("sound", "place"), 1);
    wait(20);
    EXPECT_EQ(powers().deployed(), 1) << "nobody picked it: no second one";
    // Red drives onto it: the next one comes 6 to 8 s after the pick.
    Level_33_Power* p = powers().powerOnFloor();
    ASSERT_NE(p, nullptr);
    teleport(red(), p->transform().position2D());
    wait(0.1f);
    EXPECT_EQ(powers().powerOnFloor(), nullptr);
    const float picked = now();
    EXPECT_TRUE(waitFor([&] { return powers().deployed() == 2; }, 8.2f));
    EXPECT_GE(now() - picked, 5.95f);
    EXPECT_TRUE(g.playing());
}

TEST_F(PowersTest, ASecondSizeKeepsTheRollersSizeAndGrowsTheBrushAgainEachResetShrinkingItOnce) {
    start(false);
    const Vec2 spot = red().position();
    deploy(Level_33_PowerType::Size, spot);
    wait(0.1f);
    ASSERT_FLOAT_EQ(red().brushScale(), 1.5f);
    wait(0.5f);
    EXPECT_NEAR(red().transform().localScale.x, 1.5f, 1e-3f) << "grown in half a second";
    const float firstPick = now() - 0.6f;

    deploy(Level_33_PowerType::Size, spot);
    wait(0.1f);
    EXPECT_NEAR(red().brushScale(), 2.25f, 1e-4f);
    EXPECT_NEAR(red().transform().localScale.x, 1.5f, 1e-3f) << "already bigger: it keeps its size";

    // The first one ends four seconds after it was picked, the second a little later.
    wait(firstPick + 4.1f - now());
    EXPECT_NEAR(red().brushScale(), 1.5f, 1e-4f);
    wait(0.55f);
    EXPECT_NEAR(red().transform().localScale.x, 1.0f, 1e-3f) << "back to its own size";
    EXPECT_TRUE(waitFor([&] { return std::fabs(red().brushScale() - 1.0f) < 1e-4f; }, 1.0f));
    wait(1.0f);
    EXPECT_NEAR(red().brushScale(), 1.0f, 1e-4f) << "and no further";
}

TEST_F(PowersTest, ABiggerBrushPaintsAWiderBand) {
    start(false);
    deploy(Level_33_PowerType::Size, red().position());
    wait(0.6f);
    const float y = red().position().y;
    hold("d", 0.4f);
    EXPECT_EQ(floor().ownerAt({1, y + 0.6f}), PaintChannel::Red) << "half again as wide as 0.45";
    wait(4.5f);
    teleport(red(), {-2, 0});
    wait(0.2f);
    hold("d", 0.6f);
    EXPECT_EQ(floor().ownerAt({0, 0.35f}), PaintChannel::Red);
    EXPECT_EQ(floor().ownerAt({0, 0.6f}), PaintChannel::None) << "back to its own width";
}

TEST_F(PowersTest, SpeedMakesTheRollerHalfAgainAsFastForFourSeconds) {
    start(false);
    deploy(Level_33_PowerType::Speed, blue().position());
    wait(0.1f);
    EXPECT_FLOAT_EQ(blue().currSpeedMultiplier, 1.5f);
    EXPECT_TRUE(shown(blue().speedTrail));
    key("left", true);
    wait(0.2f);
    EXPECT_NEAR(blue()._rb.get()->velocity().length(), 7.5f, 0.01f);
    key("left", false);
    wait(4.0f);
    EXPECT_FLOAT_EQ(blue().currSpeedMultiplier, 1.0f);
    EXPECT_FALSE(shown(blue().speedTrail));
}

TEST_F(PowersTest, ASplashPaintsThePickersColourThereAndItStays) {
    start(false);
    // Red's paint under the spot first: the splash paints over it.
    const Vec2 spot{1.4f, 2.5f};
    floor().paintCapsule(spot, spot, 0.6f, PaintChannel::Red, game()->redRollerColor);
    teleport(blue(), spot + Vec2{0, 0.3f});
    Level_33_Power& power = deploy(Level_33_PowerType::Splash, spot);
    wait(0.05f);
    ASSERT_TRUE(power.picked());
    EXPECT_EQ(floor().ownerAt(spot), PaintChannel::Blue);
    EXPECT_EQ(floor().ownerAt(spot + Vec2{0.6f, 0}), PaintChannel::Blue) << "about a unit across";
    EXPECT_EQ(share(true), 0.0) << "over red's paint";
    const double splashed = share(false);
    const double unitDisc = kPi / floor().size().x / floor().size().y;
    EXPECT_GT(splashed, 0.6 * unitDisc);
    EXPECT_LT(splashed, 1.3 * unitDisc);
    EXPECT_EQ(countOf("sound", "pop"), 1);
    wait(0.2f);
    EXPECT_EQ(powers().gameObject().childCount(), 0u) << "gone once its splash is laid";
    wait(1.0f);
    EXPECT_EQ(share(false), splashed) << "switching the decal off erased nothing";
}

TEST_F(PowersTest, TwoRollersReachingOnePowerUpInOneStepPickItOnce) {
    Level_33& g = start(false);
    const Vec2 spot{0, 0};
    teleport(red(), spot + Vec2{0, -0.3f});
    teleport(blue(), spot + Vec2{0, 0.3f});
    deploy(Level_33_PowerType::Size, spot);
    wait(0.1f);
    const int bigger = (red().brushScale() > 1.01f) + (blue().brushScale() > 1.01f);
    EXPECT_EQ(bigger, 1) << "one effect";
    EXPECT_EQ(countOf("sound", "coin"), 1) << "one pick sound";
    powers().deployPositions = {{1.4f, -2.5f}};  // the next one away from both
    // One spawn chain: a single power-up comes next, and no other after it unpicked.
    EXPECT_TRUE(waitFor([&] { return powers().deployed() >= 2; }, 8.2f));
    wait(12);
    EXPECT_EQ(powers().deployed(), 2);
    EXPECT_TRUE(g.playing());
}

TEST_F(PowersTest, AnEffectEndsCleanlyAfterItsPowerUpIsGone) {
    start(false);
    Level_33_Power& power = deploy(Level_33_PowerType::Size, red().position());
    GameObject& object = power.gameObject();
    const Handle<GameObject> gone = object.handle();
    wait(0.05f);
    ASSERT_TRUE(red().brushScale() > 1.01f);
    EXPECT_EQ(gone.get(), nullptr) << "taken off the floor at the pick";
    wait(4.7f);
    EXPECT_NEAR(red().brushScale(), 1.0f, 1e-4f);
    EXPECT_NEAR(red().transform().localScale.x, 1.0f, 1e-3f);
    EXPECT_EQ(rt().log().errorCount(), 0u);

    // A Splash's wobble is stopped at the pick, while its decal still paints.
    Level_33_Power& splash = deploy(Level_33_PowerType::Splash, red().position());
    ASSERT_TRUE(tween::isTweening(splash.gameObject()) || splash.picked());
    wait(0.02f);
    ASSERT_TRUE(splash.picked());
    EXPECT_FALSE(tween::isTweening(splash.gameObject())) << "no wobble left running";
    wait(0.2f);
    EXPECT_EQ(rt().log().errorCount(), 0u);
}

}  // namespace
}  // namespace fo::game::testing
