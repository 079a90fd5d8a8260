// The cost of our physics layer. The same world - 200 circles and boxes dropped into a
// walled box, 1,000 steps - runs through the wrapper (objects, components, transform sync,
// contact dispatch to a listener on every body, and once with no listeners) and through
// raw Box2D, in the same run.
// The raw world is a copy of the wrapper's freshly built one, so both simulate exactly
// the same thing; the final poses are compared to prove it. Run by hand (release build):
//   build/release/engine/physics2d/bench_physics2d [--runs N] [--only raw|wrapped|quiet]
// On a busy machine timings wander; count instructions instead, one variant at a time:
//   valgrind --tool=callgrind --toggle-collect='b2World::Step*' bench_physics2d --runs 1 --only raw
//   valgrind --tool=callgrind --toggle-collect='fo::PhysicsWorld2D::fixedStep*' (same) --only wrapped
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/physics2d/internal/box2d_access.hpp"
#include "engine/physics2d/physics2d.hpp"

namespace {

using namespace fo;
using Clock = std::chrono::steady_clock;

constexpr int kBodies = 200;
constexpr int kSteps = 1000;
constexpr int kDefaultRuns = 9;
constexpr float kDt = Time::kFixedDeltaTime;
constexpr float kRadius = 0.2f;
constexpr float kHalfBox = 0.18f;
constexpr float kFriction = 0.4f;
constexpr float kBounce = 0.1f;

struct Piece {
    Vec2 at;
    float angle;  // degrees
    bool circle;
};

struct Wall {
    Vec2 at, size;
};

// A 12 m wide box, open at the top, and the bodies on a jittered grid above its floor.
const std::vector<Wall> kWalls = {{{0, -0.5f}, {13, 1}}, {{-6.5f, 6}, {1, 14}}, {{6.5f, 6}, {1, 14}}};

std::vector<Piece> pieces() {
    std::vector<Piece> out;
    uint32_t seed = 12345;
    auto jitter = [&] {
        seed = seed * 1664525u + 1013904223u;
        return (static_cast<float>(seed >> 8) / 16777216.0f - 0.5f) * 0.1f;
    };
    for (int i = 0; i < kBodies; ++i) {
        int col = i % 20, row = i / 20;
        out.push_back({{-5.5f + col * 0.58f + jitter(), 1 + row * 0.6f + jitter()}, jitter() * 300, i % 2 == 0});
    }
    return out;
}

struct ImpactCounter : Component, CollisionListener2D {
    int enters = 0, stays = 0;
    void onCollisionEnter2D(const Collision2D&) override { ++enters; }
    void onCollisionStay2D(const Collision2D&) override { ++stays; }
};

struct Result {
    double ms = 1e30;
    std::vector<Vec2> poses;
};

// A raw Box2D world made the way the wrapper made its own: the same bodies and fixtures
// in the same creation order, so the two start bit for bit alike and any difference in
// the end would be the wrapper's doing.
void cloneWorld(const b2World& from, b2World& to, std::vector<b2Body*>& dynamicBodies) {
    std::vector<const b2Body*> bodies;
    for (const b2Body* b = from.GetBodyList(); b; b = b->GetNext()) bodies.push_back(b);
    std::reverse(bodies.begin(), bodies.end());  // Box2D lists the newest first
    for (const b2Body* b : bodies) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearDamping = b->GetLinearDamping();
        def.angularDamping = b->GetAngularDamping();
        def.gravityScale = b->GetGravityScale();
        b2Body* copy = to.CreateBody(&def);
        std::vector<const b2Fixture*> fixtures;
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
        std::reverse(fixtures.begin(), fixtures.end());
        for (const b2Fixture* f : fixtures) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.isSensor = f->IsSensor();
            copy->CreateFixture(&fd);
        }
        if (def.type == b2_dynamicBody) dynamicBodies.push_back(copy);
    }
}

// Installing any contact listener makes Box2D call PreSolve and build PostSolve impulse
// reports for every touching contact each step; this measures that price on its own.
struct EmptyListener : b2ContactListener {};

