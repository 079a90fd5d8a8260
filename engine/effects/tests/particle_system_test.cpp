/*
 * Checks how ParticleSystem emits, moves, ages and removes particles, mostly through
 * particleCount() and particles() after stepping a seeded Runtime. Most tests start from still(),
 * whose motionless, long-lived burst makes counts and positions exact, and change the one setting
 * they are about. The global allocator is replaced for the whole program so that one test can
 * count heap use while a full effect updates and draws.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>

#include "engine/core/runtime.hpp"
#include "engine/effects/particle_presets.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/render/graphics.hpp"

// Steady emission must not touch the heap: counted by replacing the global allocator for
// this test program (only while `counting` is set).
namespace {
// Off except around the measured loop, so allocations by the test framework and by set-up are not
// counted. Both variables are atomic because the replaced operators serve every thread of the
// program.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

// Every form is replaced, so whatever allocates through one frees through the same pair.
// The malloc and free sit behind calls the optimiser cannot see through, or it would pair
// `new` with `free` itself and warn.
[[gnu::noinline]] void* countedAlloc(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which operator new would take for running out of memory, so an
    // empty request asks for one byte.
    return std::malloc(size ? size : 1);
}
[[gnu::noinline]] void release(void* p) { std::free(p); }
}  // namespace

void* operator new(std::size_t size) {
    if (void* p = countedAlloc(size)) return p;
    throw std::bad_alloc();
}
// Forwards to the single form, which counts it once and throws on failure.
void* operator new[](std::size_t size) { return operator new(size); }
// The nothrow forms must report failure by returning null, so they skip the throwing operator and
// count directly.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return countedAlloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return countedAlloc(size); }
void operator delete(void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }

namespace fo {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A one-shot burst that hangs in the air: no speed, no gravity, long lives.
ParticleSettings still(int count) {
    ParticleSettings s;
    s.looping = false;
    // No steady emission: the burst at time zero is the only source, so the live count is exactly
    // `count` until the cap or an age limit steps in.
    s.rateOverTime = 0;
    s.bursts = {{0, count}};
    s.startSpeed = 0;
    s.startLifetime = 5;
    s.maxParticles = 1000;
    return s;
}

struct Particles : ::testing::Test {
    // A fixed seed makes random lifetimes and directions the same on every run, so checks that
    // depend on their spread cannot fail by chance.
    Runtime rt{7};
    void SetUp() override {
        rt.registerScene("main", [](Scene&) {});
        rt.loadScene("main");
    }
    ParticleSystem& make(const ParticleSettings& s, Vec2 at = {}) {
        GameObject& g = rt.scene().createObject("Fx");
        g.transform().localPosition = Vec3{at, 0};
        return g.addComponent<ParticleSystem>(s);
    }
    void run(float seconds) {
        for (float t = 0; t < seconds - 1e-6f; t += kFrame) rt.step(kFrame);
    }
};

TEST_F(Particles, EmissionCountsFollowBurstsRateAndTheCap) {
    struct Case {
        const char* name;
        std::function<void(ParticleSettings&)> tweak;
        float seconds;
        size_t expected;
    };
    // Particles live 5 s, longer than any of these runs, so the live count equals the number
    // emitted. The rate case runs for 1.5 s but stops at 50, as a system that does not loop emits
    // only for its duration. The looping case lasts 0.5 s a cycle and reaches bursts at 0, 0.5 and
    // 1.0 s within 1.2 s: 3 × 30 = 90.
    const std::vector<Case> cases = {
        {"one burst", [](ParticleSettings&) {}, 0.1f, 30},
        {"capped by maxParticles", [](ParticleSettings& s) { s.maxParticles = 20; }, 0.1f, 20},
        {"second burst only once reached",
         [](ParticleSettings& s) { s.bursts = {{0, 10}, {0.5f, 10}}; }, 0.4f, 10},
        {"both bursts", [](ParticleSettings& s) { s.bursts = {{0, 10}, {0.5f, 10}}; }, 0.6f, 20},
        {"rate over the duration",
         [](ParticleSettings& s) {
             s.bursts.clear();
             s.rateOverTime = 50;
         },
         1.5f, 50},
        {"looping bursts each cycle",
         [](ParticleSettings& s) {
             s.looping = true;
             s.duration = 0.5f;
         },
         1.2f, 90},
    };
    for (const Case& c : cases) {
        ParticleSettings s = still(30);
        c.tweak(s);
        ParticleSystem& ps = make(s);
        run(c.seconds);
        EXPECT_EQ(ps.particleCount(), c.expected) << c.name;
        // Each case removes its system and steps once, so the next starts without it.
        rt.scene().destroy(ps.gameObject());
        rt.step(kFrame);
    }
}

TEST_F(Particles, EveryParticleIsGoneAfterTheLongestLifetime) {
    ParticleSettings s = still(50);
    s.duration = 0.1f;
    // Every particle is born at the start and gets a life between these bounds. The checks sit at
    // about 0.15 s, before any can die, at 0.4 s, when some have, and at 0.55 s, when none can be
    // left.
    s.startLifetime = {0.2f, 0.5f};
    ParticleSystem& ps = make(s);
    run(0.15f);
    EXPECT_EQ(ps.particleCount(), 50u) << "none is shorter lived than 0.2 s";
    EXPECT_TRUE(ps.isPlaying());
    run(0.25f);
    EXPECT_GT(ps.particleCount(), 0u);
    EXPECT_LT(ps.particleCount(), 50u);
    run(0.15f);
    EXPECT_EQ(ps.particleCount(), 0u);
    EXPECT_FALSE(ps.isPlaying()) << "a one-shot system ends with its last particle";
}

TEST_F(Particles, SpawnedBurstCleansUpAfterItself) {
    GameObject& burst = ParticleSystem::spawnBurst(rt.scene(), {1, 2}, particle_presets::hit(Colors::red, 12));
    // Taken while the object exists: a handle can be asked later whether its object is gone, which
    // the reference cannot.
    Handle<GameObject> h = burst.handle();
    EXPECT_EQ(burst.transform().position2D(), Vec2(1, 2));
    rt.step(kFrame);
    EXPECT_EQ(burst.getComponent<ParticleSystem>()->particleCount(), 12u);
    run(0.5f);
    EXPECT_FALSE(h) << "gone once its longest-lived spark died";

    ParticleSettings loops = particle_presets::confetti();
    // A looping effect never reaches a last particle, so spawnBurst() could not tell when to
    // remove it and refuses. It refuses one that emits nothing as well.
    loops.looping = true;
    EXPECT_THROW(ParticleSystem::spawnBurst(rt.scene(), {}, loops), std::invalid_argument);
    ParticleSettings silent = still(0);
    EXPECT_THROW(ParticleSystem::spawnBurst(rt.scene(), {}, silent), std::invalid_argument);
}

TEST_F(Particles, GravityPullsDownTheScreenInEitherSpace) {
    for (SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
        ParticleSettings s = still(5);
        s.gravityModifier = 1;
        s.space = space;
        ParticleSystem& ps = make(s, {0, 3});
        // Upside down and doubled: gravity must still pull towards world -y, at 9.81.
        ps.transform().setLocalRotationZ(180);
        ps.transform().localScale = {2, 2, 1};
        run(0.5f);
        ASSERT_EQ(ps.particleCount(), 5u);
        // A local particle's position is in the emitter's space and has to go through its
        // transform before it can be compared with the world. A world particle's position is used
        // as it is.
        const auto& p = ps.particles()[0];
        Vec2 world = space == SimulationSpace::World ? p.position
                                                     : ps.transform().transformPoint(Vec3{p.position, 0}).xy();
        EXPECT_NEAR(world.x, 0, 1e-4f);
        // Falling from rest covers half of g times the age squared, about 1.2 units at 0.5 s. The
        // tolerance covers the error of moving in frame-sized steps.
        EXPECT_NEAR(world.y - 3, -0.5f * ParticleSystem::kGravity * p.age * p.age, 0.1f) << int(space);
        rt.scene().destroy(ps.gameObject());
        rt.step(kFrame);
    }
}

TEST_F(Particles, WorldParticlesStayBehindWhenTheEmitterMoves) {
    ParticleSettings s = still(1);
    ParticleSystem& local = make(s);
    s.space = SimulationSpace::World;
    ParticleSystem& world = make(s);
    // Both particles must be born at the origin before the emitters move. Only then does the move
    // tell the two spaces apart: the local one follows to x = 3, the world one stays at 0.
    rt.step(kFrame);
    local.transform().localPosition = {3, 0, 0};
    world.transform().localPosition = {3, 0, 0};
    rt.step(kFrame);
    EXPECT_EQ(local.transform().transformPoint(Vec3{local.particles()[0].position, 0}).xy(), Vec2(3, 0));
    EXPECT_EQ(world.particles()[0].position, Vec2(0, 0));
}

TEST_F(Particles, StopEndsEmissionAndClearEmptiesAtOnce) {
    ParticleSettings s;
    s.rateOverTime = 100;
    s.startLifetime = 2;
    ParticleSystem& ps = make(s);
    run(0.5f);
    size_t live = ps.particleCount();
    // 100 a second for 0.5 s, and none has reached its 2 s life. They are also still too young to
    // die 0.3 s later, so after stop() the count has to stay the same.
    EXPECT_NEAR(double(live), 50, 2);
    ps.stop();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
    run(0.3f);
    EXPECT_EQ(ps.particleCount(), live) << "no new ones; the old ones live on";
    ps.clear();
    EXPECT_EQ(ps.particleCount(), 0u);
    ps.play();
    run(0.1f);
    EXPECT_GT(ps.particleCount(), 0u);
    // With true, stop() also removes the live particles at once; the plain call above left them to
    // live on.
    ps.stop(true);
    EXPECT_EQ(ps.particleCount(), 0u);
}

TEST_F(Particles, SteadyEmissionReusesThePoolAndAllocatesNothing) {
    std::string error;
    auto gfx = Graphics::createHeadless(90, 160, &error);
    ASSERT_TRUE(gfx) << error;
    ParticleSettings s;
    s.rateOverTime = 1000;
    s.startLifetime = {0.3f, 0.6f};
    // Far below what the rate would sustain, about 1000 × 0.45 s = 450 particles, so the pool
    // stays full and a new particle has to wait for a free place.
    s.maxParticles = 150;
    s.colorOverLifetime = {{0, Colors::white}, {1, Colors::white.withAlpha(0)}};
    s.startRotation = {0, 90};
    ParticleSystem& ps = make(s);
    run(1.0f);
    ASSERT_EQ(ps.particleCount(), 150u) << "saturated at the cap";
    const size_t capacity = ps.poolCapacity();
    EXPECT_EQ(capacity, 150u);
    gfx->beginFrame(Colors::black);
    // Puts the world origin in the middle of the 90 x 160 image at 10 pixels a unit, with y
    // flipped because pixel rows run downwards.
    gfx->painter().setTransform(Affine2::translate({45, 80}) * Affine2::scale({10, -10}));
    ps.draw(gfx->painter());  // warms the painter's buffers
    allocations = 0;
    counting = true;
    for (int i = 0; i < 60; ++i) {
        // Calls the system directly and not through rt.step(), so that only the effect and the
        // painter are measured and not the rest of the runtime.
        ps.update();
        ps.draw(gfx->painter());
    }
    // Switched off before the checks, since the test macros may allocate themselves.
    counting = false;
    EXPECT_EQ(allocations.load(), 0) << "a frame of a full effect allocates nothing";
    EXPECT_EQ(ps.poolCapacity(), capacity);
    EXPECT_LE(ps.particleCount(), 150u);
}

TEST_F(Particles, SameSeedSameEffect) {
    auto positions = [](uint64_t seed) {
        // Builds its own runtime for each call, so no random numbers used elsewhere can shift the
        // sequence. The same seed must then give positions equal to the last bit, and another seed
        // different ones.
        Runtime r(seed);
        r.registerScene("main", [](Scene&) {});
        r.loadScene("main");
        ParticleSettings s = particle_presets::confetti(40);
        auto& ps = r.scene().createObject("Fx").addComponent<ParticleSystem>(s);
        for (int i = 0; i < 30; ++i) r.step(kFrame);
        std::vector<Vec2> out;
        for (const auto& p : ps.particles()) out.push_back(p.position);
        return out;
    };
    EXPECT_EQ(positions(3), positions(3));
    EXPECT_NE(positions(3), positions(4));
}

TEST_F(Particles, ShapesPlaceAndAimNewParticles) {
    struct Case {
        EmitterShape shape;
        std::function<void(const ParticleSystem::Particle&)> check;
    };
    const std::vector<Case> cases = {
        {EmitterShape::Point,
         [](const auto& p) {
             EXPECT_EQ(p.position, Vec2(0, 0));
             EXPECT_NEAR(p.velocity.length(), 2, 1e-4f);
         }},
        {EmitterShape::Circle,
         [](const auto& p) {
             EXPECT_LE(p.position.length(), 1 + 1e-5f);
             // A cross product of zero means that the velocity lies along the line from the
             // centre, and the dot product below that it points outwards and not back in.
             EXPECT_NEAR(Vec2::cross(p.position, p.velocity), 0, 1e-4f) << "flies straight out";
             EXPECT_GE(Vec2::dot(p.position, p.velocity), 0);
         }},
        {EmitterShape::Cone,
         [](const auto& p) {
             EXPECT_EQ(p.position.y, 0);
             EXPECT_LE(std::fabs(p.position.x), 0.5f + 1e-5f);
             // With x before y the angle is measured from straight up, positive to the right: a
             // velocity of (1, 1) gives 45 degrees. `coneAngle` bounds it on each side, so 20
             // allows from -20 to 20.
             float off = std::atan2(p.velocity.x, p.velocity.y) * kRad2Deg;
             EXPECT_LE(std::fabs(off), 20 + 1e-3f);
             EXPECT_GE(p.position.x * off, 0) << "leans the way it sits on the base";
         }},
    };
    for (const Case& c : cases) {
        ParticleSettings s = still(40);
        s.startSpeed = 2;
        s.shape = c.shape;
        // For the cone this is half the width of the base line, and for the circle the radius of
        // the disc.
        s.radius = c.shape == EmitterShape::Cone ? 0.5f : 1.0f;
        s.coneAngle = 20;
        ParticleSystem& ps = make(s);
        rt.step(kFrame);  // born at the end of the frame, not yet moved
        ASSERT_EQ(ps.particleCount(), 40u);
        for (const auto& p : ps.particles()) c.check(p);
        rt.scene().destroy(ps.gameObject());
        rt.step(kFrame);
    }
}

TEST_F(Particles, BadSettingsAreNamed) {
    struct Case {
        const char* expected;
        std::function<void(ParticleSettings&)> tweak;
    };
    const std::vector<Case> cases = {
        {"maxParticles 0", [](ParticleSettings& s) { s.maxParticles = 0; }},
        {"startLifetime must be above zero", [](ParticleSettings& s) { s.startLifetime = {0, 1}; }},
        {"outside the duration", [](ParticleSettings& s) { s.bursts = {{2, 5}}; }},
        {"coneAngle", [](ParticleSettings& s) { s.coneAngle = 200; }},
        {"colorOverLifetime: keys are out of order",
         [](ParticleSettings& s) { s.colorOverLifetime = {{0.5f, Colors::red}, {0.2f, Colors::blue}}; }},
    };
    for (const Case& c : cases) {
        // Starts from default settings each time, so the one tweak is the only thing validate()
        // can object to.
        ParticleSettings s;
        c.tweak(s);
        try {
            s.validate();
            ADD_FAILURE() << "no error for: " << c.expected;
        } catch (const std::invalid_argument& ex) {
            EXPECT_NE(std::string(ex.what()).find(c.expected), std::string::npos) << ex.what();
        }
    }

    // Broken while running: reported once, and the system goes quiet instead of crashing.
    ParticleSystem& ps = make(ParticleSettings{});
    run(0.2f);
    // The settings can be changed while the system plays, so they have to be checked again then.
    // The 0.2 s that follow are 12 frames, yet only one error may appear.
    ps.settings.maxParticles = -5;
    run(0.2f);
    EXPECT_EQ(rt.log().count("error"), 1u);
    EXPECT_TRUE(rt.log().contains("error", "maxParticles"));
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0u);
}

}  // namespace
}  // namespace fo
