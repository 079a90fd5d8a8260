// Times a full particle effect: 2,000 live particles simulated and drawn into a 540 x 960
// software target, per frame, for each look, opaque and fading. Prints figures; not a
// test, as timings vary by machine and load.
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/graphics/camera_component.hpp"
#include "engine/graphics/scene_renderer.hpp"
#include "engine/render/graphics.hpp"

namespace {

using namespace fo;
using Clock = std::chrono::steady_clock;

double millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Config {
    const char* name;
    ParticleLook look;
    bool fading;  // alpha over life: every frame then goes through the blended rasteriser
};

void run(Graphics& gfx, const Config& config) {
    Runtime rt(11);
    auto& renderer = rt.addSystem<SceneRenderer>(&gfx.painter());
    renderer.setViewport(gfx.gameViewport());
    ParticleSystem* ps = nullptr;
    rt.registerScene("bench", [&](Scene& s) {
        auto& cam = s.createObject("Main Camera");
        cam.tag = "MainCamera";
        cam.addComponent<Camera>().orthographicSize = 8;  // 60 pixels a unit
        ParticleSettings fx;
        fx.maxParticles = 2000;
        fx.rateOverTime = 6000;  // more than the cap holds, so it stays full
        fx.startLifetime = {0.6f, 1.2f};
        fx.startSpeed = {0.5f, 3};
        fx.startSize = {0.08f, 0.16f};  // 5 to 10 pixels: sparks and confetti bits
        fx.startRotation = {0, 90};
        fx.angularVelocity = {-180, 180};
        fx.gravityModifier = 0.3f;
        fx.shape = EmitterShape::Circle;
        fx.radius = 3;
        fx.palette = {Colors::red, Colors::blue, Colors::yellow};
        fx.look = config.look;
        if (config.fading) fx.colorOverLifetime = {{0, Colors::white}, {1, Colors::white.withAlpha(0)}};
        ps = &s.createObject("Sparks").addComponent<ParticleSystem>(fx);
    });
    rt.loadScene("bench");
    const float dt = 1.0f / 60.0f;
    for (int i = 0; i < 120; ++i) rt.step(dt);  // fill the pool

    // The effect alone, as the frame runs it: update, then draw through camera x object.
    Painter& painter = gfx.painter();
    const Affine2 worldToPixels = Camera::main(rt.scene())->ortho().worldToPixels();
    std::vector<double> update, both;
    size_t fewest = ps->particleCount();
    for (int i = 0; i < 300; ++i) {
        gfx.beginFrame(Colors::black);
        auto t0 = Clock::now();
        ps->update();
        auto t1 = Clock::now();
        painter.setTransform(worldToPixels * ps->transform().worldMatrix().toAffine2());
        ps->draw(painter);
        SDL_RenderFlush(gfx.renderer());
        auto t2 = Clock::now();
        update.push_back(millis(t1 - t0));
        both.push_back(millis(t2 - t0));
        fewest = std::min(fewest, ps->particleCount());
    }
    std::printf("%-14s live >= %zu  update %.3f ms  update + draw %.3f ms (median), best %.3f ms\n", config.name,
                fewest, median(update), median(both), *std::min_element(both.begin(), both.end()));
}

}  // namespace

int main() {
    std::string error;
    auto gfx = Graphics::createHeadless(540, 960, &error);
    if (!gfx) {
        std::fprintf(stderr, "bench_effects: no headless target: %s\n", error.c_str());
        return 1;
    }
    const Config configs[] = {
        {"quad opaque", ParticleLook::Quad, false},
        {"quad fading", ParticleLook::Quad, true},
        {"spark opaque", ParticleLook::Spark, false},
        {"spark fading", ParticleLook::Spark, true},
        {"diamond fading", ParticleLook::Diamond, true},
    };
    for (const Config& c : configs) run(*gfx, c);
    return 0;
}
