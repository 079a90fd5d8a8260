/*
 * Runs trails, lines and particle systems in a live runtime and checks them two ways: by the
 * points a trail holds, and by the colours of pixels read back from a headless target. Each test
 * gets a fresh fixture whose scene has only a camera over black, adds its own objects and steps
 * time by hand. Pixel checks need frame(), which clears the target before the step that updates
 * and draws, and then turn world positions into pixels through the main camera; checks on points
 * alone just step the runtime.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.hpp"
#include "engine/effects/line_renderer.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/effects/trail_renderer.hpp"
#include "engine/graphics/camera_component.hpp"
#include "engine/graphics/scene_renderer.hpp"
#include "engine/render/graphics.hpp"

namespace fo {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Allows about 15 steps of 255 in each channel. Alpha is not compared, so a clear pixel passes for
// black.
bool near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 0.06f && std::fabs(a.g - b.g) < 0.06f && std::fabs(a.b - b.b) < 0.06f;
}

struct Mover : Component {
    Vec2 velocity;
    void update() override { transform().localPosition += Vec3{velocity * time().deltaTime, 0}; }
};

// A 180 x 320 view, 16 world units tall: 20 pixels a unit.
struct DrawnEffects : ::testing::Test {
    // Declared before the runtime so that it is destroyed after it: the scene renderer holds a
    // pointer to this object's painter.
    std::unique_ptr<Graphics> gfx;
    Runtime rt;
    void SetUp() override {
        std::string error;
        gfx = Graphics::createHeadless(180, 320, &error);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so tests use gfx without
        // checking it.
        ASSERT_TRUE(gfx) << error;
        auto& renderer = rt.addSystem<SceneRenderer>(&gfx->painter());
        renderer.setViewport(gfx->gameViewport());
        rt.registerScene("main", [](Scene& s) {
            auto& cam = s.createObject("Main Camera");
            cam.tag = "MainCamera";
            auto& c = cam.addComponent<Camera>();
            // Half the view's height. With 180 pixels across, x runs from -4.5 to 4.5, and a probe
            // outside that has no pixel to read.
            c.orthographicSize = 8;
            c.background = Colors::black;
        });
        rt.loadScene("main");
    }
    void frame() {
        gfx->beginFrame(Colors::black);
        rt.step(kFrame);
    }
    Color at(Vec2 world) {
        Vec2 s = Camera::main(rt.scene())->worldToScreen(world);
        // A position with no pixel reads as clear, which lit() counts as dark; an "unlit" probe
        // therefore proves something only inside the view.
        return gfx->readPixel(int(s.x), int(s.y)).value_or(Colors::clear);
    }
    bool lit(Vec2 world) {
        Color c = at(world);
        return c.r + c.g + c.b > 0.1f;
    }
    GameObject& moving(Vec2 from, Vec2 velocity) {
        GameObject& g = rt.scene().createObject("Puck");
        g.transform().localPosition = Vec3{from, 0};
        g.addComponent<Mover>().velocity = velocity;
        return g;
    }
};

// At 5 units a second the object moves 0.083 units a frame, well over the minimum distance, so
// each frame adds a point. Half a second then holds about 30 points over 2.5 units, and the
// two-second run is long enough for old ones to expire.
TEST_F(DrawnEffects, TrailKeepsOnlyItsTimeOfPoints) {
    auto& trail = moving({-4, 0}, {5, 0}).addComponent<TrailRenderer>();
    trail.time = 0.5f;
    trail.minVertexDistance = 0.01f;
    for (int i = 0; i < 120; ++i) rt.step(kFrame);
    const float now = rt.time().time;
    ASSERT_FALSE(trail.points().empty());
    for (const auto& p : trail.points()) EXPECT_LE(now - p.time, 0.5f + 1e-5f);
    EXPECT_GE(now - trail.points().front().time, 0.5f - 1.5f * kFrame) << "and all of that time";
    float head = trail.transform().position2D().x;
    EXPECT_NEAR(head - trail.points().front().position.x, 2.5f, 0.1f);
    EXPECT_NEAR(double(trail.points().size()), 30, 1);
}

TEST_F(DrawnEffects, StillTrailAddsNothingAndStoppedTrailRunsOut) {
    GameObject& g = moving({0, 0}, {0, 0});
    auto& trail = g.addComponent<TrailRenderer>();
    trail.minVertexDistance = 0.1f;
    for (int i = 0; i < 30; ++i) rt.step(kFrame);
    EXPECT_LE(trail.points().size(), 1u) << "a still object keeps at most the point it sits on";
    g.getComponent<Mover>()->velocity = {3, 0};
    for (int i = 0; i < 10; ++i) rt.step(kFrame);
    // From here on this local hides the fixture's moving() helper.
    size_t moving = trail.points().size();
    EXPECT_GE(moving, 4u);
    EXPECT_LE(moving, 6u) << "a point each 0.1 units at 0.05 units a frame";
    trail.emitting = false;
    // Half a second of frames, so the trail's default time must be no longer than about that for
    // its last point to expire.
    for (int i = 0; i < 30; ++i) rt.step(kFrame);
    EXPECT_EQ(trail.points().size(), 0u);
    trail.emitting = true;
    rt.step(kFrame);
    trail.clear();
    EXPECT_TRUE(trail.points().empty());
}

// A trail hidden by a time of 0 while its object is moved elsewhere (a ball put back on its
// spot) comes back from the new place: nothing it held before survives the hiding.
TEST_F(DrawnEffects, TrailWithNoTimeDropsItsPointsAndStartsAfreshWhereItIs) {
    GameObject& g = moving({-4, 0}, {5, 0});
    auto& trail = g.addComponent<TrailRenderer>();
    trail.minVertexDistance = 0.01f;
    for (int i = 0; i < 20; ++i) rt.step(kFrame);
    ASSERT_GE(trail.points().size(), 10u);
    trail.time = 0;
    rt.step(kFrame);
    EXPECT_TRUE(trail.points().empty()) << "dropped at the next frame";
    for (int i = 0; i < 10; ++i) rt.step(kFrame);
    EXPECT_TRUE(trail.points().empty()) << "and none gathered while it has no time";
    // With the velocity at zero the mover adds nothing, so the point can be compared exactly with
    // the new position.
    g.getComponent<Mover>()->velocity = {};
    g.transform().localPosition = Vec3{3, 2, 0};
    trail.time = 0.15f;
    rt.step(kFrame);
    ASSERT_EQ(trail.points().size(), 1u);
    EXPECT_EQ(trail.points().front().position, (Vec2{3, 2})) << "no streak back to where it was";
}

TEST_F(DrawnEffects, TrailIsDrawnWhereThePuckHasBeen) {
    auto& trail = moving({-3, 0}, {4, 0}).addComponent<TrailRenderer>();
    trail.time = 1;
    trail.startWidth = trail.endWidth = 0.6f;
    trail.startColor = trail.endColor = Colors::yellow;
    for (int i = 0; i < 60; ++i) frame();  // the puck is now near x = 1
    EXPECT_TRUE(near(at({-2.5f, 0}), Colors::yellow)) << "seven eighths of a second back";
    EXPECT_TRUE(near(at({0.5f, 0}), Colors::yellow));
    EXPECT_FALSE(lit({1.5f, 0})) << "nothing ahead of the puck";
    // The ribbon reaches 0.3 either side of its path, so this probe lies 0.3 beyond its edge.
    EXPECT_FALSE(lit({-1, 0.6f})) << "the ribbon is 0.6 wide";
}

TEST_F(DrawnEffects, LineIsDrawnWhereItsPointsAre) {
    struct Probe {
        Vec2 world;
        bool lit;
    };
    struct Case {
        const char* name;
        Vec2 objectAt;
        bool worldSpace, loop;
        std::vector<Vec2> points;
        float startWidth, endWidth;
        std::vector<Probe> probes;
    };
    // Dark probes sit where a wrong setting would draw. In "world", applying the object's offset
    // of 2 would lift the line from y = -4 to -2. In "tapering", an even taper is about 0.93 wide
    // at x = -2.5, so 0.35 off the axis is inside, but only 0.18 wide at x = 2.5.
    const std::vector<Case> cases = {
        {"local", {0, 2}, false, false, {{-3, 0}, {3, 0}}, 0.5f, 0.5f, {{{0, 2}, true}, {{0, 0}, false}, {{-3.5f, 2}, false}}},
        {"world", {0, 2}, true, false, {{-3, -4}, {3, -4}}, 0.5f, 0.5f, {{{0, -4}, true}, {{0, -2}, false}}},
        {"tapering",
         {0, 0}, false, false, {{-3, 0}, {3, 0}}, 1.0f, 0.1f, {{{-2.5f, 0.35f}, true}, {{2.5f, 0.35f}, false}, {{2.5f, 0}, true}}},
        {"loop closes",
         {0, 0}, false, true, {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}, 0.4f, 0.4f, {{{-2, 0}, true}, {{0, 0}, false}}},
        {"open square",
         {0, 0}, false, false, {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}, 0.4f, 0.4f, {{{-2, 0}, false}, {{2, 0}, true}}},
    };
    for (const Case& c : cases) {
        GameObject& g = rt.scene().createObject(c.name);
        g.transform().localPosition = Vec3{c.objectAt, 0};
        auto& line = g.addComponent<LineRenderer>();
        line.points = c.points;
        line.useWorldSpace = c.worldSpace;
        line.loop = c.loop;
        line.startWidth = c.startWidth;
        line.endWidth = c.endWidth;
        line.setColors(Colors::red);
        frame();
        for (const Probe& p : c.probes)
            EXPECT_EQ(lit(p.world), p.lit) << c.name << " at " << p.world.x << ", " << p.world.y;
        // The cases share one scene. A closed square left behind would light (-2, 0), which the
        // open square needs dark.
        rt.scene().destroy(g);
        rt.step(kFrame);
    }
}

TEST_F(DrawnEffects, LineColourRunsFromStartToEnd) {
    auto& line = rt.scene().createObject("Guide").addComponent<LineRenderer>();
    line.points = {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}};
    line.loop = true;
    line.setWidth(0.4f);
    line.startColor = Colors::red;
    line.endColor = Colors::blue;
    frame();
    // Along the square these lie 2 and 10 units from the start. The second is past half way
    // whether the length is taken as 12 units or as 16 with the closing side.
    Color early = at({0, -2}), late = at({0, 2});
    EXPECT_GT(early.r, early.b) << "near the start: red";
    EXPECT_GT(late.b, late.r) << "past half way: blue";

    // draw() throws on this width; the error has to reach the log without escaping from frame().
    line.startWidth = -1;
    frame();
    EXPECT_TRUE(rt.log().contains("error", "must be zero or more"));
}

TEST_F(DrawnEffects, ParticlesAreDrawnWhereTheyAre) {
    // One particle born at moment 0 exactly on the object's origin: there is no rate, speed or
    // gravity, and the default cone has a radius of 0. Its five seconds of life far outlast the
    // two frames.
    auto still = [](Color c, SimulationSpace space) {
        ParticleSettings s;
        s.looping = false;
        s.rateOverTime = 0;
        s.bursts = {{0, 1}};
        s.startSpeed = 0;
        s.startLifetime = 5;
        s.startSize = 0.6f;
        s.startColor = c;
        s.space = space;
        return s;
    };
    GameObject& local = rt.scene().createObject("Local");
    local.transform().localPosition = {-2, 3, 0};
    local.transform().setLocalRotationZ(30);
    local.addComponent<ParticleSystem>(still(Colors::red, SimulationSpace::Local));
    GameObject& world = rt.scene().createObject("World");
    world.transform().localPosition = {2, -3, 0};
    world.addComponent<ParticleSystem>(still(Colors::blue, SimulationSpace::World));
    GameObject& edge = rt.scene().createObject("Edge");
    // The particle's centre is 3 pixels outside the view, but its square spans 4.35 to 4.95.
    // Culling by the centre alone would lose the visible strip.
    edge.transform().localPosition = {4.65f, 0, 0};  // the view ends at 4.5
    edge.addComponent<ParticleSystem>(still(Colors::green, SimulationSpace::Local));
    frame();
    // Moved only after a frame has run, as the particle takes its world position from the object
    // at birth.
    world.transform().localPosition = {-3, 5, 0};
    frame();
    EXPECT_TRUE(near(at({-2, 3}), Colors::red));
    EXPECT_TRUE(near(at({2, -3}), Colors::blue)) << "a world particle stays where it was born";
    // Where the particle would land if the object's new transform were applied on top of its world
    // position: (2, -3) + (-3, 5).
    EXPECT_FALSE(lit({-1, 2})) << "not carried along by the emitter";
    EXPECT_TRUE(near(at({4.45f, 0}), Colors::green)) << "half on screen is still drawn";
}

}  // namespace
}  // namespace fo
