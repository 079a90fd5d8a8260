// Brushes and decals on a surface in a running scene: what a stroke paints whatever the
// physics step rate, what turning a brush off and on does, and a decal's one stamp.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/runtime.hpp"
#include "engine/paint/paint_decal.hpp"
#include "engine/paint/paint_surface.hpp"
#include "engine/paint/sphere_brush.hpp"

namespace fo {
namespace {

// Runs a brush and a floor in a real scene. The raw pointers lead into the scene of the current
// runtime, so they hold only until start() replaces it; a test that calls start() again gets new
// ones.
class PaintScene : public ::testing::Test {
public:
    std::unique_ptr<Runtime> rt;
    PaintSurface* surface = nullptr;
    SphereBrush* brush = nullptr;

    void SetUp() override { start(50); }
    // A fresh scene stepping `rate` times a second: a 6 x 6 floor and a red brush on it.
    void start(int rate) {
        rt = std::make_unique<Runtime>();
        rt->time().fixedDeltaTime = 1.0f / float(rate);
        rt->registerScene("floor", [this](Scene& s) {
            GameObject& floor = s.createObject("Floor");
            surface = &floor.addComponent<PaintSurface>();
            surface->setSize({6, 6});
            GameObject& b = s.createObject("Brush");
            brush = &b.addComponent<SphereBrush>();
            brush->surface = Handle<PaintSurface>(surface);
            brush->radius = 0.3f;
        });
        rt->loadScene("floor");
    }
    // One physics step with the brush at `at`.
    void stepAt(Vec2 at) {
        // The move comes before the step, so this step's fixedUpdate already sees the new position
        // and sweeps up to it.
        brush->transform().setPosition(at);
        rt->step(rt->time().fixedDeltaTime);
    }
    GameObject& brushObject() { return brush->gameObject(); }
    int red() const { return surface->canvas().count(PaintChannel::Red); }
};

// A loop and a swing across the floor in two seconds, up to about 7 units a second.
Vec2 pathAt(float t) {
    // Over two seconds a runs from 0 to 2 pi: x goes from 2.2 to -2.2 and back once, y swings
    // twice and drifts up by 0.8. At most |x| is 2.2 and y stays below 2.4, so a 0.3 brush never
    // leaves the 6 x 6 floor, whose edges are at 3.
    const float a = t * kPi;
    return {2.2f * std::cos(a), 1.6f * std::sin(2 * a) + 0.4f * t};
}

TEST_F(PaintScene, AStrokeCoversTheSameShareAtThirtyAndAtAHundredAndTwentyStepsASecond) {
    double shares[2] = {};
    const int rates[2] = {30, 120};
    for (int i = 0; i < 2; ++i) {
        start(rates[i]);
        // The upper bound is inclusive, giving 61 and 241 positions, so both strokes begin and end
        // at the same points of the path.
        for (int k = 0; k <= 2 * rates[i]; ++k) stepAt(pathAt(float(k) / float(rates[i])));
        shares[i] = surface->share(PaintChannel::Red);
    }
    // Without this, two floors that were hardly painted would agree and pass.
    ASSERT_GT(shares[1], 0.15) << "the stroke crosses much of the floor";
    // The slower rate joins fewer points with straight capsules and cuts the curves a little more,
    // hence a tolerance of one percent rather than equality.
    EXPECT_NEAR(shares[0], shares[1], 0.01 * shares[1]);
}

TEST_F(PaintScene, TurningABrushOffErasesNothingAndTurningItOnStartsANewStroke) {
    stepAt({-2, 0});
    stepAt({-1, 0});
    // This point is 0.5 from both step positions, beyond the 0.3 radius, so only the sweep between
    // them can have reached it.
    EXPECT_EQ(surface->ownerAt({-1.5f, 0}), PaintChannel::Red) << "swept between the two steps";
    const int painted = red();

    brushObject().setActive(false);
    stepAt({2, 0});
    EXPECT_EQ(red(), painted) << "an inactive brush neither paints nor erases";
    EXPECT_FALSE(brush->stroking());

    brushObject().setActive(true);
    stepAt({2, 0});
    EXPECT_EQ(surface->ownerAt({2, 0}), PaintChannel::Red);
    // The point lies between the last position before the pause, -1, and the new start, 2, and
    // over 0.3 from both. It would be red if the old position had survived the switch.
    EXPECT_EQ(surface->ownerAt({0.5f, 0}), PaintChannel::None) << "no band across the gap it was off for";
    EXPECT_EQ(surface->ownerAt({-1.5f, 0}), PaintChannel::Red);
}

TEST_F(PaintScene, TheRadiusScalesWithTheBrushesXScale) {
    brush->radius = 0.5f;
    brush->scale = {2, 1, 1};
    stepAt({0, 0});
    // The radius is 0.5 * 2 = 1, so 0.9 is inside and 1.1 outside.
    EXPECT_EQ(surface->ownerAt({0.9f, 0}), PaintChannel::Red);
    // The x scale sets the radius in all directions: a y scale of 1 does not flatten the disc.
    EXPECT_EQ(surface->ownerAt({0, -0.9f}), PaintChannel::Red);
    EXPECT_EQ(surface->ownerAt({1.1f, 0}), PaintChannel::None);
}

TEST_F(PaintScene, ABrushPaintsOverTheOtherChannel) {
    stepAt({0, 0});
    brush->channel = PaintChannel::Blue;
    brush->color = Colors::blue;
    stepAt({0, 0});
    // Same place and same radius cover the same texels, so no red is left at the rim.
    EXPECT_EQ(red(), 0);
    EXPECT_GT(surface->canvas().count(PaintChannel::Blue), 0);
}

TEST_F(PaintScene, ADecalStampsOnceEachTimeItIsActivated) {
    GameObject& g = rt->scene().createObject("Splash");
    // Switched off before the decal is added, so its fields can be set before the first activation
    // stamps with them.
    g.setActive(false);
    g.transform().setPosition(Vec2{1, 1});
    PaintDecal& decal = g.addComponent<PaintDecal>();
    decal.surface = Handle<PaintSurface>(surface);
    decal.channel = PaintChannel::Blue;
    decal.color = Colors::blue;
    decal.shape = DecalShape::splat();
    rt->step(rt->time().fixedDeltaTime);
    EXPECT_EQ(surface->canvas().count(PaintChannel::Blue), 0) << "nothing while inactive";

    g.setActive(true);
    const int stamped = surface->canvas().count(PaintChannel::Blue);
    // A disc of radius 1 at 50 texels a unit would hold about 7,850 texels, so 1000 is a loose
    // lower bound for a splat of about that reach.
    EXPECT_GT(stamped, 1000);
    // No texel was blue before, so each one the stamp covered changed owner and the two numbers
    // must agree.
    EXPECT_EQ(decal.lastPainted(), stamped);
    EXPECT_EQ(surface->ownerAt({1, 1}), PaintChannel::Blue);
    // Painted over while it stays on: it does not stamp again.
    surface->paintCapsule({1, 1}, {1, 1}, 0.3f, PaintChannel::Red, Colors::red);
    for (int i = 0; i < 5; ++i) rt->step(rt->time().fixedDeltaTime);
    EXPECT_EQ(surface->ownerAt({1, 1}), PaintChannel::Red);
    g.setActive(false);
    // Half a unit above the centre is outside the 0.3 red disc, so this texel still carries the
    // first stamp.
    EXPECT_EQ(surface->ownerAt({1, 1.5f}), PaintChannel::Blue) << "switching it off erases nothing";
    g.setActive(true);
    EXPECT_EQ(surface->ownerAt({1, 1}), PaintChannel::Blue);
}

TEST_F(PaintScene, ABrushOrDecalWithoutASurfaceSaysSoOnceAndPaintsNothing) {
    brush->surface = {};
    stepAt({0, 0});
    stepAt({1, 0});
    // Two steps give one message because the brush remembers that it reported. The count is read
    // before the decal is created, since a decal logs at each activation without a surface.
    EXPECT_EQ(rt->log().count("debug"), 1u);
    GameObject& g = rt->scene().createObject("Stamp");
    g.addComponent<PaintDecal>();
    EXPECT_EQ(red(), 0);
}

}  // namespace
}  // namespace fo
