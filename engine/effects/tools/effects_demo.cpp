// Renders a still of the effects at work, physics-free, to /tmp/effects_demo.png (or the
// path given): confetti and hit sparks bursting, a fountain, a puck with a trail, and line
// loops. For looking at, not for asserting.
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/runtime.hpp"
#include "engine/effects/animator.hpp"
#include "engine/effects/common_clips.hpp"
#include "engine/effects/line_renderer.hpp"
#include "engine/effects/particle_presets.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/effects/trail_renderer.hpp"
#include "engine/graphics/camera_component.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/graphics/scene_renderer.hpp"
#include "engine/render/graphics.hpp"

namespace {

using namespace fo;

// Goes round a circle, so its trail curls behind it.
struct Orbit : Component {
    // The object's place is worked out afresh from `center`, `radius` and `angle` in each update,
    // so no position error builds up. Angle 0 puts it `radius` to the right of `center`; a step of
    // 1/60 s adds 240 / 60 = 4 degrees.
    Vec2 center;
    float radius = 2, degreesPerSecond = 240, angle = 0;
    void update() override {
        angle += degreesPerSecond * time().deltaTime;
        transform().localPosition = Vec3{center + Vec2{radius, 0}.rotated(angle), 0};
    }
};

// Corners alternate between the two radii, starting with an outer one straight above `c`. With 5
// points that makes 10 corners, 180 / 5 = 36 degrees apart. Zero points gives an empty list, as
// the loop that divides by `points` never runs.
std::vector<Vec2> star(Vec2 c, float outer, float inner, int points) {
    std::vector<Vec2> out;
    for (int i = 0; i < points * 2; ++i)
        out.push_back(c + Vec2{0, i % 2 ? inner : outer}.rotated(180.0f * float(i) / float(points)));
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::string path = argc > 1 ? argv[1] : "/tmp/effects_demo.png";
    std::string error;
    auto gfx = Graphics::createHeadless(540, 960, &error);
    if (!gfx) {
        std::fprintf(stderr, "effects_demo: %s\n", error.c_str());
        return 1;
    }
    // Declared after `gfx` so that it is destroyed first: the scene renderer keeps a raw pointer
    // to the painter inside `gfx`.
    Runtime rt(5);
    rt.addSystem<SceneRenderer>(&gfx->painter()).setViewport(gfx->gameViewport());
    rt.registerScene("demo", [](Scene& s) {
        auto& cam = s.createObject("Main Camera");
        cam.tag = "MainCamera";
        // Half the height, so 16 units span 960 pixels at 60 pixels a unit, and x runs from -4.5
        // to 4.5.
        cam.addComponent<Camera>().orthographicSize = 8;

        // A fountain of soft circles at the bottom, fading from yellow to red.
        ParticleSettings fountain;
        // One simulated second emits about 120 particles, and even a long run would hold at most
        // about 120 x 1.6 = 192, so the cap of 400 is not reached.
        fountain.rateOverTime = 120;
        fountain.maxParticles = 400;
        fountain.shape = EmitterShape::Cone;
        fountain.coneAngle = 15;
        fountain.radius = 0.3f;
        fountain.startSpeed = {7, 9};
        fountain.startLifetime = {1.2f, 1.6f};
        fountain.startSize = {0.2f, 0.35f};
        fountain.gravityModifier = 0.6f;
        fountain.look = ParticleLook::Circle;
        // The shortest life, 1.2 s, is longer than the one second simulated, so the oldest
        // particles in the still are about 83% through these keys and not yet fully clear.
        fountain.colorOverLifetime = {{0, Colors::yellow}, {0.6f, Colors::red}, {1, Colors::red.withAlpha(0)}};
        fountain.sizeOverLifetime = {{0, 0.5f}, {0.3f, 1}, {1, 0.4f}};
        auto& f = s.createObject("Fountain");
        f.transform().localPosition = {-2, -7, 0};
        f.addComponent<ParticleSystem>(fountain);

        // A puck circling with a trail that tapers and fades.
        auto& puck = s.createObject("Puck");
        auto& orbit = puck.addComponent<Orbit>();
        orbit.center = {1.5f, 2};
        auto& body = puck.addComponent<ShapeRenderer>();
        body.shape = ShapeRenderer::Shape::Circle;
        body.radius = 0.35f;
        body.color = Colors::white;
        // One above the trail's order, so the puck covers the head of its own ribbon.
        body.sortingOrder = 2;
        auto& trail = puck.addComponent<TrailRenderer>();
        trail.time = 0.6f;
        // The puck moves about 0.14 units a step, more than this, so each step records a point and
        // the curve stays smooth.
        trail.minVertexDistance = 0.05f;
        trail.startWidth = 0.6f;
        trail.endWidth = 0;
        trail.startColor = Colors::blue;
        trail.endColor = Colors::blue.withAlpha(0);
        trail.sortingOrder = 1;

        // Line loops: a star whose colour and width change round it, and a plain square.
        auto& guide = s.createObject("Star");
        guide.transform().localPosition = {-1.5f, 5.5f, 0};
        auto& line = guide.addComponent<LineRenderer>();
        // Points are local to the object, whose transform places the star in the world.
        line.points = star({0, 0}, 1.8f, 0.8f, 5);
        line.loop = true;
        line.startWidth = 0.25f;
        line.endWidth = 0.05f;
        line.startColor = Colors::red;
        line.endColor = Colors::blue;
        auto& box = s.createObject("Box");
        box.transform().localPosition = {2.5f, -3, 0};
        box.transform().setLocalRotationZ(20);
        auto& square = box.addComponent<LineRenderer>();
        square.points = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        square.loop = true;
        square.setWidth(0.12f);
        square.setColors(Colors::green);

        // A score that pops on the frame we look at.
        auto& score = s.createObject("Score");
        score.transform().localPosition = {-2.5f, 1, 0};
        auto& text = score.addComponent<TextRenderer>();
        text.text = "7";
        text.fontSize = 1.5f;
        AnimatorController pop;
        pop.addState("Idle");
        // The trigger set in the frame loop must use this same name.
        pop.addTriggeredClip("Zoom", clips::pop());
        score.addComponent<Animator>().setController(std::move(pop));
    });
    rt.loadScene("demo");

    const float dt = 1.0f / 60.0f;
    // Each event is timed by how old it should look after frame 59: the confetti has had 50 steps
    // (0.83 s), the red hit 12, the pop 10 and the blue hit 8.
    for (int frame = 0; frame < 60; ++frame) {
        if (frame == 10) ParticleSystem::spawnBurst(rt.scene(), {0, -1}, particle_presets::confetti(120));
        if (frame == 48) ParticleSystem::spawnBurst(rt.scene(), {3, 6}, particle_presets::hit(Colors::red, 24));
        if (frame == 50) rt.scene().find("Score")->getComponent<Animator>()->setTrigger("Zoom");
        if (frame == 52) ParticleSystem::spawnBurst(rt.scene(), {-3, -4}, particle_presets::hit(Colors::blue, 24));
        // Clear before stepping, because the step itself draws the scene. The last pass leaves its
        // picture in the target for the screenshot.
        gfx->beginFrame(Colors::black);
        rt.step(dt);
    }
    if (!gfx->saveScreenshot(path, &error)) {
        std::fprintf(stderr, "effects_demo: %s\n", error.c_str());
        return 1;
    }
    std::printf("wrote %s\n", path.c_str());
    return 0;
}
