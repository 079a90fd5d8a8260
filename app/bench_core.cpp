// faceoff-bench: engine core figures on this machine, each the median of several runs: one update pass
// over 1,000 live objects, a frame with 1,000 pending delayed calls and 1,000 waiting
// routines, and the time from nothing to the first headless frame of the game.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/core/runtime.hpp"
#include "engine/harness/engine.hpp"
#include "game/game.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <class F>
double timeUs(F&& f) {
    auto t0 = Clock::now();
    f();
    return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}

struct Spinner : fo::Component {
    float angle = 0;
    void update() override { angle += 1.0f; }
};

struct Waiter : fo::Component {};

fo::Routine waitLong() { co_await fo::wait(1e6f); }

}  // namespace

int main() {
    constexpr float kFrame = 1.0f / 60.0f;

    // 1,000 objects, one updating component each: the whole frame minus rendering.
    std::vector<double> update;
    for (int run = 0; run < 7; ++run) {
        fo::Runtime rt;
        rt.registerScene("s", [](fo::Scene& s) {
            for (int i = 0; i < 1000; ++i) s.createObject("o").addComponent<Spinner>();
        });
        rt.loadScene("s");
        rt.step(kFrame);
        for (int f = 0; f < 50; ++f) update.push_back(timeUs([&] { rt.step(kFrame); }));
    }

    // 1,000 pending delayed calls and 1,000 waiting routines.
    std::vector<double> sched;
    for (int run = 0; run < 7; ++run) {
        fo::Runtime rt;
        rt.registerScene("s", [](fo::Scene&) {});
        rt.loadScene("s");
        auto& owner = rt.scene().createObject("owner").addComponent<Waiter>();
        for (int i = 0; i < 1000; ++i) {
            owner.invoke("later", 1000.0f + i, [] {});
            owner.startRoutine(waitLong());
        }
        rt.step(kFrame);
        for (int f = 0; f < 50; ++f) sched.push_back(timeUs([&] { rt.step(kFrame); }));
    }

    // From nothing to the first headless frame of the game, drawn.
    std::vector<double> startup;
    for (int run = 0; run < 5; ++run) {
        startup.push_back(timeUs([] {
            fo::EngineConfig c;
            c.memoryStore = true;
            std::string error;
            auto e = fo::Engine::create(c, &error);
            if (!e) {
                std::fprintf(stderr, "bench_core: %s\n", error.c_str());
                std::exit(1);
            }
            fo::game::install(*e);
            e->frame(kFrame);
        }) / 1000.0);
    }

    std::printf("update pass, 1,000 objects        %8.1f us  (target <= 30 us)\n", median(update));
    std::printf("frame, 1,000 calls + 1,000 waits  %8.1f us  (target <= 100 us)\n", median(sched));
    std::printf("start-up to first headless frame  %8.1f ms  (target <= 150 ms)\n", median(startup));
    return 0;
}
