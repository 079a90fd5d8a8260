// Measures the software renderer on a busy 540x960 frame: 300 shapes and 30 labels.
// Prints mean, median and 95th percentile per frame, with the shapes-only, labels-only and
// clear-only costs so a regression points at its cause. Usage: bench_render [frames]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

#include "engine/render/graphics.hpp"
#include "engine/render/text_cache.hpp"
#include "engine/render/tools/bench_scene.hpp"

using namespace fo;

namespace {

struct Timing {
    double mean, median, p95, cpuMedian;
};

// Thread CPU time, which other processes on a busy machine disturb far less than wall time.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

Timing measure(Graphics& g, int frames, const std::function<void(Painter&, int)>& draw) {
    std::vector<double> ms, cpu;
    ms.reserve(frames);
    cpu.reserve(frames);
    for (int f = -10; f < frames; ++f) {  // ten warm-up frames fill caches and buffers
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = cpuMs();
        g.beginFrame(Color::rgb(24, 26, 36));
        draw(g.painter(), f + 10);
        g.endFrame();
        const double c1 = cpuMs();
        const auto t1 = std::chrono::steady_clock::now();
        if (f >= 0) {
            ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            cpu.push_back(c1 - c0);
        }
    }
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    double sum = 0;
    for (double v : ms) sum += v;
    return {sum / double(ms.size()), ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 95 / 100)],
            cpu[cpu.size() / 2]};
}

void print(const char* what, Timing t) {
    std::printf("%-28s mean %6.3f ms   median %6.3f ms   p95 %6.3f ms   cpu median %6.3f ms\n", what, t.mean,
                t.median, t.p95, t.cpuMedian);
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    std::string error;
    auto g = Graphics::createHeadless(540, 960, &error);
    if (!g) {
        std::fprintf(stderr, "bench_render: %s\n", error.c_str());
        return 1;
    }
    std::printf("software renderer, 540x960, %d frames\n", frames);
    auto full = [](Painter& p, int f) {
        bench::drawShapes(p, f);
        bench::drawLabels(p, f);
    };
    measure(*g, frames, full);  // a discarded round lets the CPU clock and caches settle
    print("300 shapes + 30 labels", measure(*g, frames, full));
    print("300 shapes", measure(*g, frames, bench::drawShapes));
    print("30 labels", measure(*g, frames, bench::drawLabels));
    for (const bench::ShapeGroup& group : bench::shapeGroups()) {
        char name[64];
        std::snprintf(name, sizeof name, "  %d %s", group.count, group.name);
        print(name, measure(*g, frames, [&](Painter& p, int f) { group.draw(p, f, 0); }));
    }
    print("clear only", measure(*g, frames, [](Painter&, int) {}));
    std::printf("text rasterisations over the run: %zu\n", g->painter().textCache().stats().rasterisations);
    return 0;
}
