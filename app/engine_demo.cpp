// faceoff-engine-demo: a small physics scene with particles and a trail, rendered headless
// to a PNG, to look at the engine's 2D pieces working together.
//   faceoff-engine-demo OUT.png [SECONDS]
#include <cstdio>
#include <string>

#include "engine/effects/particle_presets.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/effects/trail_renderer.hpp"
#include "engine/graphics/camera_component.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/harness/engine.hpp"
#include "engine/harness/parse.hpp"
#include "engine/physics2d/physics2d.hpp"

namespace fo {
namespace {

// Bursts confetti where a ball lands.
class Sparker : public Component, public CollisionListener2D {
public:
    void onCollisionEnter2D(const Collision2D&) override {
        // The burst is placed at the ball's own centre, since the collision argument is ignored;
        // it appears half a unit off the surface that was hit.
        ParticleSystem::spawnBurst(scene(), transform().position2D(), particle_presets::hit(Colors::yellow, 20));
    }
};

// Drawing radius and collider radius are both 0.5, so the picture touches a wall where the physics
// does; change them together. The trail sorts at 1 and the circle at 2, which keeps the ball above
// its own tail.
GameObject& ball(Scene& s, Vec2 at, Vec2 velocity, Color c, float bounce) {
    auto& g = s.createObject("Ball");
    g.transform().localPosition = Vec3{at};
    auto& r = g.addComponent<ShapeRenderer>();
    r.shape = ShapeRenderer::Shape::Circle;
    r.radius = 0.5f;
    r.color = c;
    r.sortingOrder = 2;
    auto& body = g.addComponent<Rigidbody2D>();
    auto& col = g.addComponent<CircleCollider2D>();
    col.setRadius(0.5f);
    PhysicsMaterial2D m;
    m.bounciness = bounce;
    col.setMaterial(m);
    auto& trail = g.addComponent<TrailRenderer>();
    trail.time = 0.5f;
    trail.startWidth = 0.6f;
    trail.startColor = c.withAlpha(0.6f);
    // The same colour with zero alpha, so the tail fades out without shifting towards another hue.
    trail.endColor = c.withAlpha(0);
    trail.sortingOrder = 1;
    g.addComponent<Sparker>();
    body.setVelocity(velocity);
    return g;
}

// One size feeds both the drawn shape and the collider. No Rigidbody2D is added here, unlike in
// ball().
void wall(Scene& s, Vec2 at, Vec2 size) {
    auto& g = s.createObject("Wall");
    g.transform().localPosition = Vec3{at};
    auto& r = g.addComponent<ShapeRenderer>();
    r.size = size;
    r.color = Color::rgb(70, 76, 96);
    g.addComponent<BoxCollider2D>().setSize(size);
}

// The pieces form a box open at the top: side walls centred at 4.25 and 0.5 wide have their inner
// faces at x = -4 and 4, and the floor's top lies at y = -7. The ledge covers x from -3 to 0.
void build(Scene& s) {
    auto& cam = s.createObject("Main Camera");
    cam.tag = "MainCamera";
    cam.addComponent<Camera>().orthographicSize = 8;
    wall(s, {0, -7.5f}, {9, 1});
    wall(s, {-4.25f, 0}, {0.5f, 16});
    wall(s, {4.25f, 0}, {0.5f, 16});
    wall(s, {-1.5f, -2}, {3, 0.4f});
    ball(s, {-2, 6}, {3, 0}, Colors::red, 0.8f);
    ball(s, {2, 5}, {-4, 2}, Colors::blue, 0.6f);
    ball(s, {0, 7}, {1, -3}, Colors::green, 0.9f);
}

}  // namespace
}  // namespace fo

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: faceoff-engine-demo OUT.png [SECONDS]\n");
        return 2;
    }
    float seconds = 1.2f;
    if (argc > 2) {
        // Zero is accepted; a negative number or text that does not parse ends the program with 2
        // before an engine is built.
        auto s = fo::parseFloat(argv[2]);
        if (!s || *s < 0) {
            std::fprintf(stderr, "faceoff-engine-demo: SECONDS '%s' is not a number of seconds\n", argv[2]);
            return 2;
        }
        seconds = *s;
    }
    fo::EngineConfig c;
    c.memoryStore = true;
    std::string error;
    auto e = fo::Engine::create(c, &error);
    if (!e) {
        std::fprintf(stderr, "faceoff-engine-demo: %s\n", error.c_str());
        return 1;
    }
    // Registered before loadScene, which looks the scene up by this name.
    e->runtime().registerScene("demo", fo::build);
    e->runtime().loadScene("demo");
    e->advance(seconds);
    if (!e->screenshot(argv[1], &error)) {
        std::fprintf(stderr, "faceoff-engine-demo: %s\n", error.c_str());
        return 2;
    }
    return 0;
}