void runRaw(const b2World& original, Result& r, b2ContactListener* listener = nullptr) {
    b2World world(original.GetGravity());
    world.SetContactListener(listener);
    std::vector<b2Body*> bodies;
    cloneWorld(original, world, bodies);
    auto t0 = Clock::now();
    for (int s = 0; s < kSteps; ++s) world.Step(kDt, 8, 3);
    r.ms = std::min(r.ms, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    r.poses.clear();
    for (b2Body* b : bodies) r.poses.push_back({b->GetPosition().x, b->GetPosition().y});
}

void buildScene(Scene& s, const std::vector<Piece>& ps, bool listeners) {
    for (const Wall& w : kWalls) {
        GameObject& g = s.createObject("wall");
        g.transform().setPosition(Vec3{w.at});
        g.addComponent<BoxCollider2D>().setSize(w.size);
    }
    for (const Piece& p : ps) {
        GameObject& g = s.createObject(p.circle ? "circle" : "box");
        g.transform().setPosition(Vec3{p.at});
        g.transform().setRotationZ(p.angle);
        g.addComponent<Rigidbody2D>();
        Collider2D* c;
        if (p.circle) {
            auto& circle = g.addComponent<CircleCollider2D>();
            circle.setRadius(kRadius);
            c = &circle;
        } else {
            auto& box = g.addComponent<BoxCollider2D>();
            box.setSize({2 * kHalfBox, 2 * kHalfBox});
            c = &box;
        }
        c->setMaterial({kFriction, kBounce});
        if (listeners) g.addComponent<ImpactCounter>();
    }
}

// `frames`: through the runtime's whole frame (update, lateUpdate, ...); otherwise the
// physics system's fixed step alone, which is all of our layer and nothing else.
// `listeners`: a component on every body that counts its collision callbacks.
void runWrapped(const std::vector<Piece>& ps, bool frames, bool listeners, Result& r, long& stays) {
    Runtime rt;
    auto& physics = rt.addSystem<PhysicsWorld2D>();
    rt.registerScene("bench", [&](Scene& s) { buildScene(s, ps, listeners); });
    rt.loadScene("bench");
    auto t0 = Clock::now();
    for (int s = 0; s < kSteps; ++s) {
        if (frames) {
            rt.step(kDt);
        } else {
            physics.fixedStep(rt, kDt);
        }
    }
    r.ms = std::min(r.ms, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    r.poses.clear();
    stays = 0;
    for (Rigidbody2D* b : rt.scene().findObjectsOfType<Rigidbody2D>()) {
        r.poses.push_back(b->transform().position2D());
        if (auto* c = b->gameObject().getComponent<ImpactCounter>()) stays += c->stays;
    }
}

float maxDeviation(const Result& a, const Result& b) {
    float worst = 0;
    for (size_t i = 0; i < a.poses.size() && i < b.poses.size(); ++i)
        worst = std::max(worst, Vec2::distance(a.poses[i], b.poses[i]));
    return worst;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = kDefaultRuns;
    const char* only = nullptr;  // one variant alone, for instruction counts
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--only") == 0) only = argv[i + 1];
    }
    auto wanted = [&](const char* name) { return !only || std::strcmp(only, name) == 0; };
    std::vector<Piece> ps = pieces();
    long stays = 0, ignored = 0;
    Result raw, rawListened, wrapped, quiet, framed;
    EmptyListener empty;
    Runtime source;
    auto& sourcePhysics = source.addSystem<PhysicsWorld2D>();
    source.registerScene("bench", [&](Scene& s) { buildScene(s, ps, true); });
    source.loadScene("bench");
    // Interleaved, so a busy machine slows all of them alike; the best run of each counts.
    for (int run = 0; run < runs; ++run) {
        if (wanted("raw")) runRaw(phys::box(sourcePhysics), raw);
        if (!only) runRaw(phys::box(sourcePhysics), rawListened, &empty);
        if (wanted("wrapped")) runWrapped(ps, false, true, wrapped, stays);
        if (wanted("quiet")) runWrapped(ps, false, false, quiet, ignored);
        if (!only) runWrapped(ps, true, true, framed, ignored);
    }
    if (only) return 0;
    std::printf("%d bodies, %d steps, best of %d runs\n", kBodies, kSteps, runs);
    std::printf("raw Box2D          %8.2f ms  (%6.1f us a step)\n", raw.ms, raw.ms * 1000 / kSteps);
    std::printf("  empty listener   %8.2f ms  (%6.1f us a step)  ratio %.3f\n", rawListened.ms,
                rawListened.ms * 1000 / kSteps, rawListened.ms / raw.ms);
    std::printf("wrapper fixedStep  %8.2f ms  (%6.1f us a step)  ratio %.3f\n", wrapped.ms,
                wrapped.ms * 1000 / kSteps, wrapped.ms / raw.ms);
    std::printf("  no listeners     %8.2f ms  (%6.1f us a step)  ratio %.3f\n", quiet.ms, quiet.ms * 1000 / kSteps,
                quiet.ms / raw.ms);
    std::printf("whole frames       %8.2f ms  (%6.1f us a step)  ratio %.3f\n", framed.ms,
                framed.ms * 1000 / kSteps, framed.ms / raw.ms);
    std::printf("stay callbacks delivered: %ld; largest pose difference from raw: %g m (%g without listeners)\n",
                stays, maxDeviation(raw, wrapped), maxDeviation(raw, quiet));
    return 0;
}
