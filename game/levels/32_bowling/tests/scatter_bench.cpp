// Not a test: the frames of bowling while pins scatter, as the benchmark's row cannot show
// them (its random taps never swipe). The product runs headless at 540 x 960 on the software
// renderer against the computer; red bowls a straight swipe each turn. Every frame is
// timed whole and without its drawing; the figures are for the four seconds after each
// throw, while the ball runs into the rack and the pins fly.
//
//     build/release/game/levels/32_bowling/bench_bowling [matches]
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/harness/engine.hpp"
#include "engine/input/input_system.hpp"
#include "engine/store/pref_store.hpp"
#include "game/game_install.hpp"
#include "game/levels/32_bowling/level_32.hpp"
#include "game/levels/32_bowling/level_32_ball_player.hpp"
#include "game/levels/32_bowling/level_32_controller.hpp"
#include "game/match/game_manager.hpp"
#include "game/match/ui_manager.hpp"

using namespace fo;
using namespace fo::game;
using Clock = std::chrono::steady_clock;

namespace {

// Notes when each frame's drawing begins and ends: the first and the last system to draw.
struct Marks {
    Clock::time_point drawBegin, drawEnd;
};
class DrawBegins : public System {
public:
    explicit DrawBegins(Marks& m) : m_(m) {}
    int order() const override { return INT_MIN; }
    void render(Runtime&) override { m_.drawBegin = Clock::now(); }
    Marks& m_;
};
class DrawEnds : public System {
public:
    explicit DrawEnds(Marks& m) : m_(m) {}
    int order() const override { return INT_MAX; }
    void render(Runtime&) override { m_.drawEnd = Clock::now(); }
    Marks& m_;
};

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double at(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

}  // namespace

int main(int argc, char** argv) {
    const int matches = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    EngineConfig config;
    config.headless = true;
    config.render = true;
    config.memoryStore = true;
    std::string error;
    auto engine = Engine::create(config, &error);
    if (!engine) {
        std::fprintf(stderr, "bench_bowling: %s\n", error.c_str());
        return 1;
    }
    Marks marks;
    engine->runtime().addSystem<DrawBegins>(marks);
    engine->runtime().addSystem<DrawEnds>(marks);
    engine->prefs().setInt("FirstTime", 1);
    const LevelList levels = productLevelList();
    const int level = *levels.indexOfKey("Bowling");
    installGame(*engine, levels);
    std::vector<double> update, frame;
    int throws = 0;
    for (int m = 0; m < matches; ++m) {
        engine->frame(Engine::kHeadlessFrame);
        GameManager* gm = GameManager::Instance(engine->runtime());
        if (!gm || !gm->LoadLevelByHomeScreen(level)) return 1;
        engine->frame(Engine::kHeadlessFrame);
        auto* g = gm->levelRoot(level)->getComponent<Level_32>();
        UIManager::Instance(engine->runtime())->SetDifficulty(2);
        g->PlayervsAI();
        engine->advance(1.6f);
        const uint64_t loads = engine->runtime().sceneLoadCount();
        float scatter = 0;
        const Level_32_BallPlayer* rolling = nullptr;  // the ball whose throw is being timed
        for (int f = 0; f < 60 * 90 && engine->runtime().sceneLoadCount() == loads; ++f) {
            Level_32_BallPlayer* red = g->redController.get()->myBall.get();
            if (!g->matchDecided() && g->activeLane() == g->redController.get() && red->takesSwipes()) {
                engine->input().pointerDown(1, {270, 700});
                engine->frame(Engine::kHeadlessFrame);
                engine->input().pointerMove(1, {270, 300});
                engine->frame(Engine::kHeadlessFrame);
                engine->input().pointerUp(1);
            }
            const Level_32_BallPlayer* live = g->activeBall();
            if (live && live->hasThrown && live != rolling) {
                rolling = live;
                scatter = Level_32_BallPlayer::kScoreDelay;
                ++throws;
            }
            if (live && !live->hasThrown && live == rolling) rolling = nullptr;
            const auto t0 = Clock::now();
            engine->frame(Engine::kHeadlessFrame);
            const auto t1 = Clock::now();
            if (scatter > 0) {
                frame.push_back(ms(t1 - t0));
                update.push_back(ms(t1 - t0) - ms(marks.drawEnd - marks.drawBegin));
                scatter -= Engine::kHeadlessFrame;
            }
        }
    }
    std::printf("bowling, %d throws against the computer (Hard), %zu frames while the pins fly, 540x960 software\n",
                throws, frame.size());
    std::printf("  update (frame without drawing) p50 %.3f  p99 %.3f  max %.3f ms   (target p99 <= 0.5)\n",
                at(update, 0.5), at(update, 0.99), at(update, 1.0));
    std::printf("  whole frame                    p50 %.3f  p99 %.3f  max %.3f ms   (target p99 <= 4)\n", at(frame, 0.5),
                at(frame, 0.99), at(frame, 1.0));
    return 0;
}
