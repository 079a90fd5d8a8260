// How long one frame's tween pass takes with 1,000 live tweens (the budget is 200 us).
// A mix like a busy board: moves, scales, turns, fades and a few sequences, on objects
// with and without parents. Run a release build by hand: bench_tween [tweens] [frames]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/tween/tweens.hpp"

namespace {

class Sprite : public fo::Component {
public:
    fo::Color color = fo::Colors::white;
    fo::Color getColor() const { return color; }
    void setColor(fo::Color c) { color = c; }
};

}  // namespace

int main(int argc, char** argv) {
    using namespace fo;
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const int frames = argc > 2 ? std::max(10, std::atoi(argv[2])) : 3000;

    Runtime rt;
    TweenSystem& tweens = rt.addSystem<TweenSystem>();
    rt.registerScene("bench", [](Scene&) {});
    rt.loadScene("bench");
    GameObject& board = rt.scene().createObject("board");
    board.transform().localPosition = {0.5f, -1, 0};

    for (int i = 0; i < count; ++i) {
        // Every fourth piece sits under the board, so world moves go through a parent.
        GameObject& g = rt.scene().createObject("piece " + std::to_string(i), i % 4 == 0 ? &board : nullptr);
        float f = static_cast<float>(i);
        switch (i % 5) {
            case 0:
                tween::moveTo(g, {f * 0.01f, 3, 0}, 2.0f).setLoops(-1, LoopType::Yoyo).setEase(Ease::InOutSine);
                break;
            case 1:
                tween::scaleTo(g, 1.3f, 0.7f).setLoops(-1, LoopType::Yoyo).setEase(Ease::OutBack);
                break;
            case 2:
                tween::rotateZ(g, 360, 1.5f).setRelative().setLoops(-1, LoopType::Incremental).setEase(Ease::Linear);
                break;
            case 3:
                tween::fadeTo(g.addComponent<Sprite>(), 0.2f, 0.9f).setLoops(-1, LoopType::Yoyo);
                break;
            case 4:
                tween::sequence(g)
                    .append(tween::localMoveY(g, 1, 0.4f).setEase(Ease::OutBounce))
                    .append(tween::localMoveY(g, 0, 0.4f))
                    .appendCallback([] {})
                    .setLoops(-1);
                break;
        }
    }
    for (int i = 0; i < 5; ++i) rt.step(1.0f / 60.0f);  // everything started and warm
    std::printf("live tweens: %zu\n", tweens.liveCount());

    std::vector<double> us;
    us.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        tweens.afterRoutines(rt);
        auto t1 = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    std::sort(us.begin(), us.end());
    double sum = 0;
    for (double u : us) sum += u;
    double median = us[us.size() / 2], p95 = us[us.size() * 95 / 100], mean = sum / static_cast<double>(us.size());
    std::printf("tween pass over %d frames: median %.1f us, mean %.1f us, p95 %.1f us, max %.1f us\n", frames,
                median, mean, p95, us.back());
    std::printf("budget 200 us for 1000 tweens: %s\n", median <= 200.0 * count / 1000.0 ? "within" : "OVER");
    if (rt.log().errorCount() > 0)
        std::printf("errors logged: %llu\n", static_cast<unsigned long long>(rt.log().errorCount()));
    return 0;
}
